#pragma once

#include "data/properties/varbinary.h"

namespace Quill::Data {

// One element of an array or a map, whose container knows what it is: a number by its bits, or an object.
// Text is held as a `VARBINARY`. An empty cell stands for zero and for no bytes.
struct Cell {
    template <class T>
        requires std::is_arithmetic_v<T>
    static Cell Of(T number) {
        if constexpr (std::is_floating_point_v<T>)
            return {std::bit_cast<std::uint64_t>(number)};
        else
            return {static_cast<std::uint64_t>(number)};
    }
    static Cell Of(Ref<Object> object) { return {0, std::move(object)}; }
    static Cell Of(ByteView bytes) {
        Ref<VARBINARY> binary = New<VARBINARY>();
        binary->Assign(bytes);
        return Of(std::move(binary));
    }

    // `T` is a number type, `ByteView` or a pointer to an object.
    template <class T>
    T As() const {
        if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<T>(bits);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(bits);
        else if constexpr (std::is_pointer_v<T>)
            return static_cast<T>(object.Get());
        else
            return object ? As<const VARBINARY*>()->View() : ByteView();
    }

    std::uint64_t bits = 0;
    Ref<Object> object;
};

} // namespace Quill::Data
