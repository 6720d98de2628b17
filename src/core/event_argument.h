#pragma once

#include "script/value.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace Quill::Core {

// One argument of a broadcast. Text is borrowed from the broadcaster, and only a script can make it null.
// Enumerations travel as 32-bit integers; objects and collections as the script values that they are.
using EventArgument = std::variant<bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                                   std::optional<std::string_view>, Script::Value>;
using EventArguments = std::span<const EventArgument>;

// The alternatives of a list of arguments, packed so that a handler's signature is checked by one comparison.
using EventShape = std::uint32_t;

constexpr EventShape Extended(EventShape shape, std::size_t alternative) {
    return shape << 4 | static_cast<EventShape>(alternative + 1);
}

// How a parameter of type `T` travels.
template <class T>
struct EventParameter {
    using Plain = std::decay_t<T>;
    static constexpr bool IS_TEXT = std::is_convertible_v<Plain, std::string_view>;
    using Carried = std::conditional_t<IS_TEXT, std::optional<std::string_view>,
                                       std::conditional_t<std::is_enum_v<Plain>, std::int32_t, Plain>>;

    static constexpr std::size_t ALTERNATIVE = []<class... Each>(std::variant<Each...>*) {
        static_assert((std::is_same_v<Carried, Each> || ...), "events do not carry this type");
        std::size_t index = 0;
        static_cast<void>(((std::is_same_v<Carried, Each> || (++index, false)) || ...));
        return index;
    }(static_cast<EventArgument*>(nullptr));

    static EventArgument Pack(const T& value) {
        return EventArgument(std::in_place_index<ALTERNATIVE>, static_cast<Carried>(value));
    }

    static Plain Unpack(const EventArgument& argument) {
        if constexpr (IS_TEXT)
            return Plain(std::get<ALTERNATIVE>(argument).value_or(""));
        else
            return static_cast<Plain>(std::get<ALTERNATIVE>(argument));
    }
};

template <class... Args>
constexpr EventShape SHAPE_OF = [] {
    EventShape shape = 0;
    ((shape = Extended(shape, EventParameter<Args>::ALTERNATIVE)), ...);
    return shape;
}();

} // namespace Quill::Core
