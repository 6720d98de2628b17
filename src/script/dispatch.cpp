// The metatables of instances and classes. Members are looked up by name once, then served from a Lua table.

#include "script/internal.h"

#include <fmt/format.h>

namespace Quill::Script {
namespace {

// Events that a class may declare as static methods of the same name; `PushInstanceMetatable`
// copies the declared ones. `__index`, `__newindex` and `__gc` are missing here because they are
// set separately.
constexpr const char* OPERATORS[] = {"__add", "__sub", "__mul", "__div",    "__mod",  "__unm",   "__eq",
                                     "__lt",  "__le",  "__len", "__concat", "__call", "__pairs", "__tostring"};

// The upvalues of the index and assignment functions.
constexpr int CACHE = lua_upvalueindex(1);
constexpr int CLASS = lua_upvalueindex(2);

// The key under which the metatable of a class's table holds the class.
constexpr char CLASS_KEY = 0;

template <class T>
const T& PointerAt(lua_State* state, int index) {
    return *static_cast<const T*>(lua_touserdata(state, index));
}

// The registry holds a class's table under the class's address, and its instances' metatable next to that.
const void* MetatableKey(const ClassInfo& info) {
    // An address inside the object, so no other object's key can equal it. It is a key and is
    // never read through.
    return reinterpret_cast<const char*>(&info) + 1;
}

void PushPointer(lua_State* state, const void* pointer) {
    lua_pushlightuserdata(state, const_cast<void*>(pointer));
}

std::string Describe(const Member& member, const Mismatch& mismatch) {
    const std::string name = member.name == CONSTRUCTOR ? std::string(member.owner->ShortName())
                                                        : fmt::format("{}.{}", member.owner->ShortName(), member.name);
    // Kinds ordered before `StaticMethod` have their object at index 1, so the script's own count
    // starts one later: index 3 of a method is argument #2, and index 1 gives 0, the object
    // itself.
    const int argument = mismatch.index - (member.kind < MemberKind::StaticMethod ? 1 : 0);
    // Index 0 comes from `Choose`, where no single argument is to blame; the message then lists
    // what was given.
    if (mismatch.index == 0)
        return fmt::format("no form of '{}' takes ({})", name, mismatch.what());
    if (argument == 0)
        return fmt::format("bad object for '{}' ({})", name, mismatch.what());
    // An indexer is an accessor but takes a key as well, so its arguments are numbered like a
    // method's.
    if (member.kind == MemberKind::Method || member.kind == MemberKind::StaticMethod || member.name == INDEXER)
        return fmt::format("bad argument #{} to '{}' ({})", argument, name, mismatch.what());
    return fmt::format("bad value for '{}' ({})", name, mismatch.what());
}

// The highest rank wins and the earlier overload keeps a tie: ranks -1, 2, 2 choose the second. A
// negative rank never beats the starting -1, so it means no fit; an overload without a rank
// function counts as 0.
[[gnu::noinline]] const Overload& Choose(Stack stack, const Member& member) {
    const Overload* best = nullptr;
    int bestRank = -1;
    for (const Overload& overload : member.overloads) {
        if (const int rank = overload.rank ? overload.rank(stack) : 0; rank > bestRank) {
            best = &overload;
            bestRank = rank;
        }
    }
    if (best)
        return *best;
    std::vector<std::string> given;
    for (int index = 1; index <= stack.Top(); ++index)
        given.push_back(DescribeValue(stack.State(), index));
    throw Mismatch(0, fmt::format("{}", fmt::join(given, ", ")));
}

[[gnu::cold]] void PushFailure(lua_State* state, const Member& member, const std::exception& error) {
    const auto* mismatch = dynamic_cast<const Mismatch*>(&error);
    if (!mismatch) {
        Stack(state).PushError(error.what());
        return;
    }
    // The position goes on the stack before the message, as `lua_concat` joins them in that order.
    // Level 1 is the caller of the running C function, so the error points at the script's line.
    luaL_where(state, 1);
    Stack(state).PushError(Describe(member, *mismatch));
    lua_concat(state, 2);
}

[[gnu::always_inline]] inline int Invoke(lua_State* state, const Member& member) {
    const Stack stack(state);
    try {
        // A lone overload is called without ranking, so a wrong value is reported by its own
        // conversion, with the argument's number, and not as "no form of".
        const Overload& overload = member.overloads.size() == 1 ? member.overloads.front() : Choose(stack, member);
        return overload.call(stack, overload);
    } catch (const std::exception& error) {
        PushFailure(state, member, error);
    }
    // Raised after the handler has ended, since a Lua error may jump past destructors and the
    // exception must be destroyed first.
    return lua_error(state);
}

int CallMember(lua_State* state) {
    return Invoke(state, PointerAt<Member>(state, lua_upvalueindex(1)));
}

// Values of different classes are unequal, never an error.
int Compare(lua_State* state) {
    // Ranks the overloads before invoking, because `Choose` would throw where none fits. An
    // overload without a rank function counts as fitting.
    const Member& member = PointerAt<Member>(state, lua_upvalueindex(1));
    for (const Overload& overload : member.overloads) {
        if (!overload.rank || overload.rank(Stack(state)) >= 0)
            return Invoke(state, member);
    }
    lua_pushboolean(state, false);
    return 1;
}

void PushFunction(lua_State* state, const Member& member) {
    // The closure holds a bare pointer, so the member must stay at its address for as long as
    // scripts can call the function.
    PushPointer(state, &member);
    lua_pushcclosure(state, member.name == "__eq" ? Compare : CallMember, 1);
}

// Finds the member that the key at index 2 names, among `kinds`, and caches and pushes what `Cached` would.
[[gnu::noinline]] int Resolve(lua_State* state, std::initializer_list<MemberKind> kinds) {
    // On every path that answers nil, the nil that `Cached` fetched is still on top, and callers
    // return it or drop it. Keys that aren't strings are left to the indexer.
    if (lua_type(state, 2) != LUA_TSTRING)
        return LUA_TNIL;
    const std::string_view name = Stack(state).ToText(2);
    // The indexer is stored as a member under this name, so a script's key with the same text must
    // not reach it as a plain accessor.
    if (name == INDEXER)
        return LUA_TNIL;
    // The order of `kinds` is the precedence: with a getter and a method of one name,
    // `IndexInstance` finds the getter.
    for (const MemberKind kind : kinds) {
        const Member* member = PointerAt<ClassInfo>(state, CLASS).FindMember(kind, name);
        if (!member)
            continue;
        // Removes the nil of the failed lookup, so that the result lands in the same place as on a
        // cache hit.
        lua_pop(state, 1);
        if (kind == MemberKind::Method || kind == MemberKind::StaticMethod)
            PushFunction(state, *member);
        else
            PushPointer(state, member);
        // Stores key and value from copies, so the value itself stays on top for the caller.
        lua_pushvalue(state, 2);
        lua_pushvalue(state, -2);
        lua_rawset(state, CACHE);
        return lua_type(state, -1);
    }
    return LUA_TNIL;
}

// Pushes what the key at index 2 stands for, and answers its type: a method, a pointer to an accessor, or nil.
[[gnu::always_inline]] inline int Cached(lua_State* state, std::initializer_list<MemberKind> kinds) {
    lua_pushvalue(state, 2);
    const int type = lua_rawget(state, CACHE);
    // Misses aren't cached, so an unknown name is searched for again at every use.
    return type != LUA_TNIL ? type : Resolve(state, kinds);
}

[[gnu::noinline]] void PushNotWritable(lua_State* state, MemberKind getter) {
    const ClassInfo& info = PointerAt<ClassInfo>(state, CLASS);
    const int type = lua_type(state, 2);
    const std::string name = type == LUA_TSTRING   ? std::string(Stack(state).ToText(2))
                             : type == LUA_TNUMBER ? std::string(lua_tostring(state, 2))
                                                   : DescribeValue(state, 2);
    const std::string message = info.FindMember(getter, name)
                                    ? fmt::format("'{}.{}' is read-only", info.ShortName(), name)
                                    : fmt::format("{} has no field '{}'", info.ShortName(), name);
    luaL_where(state, 1);
    Stack(state).PushError(message);
    lua_concat(state, 2);
}

int RaiseNotWritable(lua_State* state, MemberKind getter) {
    // The message is built in a function of its own so that its strings are destroyed before
    // `lua_error` leaves this one.
    PushNotWritable(state, getter);
    return lua_error(state);
}

int IndexInstance(lua_State* state) {
    const int type = Cached(state, {MemberKind::Getter, MemberKind::Method});
    if (type == LUA_TFUNCTION)
        return 1;
    // Light userdata marks an accessor, which must run now; a method was returned above as a
    // function for the script to call.
    if (type == LUA_TLIGHTUSERDATA)
        return Invoke(state, PointerAt<Member>(state, -1));
    const Member* indexer = PointerAt<ClassInfo>(state, CLASS).FindMember(MemberKind::Getter, INDEXER);
    if (!indexer)
        return 1;
    // Drops the nil, leaving just the object and the key as the indexer's arguments.
    lua_settop(state, 2);
    return Invoke(state, *indexer);
}

int AssignInstance(lua_State* state) {
    if (Cached(state, {MemberKind::Setter}) == LUA_TLIGHTUSERDATA) {
        const Member& setter = PointerAt<Member>(state, -1);
        // A setter takes the object and the value, so the value replaces the key: (object, "x", 5,
        // pointer) becomes (object, 5).
        lua_copy(state, 3, 2);
        lua_settop(state, 2);
        return Invoke(state, setter);
    }
    // Drops the nil but keeps the key at index 2, which both the indexer and the error message
    // need.
    lua_settop(state, 3);
    const Member* indexer = PointerAt<ClassInfo>(state, CLASS).FindMember(MemberKind::Setter, INDEXER);
    return indexer ? Invoke(state, *indexer) : RaiseNotWritable(state, MemberKind::Getter);
}

int IndexClass(lua_State* state) {
    // Instance methods are found here too, so a script can call one through its class and pass the
    // object itself as the first argument.
    const int type = Cached(state, {MemberKind::StaticGetter, MemberKind::StaticMethod, MemberKind::Method});
    return type == LUA_TLIGHTUSERDATA ? Invoke(state, PointerAt<Member>(state, -1)) : 1;
}

int AssignClass(lua_State* state) {
    if (Cached(state, {MemberKind::StaticSetter}) != LUA_TLIGHTUSERDATA)
        return RaiseNotWritable(state, MemberKind::StaticGetter);
    const Member& setter = PointerAt<Member>(state, -1);
    // A static setter takes the value alone, so it moves to index 1 over the class's table, and
    // the rest is cut off.
    lua_copy(state, 3, 1);
    lua_settop(state, 1);
    return Invoke(state, setter);
}

int Construct(lua_State* state) {
    const ClassInfo& info = PointerAt<ClassInfo>(state, lua_upvalueindex(1));
    const Member* constructor = info.FindMember(MemberKind::StaticMethod, CONSTRUCTOR);
    if (!constructor)
        return luaL_error(state, "%s cannot be constructed by scripts", info.Name().c_str());
    // `__call` passes the called table first; without it the constructor's arguments start at
    // index 1.
    lua_remove(state, 1);
    return Invoke(state, *constructor);
}

// The metatable is hidden from scripts, so its functions only ever see the values that they were made for.
void PushMetatable(lua_State* state, const ClassInfo& info, lua_CFunction index, lua_CFunction assign) {
    lua_newtable(state);
    for (const auto& [event, function] : {std::pair{"__index", index}, std::pair{"__newindex", assign}}) {
        // The two functions get separate cache tables, as one name may stand for a getter in the
        // first and a setter in the second.
        lua_newtable(state);
        PushPointer(state, &info);
        lua_pushcclosure(state, function, 2);
        lua_setfield(state, -2, event);
    }
    // With `__metatable` set, a script's `getmetatable` yields this text and its `setmetatable`
    // raises an error.
    for (const char* field : {"__name", "__metatable"}) {
        Stack(state).PushText(info.ShortName());
        lua_setfield(state, -2, field);
    }
}

// Pushes the table at a dotted path below the globals, making the ones that are missing.
void PushNamespace(lua_State* state, std::string_view path) {
    lua_pushglobaltable(state);
    for (const std::string_view name : Split(path, '.')) {
        Stack(state).PushText(name);
        // Raw access keeps metamethods of the tables on the path from running. Anything found that
        // isn't a table is replaced by a new one.
        if (lua_rawget(state, -2) != LUA_TTABLE) {
            lua_pop(state, 1);
            lua_newtable(state);
            Stack(state).PushText(name);
            lua_pushvalue(state, -2);
            lua_rawset(state, -4);
        }
        // Drops the parent, so one table is left at the end: for "A.B", the globals give way to A,
        // and A to B.
        lua_remove(state, -2);
    }
}

} // namespace

void PushInstanceMetatable(lua_State* state, const ClassInfo& info) {
    // Built on first use, then served from the registry of the same Lua state.
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, MetatableKey(info)) == LUA_TTABLE)
        return;
    lua_pop(state, 1);
    PushMetatable(state, info, Native<IndexInstance>, Native<AssignInstance>);
    // A value class without `destroyValue` gets no `__gc` at all; instances of other classes are
    // collected through their peer.
    if (lua_CFunction collect = info.IsValueClass() ? (info.destroyValue ? CollectValue : nullptr) : Peer::Collect) {
        lua_pushcfunction(state, collect);
        lua_setfield(state, -2, "__gc");
    }
    for (const char* name : OPERATORS) {
        if (const Member* member = info.FindMember(MemberKind::StaticMethod, name)) {
            PushFunction(state, *member);
            lua_setfield(state, -2, name);
        }
    }
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, MetatableKey(info));
}

void PushClassTable(lua_State* state, const ClassInfo& info) {
    Stack(state).Reserve(8);
    // A class with an empty name gets no table: the nil from the registry stays on the stack as
    // the result.
    if (lua_rawgetp(state, LUA_REGISTRYINDEX, &info) == LUA_TTABLE || info.Name().empty())
        return;
    lua_pop(state, 1);
    PushNamespace(state, info.Name());
    // Enumerators are plain fields, so Lua finds them without calling `__index`.
    for (const auto& [name, value] : info.enumerators) {
        Stack(state).PushText(name);
        lua_pushinteger(state, value);
        lua_rawset(state, -3);
    }
    PushMetatable(state, info, Native<IndexClass>, Native<AssignClass>);
    PushPointer(state, &info);
    lua_pushcclosure(state, Native<Construct>, 1);
    lua_setfield(state, -2, "__call");
    PushPointer(state, &info);
    lua_rawsetp(state, -2, &CLASS_KEY);
    lua_setmetatable(state, -2);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &info);
}

const ClassInfo* ClassAt(lua_State* state, int index) {
    if (lua_type(state, index) != LUA_TTABLE || !lua_getmetatable(state, index))
        return nullptr;
    // Another table's metatable has nothing under this key, which reads as null, so ordinary
    // tables aren't taken for classes.
    lua_rawgetp(state, -1, &CLASS_KEY);
    const auto* info = static_cast<const ClassInfo*>(lua_touserdata(state, -1));
    lua_pop(state, 2);
    return info;
}

} // namespace Quill::Script
