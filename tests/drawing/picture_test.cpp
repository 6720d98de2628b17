/*
 * Checks how Picture decodes JPEG and PNG, using tiny files held in memory. Two helpers supply a
 * file of each format with different colours at top and bottom, so that a decode the wrong way up
 * shows. The tests read both, then cut them short or put a huge size in their headers and expect a
 * FormatError.
 */
#include "stage.h"

#include <turbojpeg.h>

namespace Plinth::Testing {
namespace {

using Quill::FormatError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Red above blue, written by the library's own way up.
Bytes TwoToneJpeg() {
    std::vector<Pixel> rows(16 * 32, BLUE);
    std::fill_n(rows.begin(), 16 * 16, RED);
    const tjhandle encoder = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Full chroma resolution and top quality keep the colours within what Near allows, and a pitch
    // of 0 means tightly packed rows. The library allocates `data`, so the bytes are copied out
    // before tjFree.
    tjCompress2(encoder, &rows[0].r, 16, 0, 32, TJPF_RGBA, &data, &size, TJSAMP_444, 100, 0);
    const Bytes file(data, data + size);
    tjFree(data);
    tjDestroy(encoder);
    return file;
}

// One pixel wide: opaque red above half-transparent blue.
Bytes TwoTonePng() {
    return Quill::FromHex("89504e470d0a1a0a0000000d49484452000000010000000208060000009981b6270000001049"
                          "444154789c63f8cfc000440cff1b001179037eda0f18c80000000049454e44ae426082");
}

TEST(Picture, BothFormatsAreReadTheRightWayUp) {
    const Picture jpeg = Picture::Decode(TwoToneJpeg());
    EXPECT_EQ(jpeg.Size(), (PixelSize{16, 32}));
    EXPECT_THAT(jpeg.At(3, 0), Near(BLUE));
    EXPECT_THAT(jpeg.At(3, 31), Near(RED));

    const Picture png = Picture::Decode(TwoTonePng());
    // Row 0 is the bottom one, so the blue pixel comes first.
    EXPECT_THAT(png.Pixels(), testing::ElementsAre(Pixel{0, 0, 255, 128}, RED));
    EXPECT_TRUE(std::ranges::equal(Picture::Decode(png.EncodePng()).Pixels(), png.Pixels()));
    EXPECT_THROW(png.At(1, 0), std::out_of_range);
}

TEST(Picture, DamagedFilesAreRefused) {
    const Bytes jpeg = TwoToneJpeg();
    for (const Bytes& file :
         {Bytes(), Bytes("GIF89a"), Bytes("\xFF\xD8"), jpeg.substr(0, jpeg.size() - 12), TwoTonePng().substr(0, 45)})
        EXPECT_THROW(Picture::Decode(file), FormatError) << Quill::ToHex(file);
}

TEST(Picture, AnOversizedOneIsRefusedByItsHeader) {
    Bytes jpeg = TwoToneJpeg();
    // The marker takes two bytes, the segment length two and the precision one, so height and
    // width start five bytes in; 0xea60 is 60000.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, Quill::FromHex("ea60 ea60"));
    const Bytes png = Quill::FromHex("89504e470d0a1a0a0000000d494844520000ea600000ea60080600000080d275420000000049"
                                     "44415435af061e0000000049454e44ae426082");
    for (const Bytes& file : {jpeg, png})
        EXPECT_THAT([&] { Picture::Decode(file); }, ThrowsMessage<FormatError>(HasSubstr("60000 by 60000")));
}

} // namespace
} // namespace Plinth::Testing
