#include "data/properties/wire_format.h"

#include "base/numbers.h"

#include <fmt/core.h>

namespace Quill::Data {

std::int64_t PropertiesSerializeUtil::DoubleToInt64(double value) {
    if (value >= -0x1p63 && value < 0x1p63)
        return RoundHalfToEven<std::int64_t>(value);
    throw std::range_error(fmt::format("{} does not fit a 64-bit integer", value));
}

} // namespace Quill::Data
