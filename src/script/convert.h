/*
 * Carries values between compiled types and the script stack. The Convert specialisations rank,
 * read and push one value each, and the free Push and Get stand above them, spreading tuples and
 * variadics over several stack slots. Lists and maps reach scripts as views, whose Access supplies
 * the container anew for each use. The members of Value, Function and Table at the end open a
 * Scope, push what they need and read the answer through GetResult before that Scope closes. Cross
 * stores type-erased forms of the same Push and Get in g_Crossing.
 */
#pragma once

#include "base/bytes.h"
#include "script/class_info.h"
#include "script/crossing.h"
#include "script/kinds.h"
#include "script/value.h"
#include "script/views.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <tuple>

namespace Quill::Script {

// How well a script value suits a type, for choosing among overloads.
enum class Fit { No, Loose, Exact };

// How a `T` crosses between scripts and compiled code. A specialisation has
//
//     static Fit Fits(Stack, int index);
//     static T Get(Stack, int index);      // raises `Mismatch`
//     static void Push(Stack, const T&);   // pushes one value
//
// A class type without one is a value type: it crosses by copy, and a table of its fields is accepted for it.
template <class T>
struct Convert;

// Such a type takes as many stack slots as it has elements, so Push, Get and RESULT_COUNT treat it
// apart from single values.
template <class T>
constexpr bool IS_VARIADIC = false;
template <class T>
constexpr bool IS_VARIADIC<Variadic<T>> = true;

// Lists are excluded because a fixed-size array such as std::array has a tuple_size too, and a
// list has to cross as one value.
template <class T>
concept TupleType = !ListType<T> && requires { std::tuple_size<T>::value; };

// For types that a script value either matches fully or not at all.
constexpr Fit ExactIf(bool condition) {
    return condition ? Fit::Exact : Fit::No;
}

// Pushes a value, or each part of a tuple or a `Variadic`, and answers how many.
template <class T>
int Push(Stack stack, const T& value) {
    if constexpr (IS_VARIADIC<T>) {
        // The number of elements is known only at run time, so room is asked for before the first
        // push.
        stack.Reserve(value.size());
        for (const auto& each : value)
            Convert<typename T::value_type>::Push(stack, each);
        return static_cast<int>(value.size());
    } else if constexpr (TupleType<T>) {
        int count = 0;
        // The fold over the comma operator runs from left to right, so the first part ends up
        // lowest on the stack, where Get looks for it. A pair of two numbers answers 2.
        std::apply([&](const auto&... each) { ((count += Script::Push(stack, each)), ...); }, value);
        return count;
    } else if constexpr (std::is_array_v<T> || std::is_same_v<T, const char*>) {
        stack.PushText(value);
        return 1;
    } else if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
        stack.PushNil();
        return 1;
    } else if constexpr (ObjectType<T>) {
        // The object itself is pushed by its address, not a copy of it, so scripts and compiled
        // code share one instance.
        stack.PushObject(&value);
        return 1;
    } else {
        Convert<T>::Push(stack, value);
        return 1;
    }
}

// Reads a value, or from `index` on each part of a tuple or a `Variadic`.
template <class T>
T Get(Stack stack, int index) {
    if constexpr (IS_VARIADIC<T>) {
        T values;
        // The top is taken once, before the loop, because reading an element may push: a value
        // type given as a table leaves its new value on the stack. A top read afresh would take
        // that for one more argument. With `index` above the top the result is empty.
        for (const int top = stack.Top(); index <= top; ++index)
            values.push_back(Convert<typename T::value_type>::Get(stack, index));
        return values;
    } else if constexpr (TupleType<T>) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return T{Script::Get<std::tuple_element_t<I, T>>(stack, index + static_cast<int>(I))...};
        }(std::make_index_sequence<std::tuple_size_v<T>>());
    } else if constexpr (!std::is_void_v<T>) {
        return Convert<T>::Get(stack, index);
    }
}

// Reads what compiled code asked a script for. A wrong value is then no fault of any argument.
template <class T>
T GetResult(Stack stack, int index) try {
    return Get<T>(stack, index);
} catch (const Mismatch& mismatch) {
    RaiseWrongResult(mismatch);
}

template <>
struct Convert<bool> {
    // Only a real boolean ranks, so a number or nil does not select an overload that takes a bool.
    static Fit Fits(Stack stack, int index) { return ExactIf(stack.TypeAt(index) == Type::Boolean); }
    static bool Get(Stack stack, int index) { return stack.ToBool(index); }
    static void Push(Stack stack, bool value) { stack.PushBool(value); }
};

// Unsigned 64-bit integers cross by bit pattern.
template <std::integral T>
struct Convert<T> {
    // The range plays no part in the ranking: 300 ranks Exact for a std::uint8_t, and it is Get
    // that applies the limits 0 to 255.
    static Fit Fits(Stack stack, int index) {
        if (stack.TypeAt(index) == Type::Integer)
            return Fit::Exact;
        return stack.IsWholeNumber(index) ? Fit::Loose : Fit::No;
    }
    static T Get(Stack stack, int index) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        // Types of 8 bytes take the limits of std::int64_t even when unsigned. The largest
        // std::uint64_t is pushed as -1, and the cast here turns -1 back into it.
        return static_cast<T>(stack.ToInteger(index, Limits::min(), Limits::max()));
    }
    static void Push(Stack stack, T value) { stack.PushInteger(static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct Convert<T> {
    // The mirror of the integer ranking: an integer is Exact for an integral parameter and Loose
    // for a floating one, so a pair of such overloads can be told apart.
    static Fit Fits(Stack stack, int index) {
        const Type type = stack.TypeAt(index);
        return type == Type::Integer ? Fit::Loose : ExactIf(type == Type::Number);
    }
    static T Get(Stack stack, int index) { return static_cast<T>(stack.ToNumber(index)); }
    static void Push(Stack stack, T value) { stack.PushNumber(value); }
};

// Any number that the underlying type holds is accepted, named or not.
template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    using Number = std::underlying_type_t<T>;
    // An enumeration ranks just as its underlying integer does, so overloads that differ only in
    // that look the same to a script value.
    static Fit Fits(Stack stack, int index) { return Convert<Number>::Fits(stack, index); }
    static T Get(Stack stack, int index) { return static_cast<T>(Convert<Number>::Get(stack, index)); }
    static void Push(Stack stack, T value) { Convert<Number>::Push(stack, static_cast<Number>(value)); }
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::string_view> || std::same_as<T, std::filesystem::path>
struct Convert<T> {
    static Fit Fits(Stack stack, int index) { return ExactIf(stack.TypeAt(index) == Type::String); }
    // A std::string_view made here does not own its characters and is good only as long as the
    // script's string lives. The other two types hold a copy.
    static T Get(Stack stack, int index) { return T(stack.ToText(index)); }
    static void Push(Stack stack, const T& value) {
        if constexpr (std::same_as<T, std::filesystem::path>)
            stack.PushText(value.native());
        else
            stack.PushText(value);
    }
};

template <class T>
struct Convert<std::optional<T>> {
    // Nil is tested before `T` sees the value, so it gives an empty optional even where `T` would
    // accept nil itself.
    static Fit Fits(Stack stack, int index) {
        return stack.TypeAt(index) == Type::Nil ? Fit::Loose : Convert<T>::Fits(stack, index);
    }
    static std::optional<T> Get(Stack stack, int index) {
        if (stack.TypeAt(index) == Type::Nil)
            return std::nullopt;
        return Convert<T>::Get(stack, index);
    }
    static void Push(Stack stack, const std::optional<T>& value) {
        if (value)
            Convert<T>::Push(stack, *value);
        else
            stack.PushNil();
    }
};

// A pointer, a `Ref` and a `Handle` may be nil; a reference may not.
template <ObjectType T>
struct Convert<T*> {
    using Class = std::remove_const_t<T>;

    static Fit Fits(Stack stack, int index) {
        const Type type = stack.TypeAt(index);
        // ClassOf also fills g_ClassOf for the class, which Get below reads without filling it. A
        // table is acceptable only where the class has an `adapt`, and nil and tables rank below a
        // real instance.
        if (type == Type::Nil || (type == Type::Table && ClassOf<Class>().adapt))
            return Fit::Loose;
        return ExactIf(dynamic_cast<T*>(stack.ObjectAt(index)) != nullptr);
    }
    static T* Get(Stack stack, int index) {
        // The quick way needs a static_cast down from Object, which the language forbids across a
        // virtual base. Such types go straight to the dynamic_cast below.
        if constexpr (requires(Object* object) { static_cast<T*>(object); }) {
            // Finding nothing here is not yet a refusal, since nil, tables and the remaining
            // objects are sorted out below.
            if (Object* known = stack.InstanceAt(index, Detail::g_ClassOf<Class>))
                return static_cast<T*>(known);
        }
        const Type type = stack.TypeAt(index);
        if (type == Type::Nil)
            return nullptr;
        Object* object =
            type == Type::Table ? stack.AdaptTable(index, Detail::g_ClassOf<Class>) : stack.ObjectAt(index);
        // This cast judges both an adapted table and an ordinary object. A null `object` stays
        // null through it and so ends in Reject as well, which must not return, as no value
        // follows it.
        if (T* instance = dynamic_cast<T*>(object))
            return instance;
        stack.Reject(index, typeid(T));
    }
    static void Push(Stack stack, const T* object) { stack.PushObject(object); }
};

template <ObjectType T>
T& GetInstance(Stack stack, int index) {
    // The pointer's Get has already refused values of a wrong type, so the only null that arrives
    // here stands for nil.
    if (T* instance = Convert<T*>::Get(stack, index))
        return *instance;
    stack.Reject(index, typeid(T));
}

// Fits comes from the pointer's conversion, so a `Ref`, a `Handle` and a plain pointer rank alike,
// and nil becomes an empty one.
template <class T>
struct Convert<Ref<T>> : Convert<T*> {
    static Ref<T> Get(Stack stack, int index) { return Convert<T*>::Get(stack, index); }
    static void Push(Stack stack, const Ref<T>& object) { stack.PushObject(object.Get()); }
};

template <class T>
struct Convert<Handle<T>> : Convert<T*> {
    static Handle<T> Get(Stack stack, int index) { return Convert<T*>::Get(stack, index); }
    static void Push(Stack stack, const Handle<T>& object) { stack.PushObject(object.Get()); }
};

template <class T>
struct Convert {
    // This is the fallback for all types without a specialisation, so it is also where those that
    // cannot cross are stopped, such as a pointer to something that is no object.
    static_assert(std::is_class_v<T> && !ObjectType<T>, "this type cannot cross to scripts by value");

    static Fit Fits(Stack stack, int index) {
        // The table is not looked into, so a field that does not suit `T` shows up in Get and not
        // in the choice of an overload.
        if (stack.TypeAt(index) == Type::Table)
            return Fit::Loose;
        return ExactIf(stack.ValueAt(index, ValueClassOf<T>()) != nullptr);
    }
    // The script's own copy, which a method may change.
    static T& At(Stack stack, int index) {
        // The reference leads into the script's own memory, so it must not be kept beyond the life
        // of that value.
        if (void* value = stack.ValueAt(index, ValueClassOf<T>())) [[likely]]
            return *static_cast<T*>(value);
        stack.Reject(index, ValueClassOf<T>().ShortName());
    }
    static T Get(Stack stack, int index) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (stack.TypeAt(index) == Type::Table) {
                // A table is turned into a `T` by pushing a default one, filling it from the table
                // and copying it out. Fields start out as `T{}` has them. The new value stays on
                // the stack above whatever was there, so `index` has to count from the bottom.
                Push(stack, T{});
                const int made = stack.Top();
                stack.Fill(made, index);
                return At(stack, made);
            }
        }
        return At(stack, index);
    }
    static void Push(Stack stack, const T& value) {
        const ClassInfo& info = ValueClassOf<T>();
        void* memory = stack.PushValue(info, sizeof(T));
        new (memory) T(value);
        // The class is entered only after the copy is built. If the copy constructor throws, this
        // line is not reached and the memory is not marked as holding a `T`.
        ValueHeader::Of(memory).info = &info;
    }
};

// A class is given as its table or as its name.
template <>
struct Convert<const ClassInfo*> {
    // Whether the table or the name really stands for a class is left to ToClass. For a string, an
    // overload that takes text ranks higher, as Exact.
    static Fit Fits(Stack stack, int index) {
        const Type type = stack.TypeAt(index);
        return type == Type::Table || type == Type::String ? Fit::Loose : Fit::No;
    }
    static const ClassInfo* Get(Stack stack, int index) { return &stack.ToClass(index); }
    static void Push(Stack stack, const ClassInfo* info) { info ? stack.PushClass(*info) : stack.PushNil(); }
};

template <>
struct Convert<Value> {
    // Anything is accepted, nil included, but only as Loose, so an overload with an exact type is
    // preferred.
    static Fit Fits(Stack, int) { return Fit::Loose; }
    static Value Get(Stack stack, int index) { return {stack, index}; }
    static void Push(Stack stack, const Value& value) { value.Push(stack); }
};

template <std::derived_from<Reference> T>
struct Convert<T> {
    // Table is the one reference read from a table; the others derived from Reference are read
    // from functions.
    static constexpr Type TYPE = std::same_as<T, Table> ? Type::Table : Type::Function;

    static Fit Fits(Stack stack, int index) {
        const Type type = stack.TypeAt(index);
        return type == Type::Nil ? Fit::Loose : ExactIf(type == TYPE);
    }
    static T Get(Stack stack, int index) {
        if (Fits(stack, index) == Fit::No)
            stack.Reject(index, TYPE == Type::Table ? "table" : "function");
        // Only nil and the right type get this far. Nil gives an empty `T` without making an
        // Anchor.
        return stack.TypeAt(index) == TYPE ? T(New<Anchor>(stack, index)) : T();
    }
    static void Push(Stack stack, const T& value) { value ? value.Push(stack) : stack.PushNil(); }
};

// A script function is accepted for a routine.
template <>
struct Convert<Routine> {
    static Fit Fits(Stack stack, int index);
    static Routine Get(Stack stack, int index);
    static void Push(Stack stack, const Routine& routine) { stack.PushObject(routine.GetBody()); }
};

// A parameter of a compiled function, as its argument is read: `Stored` is what the call keeps meanwhile.
template <class P>
struct Parameter {
    using Stored = std::remove_cvref_t<P>;

    // A parameter of type `const std::string&` is stored as a std::string, which gives the
    // reference something to bind to during the call.
    static Fit Fits(Stack stack, int index) { return Convert<Stored>::Fits(stack, index); }
    static Stored Get(Stack stack, int index) { return Script::Get<Stored>(stack, index); }
};

template <ObjectType T>
struct Parameter<T&> {
    using Stored = T&;

    static Fit Fits(Stack stack, int index) {
        // Nil is Loose for a pointer but must be No for a reference, or a call with nil could
        // select an overload that then has to refuse it.
        return stack.TypeAt(index) == Type::Nil ? Fit::No : Convert<T*>::Fits(stack, index);
    }
    static T& Get(Stack stack, int index) { return GetInstance<T>(stack, index); }
};

template <>
struct Parameter<const ClassInfo&> : Convert<const ClassInfo*> {
    using Stored = const ClassInfo&;

    // Fits is inherited from the pointer's conversion; only the result differs, as a reference
    // cannot be null.
    static const ClassInfo& Get(Stack stack, int index) { return stack.ToClass(index); }
};

template <class R, class... Args>
struct Convert<Callback<R(Args...)>> {
    using Target = typename Callback<R(Args...)>::Target;

    // Lets compiled code call a script function as if it were a compiled target of the same
    // signature.
    struct ScriptTarget final : Target {
        explicit ScriptTarget(Function function) : function(std::move(function)) {}

        R Invoke(Args... args) override { return function.template Call<R>(args...); }
        // Each crossing of a script function makes a new ScriptTarget, so targets are compared by
        // the function they hold and not by address. A target of another signature is of another
        // type, and the cast makes it unequal.
        bool SameAs(const CallTarget& other) const override {
            const auto* peer = dynamic_cast<const ScriptTarget*>(&other);
            return peer && peer->function == function;
        }

        Function function;
    };

    static Fit Fits(Stack stack, int index) { return Convert<Function>::Fits(stack, index); }

    static Callback<R(Args...)> Get(Stack stack, int index) {
        // A compiled callback that comes back from a script yields its original target, as long as
        // the signature is the same. Otherwise the value is wrapped like any script function, and
        // nil gives an empty callback.
        if (auto* compiled = dynamic_cast<Target*>(stack.CallbackAt(index)))
            return Callback<R(Args...)>(Ref<Target>(compiled));
        Function function = Convert<Function>::Get(stack, index);
        return Callback<R(Args...)>(function ? Ref<Target>(New<ScriptTarget>(std::move(function))) : nullptr);
    }

    // The reverse of Get: a script function that was wrapped is unwrapped again, so repeated
    // crossings do not pile up layers.
    static void Push(Stack stack, const Callback<R(Args...)>& callback) {
        if (!callback)
            stack.PushNil();
        else if (const auto* script = dynamic_cast<const ScriptTarget*>(callback.GetTarget()))
            script->function.Push(stack);
        else
            stack.PushCallback(*callback.GetTarget(), CallFromScript);
    }

private:
    static int CallFromScript(Stack stack, CallTarget& target) {
        [[maybe_unused]] auto next = [index = 0]() mutable { return ++index; };
        // The braces fix the order of evaluation from left to right, so next() gives 1 to the
        // first parameter, 2 to the second and so on. A call in parentheses would leave that order
        // open.
        std::tuple<typename Parameter<Args>::Stored...> arguments{Parameter<Args>::Get(stack, next())...};
        const auto invoke = [&](auto&... each) {
            // The cast restores how each parameter was declared: one taken by value is moved out
            // of the tuple, and one taken by lvalue reference refers to what the tuple holds or
            // refers to.
            return static_cast<Target&>(target).Invoke(static_cast<Args&&>(each)...);
        };
        if constexpr (std::is_void_v<R>) {
            std::apply(invoke, arguments);
            return 0;
        } else {
            return Script::Push(stack, std::apply(invoke, arguments));
        }
    }
};

namespace Detail {

[[noreturn]] void RaiseReadOnly();
[[noreturn]] void RaiseOutOfRange(std::size_t position, std::size_t count);

// The views convert their arguments before they reach the container, and reach it once per use: a conversion, and
// the getter of a property, may run script code, which may change or replace the container.
template <class Access>
class ListOf final : public ListView {
    using Held = std::remove_reference_t<decltype(std::declval<Access&>().Get())>;
    using Element = typename Held::value_type;
    // A list of std::string_view is read-only, since its elements would refer to script text that
    // the list cannot keep alive.
    static constexpr bool WRITABLE = !std::is_const_v<Held> && !std::is_same_v<Element, std::string_view>;
    // The presence of clear() tells containers that can grow from arrays of fixed size, which lack
    // it.
    static constexpr bool RESIZABLE = WRITABLE && requires(Held& list) { list.clear(); };

public:
    explicit ListOf(Access access) : m_Access(std::move(access)) {}

    Form GetForm() const override {
        // The const is removed for the test, because clear() cannot be called on a const vector,
        // which would then pass for an array.
        if constexpr (requires(std::remove_const_t<Held>& list) { list.clear(); })
            return std::is_same_v<Element, Value> ? Form::Untyped : Form::Typed;
        else
            return Form::Array;
    }
    void* Changeable(const std::type_info& type) override {
        // The bare container is handed out only for its exact type and only when it may be
        // written; anything else gets null.
        if constexpr (WRITABLE)
            return type == typeid(Held) ? &m_Access.Get() : nullptr;
        else
            return nullptr;
    }
    std::size_t Count() override { return m_Access.Get().size(); }
    void Push(Stack stack, std::size_t position) override {
        Held& list = m_Access.Get();
        // Element(...) makes a copy, which also turns the proxy that a std::vector<bool> gives
        // into a real bool.
        Convert<Element>::Push(stack, Element(list[Within(list, position)]));
    }
    void Set([[maybe_unused]] std::size_t position, [[maybe_unused]] Stack stack, [[maybe_unused]] int value) override {
        if constexpr (WRITABLE) {
            Element element = Convert<Element>::Get(stack, value);
            Held& list = m_Access.Get();
            // The position is checked after the conversion, against the list as it is now, since
            // the conversion may have shortened it.
            list[Within(list, position)] = std::move(element);
        } else {
            RaiseReadOnly();
        }
    }
    void Insert(std::size_t position, Stack stack, int value) override {
        if constexpr (RESIZABLE) {
            Element element = Convert<Element>::Get(stack, value);
            Held& list = m_Access.Get();
            // A position past the end appends: in a list of 3, position 7 inserts at 3.
            list.insert(list.begin() + std::min(position, list.size()), std::move(element));
        } else {
            ListView::Insert(position, stack, value);
        }
    }
    void Erase(std::size_t position, std::size_t count) override {
        if constexpr (RESIZABLE) {
            Held& list = m_Access.Get();
            // The count is compared with what is left after `position`, so that no sum can
            // overflow in the test. In a list of 5, position 3 with count 2 passes, and with count
            // 3 it raises.
            if (position > list.size() || count > list.size() - position)
                RaiseOutOfRange(position + count, list.size());
            list.erase(list.begin() + position, list.begin() + position + count);
        } else {
            ListView::Erase(position, count);
        }
    }

private:
    // Positions count from 0, so one equal to the size is already outside.
    static std::size_t Within(const Held& list, std::size_t position) {
        if (position >= list.size())
            RaiseOutOfRange(position, list.size());
        return position;
    }

    Access m_Access;
};

// Sets lack a mapped_type. Scripts see a set as a map from each element to true.
template <class Map>
constexpr bool IS_SET = !requires { typename Map::mapped_type; };

// An entry of a map, or an element of a set with whether it stays, converted before the map is touched.
template <class Map>
struct EntryOf {
    // For a set the value says whether the key belongs to it, so entries a = true and b = false
    // leave just a.
    static auto Read(Stack stack, int value) {
        if constexpr (IS_SET<Map>)
            return stack.ToBool(value);
        else
            return Convert<typename Map::mapped_type>::Get(stack, value);
    }

    typename Map::key_type key;
    decltype(Read(std::declval<Stack>(), 0)) value;

    // The key is converted before the value because it is declared first.
    EntryOf(Stack stack, int key, int value)
        : key(Convert<typename Map::key_type>::Get(stack, key)), value(Read(stack, value)) {}

    // Moves the key and the value out, so an entry can be assigned only once.
    void AssignTo(Map& map) {
        if constexpr (!IS_SET<Map>)
            map.insert_or_assign(std::move(key), std::move(value));
        else if (value)
            map.insert(std::move(key));
        else
            map.erase(key);
    }
};

template <class Access>
class MapOf final : public MapView {
    using Held = std::remove_reference_t<decltype(std::declval<Access&>().Get())>;
    using Key = typename Held::key_type;

public:
    explicit MapOf(Access access) : m_Access(std::move(access)) {}

    Types GetTypes() const override {
        // For a set the inner requirement names a type that does not exist, which makes it false
        // instead of failing to compile.
        return requires { requires std::same_as<typename Held::mapped_type, Value>; } ? UNTYPED : Types();
    }
    void* Changeable(const std::type_info& type) override {
        if constexpr (!std::is_const_v<Held>)
            return type == typeid(Held) ? &m_Access.Get() : nullptr;
        else
            return nullptr;
    }
    std::size_t Count() override { return m_Access.Get().size(); }
    void Push(Stack stack, int key) override {
        const Key wanted = Convert<Key>::Get(stack, key);
        const Held& map = m_Access.Get();
        // find does not insert, unlike the index operator, so asking for a missing key leaves the
        // map unchanged and pushes nil.
        const auto found = map.find(wanted);
        if (found == map.end())
            stack.PushNil();
        else if constexpr (IS_SET<Held>)
            stack.PushBool(true);
        else
            Script::Push(stack, typename Held::mapped_type(found->second));
    }
    void PushKeys(Stack stack, FunctionRef<void()> afterEach) override {
        // The loop runs over the live container and `afterEach` is called between its steps, so it
        // must not add or remove entries.
        for (const auto& entry : m_Access.Get()) {
            if constexpr (IS_SET<Held>)
                Convert<Key>::Push(stack, entry);
            else
                Convert<Key>::Push(stack, entry.first);
            afterEach();
        }
    }
    void Set([[maybe_unused]] Stack stack, [[maybe_unused]] int key, [[maybe_unused]] int value) override {
        if constexpr (std::is_const_v<Held>) {
            RaiseReadOnly();
        } else {
            EntryOf<Held> entry(stack, key, value);
            entry.AssignTo(m_Access.Get());
        }
    }
    void Erase([[maybe_unused]] Stack stack, [[maybe_unused]] int key) override {
        if constexpr (std::is_const_v<Held>) {
            RaiseReadOnly();
        } else {
            const Key unwanted = Convert<Key>::Get(stack, key);
            // Erasing a key that is not there does nothing.
            m_Access.Get().erase(unwanted);
        }
    }

private:
    Access m_Access;
};

} // namespace Detail

// A list that is passed or returned arrives as a view of a copy. Fields and properties give live views.
template <ListType T>
struct Convert<T> {
    // Any list view is Exact, whatever its elements are. They are converted one by one in Get, so
    // overloads for lists of different elements rank the same.
    static Fit Fits(Stack stack, int index) {
        return stack.TypeAt(index) == Type::Table ? Fit::Loose
                                                  : ExactIf(dynamic_cast<ListView*>(stack.ObjectAt(index)));
    }
    static T Get(Stack stack, int index) {
        T list{};
        [[maybe_unused]] std::size_t filled = 0;
        stack.ForEachElement(index, [&](int element) {
            // A growable list takes all elements. An array is filled from the front and keeps
            // `T{}` in the rest: three ints read from 4, 5 become 4, 5, 0, and a fourth element
            // would raise, naming the list's own index.
            if constexpr (requires { list.clear(); })
                list.push_back(Convert<typename T::value_type>::Get(stack, element));
            else if (filled < list.size())
                list[filled++] = Convert<typename T::value_type>::Get(stack, element);
            else
                throw Mismatch(index, "too many elements");
        });
        return list;
    }
    static void Push(Stack stack, const T& list) {
        // The view owns a copy, so what a script changes in it does not reach the caller's list.
        stack.PushObject(New<Detail::ListOf<Owned<T>>>(Owned<T>{list}).Get());
    }
};

template <MapType T>
struct Convert<T> {
    static Fit Fits(Stack stack, int index) {
        return stack.TypeAt(index) == Type::Table ? Fit::Loose : ExactIf(dynamic_cast<MapView*>(stack.ObjectAt(index)));
    }
    static T Get(Stack stack, int index) {
        T map;
        // Where two script keys convert to the same key, the entry visited later wins.
        stack.ForEachEntry(index, [&](int key, int value) { Detail::EntryOf<T>(stack, key, value).AssignTo(map); });
        return map;
    }
    static void Push(Stack stack, const T& map) { stack.PushObject(New<Detail::MapOf<Owned<T>>>(Owned<T>{map}).Get()); }
};

// What Scope::Call is told to expect: none for void, 2 for a pair, one for a plain type, and for a
// Variadic whatever the function returns.
template <class R>
constexpr int RESULT_COUNT = [] {
    if constexpr (IS_VARIADIC<R>)
        return Scope::ALL_RESULTS;
    else if constexpr (TupleType<R>)
        return static_cast<int>(std::tuple_size_v<R>);
    else
        return std::is_void_v<R> ? 0 : 1;
}();

namespace Detail {

template <class T>
void PushErased(Stack stack, const void* value) {
    Script::Push(stack, *static_cast<const T*>(value));
}

// Builds the value in raw memory: `into` must have the size and alignment for a `T` and hold no
// living object, and destroying the result is up to the caller.
template <class T>
void GetErased(Stack stack, int index, void* into) {
    new (into) T(Script::Get<T>(stack, index));
}

template <class T>
inline constexpr Crossing CROSSING{PushErased<T>, GetErased<T>};

// Whether a `T` can cross both ways; text as `const char*` can only be pushed.
template <class T>
constexpr bool CROSSES_BOTH_WAYS =
    !std::is_void_v<T> && !std::is_array_v<T> && !std::is_null_pointer_v<T> && !std::is_same_v<T, Stack> &&
    !std::is_same_v<T, ClassInfo> && (!std::is_pointer_v<T> || ObjectType<std::remove_cv_t<std::remove_pointer_t<T>>>);
// A tuple crosses if all its parts do, judged without their references. An empty one counts as
// crossing.
template <class... T>
constexpr bool CROSSES_BOTH_WAYS<std::tuple<T...>> = (CROSSES_BOTH_WAYS<std::remove_cvref_t<T>> && ...);
template <class A, class B>
constexpr bool CROSSES_BOTH_WAYS<std::pair<A, B>> =
    CROSSES_BOTH_WAYS<std::remove_cvref_t<A>> && CROSSES_BOTH_WAYS<std::remove_cvref_t<B>>;

// Lets the hot-fix slots convert what crosses as a `T`, or for an object as a reference to it.
template <class T>
void Cross() {
    using Plain = std::remove_cvref_t<T>;
    // This test has to come first: for a type that cannot cross, even naming members of its
    // Convert could run into the static_assert there and stop the compilation.
    if constexpr (!CROSSES_BOTH_WAYS<Plain>)
        return;
    else if constexpr (ObjectType<Plain>)
        g_Crossing<Ref<Plain>> = &CROSSING<Ref<Plain>>;
    // Some types are only read, such as the byte views that a call fills in.
    else if constexpr (IS_VARIADIC<Plain> || TupleType<Plain> ||
                       (std::is_copy_constructible_v<Plain> && requires(Stack stack, const Plain& value) {
                           Convert<Plain>::Push(stack, value);
                           Convert<Plain>::Get(stack, 1);
                       }))
        g_Crossing<Plain> = &CROSSING<Plain>;
}

} // namespace Detail

template <class T>
Value Value::From(const T& value) {
    const Scope scope;
    Script::Push(scope.stack, value);
    // The Value is made before `scope` is destroyed, while its slot still exists. It takes the
    // first slot only, even if Push filled several.
    return {scope.stack, scope.First()};
}

template <class T>
T Value::As() const {
    const Scope scope;
    Push(scope.stack);
    return GetResult<T>(scope.stack, scope.First());
}

template <class R, class... Args>
R Function::Call(const Args&... args) const {
    const Scope scope;
    // The function goes below its arguments. After the call, First(), where the function was, is
    // where the results begin.
    Push(scope.stack);
    (Script::Push(scope.stack, args), ...);
    scope.Call(RESULT_COUNT<R>);
    return GetResult<R>(scope.stack, scope.First());
}

template <class... Args>
Routine Function::AsRoutine(const Args&... args) const {
    const Scope scope;
    Push(scope.stack);
    (Script::Push(scope.stack, args), ...);
    // The stack is laid out as for Call, but the pushed call is made into a routine here and its
    // results are not read.
    return RoutineOfPushedCall(scope);
}

template <class T, class Key>
T Table::Get(const Key& key) const {
    const Scope scope;
    Push(scope.stack);
    Script::Push(scope.stack, key);
    // Works on the table and key just pushed, and the field's value is then read at First().
    scope.GetField();
    return GetResult<T>(scope.stack, scope.First());
}

template <class Key, class T>
void Table::Set(const Key& key, const T& value) const {
    const Scope scope;
    Push(scope.stack);
    Script::Push(scope.stack, key);
    Script::Push(scope.stack, value);
    // Expects the table, the key and the value to have been pushed in this order.
    scope.SetField();
}

// A plain function is called where it was found, without a reference to it that would allocate.
template <class R, class... Args>
R Table::CallMethod(std::string_view method, const Args&... args) const {
    {
        // The block ends this scope before the second lookup, so whatever the first one found is
        // gone by then.
        const Scope scope;
        Push(scope.stack);
        Script::Push(scope.stack, method);
        scope.GetField();
        if (scope.stack.TypeAt(scope.First()) == Type::Function) {
            // The function now lies at First(), and the table is pushed again as its first
            // argument, the object on which the method is called.
            Push(scope.stack);
            (Script::Push(scope.stack, args), ...);
            scope.Call(RESULT_COUNT<R>);
            return GetResult<R>(scope.stack, scope.First());
        }
    }
    const Function function = Get<Function>(method);
    // A missing field reads as an empty Function and raises here. A field of another type, such as
    // a number, was already refused by the conversion above.
    if (!function)
        throw Error("the script table has no function \"" + std::string(method) + '"');
    return function.Call<R>(*this, args...);
}

} // namespace Quill::Script
