/*
 * Reads the mask from the settings on each call and raises `FormatError` unless it is exactly 46
 * bytes.
 */
#include "data/design/bdd_format.h"

#include "base/settings.h"

namespace Quill::Data::BddFormat {

Bytes Mask() {
    constexpr std::size_t MASK_SIZE = 46;
    Bytes mask = Settings::Hex("design_data.mask");
    if (mask.size() != MASK_SIZE)
        throw FormatError("the setting \"design_data.mask\" must be 46 bytes");
    return mask;
}

} // namespace Quill::Data::BddFormat
