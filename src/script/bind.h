#pragma once

#include "script/overload.h"
#include "script/stored.h"

#include <initializer_list>

// Declares compiled code to scripts, one line per member:
//
//     Class<Door, Behaviour>("Quill.Game.Door")
//         .Method("Open", &Door::Open)
//         .Property("Width", &Door::Width, &Door::SetWidth)
//         .Stored("locked", &Door::locked);
//
// A function is a function pointer, a member pointer or a lambda that captures two pointers at most. Declaring a
// name again adds an overload. See script/convert.h for the types that may cross.
namespace Quill::Script {

// Picks one of several C++ overloads by its parameters: Pick<int, float>(&Door::Move).
template <class... P>
struct Picker {
    template <class R>
    constexpr auto operator()(R (*function)(P...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...) const) const {
        return method;
    }
};

template <class... P>
inline constexpr Picker<P...> Pick;

// The declarations that need no instance.
template <class Builder>
class Statics {
public:
    ClassInfo& Info() const { return m_Info; }

    template <class F>
    Builder& Static(std::string_view name, F function) {
        return Add(MemberKind::StaticMethod, name, Detail::BindFunction(function));
    }

    // A getter that returns a reference to a collection or an event gives a live view of it.
    template <class Get>
    Builder& StaticProperty(std::string_view name, Get get) {
        return Add(MemberKind::StaticGetter, name, Detail::BindFunction<true>(get));
    }
    template <class Get, class Set>
    Builder& StaticProperty(std::string_view name, Get get, Set set) {
        StaticProperty(name, get);
        return Add(MemberKind::StaticSetter, name, Detail::BindFunction(set));
    }

    // Read-only when the variable is const.
    template <class T>
    Builder& StaticField(std::string_view name, T* variable) {
        Detail::Cross<T>();
        if constexpr (Detail::IS_ASSIGNABLE<T>)
            Add(MemberKind::StaticSetter, name,
                Detail::Signed<void, T>(Detail::OverloadOf(variable, Detail::SetStaticField<T>)));
        return Add(MemberKind::StaticGetter, name,
                   Detail::Signed<T>(Detail::OverloadOf(variable, Detail::GetStaticField<T>)));
    }

    // A number, an enumerator, or a view of text that lives as long as the process.
    template <class T>
    Builder& Constant(std::string_view name, T value) {
        return Add(MemberKind::StaticGetter, name,
                   Detail::Signed<T>(Detail::OverloadOf(value, [](Stack stack, const Overload& overload) {
                       return Push(stack, Detail::TargetOf<T>(overload));
                   })));
    }

    // What calling the class does, where that is more than `Class::Constructor` says.
    template <class F>
    Builder& Factory(F function) {
        return Static(CONSTRUCTOR, function);
    }

protected:
    explicit Statics(ClassInfo& info) : m_Info(info) {}

    Builder& Add(MemberKind kind, std::string_view name, const Overload& overload) {
        m_Info.Add(kind, name, overload);
        return static_cast<Builder&>(*this);
    }

    ClassInfo& m_Info;
};

// Functions and values that belong to no C++ class, or a class made from a table; see `Object::ScriptClass`.
class Module : public Statics<Module> {
public:
    explicit Module(std::string_view name, ClassInfo* base = nullptr) : Module(ClassInfo::Create(), name, base) {}
    // For a C++ type that is known only at run time, which saves the code that `Class` makes for each.
    Module(ClassInfo& info, std::string_view name, ClassInfo* base) : Statics(info) { info.Declare(name, base); }
};

// A class derived from `Object`, a value type, or a class with static members only.
template <class T, class Base = Object>
class Class : public Statics<Class<T, Base>> {
    using Instance = std::conditional_t<ObjectType<T>, T, Boxed<T>>;
    static constexpr bool HAS_INSTANCES = ObjectType<T> || (std::is_copy_constructible_v<T> && !std::is_empty_v<T>);

public:
    // Adds members to a class that is declared elsewhere, on a lower floor perhaps.
    Class() : Statics<Class>(ClassOf<Instance>()) {}

    explicit Class(std::string_view name) : Class() {
        static_assert(std::is_base_of_v<Base, Instance>);
        ClassInfo& info = this->m_Info;
        info.Declare(name, &ClassOf<Base>());
        if constexpr (ObjectType<T>) {
            info.hasInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>)
                info.create = []() -> Ref<Object> { return New<T>(); };
        } else {
            // Hot-fix slots name the class itself, not its box.
            info.unboxedType = &typeid(T);
            if constexpr (HAS_INSTANCES) {
                ValueClassOf<T>();
                Detail::Cross<T>();
                if constexpr (std::equality_comparable<T>)
                    Operator("__eq", [](const T& a, const T& b) { return a == b; });
            }
        }
    }

    template <class... P>
    Class& Constructor() {
        if constexpr (ObjectType<T>)
            return this->Factory([](P... arguments) { return New<T>(std::forward<P>(arguments)...); });
        else
            return this->Factory([](P... arguments) { return T{std::forward<P>(arguments)...}; });
    }

    // A member function, or a function whose first parameter is a reference to the object.
    template <class F>
    Class& Method(std::string_view name, F function) {
        return this->Add(MemberKind::Method, name, Detail::BindMethod(function));
    }

    // A getter that returns a reference to a collection or an event gives a live view, so it must be a member.
    template <class Get>
    Class& Property(std::string_view name, Get get) {
        return this->Add(MemberKind::Getter, name, Detail::BindMethod<true>(get));
    }
    template <class Get, class Set>
    Class& Property(std::string_view name, Get get, Set set) {
        Property(name, get);
        return this->Add(MemberKind::Setter, name, Detail::BindMethod(set));
    }

    // Read-only when the field is const.
    template <class F, class C>
    Class& Field(std::string_view name, F C::*field) {
        Detail::Cross<F>();
        if constexpr (Detail::IS_ASSIGNABLE<F>)
            this->Add(MemberKind::Setter, name,
                      Detail::Signed<void, Detail::Self<C>, F>(Detail::OverloadOf(field, Detail::SetField<C, F>)));
        return this->Add(MemberKind::Getter, name,
                         Detail::Signed<F, Detail::Self<C>>(Detail::OverloadOf(field, Detail::GetField<C, F>)));
    }

    // A field or a property that templates also fill and clones copy.
    template <class F, class C>
    Class& Stored(std::string_view name, F C::*field) {
        AddStored<F>(name, field, [field](T& self, F value) { self.*field = std::move(value); });
        return Field(name, field);
    }
    template <class Get, class Set>
    Class& Stored(std::string_view name, Get get, Set set) {
        using Read = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
        if constexpr (std::is_pointer_v<Read>)
            AddStored<Ref<std::remove_pointer_t<Read>>>(
                name, get, [set](T& self, auto value) { std::invoke(set, self, value.Get()); });
        else
            AddStored<Read>(name, get, set);
        return Property(name, get, set);
    }

    // object[key], for keys that name no member.
    template <class Get>
    Class& Indexer(Get get) {
        return this->Add(MemberKind::Getter, INDEXER, Detail::BindMethod(get));
    }
    template <class Get, class Set>
    Class& Indexer(Get get, Set set) {
        Indexer(get);
        return this->Add(MemberKind::Setter, INDEXER, Detail::BindMethod(set));
    }

    // `metamethod` is one of __add, __sub, __mul, __div, __mod, __unm, __eq, __lt, __le, __len, __concat, __call,
    // __pairs and __tostring. The function takes every operand, the object included.
    template <class F>
    Class& Operator(std::string_view metamethod, F function) {
        return this->Add(MemberKind::StaticMethod, metamethod, Detail::BindFunction(function));
    }

    // Lets a table stand for this interface. `Adapter` implements it and is made from the `Table`.
    template <std::derived_from<T> Adapter>
    Class& ImplementedByTables() {
        this->m_Info.adapt = [](const Table& table) -> Ref<Object> { return New<Adapter>(table); };
        return *this;
    }

private:
    static T& Unbox(Object& instance) {
        if constexpr (ObjectType<T>)
            return dynamic_cast<T&>(instance);
        else
            return dynamic_cast<Boxed<T>&>(instance).value;
    }

    template <class F, class Get, class Set>
    void AddStored(std::string_view name, Get get, Set set) {
        this->m_Info.storedFields.push_back(
            {std::string(name), [get](Object& self) { return Store(std::invoke(get, Unbox(self))); },
             [set](Object& self, const FieldValue& value) { std::invoke(set, Unbox(self), Restore<F>(value)); }});
    }
};

// Lets the hot-fix slots of methods that scripts do not call convert these types too.
template <class... T>
void CrossTypes() {
    (Detail::Cross<T>(), ...);
}

// An enumeration, as a table of integers. Templates may give its values by name.
template <class E>
class Enum {
public:
    explicit Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values = {}) {
        ClassOf<E>().Declare(name, nullptr);
        for (const auto& [valueName, value] : values)
            Add(valueName, value);
    }

    Enum& Add(std::string_view name, E value) {
        ClassOf<E>().enumerators.emplace_back(name, static_cast<std::int64_t>(value));
        return *this;
    }
};

} // namespace Quill::Script
