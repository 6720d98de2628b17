/*
 * Turns PNG and JPEG files into RGBA pixels, and pixels back into a PNG. Decode picks the decoder
 * by the first bytes; each decoder reads the header, has the size checked, and only then allocates
 * and reads the pixels. The files start with the top row and a Picture with the bottom one, so
 * every path flips the rows.
 */
#include "engine/graphics/picture.h"

#include "base/numbers.h"
#include "base/scope_exit.h"

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include <memory>

namespace Plinth {
namespace {

using Quill::ByteView;
using Quill::FormatError;

// The negative stride has libpng put the last row first.
png_int_32 BottomUpStride(const Picture& picture) {
    // At four bytes a pixel, a width of 100 gives -400.
    return -picture.Width() * static_cast<png_int_32>(sizeof(Pixel));
}

Picture DecodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Runs on every way out, the throwing ones included; the message is copied into the error
    // before that.
    const Quill::ScopeExit release([&] { png_image_free(&image); });
    const auto check = [&](int succeeded) {
        if (!succeeded)
            throw FormatError(fmt::format("the PNG is damaged: {}", image.message));
    };

    check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    // Checked while the sizes are still unsigned, since a huge one could turn negative in the
    // casts below.
    Picture::CheckSize(image.width, image.height);
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // Beginning the read fills in the file's own format, so the wanted one is set after it and
    // before the read is finished.
    image.format = PNG_FORMAT_RGBA;
    // Without this flag, a 16-bit PNG that states no gamma is taken as linear, which changes its
    // brightness.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    check(png_image_finish_read(&image, nullptr, picture.Pixels().data(), BottomUpStride(picture), nullptr));
    return picture;
}

Picture DecodeJpeg(ByteView file) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    const auto check = [&](int status) {
        if (status != 0)
            throw FormatError(fmt::format("the JPEG is damaged: {}", tjGetErrorStr2(decoder.get())));
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());

    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorSpace = 0;
    check(tjDecompressHeader3(decoder.get(), bytes, file.size(), &width, &height, &subsampling, &colorSpace));
    // The constructor checks the header's size before it allocates.
    Picture picture(width, height);
    // Without the limit, a small file of endless progressive scans would take minutes.
    constexpr int FLAGS = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    auto* pixels = reinterpret_cast<unsigned char*>(picture.Pixels().data());
    // The pitch of 0 means rows without padding, as Picture keeps them. Stopping on warnings
    // refuses a file that is cut short, which would otherwise decode in part.
    check(tjDecompress2(decoder.get(), bytes, file.size(), pixels, width, 0, height, TJPF_RGBA, FLAGS));
    return picture;
}

} // namespace

Pixel Pixel::From(Color color) {
    const auto channel = [](float value) { return Quill::Saturate<std::uint8_t>(value * 255 + 0.5); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Picture::CheckSize(std::int64_t width, std::int64_t height) {
    // The sides are tested before the product, which therefore cannot overflow. 8192 by 2048 is
    // just allowed; 8192 by 2049 is not.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS)
        throw FormatError(fmt::format("a picture cannot be {} by {} pixels", width, height));
}

Picture::Picture(int width, int height, Pixel fill) : m_Width(width), m_Height(height) {
    CheckSize(width, height);
    m_Pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Picture Picture::Decode(ByteView file) {
    if (file.starts_with("\x89PNG"))
        return DecodePng(file);
    if (file.starts_with("\xFF\xD8"))
        return DecodeJpeg(file);
    throw FormatError("the picture is neither a PNG nor a JPEG");
}

Quill::Bytes Picture::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_Width),
                    .height = static_cast<png_uint_32>(m_Height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for the file, so one write is enough. `size` goes in as the room there is and
    // comes back as the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Quill::Bytes file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, false, m_Pixels.data(), BottomUpStride(*this), nullptr))
        throw std::runtime_error(fmt::format("cannot make a PNG: {}", image.message));
    file.resize(size);
    return file;
}

std::size_t Picture::IndexOf(int x, int y) const {
    // Without the check on x, (5, 0) in a picture 4 wide would quietly mean (1, 1).
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        throw std::out_of_range(fmt::format("({}, {}) lies outside the picture", x, y));
    return static_cast<std::size_t>(y) * m_Width + x;
}

} // namespace Plinth
