#pragma once

#include "base/ordered_map.h"
#include "records/enums/script_enums.h"

// Each table here is built at its first use, from the values that the scripts then give `EnumItemPlace`. While those
// are missing or not distinct that use raises, and the next one tries again.
namespace Quill::Records {

struct EnumItemPageBeginIndex {
    // The position, counted from 1, at which a page begins; 0 for a place without pages and for a page that it lacks.
    static std::int32_t GetPlaceIndex(EnumItemPlace place, std::int32_t page);
};

struct EnumItemPlaceSize {
    // By the value of the place, for the places of fixed size.
    static const OrderedMap<std::int32_t, std::uint32_t>& Place2Size();
};

} // namespace Quill::Records
