#pragma once

#include <filesystem>
#include <string_view>

namespace Quill::DevServer {

// What the client's web view and image loader are shown on loopback: a page, a picture as PNG and as JPEG, and a
// video file. The pictures are real; the page and the video are canned, and say so.
struct WebMedia {
    static constexpr std::string_view PAGE = "page.html";
    static constexpr std::string_view PNG = "picture.png";
    static constexpr std::string_view JPEG = "picture.jpg";
    static constexpr std::string_view VIDEO = "video.mp4";
    static constexpr int PICTURE_WIDTH = 64;
    static constexpr int PICTURE_HEIGHT = 32;

    // Writes the four into the folder, making it when it is missing.
    static void WriteTo(const std::filesystem::path& folder);
};

} // namespace Quill::DevServer
