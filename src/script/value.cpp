/*
 * Holds script values on the compiled side. Nil, booleans, numbers and texts are copied into the
 * variant of `Value`; other values are kept through an `Anchor`, a reference in Lua's registry
 * that lasts as long as the anchor. Operations that need the machine open a `Scope`, push the
 * value and read the answer before the scope restores the stack. Memory of destroyed anchors is
 * recycled through one global array.
 */
#include "script/value.h"

#include "script/convert.h"
#include "script/internal.h"
#include "script/machine.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Quill::Script {
namespace {

// luaL_tolstring may run a __tostring metamethod, so `Value::ToString` runs this through
// `Scope::Call`, which turns a script error into `Error`.
int ToText(lua_State* state) {
    luaL_tolstring(state, 1, nullptr);
    return 1;
}

// Under the address sanitizer every anchor has memory of its own, so that one used after it went is caught.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t SPARE_ANCHORS = 0;
#else
constexpr std::size_t SPARE_ANCHORS = 256;
#endif

// Never torn down: anchors of static tables may go after it would be.
struct SpareAnchors {
    std::array<void*, SPARE_ANCHORS> blocks;
    std::size_t count;
};
// Initialised at compile time, so anchors made during static initialisation can already use it.
constinit SpareAnchors g_Spare{};

} // namespace

void* Anchor::operator new(std::size_t size) {
    // Takes the block freed last. While none is spare, the ordinary allocator serves.
    if (size == sizeof(Anchor) && g_Spare.count > 0)
        return g_Spare.blocks[--g_Spare.count];
    return ::operator new(size);
}

void Anchor::operator delete(void* memory, std::size_t size) noexcept {
    // At most `SPARE_ANCHORS` blocks are kept and further ones are freed. With a limit of 0 the
    // test always fails, so each block goes back to the allocator.
    if (size == sizeof(Anchor) && g_Spare.count < SPARE_ANCHORS) {
        g_Spare.blocks[g_Spare.count++] = memory;
        return;
    }
    ::operator delete(memory);
}

// luaL_ref pops the copy pushed here, so the caller's stack ends as it began. The address stays a
// valid identity because the registry keeps the value from being collected.
Anchor::Anchor(Stack stack, int index) : m_Type(stack.TypeAt(index)), m_Identity(lua_topointer(stack.State(), index)) {
    stack.PushCopy(index);
    m_Reference = luaL_ref(stack.State(), LUA_REGISTRYINDEX);
}

Anchor::~Anchor() {
    // After disposal there is no registry left to release from. The stack room is asked for with
    // lua_checkstack, which answers false instead of raising, as a destructor must not throw.
    if (const Machine& machine = Machine::Inst(); !machine.m_Disposed && lua_checkstack(machine.m_State, 2))
        luaL_unref(machine.m_State, LUA_REGISTRYINDEX, m_Reference);
}

void Anchor::Push(Stack stack) const {
    lua_rawgeti(stack.State(), LUA_REGISTRYINDEX, m_Reference);
}

void Reference::Push(Stack stack) const {
    if (!m_Anchor)
        throw Error("the script table or function is nil");
    m_Anchor->Push(stack);
}

// The default case covers tables, functions, objects and `Type::Other`. Text is copied because the
// view from `ToText` is valid only while the value is on the stack.
Value::Value(Stack stack, int index) {
    switch (stack.TypeAt(index)) {
    case Type::Nil:
        break;
    case Type::Boolean:
        m_Content = stack.ToBool(index);
        break;
    case Type::Integer:
        m_Content = stack.ToInteger(index);
        break;
    case Type::Number:
        m_Content = stack.ToNumber(index);
        break;
    case Type::String:
        m_Content = std::string(stack.ToText(index));
        break;
    default:
        m_Content = New<Anchor>(stack, index);
    }
}

Type Value::GetType() const {
    // The order must match the alternatives of `m_Content`: index 2, std::int64_t, gives
    // `Type::Integer`. The anchor comes last and carries its own type.
    constexpr Type PLAIN[] = {Type::Nil, Type::Boolean, Type::Integer, Type::Number, Type::String};
    const auto* anchor = std::get_if<Ref<Anchor>>(&m_Content);
    return anchor ? (*anchor)->GetType() : PLAIN[m_Content.index()];
}

std::string Value::ToString() const {
    const Scope scope;
    lua_pushcfunction(scope.stack.State(), ToText);
    Push(scope.stack);
    scope.Call(1);
    return std::string(scope.stack.ToText(scope.First()));
}

bool Value::RawEquals(const Value& other) const {
    const auto* mine = std::get_if<Ref<Anchor>>(&m_Content);
    const auto* theirs = std::get_if<Ref<Anchor>>(&other.m_Content);
    // Two anchors made separately for one table are equal through their identity. An anchored
    // value never equals a plain one.
    if (mine || theirs)
        return mine && theirs && (*mine)->Identity() == (*theirs)->Identity();
    // A whole number and a float are equal when the float holds exactly that whole number.
    const auto* integer = std::get_if<std::int64_t>(&m_Content);
    const auto* number = std::get_if<double>(&other.m_Content);
    if (!integer || !number) {
        integer = std::get_if<std::int64_t>(&other.m_Content);
        number = std::get_if<double>(&m_Content);
    }
    // The range is tested before the cast, since converting a double outside it is undefined; NaN
    // fails the test too. The double is converted, not the integer: 2^53 + 1 would round to 2^53
    // as a double and wrongly equal it.
    if (integer && number)
        return *number >= -0x1p63 && *number < 0x1p63 && std::trunc(*number) == *number &&
               static_cast<std::int64_t>(*number) == *integer;
    return m_Content == other.m_Content;
}

Object* Value::LiveObject() const {
    // The machine is asked anew on each call, since the object may die while the anchor still
    // holds its userdata.
    const Scope scope;
    Push(scope.stack);
    return scope.stack.ObjectAt(scope.First());
}

void Value::Push(Stack stack) const {
    std::visit(
        [stack]<class T>(const T& content) {
            // A double bypasses `Stack::PushNumber`, which would turn 3.0 into the integer 3, so a
            // script gets its float back as a float.
            if constexpr (std::is_same_v<T, std::monostate>)
                stack.PushNil();
            else if constexpr (std::is_same_v<T, double>)
                lua_pushnumber(stack.State(), content);
            else if constexpr (std::is_same_v<T, Ref<Anchor>>)
                content->Push(stack);
            else
                Script::Push(stack, content);
        },
        m_Content);
}

Table Table::Create() {
    const Scope scope;
    lua_newtable(scope.stack.State());
    // The result must hold its own reference before the scope ends, as the scope takes the new
    // table off the stack.
    return Script::Get<Table>(scope.stack, scope.First());
}

std::size_t Table::Length() const {
    const Scope scope;
    Push(scope.stack);
    // The raw length ignores a __len metamethod, so no script code runs here.
    return lua_rawlen(scope.stack.State(), -1);
}

void Table::ForEach(FunctionRef<void(const Value&, const Value&)> visit) const {
    const Scope scope;
    Push(scope.stack);
    // Each visit gets `Value`s built from the stack slots, so the visitor may keep copies of them
    // after the walk has moved on.
    scope.stack.ForEachEntry(scope.First(),
                             [&](int key, int value) { visit(Value(scope.stack, key), Value(scope.stack, value)); });
}

} // namespace Quill::Script
