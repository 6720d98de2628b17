#include "web/image_codec.h"

#include <cstdlib>

// The first two bytes choose the thumbnail's target; a thumbnail never exceeds its source, nor is ever empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    using namespace Quill::Web::ImageCodec;
    if (size < 2)
        return 0;
    const int width = data[0] - 8;
    const int height = data[1] - 8;
    const Quill::ByteView file{reinterpret_cast<const char*>(data + 2), size - 2};
    const Plinth::Picture thumbnail = DecodeThumbnail(file, width, height);
    const Plinth::Picture full = Decode(file);
    if (thumbnail.Size() != ThumbnailSize(full.Size(), width, height) || thumbnail.Width() > full.Width() ||
        thumbnail.Height() > full.Height())
        std::abort();
    return 0;
} catch (const Quill::FormatError&) {
    return 0;
}
