#pragma once

#include "base/callback.h"
#include "base/function_ref.h"
#include "base/object.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

struct lua_State;

namespace Quill::Script {

// A script failed, or used compiled code wrongly.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A script value is not what its receiver takes. The binding adds the class and the operation to the message.
class Mismatch : public Error {
public:
    Mismatch(int index, const std::string& problem) : Error(problem), index(index) {}

    int index;
};

[[noreturn]] void RaiseWrongResult(const Mismatch& mismatch);

// `Other` is a coroutine, or userdata that is not one of our objects or values.
enum class Type { Nil, Boolean, Integer, Number, String, Table, Function, Object, Other };

class ClassInfo;

// What comes before a value in its userdata. The value itself follows at `VALUE_OFFSET`.
struct ValueHeader {
    const void* signature;
    // Null until the value is constructed, so that a value whose construction failed is never destroyed.
    const ClassInfo* info;

    static ValueHeader& Of(void* value) {
        return *reinterpret_cast<ValueHeader*>(static_cast<std::byte*>(value) - VALUE_OFFSET);
    }
    static constexpr std::size_t VALUE_OFFSET = 16;
};

// The values of one call, counted from 1, without Lua's headers. Reading the wrong type raises `Mismatch`.
// Only conversions and views use it: bindings are declarations.
class Stack {
public:
    explicit Stack(lua_State* state) : m_State(state) {}

    lua_State* State() const { return m_State; }
    int Top() const;
    void SetTop(int top) const;
    void Reserve(std::size_t count) const;

    Type TypeAt(int index) const;
    bool IsWholeNumber(int index) const;
    [[noreturn]] void Reject(int index, std::string_view expected) const;
    [[noreturn]] void Reject(int index, const std::type_info& expected) const;

    bool ToBool(int index) const;
    std::int64_t ToInteger(int index, std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double ToNumber(int index) const;
    // Valid while the value is on the stack.
    std::string_view ToText(int index) const;
    // The live object at `index`; null for any other value.
    Object* ObjectAt(int index) const;
    // The value of the class `info` at `index`; null for any other.
    void* ValueAt(int index, const ClassInfo& info) const;
    // The same, and only if it is known to be of the class `expected`.
    Object* InstanceAt(int index, const ClassInfo* expected) const;
    // What the function at `index` calls, if `PushCallback` made it.
    CallTarget* CallbackAt(int index) const;
    // The class whose table is at `index`, or that the text there names.
    const ClassInfo& ToClass(int index) const;
    // Replaces the table at `index` by an object that implements `interface` with it; null if tables cannot.
    Object* AdaptTable(int index, const ClassInfo* interface) const;
    // Assigns the entries of the table at `index` to the fields of the object or value at `target`, by name or
    // in stored order.
    void Fill(int target, int index) const;

    // Visits a sequence or a list view, passing the stack index of each element.
    void ForEachElement(int index, FunctionRef<void(int element)> visit) const;
    // Visits a table or a map view, passing stack indices.
    void ForEachEntry(int index, FunctionRef<void(int key, int value)> visit) const;

    void PushNil() const;
    void PushBool(bool value) const;
    void PushInteger(std::int64_t value) const;
    // A whole number within 2^53 arrives as an integer.
    void PushNumber(double value) const;
    void PushText(std::string_view text) const;
    // Nil for a null or dead object. An object always arrives as the same userdata.
    void PushObject(const Object* object) const;
    void PushClass(const ClassInfo& info) const;
    // Pushes a value of the class `info` and answers the memory, `size` bytes aligned for any scalar, for the caller
    // to construct it in. Then it sets `ValueHeader::Of(memory).info`.
    void* PushValue(const ClassInfo& info, std::size_t size) const;
    void PushCallback(CallTarget& target, int (*call)(Stack, CallTarget&)) const;
    void PushCopy(int index) const;
    // Removes every entry of the table at `index`, and consumes a key and a value on top and assigns them in it,
    // without its metatable.
    void EmptyTable(int index) const;
    void RawSet(int table) const;
    // An error message on its way to a script. Each line is cut to a few hundred characters, so that an argument
    // that a message quotes cannot make it huge.
    void PushError(std::string_view message) const;

    // These run what a script may have put in a metatable, so they are protected: a script error raises `Error`.
    // Replaces the key on top by the value that the table at `table` has under it, as a script's read would.
    void GetTable(int table) const;
    // Consumes a key and a value on top, and assigns them in the table or object at `table`.
    void SetTable(int table) const;
    void PushGlobal(std::string_view name) const;
    // a == b, as a script compares.
    bool Equal(int a, int b) const;

private:
    lua_State* m_State;
};

// A stretch of compiled code that uses the machine's stack: it leaves the stack as it found it, and script errors
// come out of it as `Error`. Making one after the machine is disposed of raises.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    ~Scope();

    static constexpr int ALL_RESULTS = -1;

    // The index of the first value pushed in this scope.
    int First() const { return m_Base + 1; }

    // Replaces what was pushed, a function and its arguments, by the results.
    void Call(int results) const;
    // Replaces a table and a key by the value.
    void GetField() const;
    // Consumes a table, a key and a value.
    void SetField() const;

    const Stack stack;

private:
    int m_Base;
};

// Gives the object's userdata up: the scripts that kept it find it destroyed, and the object's next push makes a new
// one. For an object that lives on under a new user, such as one parked in a pool.
void RetireUserdata(Object& object);

} // namespace Quill::Script
