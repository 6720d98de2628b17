/*
 * Gives scripts indexing, iteration and methods on compiled lists, maps, events and byte buffers.
 * The handlers fetch the view from stack index 1 and pass it the indices of the other arguments,
 * leaving the conversion of elements to the view. List positions count from 0. Walking a list
 * reads it live by position, while walking a map goes through a copy of its keys made at the
 * start. `DeclareBuiltInClasses` binds the handlers to their script classes.
 */
#include "script/views.h"

#include "base/scope_exit.h"
#include "script/bind.h"
#include "script/internal.h"
#include "script/machine.h"

#include <fmt/core.h>

namespace Quill::Script {
namespace {

ListView& List(Stack stack) {
    return GetInstance<ListView>(stack, 1);
}

MapView& Map(Stack stack) {
    return GetInstance<MapView>(stack, 1);
}

EventView& Listeners(Stack stack) {
    return GetInstance<EventView>(stack, 1);
}

// The position that the second argument gives, which must lie below `limit`.
std::size_t Position(Stack stack, std::size_t limit) {
    const std::int64_t position = stack.ToInteger(2);
    // The cast makes a negative position huge, so one comparison checks both ends: with a limit of
    // 3, 0 to 2 pass, while 3 and -1 are refused.
    if (static_cast<std::uint64_t>(position) >= limit)
        throw Mismatch(2, fmt::format("position {} is out of range", position));
    return static_cast<std::size_t>(position);
}

// Where the second argument first is in the list, or -1.
std::int64_t IndexOf(Stack stack) {
    ListView& list = List(stack);
    // `Equal` may run a script's __eq, which could change the list, so the count is read again
    // each round.
    for (std::size_t i = 0; i < list.Count(); ++i) {
        // Drops the element of the previous round, and any extra arguments, so that the next
        // element lands at index 3.
        stack.SetTop(2);
        list.Push(stack, i);
        if (stack.Equal(2, 3))
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

int NextElement(lua_State* state) {
    const Stack stack(state);
    // The control value is the position visited last. `WalkList` starts it at -1, which wraps to 0
    // here.
    const auto position = static_cast<std::uint64_t>(stack.ToInteger(2)) + 1;
    // The count is read at each step, so elements appended during the walk are visited and a
    // shortened list ends it early. Returning nothing gives the loop nil, which stops it.
    if (position >= List(stack).Count())
        return 0;
    Push(stack, position);
    List(stack).Push(stack, position);
    return 2;
}

// Upvalues: the view, its keys, and how many of them have been visited.
int NextEntry(lua_State* state) {
    const Stack stack(state);
    // The arguments of the loop are ignored; the progress lives in the third upvalue.
    lua_Integer visited = lua_tointeger(state, lua_upvalueindex(3));
    // Each round leaves a key at index 1 and its current value at 2. A key whose value is now nil,
    // such as one removed since the walk began, is skipped, because the keys are a copy but the
    // values are read live.
    do {
        lua_settop(state, 0);
        if (lua_rawgeti(state, lua_upvalueindex(2), ++visited) == LUA_TNIL)
            return 0;
        GetInstance<MapView>(stack, lua_upvalueindex(1)).Push(stack, 1);
    } while (lua_isnil(state, 2));
    // Stores the progress for the next call and pops it, leaving the key and the value as the
    // results.
    lua_pushinteger(state, visited);
    lua_replace(state, lua_upvalueindex(3));
    return 2;
}

int GetElement(Stack stack) {
    List(stack).Push(stack, Position(stack, List(stack).Count()));
    return 1;
}

int SetElement(Stack stack) {
    List(stack).Set(Position(stack, List(stack).Count()), stack, 3);
    return 0;
}

int AddElement(Stack stack) {
    List(stack).Insert(List(stack).Count(), stack, 2);
    return 0;
}

int InsertElement(Stack stack) {
    // The limit is one above the count, so a position equal to the count appends: a list of 3
    // takes 0 to 3.
    List(stack).Insert(Position(stack, List(stack).Count() + 1), stack, 3);
    return 0;
}

int RemoveElementAt(Stack stack) {
    List(stack).Erase(Position(stack, List(stack).Count()), 1);
    return 0;
}

int RemoveElement(Stack stack) {
    // The -1 for "not found" becomes the largest std::size_t, which is below no count. Comparing
    // with the present count also covers a list that shrank during the search.
    const auto position = static_cast<std::size_t>(IndexOf(stack));
    const bool found = position < List(stack).Count();
    if (found)
        List(stack).Erase(position, 1);
    return Push(stack, found);
}

int WalkList(Stack stack) {
    // The three results that a generic for loop expects: the iterator, the list handed to it each
    // time, and the first control value.
    lua_pushcfunction(stack.State(), Native<NextElement>);
    stack.PushCopy(1);
    stack.PushInteger(-1);
    return 3;
}

int GetEntry(Stack stack) {
    Map(stack).Push(stack, 2);
    return 1;
}

int SetEntry(Stack stack) {
    // Assigning nil removes the entry, as in a script table.
    if (stack.TypeAt(3) == Type::Nil)
        Map(stack).Erase(stack, 2);
    else
        Map(stack).Set(stack, 2, 3);
    return 0;
}

int WalkMap(Stack stack) {
    // Pushes the upvalues in the order `NextEntry` reads them: view, keys, count visited. Holding
    // the view as an upvalue keeps its userdata from being collected during the walk.
    stack.PushCopy(1);
    PushViewKeys(stack.State(), Map(stack));
    stack.PushInteger(0);
    lua_pushcclosure(stack.State(), Native<NextEntry>, 3);
    return 1;
}

template <void (EventView::*Change)(Stack, int)>
int ChangeListeners(Stack stack) {
    (Listeners(stack).*Change)(stack, 2);
    return 0;
}

// Each event converts its listener itself, so the binding knows its type only as the event class's parameter.
template <void (EventView::*Change)(Stack, int)>
Overload ListenerChange() {
    Overload overload = Detail::BindMethod(ChangeListeners<Change>);
    overload.signature = [] { return fmt::format("fun(self, arg1: {})", Detail::EVENT_LISTENER); };
    return overload;
}

// Shared by the reader and the writer of the indexer, so both check the same bounds. The reference
// is valid until the bytes are resized.
char& ByteAt(ByteBuffer& buffer, std::size_t at) {
    if (at >= buffer.bytes.size())
        throw Error(fmt::format("byte {} is outside a buffer of {} bytes", at, buffer.bytes.size()));
    return buffer.bytes[at];
}

// A buffer made from a size starts zeroed. Reading casts through std::uint8_t, so a byte held as
// the char -1 reaches the script as 255.
void DeclareByteBuffer() {
    Class<ByteBuffer>("Quill.ByteBuffer")
        .Constructor<Bytes>()
        .Factory([](std::uint32_t size) { return New<ByteBuffer>(Bytes(size, '\0')); })
        .Field("Bytes", &ByteBuffer::bytes)
        .Indexer(
            [](ByteBuffer& buffer, std::size_t at) { return static_cast<std::uint8_t>(ByteAt(buffer, at)); },
            [](ByteBuffer& buffer, std::size_t at, std::uint8_t byte) { ByteAt(buffer, at) = static_cast<char>(byte); })
        .Operator("__len", [](ByteBuffer& buffer) { return buffer.bytes.size(); });
}

} // namespace

void Detail::RaiseReadOnly() {
    throw Error("the collection is read-only");
}

void Detail::RaiseOutOfRange(std::size_t position, std::size_t count) {
    throw Error(fmt::format("position {} is out of range: the list holds {} now", position, count));
}

void RaiseIfMachineDisposed() {
    if (Machine::Inst().IsDisposed())
        throw Error("the script machine that held this value has been disposed of");
}

// A script's `Add` and `Insert` end here for a list view that does not override this; `Erase`
// below does the same for removal and `Clear`.
void ListView::Insert(std::size_t, Stack, int) {
    throw Error("the length of this list cannot be changed");
}

void ListView::Erase(std::size_t, std::size_t) {
    throw Error("the length of this list cannot be changed");
}

// Leaves a new array with the keys on top of the stack and answers how many it holds.
lua_Integer PushViewKeys(lua_State* state, MapView& view) {
    // A finaliser that ran while the keys are pushed could change the map under the walk.
    const bool collecting = lua_gc(state, LUA_GCISRUNNING) == 1;
    // The collector is restarted only if it was running, so a caller that had stopped it finds it
    // still stopped. The scope exit also does this when `PushKeys` throws.
    if (collecting)
        lua_gc(state, LUA_GCSTOP);
    const ScopeExit resume([&] {
        if (collecting)
            lua_gc(state, LUA_GCRESTART);
    });

    lua_Integer count = 0;
    lua_newtable(state);
    // Runs after each pushed key and takes it off the stack, so the array is on top again. Nil
    // keys are dropped without using up a number: a, nil, b are stored at 1 and 2. A gap would
    // make `NextEntry` stop early, since it takes the first nil for the end.
    view.PushKeys(Stack(state), [&] {
        if (lua_isnil(state, -1))
            lua_pop(state, 1);
        else
            lua_rawseti(state, -2, ++count);
    });
    return count;
}

void DeclareBuiltInClasses() {
    Class<ListView>("Quill.List")
        .Indexer(GetElement, SetElement)
        .Property("Count", &ListView::Count)
        .Method("Add", AddElement)
        .Method("Insert", InsertElement)
        .Method("RemoveAt", RemoveElementAt)
        .Method("Remove", RemoveElement)
        .Method("IndexOf", [](Stack stack) { return Push(stack, IndexOf(stack)); })
        .Method("Contains", [](Stack stack) { return Push(stack, IndexOf(stack) >= 0); })
        .Method("Clear", [](ListView& list) { list.Erase(0, list.Count()); })
        .Operator("__len", &ListView::Count)
        .Operator("__pairs", WalkList);

    Class<MapView>("Quill.Map")
        .Indexer(GetEntry, SetEntry)
        .Operator("__len", &MapView::Count)
        .Operator("__pairs", WalkMap);

    // `Add`, `Remove` and `Set` are added through the class info because their overloads carry a
    // signature set by hand, which `ListenerChange` supplies.
    ClassInfo& events = Class<EventView>("Quill.Event").Method("Clear", &EventView::Clear).Info();
    events.Add(MemberKind::Method, "Add", ListenerChange<&EventView::Add>());
    events.Add(MemberKind::Method, "Remove", ListenerChange<&EventView::Remove>());
    events.Add(MemberKind::Method, "Set", ListenerChange<&EventView::Set>());

    DeclareByteBuffer();
}

} // namespace Quill::Script
