/*
 * Converts C++ field types to `FieldValue` and back, choosing a branch by type at compile time.
 * `Store` and `Restore` mirror each other and recurse through optionals, lists and maps until they
 * reach plain values or object references. A type that fits no branch is wrapped in `Boxed<T>`,
 * whose class info reads or writes it. Content of the wrong kind raises `FormatError`.
 */
#pragma once

#include "base/bytes.h"
#include "script/class_info.h"
#include "script/kinds.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

// How the types of stored fields become `FieldValue`s and back.
namespace Quill::Script {

template <class T>
constexpr bool IS_OPTIONAL = false;
template <class T>
constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
concept ObjectReference = requires(const T& reference) {
    { reference.Get() } -> std::convertible_to<const Object*>;
};

// The result refers into `value`, so it must not outlive it.
template <class T>
const T& Expect(const FieldValue& value, const char* what) {
    if (const T* content = std::get_if<T>(&value.content))
        return *content;
    throw FormatError(std::string(what) + " expected");
}

std::int64_t EnumeratorNamed(const ClassInfo& enumeration, std::string_view name);

template <class T>
FieldValue Store(const T& value) {
    // This test must precede the integral one: bool is an integral type too and would be stored as
    // a whole number, which `Restore<bool>` rejects.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return {value};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {static_cast<double>(value)};
    } else if constexpr (IS_OPTIONAL<T>) {
        // An empty optional and a null pointer both become the empty `FieldValue`, which restores
        // as an empty optional or a null reference.
        return value ? Store(*value) : FieldValue();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? FieldValue{Ref<Object>(value)} : FieldValue();
    } else if constexpr (ObjectReference<T>) {
        return Store(value.Get());
    } else if constexpr (ListType<T>) {
        FieldValue::List list;
        // The element type is named, not deduced, because a list such as std::vector<bool> may
        // hand out proxies that match no branch.
        for (const auto& element : value)
            list.push_back(Store<typename T::value_type>(element));
        return {std::move(list)};
    } else if constexpr (MapType<T>) {
        FieldValue::Record record;
        for (const auto& [key, element] : value)
            record.emplace_back(key, Store(element));
        return {std::move(record)};
    } else {
        Boxed<T> boxed(value);
        return ClassOf<Boxed<T>>().Read(boxed);
    }
}

// A reference to an object, or the fields of a plain one that is made on the spot.
template <class T>
Ref<T> RestoreObject(const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value.content))
        return nullptr;
    const ClassInfo& info = ClassOf<T>();
    // Only a creatable class directly below `Object` is made from a record. For any other class a
    // record falls through to `Expect`, which raises.
    if (info.create && info.Base() == &ClassOf<Object>() && std::holds_alternative<FieldValue::Record>(value.content)) {
        const Ref<Object> made = info.create();
        info.Write(*made, value);
        return made.As<T>();
    }
    if (Ref<T> object = Expect<Ref<Object>>(value, "a reference").template As<T>())
        return object;
    throw FormatError("a reference to a " + std::string(info.ShortName()) + " expected");
}

template <class T>
T Restore(const FieldValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Expect<bool>(value, "true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Expect<std::string>(value, "a text");
    } else if constexpr (std::is_enum_v<T>) {
        // An enum may be stored by name or by number. A number is checked against the range of the
        // underlying type, not against the enumerators.
        if (const auto* name = std::get_if<std::string>(&value.content))
            return static_cast<T>(EnumeratorNamed(ClassOf<T>(), *name));
        return static_cast<T>(Restore<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = Expect<std::int64_t>(value, "a whole number");
        // The number must survive the round trip: for std::uint8_t, 300 becomes 44 and is refused.
        // For std::uint64_t each number passes, so 2^63 and above, which `Store` wrote as
        // negative, come back unchanged.
        if (static_cast<std::int64_t>(static_cast<T>(number)) != number)
            throw FormatError("the number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A whole number is accepted as well, so a field that holds 2 instead of 2.0 still loads.
        const auto* whole = std::get_if<std::int64_t>(&value.content);
        return whole ? static_cast<T>(*whole) : static_cast<T>(Expect<double>(value, "a number"));
    } else if constexpr (IS_OPTIONAL<T>) {
        return value.content.index() == 0 ? T() : T(Restore<typename T::value_type>(value));
    } else if constexpr (ObjectReference<T>) {
        return RestoreObject<std::remove_pointer_t<decltype(std::declval<T>().Get())>>(value);
    } else if constexpr (ListType<T>) {
        T list;
        for (const FieldValue& element : Expect<FieldValue::List>(value, "a list"))
            list.push_back(Restore<typename T::value_type>(element));
        return list;
    } else if constexpr (MapType<T>) {
        T map;
        // When a key occurs twice in the record, the later entry wins.
        for (const auto& [key, element] : Expect<FieldValue::Record>(value, "a map"))
            map.insert_or_assign(key, Restore<typename T::mapped_type>(element));
        return map;
    } else {
        Boxed<T> boxed;
        ClassOf<Boxed<T>>().Write(boxed, value);
        return std::move(boxed.value);
    }
}

} // namespace Quill::Script
