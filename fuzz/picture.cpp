/*
 * Decodes the input and, for small pictures, compares the pixels across a PNG round trip.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <cstdlib>

// Whatever decodes must survive being saved and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    using Plinth::Picture;
    constexpr std::size_t QUICK_TO_SAVE = 4096;
    const Picture picture = Picture::Decode({reinterpret_cast<const char*>(data), size});
    // A picture of 64 by 64, 4096 pixels, is still saved; one of 65 by 64 is only decoded.
    if (picture.Pixels().size() <= QUICK_TO_SAVE &&
        !std::ranges::equal(Picture::Decode(picture.EncodePng()).Pixels(), picture.Pixels()))
        std::abort();
    return 0;
} catch (const Quill::FormatError&) {
    return 0;
}
