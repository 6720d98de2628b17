#include "data/design/bdd_lua_api.h"

#include "core/coroutine_mgr.h"
#include "core/lua.h"
#include "data/design/bdd_checker.h"
#include "data/design/bdd_lua_exchange.h"
#include "data/design/bdd_reader.h"
#include "data/design/design_data.h"
#include "script/convert.h"
#include "script/globals.h"
#include "script/native.h"

// The native functions keep their state in locals and upvalues, so the script functions that they call may call
// them in turn.
namespace Quill::Data {
namespace {

using namespace Data::BddLuaExchange;
using Script::Native;
using Script::Stack;

// The upvalues of an iterator.
constexpr int TABLE_HANDLE = lua_upvalueindex(1);
constexpr int PENDING_KEY = lua_upvalueindex(2);

// A handle or a string reference.
std::uint32_t WordAt(lua_State* state, int index) {
    return Script::Convert<std::uint32_t>::Get(Stack(state), index);
}

std::uint32_t HandleOfArgument(lua_State* state) {
    const std::uint32_t* handle = TableHandleAt(Stack(state), 1);
    luaL_argexpected(state, handle, 1, "design table");
    return *handle;
}

// Pushes the reference form.
int PushValue(Stack stack, const BddCell& cell) {
    switch (cell.type) {
    case BddValueType::NumVal:
        return Push(stack, cell.number);
    case BddValueType::StrVal:
        if (cell.word == 0)
            return Push(stack, BddReader::Inst().ReadString(0));
        return Push(stack, std::pair(cell.word, Form::Text));
    case BddValueType::TblVal:
        return Push(stack, std::pair(cell.word, Form::BinaryTable));
    case BddValueType::BoolVal:
        return Push(stack, cell.word != 0);
    default:
        return Push(stack, nullptr);
    }
}

// The entry of the table with keys at `keyStart` that a call's second argument names; nothing when that is neither a
// number nor a text. Inline, as every field a script reads takes it.
[[gnu::always_inline]] inline std::optional<std::uint32_t> SearchKeyOfArgument(lua_State* state, const BddFile& file,
                                                                               std::uint32_t keyStart, int type) {
    if (type == LUA_TNUMBER)
        return file.SearchKey(keyStart, lua_tonumber(state, 2));
    if (type != LUA_TSTRING)
        return std::nullopt;
    std::size_t size = 0;
    const char* text = lua_tolstring(state, 2, &size);
    return file.SearchKey(keyStart, std::string_view(text, size));
}

// The table that is a call's first argument, in which the second is looked for. It is given as its handle or, which
// spares a script's every read a call, as its userdata.
class TableArgument {
public:
    explicit TableArgument(lua_State* state)
        : TableArgument(state, lua_isuserdata(state, 1) ? HandleOfArgument(state) : WordAt(state, 1)) {}
    TableArgument(lua_State* state, std::uint32_t handle)
        : m_Stack(state), m_Handle(handle), m_Header(m_File.ReadHeader(handle)) {}

    // Nothing when the key is neither a number nor a text.
    std::optional<std::uint32_t> FindKey() const { return FindKey(lua_type(m_Stack.State(), 2)); }

    std::optional<std::uint32_t> FindKey(int type) const {
        return SearchKeyOfArgument(m_Stack.State(), m_File, m_Header.keyStart, type);
    }

    std::uint32_t FindReference() const {
        return m_File.SearchKeyByStrRef(m_Header.keyStart, WordAt(m_Stack.State(), 2));
    }

    BddCell ValueAt(std::uint32_t index) const { return m_File.ValueAt(m_Handle, index, m_Header); }
    int PushValueAt(std::uint32_t index) const { return PushValue(m_Stack, ValueAt(index)); }

    int PushEntryAfter(std::uint32_t index) const {
        const BddCell key = m_File.KeyAt(index + 1, m_Header.keyStart);
        if (key.type == BddValueType::StrVal)
            m_Stack.PushText(m_File.ReadString(key.word));
        else
            PushValue(m_Stack, key);
        return 1 + PushValueAt(key.type != BddValueType::NilVal ? index + 1 : 0);
    }

private:
    const BddFile& m_File = BddReader::Inst();
    const Stack m_Stack;
    const std::uint32_t m_Handle;
    const BddHeader m_Header;
};

int GetValueFromBin(lua_State* state) {
    if (lua_isnoneornil(state, 2))
        return Push(Stack(state), nullptr);
    const TableArgument table(state);
    const std::optional<std::uint32_t> index = table.FindKey();
    if (!index)
        throw BddError("_bdd_tbl_getvalue_from_bin: index type must be number or string or nil!");
    return table.PushValueAt(*index);
}

// The upvalues of a design table's `__index`: the userdata that scripts hold, by handle, and the texts read so far.
constexpr int PROXIES = lua_upvalueindex(1);
constexpr int TEXTS = lua_upvalueindex(2);

// The texts of the current file that have been read at least once, a bit for every two bytes of the file: a text
// takes at least two, with its terminator.
class TextsRead {
public:
    // Whether `reference` was read before; from now on it has been.
    bool Mark(const BddReader& file, std::uint32_t reference) {
        if (m_Generation != file.Generation()) {
            m_Generation = file.Generation();
            m_Bits.assign(file.Size() / 128 + 1, 0);
        }
        const std::size_t at = reference / 2;
        if (at / 64 >= m_Bits.size())
            return false;
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        return (std::exchange(m_Bits[at / 64], m_Bits[at / 64] | bit) & bit) != 0;
    }

private:
    std::uint32_t m_Generation = UINT32_MAX;
    std::vector<std::uint64_t> m_Bits;
};

TextsRead g_TextsRead;

// A text of the file that is read again becomes one string for as long as the file lasts, so that later reads
// neither hash it nor leave garbage behind, for which the collector would walk every kept row. A text read once, as
// when a starting game reads every row, is not kept. Texts are kept by reference and by the generation of the file,
// so that one of an earlier file is never taken for one of this file.
void PushKeptText(lua_State* state, const BddReader& reader, std::uint32_t reference) {
    const lua_Integer key = static_cast<lua_Integer>(std::uint64_t{reader.Generation()} << 32 | reference);
    if (lua_rawgeti(state, TEXTS, key) == LUA_TSTRING)
        return;
    lua_pop(state, 1);
    Stack(state).PushText(reader.ReadString(reference));
    if (!g_TextsRead.Mark(reader, reference))
        return;
    lua_pushvalue(state, -1);
    lua_rawseti(state, TEXTS, key);
}

// A value as the script sees it: a text as itself, and a table as the one userdata that scripts hold for it.
void PushResolved(lua_State* state, const BddReader& file, const BddCell& cell) {
    if (cell.type == BddValueType::StrVal) {
        PushKeptText(state, file, cell.word);
        return;
    }
    if (cell.type == BddValueType::NumVal) {
        Stack(state).PushNumber(cell.number);
        return;
    }
    if (cell.type != BddValueType::TblVal) {
        PushValue(Stack(state), cell);
        return;
    }
    if (lua_rawgeti(state, PROXIES, cell.word) != LUA_TNIL)
        return;
    lua_pop(state, 1);
    PushTableUserdata(Stack(state), cell.word);
    lua_pushvalue(state, -1);
    lua_rawseti(state, PROXIES, cell.word);
}

// What `_bdd_tbl_getvalue_from_bin` and then the scripts' `_bdd_ref2val` give, in one native call, so that reading a
// field costs no script function.
int Index(lua_State* state) {
    const int keyType = lua_type(state, 2);
    if (keyType == LUA_TNIL || keyType == LUA_TNONE)
        return 0;
    if (keyType != LUA_TNUMBER && keyType != LUA_TSTRING)
        throw BddError("_bdd_tbl_getvalue_from_bin: index type must be number or string or nil!");
    TableBlock* block = TableBlockLeavingOneAt(Stack(state), 1);
    luaL_argexpected(state, block, 1, "design table");
    const BddReader& file = BddReader::Inst();
    if (block->generation != file.Generation()) {
        block->header = file.ReadHeader(block->handle);
        block->generation = file.Generation();
    }
    const std::uint32_t index = *SearchKeyOfArgument(state, file, block->header.keyStart, keyType);
    PushResolved(state, file, file.ValueAt(block->handle, index, block->header));
    return 1;
}

// (the userdata by handle) → a design table's `__index`.
int MakeIndex(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_settop(state, 1);
    lua_newtable(state);
    lua_pushcclosure(state, Native<Index>, 2);
    return 1;
}

// The upvalues of the `__index` of a table's kept rows: the table's `__index` and its userdata.
constexpr int TABLE_INDEX = lua_upvalueindex(1);
constexpr int KEPT_TABLE = lua_upvalueindex(2);

// (kept rows, key) → what the table answers, which is kept unless it is nil. It raises only through Lua and holds
// nothing that a long jump would skip.
int KeepRow(lua_State* state) {
    lua_settop(state, 2);
    lua_pushvalue(state, TABLE_INDEX);
    lua_pushvalue(state, KEPT_TABLE);
    lua_pushvalue(state, 2);
    lua_call(state, 2, 1);
    if (!lua_isnil(state, -1)) {
        lua_pushvalue(state, 2);
        lua_pushvalue(state, -2);
        lua_rawset(state, 1);
    }
    return 1;
}

// (table userdata, its `__index`) → nothing. Gives the userdata a metatable of its own, a copy of the one that it has,
// whose `__index` is a plain table of the rows read so far that asks `__index` for the others. Reading a kept row
// then costs no native call, and the userdata still reads, walks and refuses writes as before.
int KeepRows(lua_State* state) {
    HandleOfArgument(state);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    lua_settop(state, 2);
    if (!lua_getmetatable(state, 1))
        throw BddError("_bdd_keep_rows: the table has no metatable");
    lua_newtable(state);
    for (lua_pushnil(state); lua_next(state, 3) != 0;) {
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        lua_rawset(state, 4);
    }
    lua_newtable(state);
    lua_createtable(state, 0, 1);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, 1);
    lua_pushcclosure(state, KeepRow, 2);
    lua_setfield(state, -2, "__index");
    lua_setmetatable(state, -2);
    lua_setfield(state, 4, "__index");
    lua_setmetatable(state, 1);
    return 0;
}

int GetValueFromBinByStrRef(lua_State* state) {
    const TableArgument table(state);
    return table.PushValueAt(table.FindReference());
}

int Next(lua_State* state) {
    const TableArgument table(state);
    if (lua_isnoneornil(state, 2))
        return table.PushEntryAfter(0);
    const std::optional<std::uint32_t> index = table.FindKey();
    if (!index)
        throw BddError("_bdd_next: Unsuported lua type:" + TypeNameAt(Stack(state), 2));
    return *index != 0 ? table.PushEntryAfter(*index) : 0;
}

int NextWithStrRef(lua_State* state) {
    const TableArgument table(state);
    const std::uint32_t index = table.FindReference();
    return index != 0 ? table.PushEntryAfter(index) : 0;
}

void PushKeyAfter(Stack stack, std::uint32_t handle, const BddKey& key) {
    BddKeyValue pair;
    *pair.Key = key;
    BddReader::Inst().GetBddTblNextKeyValue(handle, pair, true);
    BddKey2LuaKey(stack, *pair.Key);
}

int PushIteration(Stack stack, const BddKey& key, const BddValue& value) {
    BddKey2LuaKey(stack, key);
    BddValue2LuaValue(stack, value, 0);
    return 2;
}

int StepPairs(lua_State* state) {
    const Stack stack(state);
    const std::uint32_t handle = WordAt(state, TABLE_HANDLE);
    BddKey key;
    stack.PushCopy(PENDING_KEY);
    LuaKey2BddKey(stack, stack.Top(), key);
    if (key.IsNil())
        return 0;
    PushKeyAfter(stack, handle, key);
    lua_replace(state, PENDING_KEY);
    return PushIteration(stack, key, *BddTable(handle, true).Item(key));
}

int StepIPairs(lua_State* state) {
    const BddKey key(lua_tonumber(state, PENDING_KEY));
    lua_pushnumber(state, key.NumKey() + 1);
    lua_replace(state, PENDING_KEY);
    const Ref<BddValue> value = BddTable(WordAt(state, TABLE_HANDLE), true).Item(key);
    return value->IsNil() ? 0 : PushIteration(Stack(state), key, *value);
}

// Turns the pushed upvalues into an iterator over the first argument.
int PushIterator(lua_State* state, lua_CFunction step) {
    lua_pushcclosure(state, step, 2);
    lua_pushvalue(state, 1);
    return 2;
}

int Pairs(lua_State* state) {
    const std::uint32_t handle = HandleOfArgument(state);
    lua_pushinteger(state, handle);
    PushKeyAfter(Stack(state), handle, BddKey());
    return PushIterator(state, Native<StepPairs>);
}

int IPairs(lua_State* state) {
    Push(Stack(state), std::pair(HandleOfArgument(state), 1));
    return PushIterator(state, Native<StepIPairs>);
}

int GetGTbl(lua_State* state) {
    PushTableUserdata(Stack(state), BddReader::Inst().GetGTblHandle());
    return 1;
}

int GetUDByRef(lua_State* state) {
    PushTableUserdata(Stack(state), WordAt(state, 1));
    return 1;
}

int GetHandleFromUD(lua_State* state) {
    lua_pushinteger(state, HandleOfArgument(state));
    return 1;
}

int GetLuaTblPointer(lua_State* state) {
    if (!lua_istable(state, 1))
        throw BddError("_lua_get_table_pointer: expect a table as input!");
    return Push(Stack(state), TableAddressAt(Stack(state), 1));
}

int GetStrByRef(lua_State* state) {
    return Push(Stack(state), BddReader::Inst().ReadString(WordAt(state, 1)));
}

int TblLen(lua_State* state) {
    return Push(Stack(state), BddReader::Inst().GetTblLen(HandleOfArgument(state)));
}

int ClearBddValueCache(lua_State*) {
    BddTable::ClearCache();
    return 0;
}

// A script cannot wait here, so the resource manager must have the file at hand.
int Load(lua_State* state) {
    BddReader& reader = BddReader::Inst();
    const std::string fileName = luaL_checkstring(state, 1);
    for (const Routine load = reader.BddLoad(fileName); load.Step();) {
        if (auto* asset = dynamic_cast<Core::IWaitable*>(load.Current()); asset && !asset->IsReady())
            throw BddError("_bdd_load: the resource cache does not hold " + fileName);
    }
    if (Data::DesignData::_G)
        Data::DesignData::_G->SetTblHandle(reader.GetGTblHandle(), false);
    return 0;
}

// The loader script's own; their types are known only to it and to their code.
constexpr Script::GlobalFunction NATIVES[] = {
    {"_bdd_load", Native<Load>, {}},
    {"_bdd_get_g_tbl", Native<GetGTbl>, {}},
    {"_bdd_pairs", Native<Pairs>, {}},
    {"_bdd_ipairs", Native<IPairs>, {}},
    {"_bdd_next", Native<Next>, {}},
    {"_bdd_next_with_strKeyRef", Native<NextWithStrRef>, {}},
    {"_bdd_get_tbl_handle", Native<GetHandleFromUD>, {}},
    {"_lua_get_table_pointer", Native<GetLuaTblPointer>, {}},
    {"_bdd_tbl_getvalue_from_bin", Native<GetValueFromBin>, {}},
    {"_bdd_tbl_getvalue_from_bin_by_strref", Native<GetValueFromBinByStrRef>, {}},
    {"_bdd_get_str_by_ref", Native<GetStrByRef>, {}},
    {"_bdd_get_ud_by_ref", Native<GetUDByRef>, {}},
    {"_bdd_len", Native<TblLen>, {}},
    {"_bdd_clear_bddvalue_cache", Native<ClearBddValueCache>, {}},
    {"_bdd_cpp_test_match", Native<Data::BddChecker::BddTestCheckMatchEntry>, {}},
    {"_bdd_index_of", Native<MakeIndex>, {}},
    {"_bdd_keep_rows", Native<KeepRows>, {}},
};
[[maybe_unused]] const bool g_NativesDeclared = Script::DeclareGlobalFunctions(NATIVES);

} // namespace

Routine BddLuaAPI::InitAndLoadBinaryDesignData(std::string fileName) {
    Init();
    const auto load = Core::CCoroutineMgr::Inst().StartCoroutine(BddReader::Inst().BddLoad(std::move(fileName)));
    co_yield load;
    BuildGTable();
    co_yield nullptr;
}

void BddLuaAPI::Init() {
    for (const Script::GlobalFunction& global : NATIVES)
        Core::Lua::RegisterFunc(Core::Lua::LuaEnv(), global.name, global.function);
}

void BddLuaAPI::BuildGTable() {
    const Ref<BddTable> root = New<BddTable>(0);
    Data::DesignData::_G = root;
    try {
        CallGlobal(Script::Scope(), "_import_bddtable", 0);
    } catch (const Script::Error& error) {
        throw BddError(std::string("_import_bddtable exception:") + error.what());
    }
    root->SetTblHandle(BddReader::Inst().GetGTblHandle(), false);
}

} // namespace Quill::Data
