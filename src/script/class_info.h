#pragma once

#include "base/text.h"
#include "script/stack.h"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace Quill::Script {

class Table;

// One compiled function, as the machine calls it.
struct Overload {
    // Reads the arguments, pushes the results and answers their number.
    int (*call)(Stack, const Overload&) = nullptr;
    // How well the arguments on the stack suit it: the higher the better, below zero not at all.
    int (*rank)(Stack) = nullptr;
    // Its parameter and result types, for the reference (script/signature.h); null where the binding does not know.
    std::string (*signature)() = nullptr;
    // The function pointer, member pointer or small lambda that `call` runs.
    alignas(void*) std::byte target[2 * sizeof(void*)] = {};
    // How many values it reads from the stack, the object included; `ANY_ARGUMENTS` when that is not fixed.
    int arguments = ANY_ARGUMENTS;
    // With a fixed number of arguments, how well the value at a stack index suits each of them, as a `Fit`.
    int (*const* fits)(Stack, int) = nullptr;

    static constexpr int ANY_ARGUMENTS = -1;
};

enum class MemberKind { Method, Getter, Setter, StaticMethod, StaticGetter, StaticSetter };

// Members with names that no script could spell.
inline constexpr std::string_view CONSTRUCTOR = "(constructor)";
inline constexpr std::string_view INDEXER = "[]";

struct Member {
    const ClassInfo* owner;
    MemberKind kind;
    std::string name;
    std::vector<Overload> overloads;
};

// The content of a stored field, on its way from a template or to a clone. It needs no script machine.
struct FieldValue {
    struct Field;
    using List = std::vector<FieldValue>;
    using Record = std::vector<Field>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>, List, Record> content;
};

struct FieldValue::Field {
    std::string name;
    FieldValue value;
};

struct StoredField {
    std::string name;
    std::function<FieldValue(Object&)> get;
    // Raises `FormatError` for a value of the wrong form.
    std::function<void(Object&, const FieldValue&)> set;
};

// What is declared of one class, enumeration or module, for scripts and for templates. Classes live as long as the
// process. They are declared through script/bind.h, before or after the machine is made.
class ClassInfo {
public:
    ClassInfo(const ClassInfo&) = delete;

    // A class of no C++ type of its own; see `Object::ScriptClass`.
    static ClassInfo& Create();
    static ClassInfo& OfType(const std::type_info& type);
    // The most derived declared class that `object` is an instance of.
    static const ClassInfo& Of(const Object& object);
    // By full name or by the last part of it. A last part that several classes share raises `Error`, naming them.
    static const ClassInfo* Find(std::string_view name);
    // In order of declaration.
    static const std::vector<const ClassInfo*>& Declared();

    // `name` is the dotted path under which scripts find the class.
    void Declare(std::string_view name, ClassInfo* base);
    void Add(MemberKind kind, std::string_view name, const Overload& overload);

    const std::string& Name() const { return m_Name; }
    std::string_view ShortName() const;
    const ClassInfo* Base() const { return m_Base; }

    bool IsA(const ClassInfo* other) const {
        const ClassInfo* ancestor = this;
        while (ancestor && ancestor != other)
            ancestor = ancestor->m_Base;
        return ancestor != nullptr;
    }

    // Looks at the bases too.
    const Member* FindMember(MemberKind kind, std::string_view name) const;
    // Its own members, not its bases', by name and then by kind.
    std::vector<const Member*> OwnMembers() const;

    // Inherited ones first.
    std::vector<const StoredField*> AllStoredFields() const;
    // How many `AllStoredFields` lists, and the one at that place in it (null past the last), without listing them.
    std::size_t StoredFieldCount() const;
    const StoredField* StoredFieldAt(std::size_t at) const;
    // The stored fields of an instance, by name.
    FieldValue Read(Object& instance) const;
    // Assigns a record by name, or a list in order. An unknown name or a wrong value raises `FormatError`.
    void Write(Object& instance, const FieldValue& fields) const;

    // A class of values lives inside its userdata, and this destroys one there (null where nothing needs to).
    void MakeValueClass(void (*destroy)(void*));
    bool IsValueClass() const { return m_IsValue; }
    void (*destroyValue)(void*) = nullptr;

    // Null where the class does not have them.
    Ref<Object> (*create)() = nullptr;
    Ref<Object> (*adapt)(const Table&) = nullptr;
    bool (*hasInstance)(const Object&) = nullptr;
    const std::type_info* unboxedType = nullptr;

    std::vector<StoredField> storedFields;
    std::vector<std::pair<std::string, std::int64_t>> enumerators;

private:
    ClassInfo() = default;

    std::string m_Name;
    const ClassInfo* m_Base = nullptr;
    bool m_IsValue = false;
    std::vector<const ClassInfo*> m_Derived;
    // One name may be several members, such as a getter and a setter.
    std::unordered_multimap<std::string, Member, TextHash, std::equal_to<>> m_Members;
};

// A value type as templates and clones read and write its stored fields. Scripts hold values in their userdata.
template <class T>
struct Boxed final : Object {
    Boxed() = default;
    explicit Boxed(T value) : value(std::move(value)) {}

    T value{};
};

namespace Detail {
template <class T>
inline ClassInfo* g_ClassOf = nullptr;
}

template <class T>
ClassInfo& ClassOf() {
    if (!Detail::g_ClassOf<T>) [[unlikely]]
        Detail::g_ClassOf<T> = &ClassInfo::OfType(typeid(T));
    return *Detail::g_ClassOf<T>;
}

// The class of a value type, which scripts hold by copy.
template <class T>
const ClassInfo& ValueClassOf() {
    static_assert(alignof(T) <= alignof(double), "a script's userdata is aligned for a double at most");
    ClassInfo& info = ClassOf<Boxed<T>>();
    if (!info.IsValueClass()) [[unlikely]] {
        if constexpr (std::is_trivially_destructible_v<T>)
            info.MakeValueClass(nullptr);
        else
            info.MakeValueClass([](void* value) { static_cast<T*>(value)->~T(); });
    }
    return info;
}

} // namespace Quill::Script
