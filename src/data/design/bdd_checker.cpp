/*
 * Compares in two passes over the same pair of tables. The first walks the script's entries and
 * looks each one up in the design table; the second walks the design entries and looks them up in
 * the script table. A counter raised by the first pass and lowered by the second reveals entries
 * that both let through. Nested tables are compared by a new object one level deeper. The passes
 * return early without tidying the Lua stack, since `Run` restores its height for them.
 */
#include "data/design/bdd_checker.h"

#include "core/log_mgr.h"
#include "data/design/bdd_lua_exchange.h"
#include "script/convert.h"
#include "script/native.h"

#include <fmt/format.h>

#include <cmath>

namespace Quill::Data::BddChecker {
namespace {

using namespace Data::BddLuaExchange;
using Script::Stack;

constexpr const char* MATCH_MARK = "___DDC_MATCH_BIN_TBLS";
// Entries under these keys belong to the checking itself and are not data, so they are neither
// compared nor counted.
constexpr std::string_view BOOKKEEPING_KEYS[] = {MATCH_MARK, "___DDC_FATHER", "___DDC_FATHER_KEY"};
// Indexed by the number of a `BddValueType`, so the order has to follow that enumeration.
constexpr std::array KIND_NAMES = {"NumVal", "StrVal", "TblVal", "BoolVal", "NilVal"};

// The numbers in the messages, by the type of the script's value.
struct Failures {
    int table, number, text, boolean;
};
// The number tells which pass found the difference as well as the type: a wrong number is 5 when
// met from the script's side and 10 from the design side.
constexpr Failures ON_SCRIPT_SIDE = {3, 5, 6, 7};
constexpr Failures ON_DESIGN_SIDE = {8, 10, 11, 12};

// Numbers may differ by the key tolerance. `NumValue` is asked for just when both sides are
// numbers, which the order of the conditions ensures.
bool SameScalar(const BddValue& a, const BddValue& b) {
    const bool numbers = a.ValueType() == BddValueType::NumVal && b.ValueType() == BddValueType::NumVal;
    return a.Equals(b) || (numbers && std::abs(a.NumValue() - b.NumValue()) <= Data::BddFormat::KEY_TOLERANCE);
}

// One script table against one design table.
class Comparison {
public:
    // The index is made absolute at once, because a relative one such as -1 would name another
    // value after the next push.
    Comparison(Stack stack, int table, const BddTable& design, int depth)
        : m_Stack(stack),
          m_State(stack.State()),
          m_Table(lua_absindex(m_State, table)),
          m_Design(design),
          m_Depth(depth) {}

    bool Run() {
        // Tested before the stack is touched. The outermost table has depth 1, so exactly
        // `MAX_NESTING` levels are allowed.
        if (m_Depth > MAX_NESTING)
            throw BddError("the tables to compare are cyclic or nest too deeply");
        // Every level leaves a few values on the stack while it recurses, and Lua's push functions
        // do not enlarge the stack by themselves.
        m_Stack.Reserve(LUA_MINSTACK);
        // Not in a destructor: while a script error unwinds, the stack holds that error.
        const int top = m_Stack.Top();
        const bool matches = Compare();
        m_Stack.SetTop(top);
        return matches;
    }

private:
    bool Compare() {
        // The raw access keeps an __index metamethod from supplying a mark that the table itself
        // does not hold.
        m_Stack.PushText(MATCH_MARK);
        if (const int mark = lua_rawget(m_State, m_Table); mark != LUA_TNIL)
            return (mark == LUA_TNUMBER && lua_tointeger(m_State, -1) == m_Design.GetTblHandle()) || Fail("1");
        if (!ScriptEntriesMatch() || !DesignEntriesMatch())
            return false;
        // Example: a script table {a = 1, f = function} against a design table {a = 1}. The
        // function matches anything, so both passes succeed, but the count goes up by 2 and down
        // by 1, and "13 1" is reported.
        if (m_Surplus != 0)
            return Fail("13 {}", m_Surplus);
        // Set after both passes, so a table that failed stays unmarked. It also has to wait for
        // the end of the walk, as `lua_next` does not allow new keys to be added meanwhile.
        Script::Push(m_Stack, std::pair(MATCH_MARK, m_Design.GetTblHandle()));
        lua_rawset(m_State, m_Table);
        return true;
    }

    bool ScriptEntriesMatch() {
        const int keyAt = m_Stack.Top() + 1;
        // Cutting the stack back to the key drops the value and leaves the key where `lua_next`
        // expects it for the next step.
        for (m_Stack.PushNil(); lua_next(m_State, m_Table); m_Stack.SetTop(keyAt)) {
            const int type = lua_type(m_State, keyAt);
            if (type != LUA_TNUMBER && type != LUA_TSTRING)
                return Fail("2");
            // A number key must not be read as text: Lua would convert it to a string in place,
            // and `lua_next` would then lose its position.
            const BddKey key = type == LUA_TNUMBER ? BddKey(m_Stack.ToNumber(keyAt)) : BddKey(m_Stack.ToText(keyAt));
            if (std::ranges::any_of(BOOKKEEPING_KEYS, [&key](std::string_view name) { return key.Is(name); }))
                continue;
            if (!TopMatches(key, *m_Design.Item(key), ON_SCRIPT_SIDE))
                return false;
            ++m_Surplus;
        }
        return true;
    }

    bool DesignEntriesMatch() {
        const int top = m_Stack.Top();
        for (BddEnumerator entries(m_Design); entries.MoveNext(); m_Stack.SetTop(top)) {
            const BddKeyValue& entry = *entries.Current();
            // The lookup replaces the pushed key with the value found, so one slot is in use here,
            // and the loop's step clears it.
            BddKey2LuaKey(m_Stack, *entry.Key);
            m_Stack.GetTable(m_Table);
            if (lua_isnil(m_State, -1))
                return Fail("9 {}", entry.Key->ToString());
            if (!TopMatches(*entry.Key, *entry.Value, ON_DESIGN_SIDE))
                return false;
            --m_Surplus;
        }
        return true;
    }

    // A function or a userdata matches anything.
    bool TopMatches(const BddKey& key, const BddValue& expected, const Failures& failures) const {
        switch (lua_type(m_State, -1)) {
        case LUA_TTABLE:
            if (expected.ValueType() != BddValueType::TblVal)
                return Fail("{} {}", failures.table, key.ToString());
            // The nested comparison logs its own failure, and the levels above pass the false on
            // without reporting again.
            return Comparison(m_Stack, -1, *expected.TblValue(), m_Depth + 1).Run();
        case LUA_TNUMBER:
            return TopScalarMatches(key, expected, failures.number);
        case LUA_TSTRING:
            return TopScalarMatches(key, expected, failures.text);
        case LUA_TBOOLEAN:
            return TopScalarMatches(key, expected, failures.boolean);
        default:
            return true;
        }
    }

    bool TopScalarMatches(const BddKey& key, const BddValue& expected, int failure) const {
        BddValue given;
        LuaValue2BddValue(m_Stack, m_Stack.Top(), given);
        return SameScalar(given, expected) ||
               Fail("{} {} {} {}", failure, key.ToString(), KIND_NAMES.at(static_cast<int>(expected.ValueType())),
                    given.ToString());
    }

    template <class... Args>
    bool Fail(fmt::format_string<const Args&...> format, const Args&... args) const {
        Core::CLogMgr::Log("BDDCheckFailed" + fmt::format(format, args...));
        CheckFail(m_Stack, m_Table);
        return false;
    }

    // The members are initialised in the order of their declaration. `m_State` needs `m_Stack`,
    // and `m_Table` needs `m_State`, so they must stay in this order.
    const Stack m_Stack;
    lua_State* const m_State;
    const int m_Table;
    const BddTable m_Design;
    const int m_Depth;
    // Script entries minus design entries.
    int m_Surplus = 0;
};

} // namespace

int BddTestCheckMatchEntry(lua_State* state) {
    const Stack stack(state);
    const auto refuse = [stack](const char* message) { return Script::Push(stack, std::pair(false, message)); };
    if (stack.Top() != 2)
        return refuse("bdd_test_check_match need 2 args!");
    if (!lua_istable(state, 1))
        return refuse("arg1 must be a lua table!");
    BddValue design;
    // The argument stays on the stack, where it keeps a script table alive.
    stack.PushCopy(2);
    LuaValue2BddValue(stack, 2, design);
    if (design.ValueType() != BddValueType::TblVal)
        return refuse("arg2 is not a table!");
    return Script::Push(stack, TestCheckMatch(stack, 1, *design.TblValue()));
}

bool TestCheckMatch(Stack stack, int table, const BddTable& design) {
    return Comparison(stack, table, design, 1).Run();
}

void CheckFail(Stack stack, int table) {
    lua_State* state = stack.State();
    table = lua_absindex(state, table);
    stack.PushGlobal("_printFather");
    stack.PushCopy(table);
    // An error in the script function, or its absence, ends up as one message on the stack. It is
    // dropped, so that reporting a difference cannot change the outcome of the comparison.
    if (lua_pcall(state, 1, 0, 0) != LUA_OK)
        lua_pop(state, 1);
}

} // namespace Quill::Data::BddChecker
