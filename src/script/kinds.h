#pragma once

#include "base/object.h"

#include <string_view>
#include <type_traits>

// The kinds of compiled type that cross to scripts, and are stored, each in a way of its own.
namespace Quill::Script {

template <class T>
concept ObjectType = std::is_base_of_v<Object, T>;

template <class T>
concept ListType = !ObjectType<T> && !std::is_convertible_v<T, std::string_view> && requires(T& list) {
    typename T::value_type;
    list[0];
    list.size();
    list.begin();
    requires !requires { typename T::key_type; };
    requires !requires { typename T::traits_type; };
};

// A set is a map whose values are all true.
template <class T>
concept MapType = !ObjectType<T> && requires { typename T::key_type; };

} // namespace Quill::Script
