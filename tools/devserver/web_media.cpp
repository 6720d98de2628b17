#include "devserver/web_media.h"

#include "base/files.h"
#include "engine/graphics/picture.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>

namespace Quill::DevServer {
namespace {

constexpr int JPEG_QUALITY = 90;

constexpr std::string_view PAGE_TEXT = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Canned page</title></head>
<body><p>A canned page of the development server.</p><img src="picture.png"></body></html>
)";

// A file type box and an empty movie box: enough to be taken for a video, with nothing to play.
constexpr std::string_view VIDEO_BYTES{"\0\0\0\x18"
                                       "ftypisom\0\0\x02\0"
                                       "isommp41"
                                       "\0\0\0\x08"
                                       "moov",
                                       32};

Plinth::Picture Gradient() {
    Plinth::Picture picture(WebMedia::PICTURE_WIDTH, WebMedia::PICTURE_HEIGHT);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8), 160, 255});
    return picture;
}

Bytes EncodeJpeg(const Plinth::Picture& picture) {
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    const int status =
        tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(picture.Pixels().data()), picture.Width(), 0,
                    picture.Height(), TJPF_RGBA, &jpeg, &length, TJSAMP_420, JPEG_QUALITY, TJFLAG_BOTTOMUP);
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, tjFree);
    if (status != 0)
        throw std::runtime_error("cannot make the JPEG of the development server");
    return Bytes(reinterpret_cast<const char*>(jpeg), length);
}

} // namespace

void WebMedia::WriteTo(const std::filesystem::path& folder) {
    const Plinth::Picture picture = Gradient();
    WriteFileAtomically(folder / PAGE, PAGE_TEXT);
    WriteFileAtomically(folder / PNG, picture.EncodePng());
    WriteFileAtomically(folder / JPEG, EncodeJpeg(picture));
    WriteFileAtomically(folder / VIDEO, VIDEO_BYTES);
}

} // namespace Quill::DevServer
