/*
 * Looks up message texts by name, fills their placeholders and passes the result to the notice and
 * box callbacks. Texts come from the catalogue table, while titles, repeat intervals and the
 * preferred display modes come from the client message table. Template keeps catalogue texts for
 * as long as CatalogueIsFixed confirms that the design table is unchanged. Formatting normally
 * goes through the scripts' CMessageMgr, but a map of arguments is filled in natively when that
 * gives the same result. Callbacks that are not set make the show calls do nothing, whereas a
 * missing argument reader or script formatter raises.
 */
#include "game/message_mgr.h"

#include "core/log_mgr.h"
#include "data/design/bdd_lua_exchange.h"
#include "data/design/bdd_reader.h"
#include "data/design/design_data.h"
#include "engine/clock.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "script/machine.h"
#include "script/native.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace Quill::Game {
namespace {

constexpr float NOTICE_SECONDS = 1;
constexpr float NAMED_NOTICE_SECONDS = 3;
// The numbers are entries of a "DisplayMode" text such as "1;24". Entries that the showing method
// does not handle are passed over.
constexpr std::int32_t MODE_NOTICE = 1;
constexpr std::int32_t MODE_OK_CANCEL_NOTICE = 23;
constexpr std::int32_t MODE_OK = 24;
constexpr std::string_view CATALOGUE = "Message_Message";

// Null when the design data is not loaded or the table has no row of the name.
Ref<Data::BddValue> Row(std::string_view table, std::string_view messageName) {
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    if (!root)
        return nullptr;
    const Ref<Data::BddValue> rows = root->Item(table);
    if (rows->IsNil())
        return nullptr;
    const Ref<Data::BddValue> row = rows->Item(messageName);
    return row->IsNil() ? nullptr : row;
}

// Null means either that there is no row or that the column holds no text; callers cannot tell the
// two apart.
NullableText AppColumn(std::string_view messageName, std::string_view column) {
    const Ref<Data::BddValue> row = Row("AppMessage_Message", messageName);
    return row ? row->Item(column)->StrValue() : std::nullopt;
}

// A fresh table has no metatable, so it is filled raw, sized up front, in one stretch of the stack.
Script::Table TableOf(const MessageMgr::ScriptMap& param) {
    const Script::Scope scope;
    lua_State* state = scope.stack.State();
    // The second number reserves room for the named keys, so the table does not have to grow while
    // it is filled.
    lua_createtable(state, 0, static_cast<int>(param.size()));
    for (const auto& [key, value] : param) {
        scope.stack.PushText(key);
        value.Push(scope.stack);
        // The call pops the key and the value, which leaves the table on top for the next round. A
        // nil value stores nothing, so its placeholder later counts as unfilled.
        lua_rawset(state, scope.First());
    }
    return Script::Get<Script::Table>(scope.stack, scope.First());
}

// A message is a line or a few; a template from the server with thousands of placeholders must not fill memory.
constexpr std::size_t MAX_FORMATTED_BYTES = 64 * 1024;

// Callers check after each piece is added, so the buffer can exceed the limit by that one piece
// before the error. Exactly 65536 bytes still pass.
void CheckFormattedSize(std::size_t size) {
    if (size > MAX_FORMATTED_BYTES)
        throw std::length_error("MessageMgr: a formatted message is longer than 64 KiB");
}

// The table is computed at compile time and covers ASCII characters alone, so the locale has no
// influence on what a placeholder may be called.
constexpr std::array<bool, 256> KEY_CHARS = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return chars;
}();

bool IsKeyChar(char c) {
    // A plain char may be signed, and a byte of a UTF-8 sequence would then give a negative index
    // without the cast.
    return KEY_CHARS[static_cast<unsigned char>(c)];
}

// Hands `emit` the pieces of `text` in order and `fill` the name of each placeholder, a run of letters, digits and
// underscores in braces; `fill` emits the argument and answers true, or answers false to keep the placeholder as it
// is written. Nothing here has a destructor, so a script error raised inside `fill` may unwind through it.
template <class Emit, class Fill>
void FillPlaceholders(std::string_view text, const Emit& emit, const Fill& fill) {
    // `done` is the end of the text already handed out. In "Hi {name}!" the brace is at 3 and its
    // partner at 8: "Hi " is emitted, `fill` gets "name", `done` becomes 9 and the last emit gives
    // "!".
    std::size_t done = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && IsKeyChar(text[end]))
            ++end;
        // "{}", "{a b}" and an unclosed brace are ordinary text. The search goes on right after
        // the opening brace, so "{{name}" still finds the inner placeholder and keeps the first
        // brace.
        if (end == open + 1 || end == text.size() || text[end] != '}')
            continue;
        emit(text.substr(done, open - done));
        if (!fill(text.substr(open + 1, end - open - 1)))
            emit(text.substr(open, end + 1 - open));
        done = end + 1;
        // The search resumes after the closing brace in the template, never in the inserted
        // argument, so braces inside an argument are not expanded.
        open = end;
    }
    emit(text.substr(done));
}

// CMessageMgr:FormatMessageByString(text, arguments). An argument is looked up as arguments[name], then, for a name
// that reads as a number, as arguments[number], through the table's metatable as a script's lookup would be, and
// written as tostring writes it.
int FormatPlainly(lua_State* state) {
    // The function is called with a colon, so slot 1 holds CMessageMgr, slot 2 the text and slot 3
    // the arguments. Nil and false give an empty text, while true raises.
    if (lua_isnoneornil(state, 2) || lua_type(state, 2) == LUA_TBOOLEAN) {
        if (lua_toboolean(state, 2))
            throw std::invalid_argument("FormatMessageByString: the text is a boolean");
        lua_pushliteral(state, "");
        return 1;
    }
    std::size_t size = 0;
    // A number is converted to a string in its stack slot, so returning slot 2 below gives a
    // string too. The value stays in that slot during the call, which keeps `data` valid.
    const char* data = lua_tolstring(state, 2, &size);
    if (!data)
        throw std::invalid_argument(std::string("FormatMessageByString: the text is a ") + luaL_typename(state, 2));
    const std::string_view text(data, size);
    // Without arguments or braces there is nothing to fill, and the text is returned without
    // building a copy.
    if (lua_isnoneornil(state, 3) || text.find('{') == std::string_view::npos) {
        lua_settop(state, 2);
        return 1;
    }
    luaL_Buffer out;
    // The buffer may keep a value of its own on the stack. Between two buffer calls the stack must
    // therefore be back at the same height, which is why `fill` removes whatever it pushed on both
    // of its ways out.
    luaL_buffinit(state, &out);
    FillPlaceholders(
        text,
        [&](std::string_view piece) {
            luaL_addlstring(&out, piece.data(), piece.size());
            CheckFormattedSize(luaL_bufflen(&out));
        },
        [&](std::string_view key) {
            lua_pushlstring(state, key.data(), key.size());
            // The lookup consumes one copy of the key. The other stays below the result for the
            // attempt as a number.
            lua_pushvalue(state, -1);
            if (lua_gettable(state, 3) == LUA_TNIL) {
                lua_pop(state, 1);
                // The conversion pushes the number, or nothing at all when it fails. "{1}" can
                // thus read the first element of a list, and "{0x10}" the element 16, since script
                // number syntax applies. The nil pushed otherwise keeps the stack the same height
                // in both cases.
                if (lua_stringtonumber(state, lua_tostring(state, -1)) != 0)
                    lua_gettable(state, 3);
                else
                    lua_pushnil(state);
            }
            lua_remove(state, -2);
            // Only nil leaves the placeholder standing; an argument that is false is written as
            // "false".
            if (lua_isnil(state, -1)) {
                lua_pop(state, 1);
                return false;
            }
            // The conversion honours a __tostring metamethod and pushes a new string. The original
            // is removed so that the string alone lies on top, where luaL_addvalue takes it.
            luaL_tolstring(state, -1, nullptr);
            lua_remove(state, -2);
            luaL_addvalue(&out);
            CheckFormattedSize(luaL_bufflen(&out));
            return true;
        });
    luaL_pushresult(&out);
    return 1;
}

// PlainFormatter hands out this one address and FormatsPlainly compares with it, so both must use
// the same constant.
constexpr lua_CFunction PLAIN_FORMATTER = Script::Native<FormatPlainly>;

void AppendArgument(std::string& out, const Script::Value& value) {
    if (const std::string* text = value.IfText()) {
        out += *text;
    } else if (const std::int64_t* number = value.IfInteger()) {
        // The longest 64-bit integer, -9223372036854775808, has 20 characters, so the conversion
        // cannot run out of room.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
    } else {
        out += value.ToString();
    }
}

} // namespace

// Decides whether a message may appear again and, if so, notes the time in the caller's map. A
// name without a row is refused. An interval of zero or less passes without leaving an entry.
bool PassesRepeatInterval(std::string_view messageName, OrderedMap<std::string, float>& lastReachTimes) {
    const Ref<Data::BddValue> row = Row("AppMessage_Message", messageName);
    if (!row)
        return false;
    const double interval = row->Item("RepeatInterval")->NumValue();
    if (interval <= 0)
        return true;
    const float now = static_cast<float>(Plinth::Clock::RealTime());
    // The time since the last showing must exceed the interval: with 5 seconds and a showing at
    // 100, a call at 105 is refused and one at 105.5 passes.
    if (const auto last = lastReachTimes.find(messageName);
        last != lastReachTimes.end() && interval >= static_cast<double>(now - last->second))
        return false;
    // A refused call does not get here, so repeated attempts do not prolong the wait.
    lastReachTimes.insert_or_assign(messageName, now);
    return true;
}

// Splits at semicolons and skips empty items, so "1;;24;" gives 1 and 24. An empty text gives an
// empty list.
std::vector<std::int32_t> ParseDisplayModes(std::string_view modes) {
    std::vector<std::int32_t> parsed;
    for (const std::string_view item : Split(modes, ';')) {
        if (item.empty())
            continue;
        std::int32_t mode = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), mode);
        // The whole item must be consumed, so "1a" raises. So do " 24", as from_chars skips no
        // blanks, and a number too large for 32 bits.
        if (error != std::errc() || end != item.data() + item.size())
            throw std::invalid_argument("display mode is not a number: " + std::string(item));
        parsed.push_back(mode);
    }
    return parsed;
}

MessageMgr::MessageMgr() {
    HOTFIX_CTOR(MessageMgr);
}

MessageMgr& MessageMgr::Inst() {
    HOTFIX_STATIC(MessageMgr, Inst);
    static MessageMgr& inst = *new MessageMgr;
    return inst;
}

// Tells whether the catalogue global is the design table, which is the condition for keeping texts
// in m_Templates. A true answer also means that the kept texts belong to the current table and
// generation. If a script has put something else there, or no design data is loaded, the kept
// texts are dropped and lookups go to the table each time.
bool MessageMgr::CatalogueIsFixed() {
    // The common answer, that the held design table is still in place, comes off the watch's stack of the globals
    // and the catalogue's name twice: a raw read, which neither allocates nor runs a script, consumes the upper name,
    // and a copy puts it back. No script can put another table in the registry's place of the globals, and the
    // watch lives until the machine is disposed of.
    if (m_Watch && m_CatalogueTable && Data::DesignData::_G && !Script::Machine::Inst().IsDisposed() &&
        m_CatalogueGeneration == Data::BddReader::Inst().Generation()) {
        lua_rawget(m_Watch, 1);
        const bool same = lua_topointer(m_Watch, 3) == m_CatalogueTable->Identity();
        lua_copy(m_Watch, 2, 3);
        if (same)
            return true;
    }
    const Script::Scope scope;
    const std::uint32_t* handle = nullptr;
    if (Data::DesignData::_G) {
        lua_State* state = scope.stack.State();
        // The watch is a separate script thread with a stack that persists between calls: the
        // globals in slot 1 and the name in slots 2 and 3. The anchor keeps the thread from being
        // collected while m_Watch points to it.
        if (!m_Watch) {
            lua_State* watch = lua_newthread(state);
            m_WatchAnchor = New<Script::Anchor>(scope.stack, -1);
            lua_pushglobaltable(watch);
            lua_pushlstring(watch, CATALOGUE.data(), CATALOGUE.size());
            lua_pushvalue(watch, -1);
            m_Watch = watch;
        }
        // The design data puts its tables in the globals themselves.
        lua_pushglobaltable(state);
        lua_pushlstring(state, CATALOGUE.data(), CATALOGUE.size());
        lua_rawget(state, -2);
        // The table that was last found to be the design table is held, so that no other table can take its address
        // and the same table is known by that alone, without reading its handle again.
        const std::uint32_t generation = Data::BddReader::Inst().Generation();
        if (m_CatalogueTable && m_CatalogueTable->Identity() == lua_topointer(state, -1) &&
            m_CatalogueGeneration == generation)
            return true;
        // A null handle means that the value found is not a design table, for instance one that a
        // script has built.
        handle = Data::BddLuaExchange::TableHandleAt(scope.stack, -1);
        if (handle)
            m_CatalogueTable = New<Script::Anchor>(scope.stack, -1);
    }
    // All three are dropped together, so a design table that returns later is examined anew and
    // starts without texts.
    if (!handle) {
        m_Templates.clear();
        m_CatalogueHandle.reset();
        m_CatalogueTable = nullptr;
        return false;
    }
    const std::uint32_t generation = Data::BddReader::Inst().Generation();
    // An empty handle differs from any value, so the first success comes through here as well.
    // Another script table with the same handle and generation keeps the texts.
    if (m_CatalogueHandle != *handle || m_CatalogueGeneration != generation) {
        m_Templates.clear();
        m_CatalogueHandle = *handle;
        m_CatalogueGeneration = generation;
    }
    return true;
}

NullableText MessageMgr::GetMessageByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetMessageByName, messageName);
    NullableText spare;
    const NullableText& text = Template(messageName, spare);
    // Returning the local by name lets it be moved. A text held in m_Templates has to be copied,
    // as the cache still needs it.
    if (&text == &spare)
        return spare;
    return text;
}

// Returns a reference either into m_Templates or to the caller's `spare`, which must therefore
// outlive the result. A later call may clear the cache, so the reference is for immediate use.
const NullableText& MessageMgr::Template(std::string_view messageName, NullableText& spare) {
    const bool fixed = CatalogueIsFixed();
    if (fixed)
        if (const auto kept = m_Templates.find(messageName); kept != m_Templates.end())
            return kept->second;
    if (const Ref<Data::BddValue> row = Row(CATALOGUE, messageName)) {
        spare = row->Item("Message")->StrValue();
        // A row whose message is null is kept too, so that it is not looked up again.
        if (fixed)
            return m_Templates.emplace(messageName, std::move(spare)).first->second;
        return spare;
    }
    // An unknown name serves as its own text. It is not kept, so the tables are asked again next
    // time.
    spare = std::string(messageName);
    return spare;
}

NullableText MessageMgr::GetMessageDisplayModeByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetMessageDisplayModeByName, messageName);
    // The client row decides even when its mode is null; the catalogue is consulted only when
    // there is no such row.
    if (const Ref<Data::BddValue> row = Row("AppMessage_Message", messageName))
        return row->Item("DisplayMode")->StrValue();
    if (const Ref<Data::BddValue> row = Row(CATALOGUE, messageName))
        return row->Item("DisplayMode")->StrValue();
    return std::nullopt;
}

NullableText MessageMgr::GetNoticeTitleByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetNoticeTitleByName, messageName);
    return AppColumn(messageName, "NoticeTitle");
}

NullableText MessageMgr::GetTitleByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetTitleByName, messageName);
    return AppColumn(messageName, "Title");
}

NullableText MessageMgr::GetContentByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetContentByName, messageName);
    return AppColumn(messageName, "Content");
}

// Finds the scripts' formatter at first use and holds on to it, together with its table, which
// callers pass as the first argument. A missing pack formatter is tolerated, but a missing string
// formatter raises.
const Script::Function& MessageMgr::Formatter() {
    if (!m_LuaMessageMgr) {
        const Script::Value side = Script::Machine::Inst().Globals().Get("CMessageMgr");
        if (side.GetType() != Script::Type::Table)
            throw std::runtime_error("MessageMgr: the scripts have not defined CMessageMgr");
        m_LuaMessageMgr = side.As<Script::Table>();
        m_FormatMessageByString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByString");
        m_FormatMessageByPackString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByPackString");
    }
    // The table may have been there before its formatter was.
    if (!m_FormatMessageByString)
        m_FormatMessageByString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByString");
    if (!m_FormatMessageByPackString)
        m_FormatMessageByPackString = m_LuaMessageMgr.Get<Script::Function>("FormatMessageByPackString");
    if (!m_FormatMessageByString)
        throw std::runtime_error("MessageMgr: CMessageMgr has no FormatMessageByString");
    return m_FormatMessageByString;
}

// Gives the scripts the native formatter as a function value. FormatsPlainly can be true only
// while CMessageMgr's FormatMessageByString, as held by Formatter, is this function.
Script::Function MessageMgr::PlainFormatter() {
    HOTFIX_STATIC(MessageMgr, PlainFormatter);
    const Script::Scope scope;
    // It is pushed without upvalues, which makes it a light function whose identity is its
    // address.
    lua_pushcfunction(scope.stack.State(), PLAIN_FORMATTER);
    return Script::Get<Script::Function>(scope.stack, scope.First());
}

// True when formatting in C++ gives what the scripts would: their formatter is the native one and
// no hot fix replaces FormatMessageByString. It goes through Formatter and so raises when
// CMessageMgr is not defined yet.
bool MessageMgr::FormatsPlainly() {
    // A light native function is known by its address.
    return Formatter().Identity() == reinterpret_cast<const void*>(PLAIN_FORMATTER) &&
           !Script::Detail::g_Slot<MessageMgr, "FormatMessageByString">.IsSet();
}

std::string MessageMgr::FormatMessageByString(std::string_view MessageString, const Script::Table& luaTbl) {
    HOTFIX(MessageMgr, FormatMessageByString, MessageString, luaTbl);
    const Script::Function& format = Formatter();
    // Without a table the argument is left out altogether, and the native formatter then returns
    // the text with its placeholders untouched.
    if (!luaTbl)
        return format.Call<std::string>(m_LuaMessageMgr, MessageString);
    return format.Call<std::string>(m_LuaMessageMgr, MessageString, luaTbl);
}

std::string MessageMgr::FormatMessageByName(std::string_view MessageName) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName);
    return FormatMessageByString(GetMessageByName(MessageName).value_or(""), nullptr);
}

std::string MessageMgr::FormatMessageByName(std::string_view MessageName, const Script::Table& luaTbl) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName, luaTbl);
    return FormatMessageByString(GetMessageByName(MessageName).value_or(""), luaTbl);
}

// Fills the text directly from the map when no script could notice the difference, which saves
// building a script table. Otherwise the map becomes a table and takes the ordinary route.
std::string MessageMgr::FormatMessageByName(std::string_view MessageName, const ScriptMap& param) {
    HOTFIX(MessageMgr, FormatMessageByName, MessageName, param);
    // Template is called below in place of GetMessageByName, so a hot fix of that method must also
    // force the ordinary route.
    if (!FormatsPlainly() || Script::Detail::g_Slot<MessageMgr, "GetMessageByName">.IsSet())
        return FormatMessageByString(GetMessageByName(MessageName).value_or(""), TableOf(param));
    NullableText spare;
    const NullableText& kept = Template(MessageName, spare);
    const std::string_view text = kept ? std::string_view(*kept) : std::string_view();
    std::string out;
    // The extra 32 bytes leave room for short arguments, so that many messages need no second
    // allocation.
    out.reserve(text.size() + 32);
    FillPlaceholders(
        text,
        [&](std::string_view piece) {
            out += piece;
            CheckFormattedSize(out.size());
        },
        [&](std::string_view key) {
            // One lookup by text is enough here. TableOf would store the keys as texts as well, so
            // the native formatter's second attempt by number would find nothing either.
            const auto found = param.find(key);
            if (found == param.end() || found->second.IsNil())
                return false;
            AppendArgument(out, found->second);
            CheckFormattedSize(out.size());
            return true;
        });
    return out;
}

// Does nothing until a callback is set, so messages can be formatted before any window exists.
void MessageMgr::Notice(const std::string& message, float duration, bool enqueue, bool enableSound) const {
    if (s_ShowMiddleNotice)
        s_ShowMiddleNotice(message, duration, enqueue, enableSound);
}

Script::Table MessageMgr::Unpack(std::optional<ByteView> data) const {
    if (!s_UnpackArguments)
        throw std::runtime_error("MessageMgr: no MessagePack reader is wired");
    return s_UnpackArguments(data);
}

void MessageMgr::ShowMessage(std::string_view messageName, const std::vector<Script::Value>& datas) {
    HOTFIX(MessageMgr, ShowMessage, messageName, datas);
    Notice(std::string(messageName), NOTICE_SECONDS, false, false);
}

void MessageMgr::ShowMessage(std::string_view message, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, message, enqueue, enableSound);
    ShowMessageByName(message, enqueue, enableSound);
}

void MessageMgr::ShowMessageByName(std::string_view messageName, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessageByName, messageName, enqueue, enableSound);
    if (s_ShowMiddleNoticeWithName)
        s_ShowMiddleNoticeWithName(std::string(messageName), NAMED_NOTICE_SECONDS, enqueue, enableSound);
}

// The text is formatted first and the finished line goes to the notice callback, unlike the
// overload without arguments, which passes the name on.
void MessageMgr::ShowMessage(std::string_view messageName, const Script::Table& luaTbl, bool enqueue,
                             bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, messageName, luaTbl, enqueue, enableSound);
    Notice(FormatMessageByName(messageName, luaTbl), NOTICE_SECONDS, enqueue, enableSound);
}

void MessageMgr::ShowMessage(std::string_view messageName, const ScriptMap& param, bool enqueue, bool enableSound) {
    HOTFIX(MessageMgr, ShowMessage, messageName, param, enqueue, enableSound);
    // The map is converted so that both kinds of arguments end in the table overload, including
    // any hot fix set there.
    ShowMessage(messageName, TableOf(param), enqueue, enableSound);
}

void MessageMgr::ShowMessage(std::string_view messageName, std::optional<ByteView> messageArgsUD,
                             const NullableText& displayModeStr) {
    HOTFIX(MessageMgr, ShowMessage, messageName, messageArgsUD, displayModeStr);
    // The arguments are unpacked even when the text has no placeholders, so this raises as long as
    // no reader is set.
    const std::string text = FormatMessageByName(messageName, Unpack(messageArgsUD));
    NullableText modes = GetMessageDisplayModeByName(messageName);
    // The caller's modes are a substitute for null alone. An empty mode text from the tables
    // counts as an answer and shows nothing.
    if (!modes)
        modes = displayModeStr;
    // Logging comes before the modes are parsed, so a malformed mode text is in the log when the
    // parser raises.
    Core::CLogMgr::Log("ShowMessage:" + text + ":" + modes.value_or(""));
    for (const std::int32_t mode : ParseDisplayModes(modes.value_or("")))
        if (mode == MODE_NOTICE)
            Notice(text, NOTICE_SECONDS, false, false);
}

void MessageMgr::ShowMessageWithAppMessage(std::string_view appStr) {
    HOTFIX(MessageMgr, ShowMessageWithAppMessage, appStr);
    const Ref<Data::BddValue> row = Row("AppMessage_Message", appStr);
    if (!row)
        throw std::runtime_error("MessageMgr.ShowMessageWithAppMessage: no client message " + std::string(appStr));
    const NullableText modes = row->Item("DisplayMode")->StrValue();
    // The row supplies the modes, but the text comes from the catalogue under the same name, or is
    // the name itself when the catalogue lacks it. Placeholders are not filled.
    const std::string text = GetMessageByName(appStr).value_or("");
    for (const std::int32_t mode : ParseDisplayModes(modes.value_or(""))) {
        // Each listed mode is handled in order, so "24;23" calls both box callbacks, provided they
        // are set. The second also receives the message name.
        if (mode == MODE_OK && s_ShowOKMessage)
            s_ShowOKMessage(text);
        else if (mode == MODE_OK_CANCEL_NOTICE && s_ShowOKCancelWithNoticeMessage)
            s_ShowOKCancelWithNoticeMessage(text, std::string(appStr));
    }
}

void MessageMgr::ShowClientMessage(std::string_view messageName, std::optional<ByteView> UD) {
    HOTFIX(MessageMgr, ShowClientMessage, messageName, UD);
    // The check comes first, so a message that is refused costs neither unpacking nor formatting.
    // A name without a client row ends here silently.
    if (!CheckMessageRepeatIntervel(messageName))
        return;
    const std::string text = FormatMessageByName(messageName, Unpack(UD));
    const NullableText modes = AppColumn(messageName, "DisplayMode");
    if (!modes || modes->empty())
        ShowMessage(text, true, true);
    else
        ParseDisplayModes(*modes);
}

bool MessageMgr::CheckMessageRepeatIntervel(std::string_view messageName) {
    HOTFIX(MessageMgr, CheckMessageRepeatIntervel, messageName);
    // The times are this object's own. A message checked through MsgDisplayerHolder is timed
    // separately.
    return PassesRepeatInterval(messageName, msgLastReachTimeDict);
}

bool MessageMgr::IsChinese(char16_t c) {
    HOTFIX_STATIC(MessageMgr, IsChinese, c);
    // Both bounds are included. A character beyond U+FFFF arrives as two surrogates, which lie
    // outside the range, so it does not count.
    return c >= u'\u4E00' && c <= u'\u9FA5';
}

// True for an empty text, so callers that need content must check the length themselves, as
// IsValidName does.
bool MessageMgr::IsAllChinese(std::string_view str) {
    HOTFIX_STATIC(MessageMgr, IsAllChinese, str);
    bool all = true;
    ForEachUtf16Unit(str, [&](char16_t unit) { all = all && IsChinese(unit); });
    return all;
}

// Checks the characters before the lengths, so a short name with a Latin letter reports
// NotAllChinese and not NameTooShort. A name may have 2 to 7 characters and a nickname 1 to 6.
NameCheckReturn MessageMgr::IsValidName(std::string_view name, std::string_view nickName) {
    HOTFIX_STATIC(MessageMgr, IsValidName, name, nickName);
    if (!IsAllChinese(name) || !IsAllChinese(nickName))
        return NameCheckReturn::NotAllChinese;
    // Each accepted character is a single UTF-16 unit, so the number of units equals the number of
    // characters; a count of UTF-8 bytes would be three times as large.
    const std::size_t nameLength = ToUtf16(name).size();
    const std::size_t nickLength = ToUtf16(nickName).size();
    if (nameLength < 2)
        return NameCheckReturn::NameTooShort;
    if (nameLength > 7)
        return NameCheckReturn::NameTooLong;
    if (nickLength == 0)
        return NameCheckReturn::NickNameTooShort;
    return nickLength < 7 ? NameCheckReturn::Passed : NameCheckReturn::NickNameTooLong;
}

std::vector<Script::Value> MessageMgr::GetRandomName(std::int32_t gender) {
    HOTFIX(MessageMgr, GetRandomName, gender);
    if (!m_LuaRandomNameMgr || !m_GetRandomName)
        throw std::runtime_error("MessageMgr.GetRandomName: the scripts have not set the name generator");
    // All results of the script function are passed on, however many there are. The generator's
    // table goes first, as a colon call would pass it.
    return m_GetRandomName.Call<Script::Variadic<>>(m_LuaRandomNameMgr, gender, 0, 0);
}

std::string MessageMgr::NameToSurname(std::string_view name) {
    HOTFIX(MessageMgr, NameToSurname, name);
    if (!m_LuaRandomNameMgr || !m_NameToSurname)
        throw std::runtime_error("MessageMgr.NameToSurname: the scripts have not set the name generator");
    // Only the first result is taken, and it must be a table, from which the field "surname" is
    // read.
    const Script::Value first = m_NameToSurname.Call<Script::Value>(m_LuaRandomNameMgr, name, 0, 0);
    if (first.GetType() != Script::Type::Table)
        throw std::runtime_error("MessageMgr.NameToSurname: the generator gave no table");
    return first.As<Script::Table>().Get<std::string>("surname");
}

} // namespace Quill::Game
