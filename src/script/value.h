#pragma once

#include "base/routine.h"
#include "script/conversion.h"
#include "script/stack.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace Quill::Script {

// Pushes a value, or each part of a tuple, and answers how many; defined in script/convert.h.
template <class T>
int Push(Stack stack, const T& value);

// Keeps one script value from being collected. It may be dropped after the machine is disposed of.
class Anchor final : public Object {
public:
    Anchor(Stack stack, int index);
    ~Anchor() override;

    // A table or a function that a script hands to compiled code is anchored for the call: the memory of anchors
    // that went is kept for the next ones. Main thread only, as the machine is.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    void Push(Stack stack) const;
    Type GetType() const { return m_Type; }
    // Equal for anchors of the same table or function.
    const void* Identity() const { return m_Identity; }

private:
    int m_Reference;
    Type m_Type;
    const void* m_Identity;
};

// What `Table` and `Function` share: a reference to a script value, or null. Using a null one raises.
class Reference {
public:
    Reference() = default;
    Reference(std::nullptr_t) {}
    explicit Reference(Ref<Anchor> anchor) : m_Anchor(std::move(anchor)) {}

    explicit operator bool() const { return static_cast<bool>(m_Anchor); }
    const void* Identity() const { return m_Anchor ? m_Anchor->Identity() : nullptr; }
    bool operator==(const Reference& other) const { return Identity() == other.Identity(); }

    void Push(Stack stack) const;

private:
    Ref<Anchor> m_Anchor;
};

// Any script value. Its templates, like those of `Table` and `Function`, are defined in script/convert.h.
class Value {
public:
    Value() = default;
    Value(Stack stack, int index);

    template <class T>
    static Value From(const T& value);
    // Raises `Error` when the value is not a `T`.
    template <class T>
    T As() const;
    // Null unless the value is a `T` that is still alive.
    template <class T>
    T* AsLive() const {
        return dynamic_cast<T*>(LiveObject());
    }

    Type GetType() const;
    bool IsNil() const { return m_Content.index() == 0; }
    // The text or the whole number itself, without a trip through the machine; null for any other value.
    const std::string* IfText() const { return std::get_if<std::string>(&m_Content); }
    const std::int64_t* IfInteger() const { return std::get_if<std::int64_t>(&m_Content); }
    // What the script function tostring makes of it.
    std::string ToString() const;
    // As the script function rawequal: the same text, number or boolean, or the very same table, function or
    // object. No script code runs.
    bool RawEquals(const Value& other) const;
    void Push(Stack stack) const;

private:
    Object* LiveObject() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Anchor>> m_Content;
};

// As the last parameter, all further arguments; as a result or as an argument of a script function, several values.
template <class T = Value>
struct Variadic : std::vector<T> {
    using std::vector<T>::vector;
};

class Function : public Reference {
public:
    using Reference::Reference;

    // `R` may be a tuple or a `Variadic`, for several results. A script error raises `Error` with its message.
    template <class R = void, class... Args>
    R Call(const Args&... args) const;

    // The function as a routine, in which coroutine.yield yields to the runner. If it returns a function or
    // another routine, the routine goes on with that.
    template <class... Args>
    Routine AsRoutine(const Args&... args) const;

private:
    friend class HotfixSlot;

    static Routine RoutineOfPushedCall(const Scope& scope);
};

// Reads and writes go through the table's metatable, as a script's would.
class Table : public Reference {
public:
    using Reference::Reference;

    static Table Create();

    template <class T = Value, class Key>
    T Get(const Key& key) const;
    template <class Key, class T>
    void Set(const Key& key, const T& value) const;

    // table:method(args...)
    template <class R = void, class... Args>
    R CallMethod(std::string_view method, const Args&... args) const;

    // These two see the table's own entries only.
    std::size_t Length() const;
    void ForEach(FunctionRef<void(const Value& key, const Value& value)> visit) const;
};

} // namespace Quill::Script
