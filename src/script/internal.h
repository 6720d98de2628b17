#pragma once

// What the source files of the binding share.

#include "script/class_info.h"
#include "script/globals.h"
#include "script/native.h"

namespace Quill::Script {

class HotfixSlot;
class MapView;

// The userdata of an object. It holds one count of the object.
struct Peer {
    // Null once the object's memory is gone.
    Object* object;
    const ClassInfo* info;
    // An object handed over by a base's constructor changes its type afterwards.
    const std::type_info* type;
    const void* signature;

    static void OpenRegistry(lua_State* state);
    static void Push(lua_State* state, Object& object);
    static int Collect(lua_State* state);
    // The userdata lets go of the object and reads as destroyed from then on.
    static void Retire(Object& object);

    // Null for any value that is not one of our objects.
    static Peer* At(lua_State* state, int index) {
        auto* peer = static_cast<Peer*>(lua_touserdata(state, index));
        return peer && lua_rawlen(state, index) == sizeof(Peer) && peer->signature == &SIGNATURE ? peer : nullptr;
    }

    Object* Live() const { return object && object->IsAlive() ? object : nullptr; }

private:
    static constexpr char SIGNATURE = 0;
};

// table[key] and table[key] = value, as a script's read and assignment, for protected calls: the table is the first
// argument.
int ReadTable(lua_State* state);
int AssignTable(lua_State* state);
bool HasMetatable(lua_State* state, int index);

// The header of the value at `index`, if it is one of our values.
ValueHeader* ValueHeaderAt(lua_State* state, int index);
// The finaliser of values whose class has a destructor.
int CollectValue(lua_State* state);

// Pushes the metatable that the instances of a class share.
void PushInstanceMetatable(lua_State* state, const ClassInfo& info);
// Pushes a class's table, and puts it under its name among the globals when it is first made.
void PushClassTable(lua_State* state, const ClassInfo& info);
// Null unless the value is a class's table.
const ClassInfo* ClassAt(lua_State* state, int index);

void DeclareBuiltInClasses();
// Pushes a sequence of a view's keys, and answers their number.
lua_Integer PushViewKeys(lua_State* state, MapView& view);

// The script side of hot-fix slots.
class Hotfixes {
public:
    // hotfix and ReleaseAllHotFix.
    static std::span<const GlobalFunction> Globals();
    static void ReleaseRecorded();
    static void ReleaseEvery();

private:
    static int Apply(lua_State* state);
    static HotfixSlot& Find(const ClassInfo& info, std::string_view method);
    static void Assign(HotfixSlot& slot, Stack stack, int function);
    static void Empty(HotfixSlot& slot);
};

// The type or class of a value, for error messages.
std::string DescribeValue(lua_State* state, int index);
// The text of the error value on top of `from`, with the call stack of `from` unless it has one already.
std::string DescribeError(lua_State* state, lua_State* from, int level);

} // namespace Quill::Script
