#include "script/stack.h"

#include "script/convert.h"
#include "script/internal.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill::Script {
namespace {

constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;
constexpr char VALUE_SIGNATURE = 0;
constexpr std::size_t MAX_ERROR_LINE = 400;
constexpr std::size_t MAX_ERROR_LINES = 40;

using CallbackThunk = int (*)(Stack, CallTarget&);

int CallCallback(lua_State* state) {
    Object* target = Stack(state).ObjectAt(lua_upvalueindex(1));
    if (!target)
        throw Error("the callback has been collected");
    const auto call = reinterpret_cast<CallbackThunk>(lua_touserdata(state, lua_upvalueindex(2)));
    try {
        return call(Stack(state), static_cast<CallTarget&>(*target));
    } catch (const Mismatch& mismatch) {
        throw Error(fmt::format("bad argument #{} to a callback ({})", mismatch.index, mismatch.what()));
    }
}

[[noreturn, gnu::noinline]] void RaiseOutOfRange(int index, std::int64_t value, std::int64_t min, std::int64_t max) {
    throw Mismatch(index, fmt::format("{} is outside {} to {}", value, min, max));
}

// Pushes a sequence of the keys of the table at `index`, and answers their number.
lua_Integer PushTableKeys(lua_State* state, int index) {
    lua_Integer count = 0;
    lua_newtable(state);
    for (lua_pushnil(state); lua_next(state, index);) {
        lua_copy(state, -2, -1);
        lua_rawseti(state, -3, ++count);
    }
    return count;
}

int CompareEqual(lua_State* state) {
    lua_pushboolean(state, lua_compare(state, 1, 2, LUA_OPEQ));
    return 1;
}

// Runs `function` on `arguments` values pushed after it, leaving `results`; a script error raises.
void CallProtected(lua_State* state, lua_CFunction function, int arguments, int results = 1) {
    lua_pushcfunction(state, function);
    lua_insert(state, -arguments - 1);
    if (lua_pcall(state, arguments, results, 0) == LUA_OK)
        return;
    const std::string message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "a script failed";
    lua_pop(state, 1);
    throw Error(message);
}

// Blames a mismatch inside a collection on the collection.
void Within(int collection, FunctionRef<void()> convert) {
    try {
        convert();
    } catch (const Mismatch& mismatch) {
        throw Mismatch(collection, fmt::format("inside it: {}", mismatch.what()));
    }
}

} // namespace

int ReadTable(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

int AssignTable(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

bool HasMetatable(lua_State* state, int index) {
    if (!lua_getmetatable(state, index))
        return false;
    lua_pop(state, 1);
    return true;
}

ValueHeader* ValueHeaderAt(lua_State* state, int index) {
    auto* header = static_cast<ValueHeader*>(lua_touserdata(state, index));
    return header && header->signature == &VALUE_SIGNATURE && lua_rawlen(state, index) >= ValueHeader::VALUE_OFFSET
               ? header
               : nullptr;
}

int CollectValue(lua_State* state) {
    ValueHeader* header = ValueHeaderAt(state, 1);
    if (const ClassInfo* info = header ? std::exchange(header->info, nullptr) : nullptr)
        info->destroyValue(reinterpret_cast<std::byte*>(header) + ValueHeader::VALUE_OFFSET);
    return 0;
}

std::string DescribeValue(lua_State* state, int index) {
    if (const Peer* peer = Peer::At(state, index))
        return fmt::format("{}{}", peer->Live() ? "" : "destroyed ", peer->info->ShortName());
    if (const ValueHeader* header = ValueHeaderAt(state, index); header && header->info)
        return std::string(header->info->ShortName());
    return luaL_typename(state, index);
}

void RaiseWrongResult(const Mismatch& mismatch) {
    throw Error(fmt::format("a script's result is wrong: {}", mismatch.what()));
}

int Stack::Top() const {
    return lua_gettop(m_State);
}

void Stack::SetTop(int top) const {
    lua_settop(m_State, top);
}

void Stack::Reserve(std::size_t count) const {
    if (count > LUAI_MAXSTACK || !lua_checkstack(m_State, static_cast<int>(count) + LUA_MINSTACK))
        throw Error("too many values for the script stack");
}

Type Stack::TypeAt(int index) const {
    switch (lua_type(m_State, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return Type::Nil;
    case LUA_TBOOLEAN:
        return Type::Boolean;
    case LUA_TNUMBER:
        return lua_isinteger(m_State, index) ? Type::Integer : Type::Number;
    case LUA_TSTRING:
        return Type::String;
    case LUA_TTABLE:
        return Type::Table;
    case LUA_TFUNCTION:
        return Type::Function;
    default:
        return Peer::At(m_State, index) || ValueHeaderAt(m_State, index) ? Type::Object : Type::Other;
    }
}

bool Stack::IsWholeNumber(int index) const {
    int whole = 0;
    lua_tointegerx(m_State, index, &whole);
    return whole && lua_type(m_State, index) == LUA_TNUMBER;
}

void Stack::Reject(int index, std::string_view expected) const {
    throw Mismatch(index, fmt::format("{} expected, got {}", expected, DescribeValue(m_State, index)));
}

void Stack::Reject(int index, const std::type_info& expected) const {
    Reject(index, ClassInfo::OfType(expected).ShortName());
}

bool Stack::ToBool(int index) const {
    if (lua_type(m_State, index) != LUA_TBOOLEAN)
        Reject(index, "boolean");
    return lua_toboolean(m_State, index);
}

std::int64_t Stack::ToInteger(int index, std::int64_t min, std::int64_t max) const {
    int whole = 0;
    const std::int64_t value = lua_tointegerx(m_State, index, &whole);
    if (!whole || lua_type(m_State, index) != LUA_TNUMBER) [[unlikely]]
        Reject(index, "integer");
    if (value < min || value > max) [[unlikely]]
        RaiseOutOfRange(index, value, min, max);
    return value;
}

double Stack::ToNumber(int index) const {
    if (lua_type(m_State, index) != LUA_TNUMBER)
        Reject(index, "number");
    return lua_tonumber(m_State, index);
}

std::string_view Stack::ToText(int index) const {
    if (lua_type(m_State, index) != LUA_TSTRING)
        Reject(index, "string");
    std::size_t size = 0;
    const char* text = lua_tolstring(m_State, index, &size);
    return {text, size};
}

Object* Stack::ObjectAt(int index) const {
    const Peer* peer = Peer::At(m_State, index);
    return peer ? peer->Live() : nullptr;
}

void* Stack::ValueAt(int index, const ClassInfo& info) const {
    auto* header = static_cast<ValueHeader*>(lua_touserdata(m_State, index));
    if (header && header->info == &info && header->signature == &VALUE_SIGNATURE) [[likely]]
        return reinterpret_cast<std::byte*>(header) + ValueHeader::VALUE_OFFSET;
    return nullptr;
}

void* Stack::PushValue(const ClassInfo& info, std::size_t size) const {
    Reserve(2);
    auto* header = static_cast<ValueHeader*>(lua_newuserdatauv(m_State, ValueHeader::VALUE_OFFSET + size, 0));
    *header = {&VALUE_SIGNATURE, nullptr};
    PushInstanceMetatable(m_State, info);
    lua_setmetatable(m_State, -2);
    return reinterpret_cast<std::byte*>(header) + ValueHeader::VALUE_OFFSET;
}

Object* Stack::InstanceAt(int index, const ClassInfo* expected) const {
    const Peer* peer = Peer::At(m_State, index);
    return peer && peer->info->IsA(expected) ? peer->Live() : nullptr;
}

CallTarget* Stack::CallbackAt(int index) const {
    if (lua_tocfunction(m_State, index) != &Native<CallCallback>)
        return nullptr;
    lua_getupvalue(m_State, index, 1);
    Object* target = ObjectAt(-1);
    lua_pop(m_State, 1);
    return static_cast<CallTarget*>(target);
}

const ClassInfo& Stack::ToClass(int index) const {
    if (lua_type(m_State, index) == LUA_TSTRING) {
        if (const ClassInfo* named = ClassInfo::Find(ToText(index)))
            return *named;
        throw Mismatch(index, fmt::format("there is no class \"{}\"", ToText(index)));
    }
    if (const ClassInfo* info = ClassAt(m_State, index))
        return *info;
    Reject(index, "class");
}

Object* Stack::AdaptTable(int index, const ClassInfo* interface) const {
    if (!interface || !interface->adapt)
        return nullptr;
    const Ref<Object> adapter = interface->adapt(Table(New<Anchor>(*this, index)));
    PushObject(adapter.Get());
    lua_replace(m_State, index);
    return adapter.Get();
}

void Stack::Fill(int target, int index) const {
    target = lua_absindex(m_State, target);
    const Peer* peer = Peer::At(m_State, target);
    const ValueHeader* value = ValueHeaderAt(m_State, target);
    if (peer ? !peer->Live() : !(value && value->info))
        Reject(target, "object or value");
    // Filling a value from a table is common enough, as a colour for each cell of a list, not to list its fields.
    const ClassInfo& info = peer ? *peer->info : *value->info;
    const auto count = static_cast<std::int64_t>(info.StoredFieldCount());
    ForEachEntry(index, [&](int key, int content) {
        const std::string_view name =
            TypeAt(key) == Type::Integer
                ? std::string_view(info.StoredFieldAt(static_cast<std::size_t>(ToInteger(key, 1, count) - 1))->name)
                : ToText(key);
        // Setters read their arguments from a frame of their own, which a protected assignment gives them.
        try {
            PushText(name);
            PushCopy(content);
            SetTable(target);
        } catch (const Error& error) {
            const std::string_view message = error.what();
            throw Mismatch(index, std::string(message.substr(0, message.find('\n'))));
        }
    });
}

void Stack::ForEachElement(int index, FunctionRef<void(int)> visit) const {
    auto* view = dynamic_cast<ListView*>(ObjectAt(index));
    if (!view && !lua_istable(m_State, index))
        Reject(index, "list");
    Reserve(1);
    const int top = Top();
    Within(index, [&] {
        for (std::size_t i = 0; i < (view ? view->Count() : lua_rawlen(m_State, index)); ++i) {
            if (view)
                view->Push(*this, i);
            else
                lua_rawgeti(m_State, index, static_cast<lua_Integer>(i) + 1);
            visit(top + 1);
            SetTop(top);
        }
    });
}

void Stack::ForEachEntry(int index, FunctionRef<void(int, int)> visit) const {
    auto* view = dynamic_cast<MapView*>(ObjectAt(index));
    if (!view && !lua_istable(m_State, index))
        Reject(index, "table");
    Reserve(3);
    const int top = Top();
    // The keys are taken first, so that `visit` may change the collection.
    const int keys = top + 1;
    const lua_Integer count = view ? PushViewKeys(m_State, *view) : PushTableKeys(m_State, index);
    Within(index, [&] {
        for (lua_Integer i = 1; i <= count; ++i) {
            lua_rawgeti(m_State, keys, i);
            if (view) {
                view->Push(*this, keys + 1);
            } else {
                lua_pushvalue(m_State, -1);
                lua_rawget(m_State, index);
            }
            if (!lua_isnil(m_State, -1))
                visit(keys + 1, keys + 2);
            SetTop(keys);
        }
    });
    SetTop(top);
}

void Stack::PushNil() const {
    lua_pushnil(m_State);
}

void Stack::PushBool(bool value) const {
    lua_pushboolean(m_State, value);
}

void Stack::PushInteger(std::int64_t value) const {
    lua_pushinteger(m_State, value);
}

void Stack::PushNumber(double value) const {
    if (std::abs(value) <= LARGEST_EXACT_INTEGER && static_cast<double>(static_cast<lua_Integer>(value)) == value)
        lua_pushinteger(m_State, static_cast<lua_Integer>(value));
    else
        lua_pushnumber(m_State, value);
}

void Stack::PushText(std::string_view text) const {
    lua_pushlstring(m_State, text.data(), text.size());
}

void Stack::PushObject(const Object* object) const {
    if (object && object->IsAlive() && object->RefCount() != 0)
        Peer::Push(m_State, const_cast<Object&>(*object));
    else
        lua_pushnil(m_State);
}

void Stack::PushClass(const ClassInfo& info) const {
    PushClassTable(m_State, info);
}

void Stack::PushCallback(CallTarget& target, CallbackThunk call) const {
    PushObject(&target);
    lua_pushlightuserdata(m_State, reinterpret_cast<void*>(call));
    lua_pushcclosure(m_State, Native<CallCallback>, 2);
}

void Stack::EmptyTable(int index) const {
    index = lua_absindex(m_State, index);
    Reserve(3);
    lua_pushnil(m_State);
    while (lua_next(m_State, index) != 0) {
        lua_pop(m_State, 1);
        lua_pushvalue(m_State, -1);
        lua_pushnil(m_State);
        lua_rawset(m_State, index);
    }
}

void Stack::RawSet(int table) const {
    lua_rawset(m_State, table);
}

void Stack::PushCopy(int index) const {
    lua_pushvalue(m_State, index);
}

void Stack::PushError(std::string_view message) const {
    if (message.size() <= MAX_ERROR_LINE) {
        PushText(message);
        return;
    }
    std::string limited;
    std::size_t lines = 0;
    for (std::string_view rest = message; !rest.empty() && lines < MAX_ERROR_LINES; ++lines) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.size() > MAX_ERROR_LINE) {
            // Cut between characters, never inside one.
            std::size_t cut = MAX_ERROR_LINE;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                --cut;
            limited += fmt::format("{}... ({} bytes more)", line.substr(0, cut), line.size() - cut);
        } else {
            limited += line;
        }
        if (!rest.empty())
            limited += '\n';
    }
    PushText(limited);
}

void Stack::GetTable(int table) const {
    table = lua_absindex(m_State, table);
    if (lua_type(m_State, table) == LUA_TTABLE && !HasMetatable(m_State, table)) {
        lua_rawget(m_State, table);
        return;
    }
    Reserve(2);
    lua_pushvalue(m_State, table);
    lua_insert(m_State, -2);
    CallProtected(m_State, ReadTable, 2);
}

void Stack::SetTable(int table) const {
    table = lua_absindex(m_State, table);
    Reserve(2);
    lua_pushvalue(m_State, table);
    lua_insert(m_State, -3);
    CallProtected(m_State, AssignTable, 3, 0);
}

void Stack::PushGlobal(std::string_view name) const {
    Reserve(2);
    lua_pushglobaltable(m_State);
    PushText(name);
    GetTable(-2);
    lua_remove(m_State, -2);
}

bool Stack::Equal(int a, int b) const {
    if (lua_rawequal(m_State, a, b))
        return true;
    const int type = lua_type(m_State, a);
    if ((type != LUA_TTABLE && type != LUA_TUSERDATA) || type != lua_type(m_State, b))
        return false;
    Reserve(3);
    lua_pushvalue(m_State, a);
    lua_pushvalue(m_State, b);
    CallProtected(m_State, CompareEqual, 2);
    const bool equal = lua_toboolean(m_State, -1);
    lua_pop(m_State, 1);
    return equal;
}

void RetireUserdata(Object& object) {
    Peer::Retire(object);
}

} // namespace Quill::Script
