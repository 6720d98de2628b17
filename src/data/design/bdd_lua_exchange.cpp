/*
 * Moves keys and values between BddKey or BddValue objects and the Lua stack, and makes and
 * recognises the userdata that stands for a table of the file. BddValue2LuaValue builds on
 * BddValue2LuaRefValue, whose count of pushed values becomes the argument count of the script
 * call. The handle checks all come down to TableBlockLeavingOneAt, which compares a user value
 * with the address of g_TableMark. An unsupported type throws before the pop, so the caller must
 * restore the stack then.
 */
#include "data/design/bdd_lua_exchange.h"

#include "script/convert.h"
#include "script/native.h"

namespace Quill::Data::BddLuaExchange {
namespace {

using Script::Stack;

// Its address is the user value of every table userdata, which scripts can neither read nor set.
constinit char g_TableMark = 0;

} // namespace

void LuaValue2BddValue(Stack stack, int index, BddValue& value) {
    switch (lua_type(stack.State(), index)) {
    case LUA_TNIL:
        value.SetValueType(BddValueType::NilVal);
        break;
    case LUA_TBOOLEAN:
        value.SetValueType(BddValueType::BoolVal);
        value.SetBoolValue(stack.ToBool(index));
        break;
    case LUA_TNUMBER:
        value.SetValueType(BddValueType::NumVal);
        value.SetNumValue(stack.ToNumber(index));
        break;
    case LUA_TSTRING:
        value.SetValueType(BddValueType::StrVal);
        value.SetStrValue(stack.ToText(index));
        break;
    case LUA_TTABLE:
        value.PointAtTable(TableAddressAt(stack, index), false);
        break;
    default:
        // Full userdata arrives here with functions, threads and light userdata; only one that
        // carries the mark yields a handle.
        const std::optional<std::uint32_t> handle = TableUserdataAt(stack, index);
        if (!handle)
            throw BddError("unsupported lua type:" + TypeNameAt(stack, index));
        value.PointAtTable(static_cast<std::int32_t>(*handle), true);
    }
    lua_pop(stack.State(), 1);
}

// Accepts fewer types than LuaValue2BddValue: a boolean or a table is fine as a value but raises
// as a key.
void LuaKey2BddKey(Stack stack, int index, BddKey& key) {
    switch (lua_type(stack.State(), index)) {
    case LUA_TNIL:
        key.KeyType = BddKeyType::NilKey;
        break;
    case LUA_TNUMBER:
        key.KeyType = BddKeyType::NumKey;
        key.SetNumKey(stack.ToNumber(index));
        break;
    case LUA_TSTRING:
        key.KeyType = BddKeyType::StrKey;
        key.SetStrKey(stack.ToText(index));
        break;
    default:
        throw BddError("unsuported lua type:" + TypeNameAt(stack, index));
    }
    lua_pop(stack.State(), 1);
}

void BddKey2LuaKey(Stack stack, const BddKey& key) {
    if (key.IsNil())
        stack.PushNil();
    else if (key.KeyType == BddKeyType::NumKey)
        stack.PushNumber(key.NumKey());
    else
        stack.PushText(key.StrKey());
}

// A text with reference 40 goes out as 40 and Form::Text, two values. Reference 0 means that the
// text has none, so the text itself is pushed.
int BddValue2LuaRefValue(Stack stack, const BddValue& value, std::uint32_t strValRef) {
    switch (value.ValueType()) {
    case BddValueType::NumVal:
        return Push(stack, value.NumValue());
    case BddValueType::StrVal:
        return strValRef != 0 ? Push(stack, std::pair(strValRef, Form::Text)) : Push(stack, value.StrValue());
    case BddValueType::TblVal: {
        const Ref<BddTable> table = value.TblValue();
        return Push(stack, std::pair(table->GetTblHandle(), table->IsBinTbl() ? Form::BinaryTable : Form::ScriptTable));
    }
    case BddValueType::BoolVal:
        return Push(stack, value.BoolValue());
    default:
        return Push(stack, nullptr);
    }
}

void BddValue2LuaValue(Stack stack, const BddValue& value, std::uint32_t strValRef) {
    lua_State* state = stack.State();
    stack.PushGlobal("_bdd_ref2val");
    // The function already lies on the stack, so the values that the argument expression pushes
    // land above it, as lua_pcall needs.
    if (lua_pcall(state, BddValue2LuaRefValue(stack, value, strValRef), 1, 0) != LUA_OK) {
        const char* text = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "a script error";
        throw BddError(std::string("BddValue2LuaValue Error: ") + text);
    }
}

void PushTableUserdata(Stack stack, std::uint32_t handle) {
    lua_State* state = stack.State();
    stack.Reserve(4);
    new (lua_newuserdatauv(state, sizeof(TableBlock), 1)) TableBlock{handle};
    lua_pushlightuserdata(state, &g_TableMark);
    lua_setiuservalue(state, -2, 1);
    // The machine keeps a cache of constant names by address, which spares hashing this one for every row made. A
    // global table with a metatable is read through a protected call, as any other.
    constexpr const char* METATABLE = "_bdd_common_metatable";
    lua_pushglobaltable(state);
    // lua_getmetatable pushes nothing when there is no metatable, so this branch drops two values
    // and the other drops one.
    if (lua_getmetatable(state, -1)) {
        lua_pop(state, 2);
        stack.PushGlobal(METATABLE);
    } else {
        // Without a metatable, the global table is read as it lies.
        lua_pop(state, 1);
        lua_getglobal(state, METATABLE);
    }
    // Checked here because lua_setmetatable would take nil without complaint and leave a userdata
    // that scripts cannot index.
    if (lua_type(state, -1) != LUA_TTABLE)
        throw BddError("the scripts define no table _bdd_common_metatable");
    lua_setmetatable(state, -2);
}

const std::uint32_t* TableHandleAt(Stack stack, int index) {
    lua_State* state = stack.State();
    if (lua_type(state, index) != LUA_TUSERDATA)
        return nullptr;
    // The type check above ensures that one value was pushed, so the pop below leaves the stack as
    // it was. The handle lies inside the userdata and lives only as long as that does.
    const std::uint32_t* handle = TableHandleLeavingOneAt(stack, index);
    lua_pop(state, 1);
    return handle;
}

const std::uint32_t* TableHandleLeavingOneAt(Stack stack, int index) {
    const TableBlock* block = TableBlockLeavingOneAt(stack, index);
    return block ? &block->handle : nullptr;
}

// A value that is no userdata returns before anything is pushed, while a userdata without the mark
// also gives null but leaves one value. After a push, a negative `index` names another slot: -1 is
// then the user value.
TableBlock* TableBlockLeavingOneAt(Stack stack, int index) {
    lua_State* state = stack.State();
    void* block = lua_touserdata(state, index);
    if (!block)
        return nullptr;
    // A light userdata, or a full one without a user value, gives nil here.
    lua_getiuservalue(state, index, 1);
    return lua_touserdata(state, -1) == &g_TableMark ? static_cast<TableBlock*>(block) : nullptr;
}

// The address identifies the table but does not keep it alive, as Lua's collector knows nothing of
// the number.
std::int64_t TableAddressAt(Stack stack, int index) {
    return reinterpret_cast<std::intptr_t>(lua_topointer(stack.State(), index));
}

std::string TypeNameAt(Stack stack, int index) {
    const int type = lua_type(stack.State(), index);
    // Lua calls both kinds of userdata "userdata", so the light kind is named by hand to tell them
    // apart.
    return type == LUA_TLIGHTUSERDATA ? "LUA_TLIGHTUSERDATA" : "LUA_T" + ToUpper(lua_typename(stack.State(), type));
}

void PushGlobal(const Script::Scope& scope, std::string_view name) {
    lua_pushglobaltable(scope.stack.State());
    scope.stack.PushText(name);
    scope.GetField();
}

} // namespace Quill::Data::BddLuaExchange
