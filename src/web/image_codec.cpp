/*
 * Turns picture files into opaque pictures, shrinks them to thumbnails and writes pictures as
 * JPEG. DecodeThumbnail joins the steps: ThumbnailSize picks the target, a JPEG is decoded by
 * TurboJPEG at a reduced scale near it, and Resample covers any remaining difference. Other
 * formats are decoded whole and then resampled. No state is kept between calls, and each TurboJPEG
 * step makes its own handle. Decoding and encoding both use bottom-up rows, and the two must stay
 * in step or pictures turn upside down.
 */
#include "web/image_codec.h"

#include <fmt/format.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Quill::Web::ImageCodec {
namespace {

using Plinth::Picture;
using Plinth::Pixel;
using Plinth::PixelSize;
using Quill::ByteView;
using Quill::FormatError;

using Handle = std::unique_ptr<void, int (*)(tjhandle)>;

const unsigned char* BytesOf(ByteView file) {
    return reinterpret_cast<const unsigned char*>(file.data());
}

// Tests only the two-byte start marker, to choose a decoding path; damage further on is found by
// TurboJPEG. A file shorter than two bytes is simply not a JPEG.
bool IsJpeg(ByteView file) {
    return file.starts_with("\xFF\xD8");
}

void MakeOpaque(Picture& picture) {
    for (Pixel& pixel : picture.Pixels())
        pixel.a = 255;
}

// TJSCALED rounds up, as the decoder does: a side of 1001 at 1/8 becomes 126, not 125. Plain
// division could make the buffer too small.
PixelSize ScaledSize(PixelSize size, tjscalingfactor factor) {
    return {TJSCALED(size.width, factor), TJSCALED(size.height, factor)};
}

Picture DecodeJpegAtLeast(ByteView file, PixelSize wanted) {
    const Handle decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int status) {
        if (status != 0)
            throw FormatError(fmt::format("the JPEG is damaged: {}", tjGetErrorStr2(decoder.get())));
    };
    PixelSize full;
    int subsampling = 0;
    int colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), BytesOf(file), file.size(), &full.width, &full.height, &subsampling,
                              &colorSpace));
    Picture::CheckSize(full.width, full.height);

    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // The full size is the fallback. Scales that enlarge are also in the list but cannot win,
    // since a winner needs fewer pixels than the best so far. For 4000x3000 and a wanted 571x428,
    // 1/8 gives 500x375, which is too small, so 1/4 wins with 1000x750.
    PixelSize best = full;
    for (int i = 0; i < count; ++i) {
        const PixelSize scaled = ScaledSize(full, factors[i]);
        if (scaled.width >= wanted.width && scaled.height >= wanted.height &&
            static_cast<std::int64_t>(scaled.width) * scaled.height <
                static_cast<std::int64_t>(best.width) * best.height)
            best = scaled;
    }
    Picture picture(best.width, best.height);
    // Stopping on warnings makes a truncated file fail instead of yielding a partly filled
    // picture, and the scan limit refuses progressive files with an excessive number of scans.
    constexpr int FLAGS = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // TurboJPEG is given no factor; it takes the largest scale that fits the width and height
    // passed, which is the one chosen above. The pitch of 0 means tightly packed rows.
    check(tjDecompress2(decoder.get(), BytesOf(file), file.size(),
                        reinterpret_cast<unsigned char*>(picture.Pixels().data()), best.width, 0, best.height,
                        TJPF_RGBA, FLAGS));
    return picture;
}

// Reads only the header and does not check the sides; DecodeJpegAtLeast does that before it
// allocates.
PixelSize JpegSize(ByteView file) {
    const Handle decoder(tjInitDecompress(), tjDestroy);
    PixelSize size;
    int subsampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), BytesOf(file), file.size(), &size.width, &size.height, &subsampling,
                            &colorSpace) != 0)
        throw FormatError(fmt::format("the JPEG is damaged: {}", tjGetErrorStr2(decoder.get())));
    return size;
}

// With t from 0 to 1 the result stays between the two inputs, so the narrowing cast cannot
// overflow. Channels 10 and 20 at 0.25 give 12.5, rounded to 13.
Pixel Mix(Pixel a, Pixel b, float t) {
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

} // namespace

Picture Decode(ByteView file) {
    Picture picture = Picture::Decode(file);
    MakeOpaque(picture);
    return picture;
}

PixelSize ThumbnailSize(PixelSize source, int targetWidth, int targetHeight) {
    // Without this floor a target of -1 would make the divisions below divide by zero.
    targetWidth = std::max(targetWidth, 1);
    targetHeight = std::max(targetHeight, 1);
    // The first divisor i with width / i <= target, and likewise for the height; the smaller of the two wins.
    const int byWidth = source.width / (targetWidth + 1) + 1;
    const int byHeight = source.height / (targetHeight + 1) + 1;
    // A 1000x400 source with targets of 300 gives 4 and 2, so the result is 500x200: the height
    // fits while the width stays past its target.
    const int divisor = std::min(byWidth, byHeight);
    return {std::max(source.width / divisor, 1), std::max(source.height / divisor, 1)};
}

// Both sides of size must be above 0, since the scales divide by them. Going from 4 columns to 2,
// the centres fall at 0.5 and 2.5, so each result mixes two neighbours. Past a halving, some
// source pixels are not read at all.
Picture Resample(const Picture& source, PixelSize size) {
    Picture result(size.width, size.height);
    const float scaleX = static_cast<float>(source.Width()) / static_cast<float>(size.width);
    const float scaleY = static_cast<float>(source.Height()) / static_cast<float>(size.height);
    const auto pixels = source.Pixels();
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * source.Width() + x]; };
    auto out = result.Pixels().begin();
    for (int y = 0; y < size.height; ++y) {
        const float sy =
            std::clamp((static_cast<float>(y) + 0.5F) * scaleY - 0.5F, 0.0F, static_cast<float>(source.Height() - 1));
        const int y0 = static_cast<int>(sy);
        // On the last row both indices are the same, which keeps the read inside the picture.
        const int y1 = std::min(y0 + 1, source.Height() - 1);
        const float ty = sy - static_cast<float>(y0);
        for (int x = 0; x < size.width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5F) * scaleX - 0.5F, 0.0F,
                                        static_cast<float>(source.Width() - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.Width() - 1);
            const float tx = sx - static_cast<float>(x0);
            *out++ = Mix(Mix(at(x0, y0), at(x1, y0), tx), Mix(at(x0, y1), at(x1, y1), tx), ty);
        }
    }
    return result;
}

Picture DecodeThumbnail(ByteView file, int targetWidth, int targetHeight) {
    if (!IsJpeg(file)) {
        const Picture full = Decode(file);
        return Resample(full, ThumbnailSize(full.Size(), targetWidth, targetHeight));
    }
    // The divisor is at least 1, so the thumbnail is never larger than the JPEG and the full-size
    // fallback always covers it.
    const PixelSize size = ThumbnailSize(JpegSize(file), targetWidth, targetHeight);
    Picture decoded = DecodeJpegAtLeast(file, size);
    MakeOpaque(decoded);
    return decoded.Size() == size ? decoded : Resample(decoded, size);
}

Quill::Bytes EncodeJpeg(const Picture& picture, int quality) {
    const Handle encoder(tjInitCompress(), tjDestroy);
    // A null buffer makes TurboJPEG allocate one itself, which is why it must be released with
    // tjFree.
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    const int status =
        tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(picture.Pixels().data()), picture.Width(), 0,
                    picture.Height(), TJPF_RGBA, &jpeg, &length, TJSAMP_420, quality, TJFLAG_BOTTOMUP);
    // Ownership is taken before the status is checked, so the throw also frees whatever a failed
    // call allocated.
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, tjFree);
    if (status != 0)
        throw std::runtime_error(fmt::format("cannot make a JPEG: {}", tjGetErrorStr2(encoder.get())));
    return Quill::Bytes(reinterpret_cast<const char*>(jpeg), length);
}

} // namespace Quill::Web::ImageCodec
