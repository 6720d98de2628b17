#include "web/image_codec.h"

#include <gtest/gtest.h>

namespace PlinthImageLoader::ImageCodec {
namespace {

using Plinth::Picture;
using Plinth::PixelSize;

TEST(ImageCodec, ThumbnailDividesUntilOneSideFits) {
    struct Case {
        PixelSize source;
        int width, height;
        PixelSize expected;
    };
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
    const Picture reference = Resample(Decode(jpeg), {128, 64});
    ASSERT_EQ(scaled.Size(), reference.Size());
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 128; x += 7)
            EXPECT_NEAR(scaled.At(x, y).r, reference.At(x, y).r, 6) << x << "," << y;
}

TEST(ImageCodec, DecodesOpaqueAndKeepsAFlatColourThroughJpeg) {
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

} // namespace
} // namespace PlinthImageLoader::ImageCodec
