/*
 * Checks the picture codec on good pictures, by size and colour, and on files that it must refuse.
 * Good input is built in memory, encoded, decoded again and compared, with a tolerance where JPEG
 * loses detail. Bad input is spelled out as bytes and goes through both Decode and
 * DecodeThumbnail, because either one could otherwise reserve memory for the size that a header
 * claims.
 */
#include "web/image_codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Web::ImageCodec {
namespace {

using Plinth::Picture;
using Plinth::PixelSize;

TEST(ImageCodec, ThumbnailDividesUntilOneSideFits) {
    struct Case {
        PixelSize source;
        int width, height;
        PixelSize expected;
    };
    // The divisor grows by one until either side is within its target, and the division drops the
    // remainder. For 1000 by 500 into 300 by 300, dividing by 2 gives 500 by 250, and the height
    // fits, so the width may stay above its target.
    const Case cases[] = {
        {{1000, 500}, 300, 300, {500, 250}},
        {{2048, 2048}, 256, 256, {256, 256}},
        {{100, 100}, 200, 200, {100, 100}},
        {{2049, 2049}, 256, 256, {256, 256}},
        // Targets of 0 or below are 1.
        {{10, 10}, 0, -4, {1, 1}},
        {{7, 3}, 1, 1, {3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThumbnailSize(c.source, c.width, c.height), c.expected)
            << c.source.width << "x" << c.source.height << " to " << c.width << "x" << c.height;
}

Picture Flat(int width, int height, Plinth::Pixel pixel) {
    return Picture(width, height, pixel);
}

TEST(ImageCodec, ScaledJpegThumbnailMatchesTheFullDecodeShrunk) {
    Picture source(512, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            source.Set(x, y, {static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y), 128, 255});
    const Quill::Bytes jpeg = EncodeJpeg(source);
    const Picture scaled = DecodeThumbnail(jpeg, 64, 64);
    // The height first fits when 256 is divided by 4, so the thumbnail is 128 by 64, and the full
    // decode is shrunk to that same size to be comparable.
    const Picture reference = Resample(Decode(jpeg), {128, 64});
    ASSERT_EQ(scaled.Size(), reference.Size());
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 128; x += 7)
            EXPECT_NEAR(scaled.At(x, y).r, reference.At(x, y).r, 6) << x << "," << y;
}

TEST(ImageCodec, DecodesOpaqueAndKeepsAFlatColourThroughJpeg) {
    // The source pixel is fully transparent; decoding must set alpha to 255 and leave the colour
    // as it was.
    const Picture png = Decode(Flat(3, 3, {10, 200, 30, 0}).EncodePng());
    EXPECT_EQ(png.At(1, 1), (Plinth::Pixel{10, 200, 30, 255}));
    const Picture jpeg = Decode(EncodeJpeg(Flat(16, 16, {200, 100, 50, 255})));
    EXPECT_NEAR(jpeg.At(8, 8).r, 200, 3);
    EXPECT_NEAR(jpeg.At(8, 8).b, 50, 3);
}

TEST(ImageCodec, RefusesSidesPastTheLargestTextureBeforeReadingPixels) {
    // A JPEG header that claims 65000 by 65000 pixels: the start of image, then a baseline frame header.
    Quill::Bytes header("\xFF\xD8\xFF\xC0\x00\x11\x08\xFD\xE8\xFD\xE8\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21);
    EXPECT_THROW(DecodeThumbnail(header, 10, 10), Quill::FormatError);
    EXPECT_THROW(Decode(header), Quill::FormatError);
    EXPECT_THROW(Decode("GIF89a"), Quill::FormatError);
}

TEST(ImageCodec, RefusesAPngWhoseHeaderClaimsTooMuchBeforeAllocating) {
    // The signature, a whole header chunk with its checksum, and an empty data chunk.
    struct Case {
        // Given with an explicit length, since the bytes include zeros that would end a plain C
        // string early.
        std::string_view header;
        const char* refusal;
    };
    const Case cases[] = {
        {{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\xFD\xE8\0\0\xFD\xE8\x08\x06\0\0\0\xA2\x57\xD9\x0A\0\0\0\0IDAT\x35\xAF"
          "\x06\x1E",
          45},
         "65000 by 65000"},
        {{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x23\x28\0\0\0\x01\x08\x06\0\0\0\xB3\x23\x05\x45\0\0\0\0IDAT\x35\xAF\x06"
          "\x1E",
          45},
         "9000 by 1"},
        {{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\x23\x28\x08\x06\0\0\0\xC1\xE3\xB3\x76\0\0\0\0IDAT\x35\xAF\x06"
          "\x1E",
          45},
         "1 by 9000"},
        // Each side fits, but not the two together.
        {{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x13\x88\0\0\x13\x88\x08\x06\0\0\0\x5D\x98\x87\xCB\0\0\0\0IDAT\x35\xAF"
          "\x06\x1E",
          45},
         "5000 by 5000"},
    };
    for (const Case& c : cases) {
        const Quill::Bytes png(c.header);
        // The unary plus turns both lambdas into plain function pointers of one type, which the
        // list needs to hold them together.
        for (const auto& decode : {+[](const Quill::Bytes& file) { return Decode(file); },
                                   +[](const Quill::Bytes& file) { return DecodeThumbnail(file, 10, 10); }}) {
            try {
                decode(png);
                ADD_FAILURE() << c.refusal << " was decoded";
            } catch (const Quill::FormatError& error) {
                // The size in the message shows that the header's claim was the reason, and not
                // the empty data chunk that follows it.
                EXPECT_THAT(error.what(), testing::HasSubstr(c.refusal));
            }
        }
    }
}

} // namespace
} // namespace Quill::Web::ImageCodec
