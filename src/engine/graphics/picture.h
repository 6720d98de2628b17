#pragma once

#include "base/bytes.h"
#include "engine/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Plinth {

// A colour in eight bits per channel, as pictures and vertices hold it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Pixels in memory, with straight alpha. Like the screen and texture coordinates, it counts from the bottom left.
class Picture {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::int64_t MAX_PIXELS = 4096 * 4096;

    // Raises `FormatError` for a size that is empty or beyond the limits.
    static void CheckSize(std::int64_t width, std::int64_t height);

    Picture(int width, int height, Pixel fill = {});

    // A PNG or a JPEG. Anything else, a damaged file and an oversized picture raise `FormatError`.
    static Picture Decode(Quill::ByteView file);
    Quill::Bytes EncodePng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    PixelSize Size() const { return {m_Width, m_Height}; }
    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }

    // These raise outside the picture.
    Pixel At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }
    void Set(int x, int y, Pixel pixel) { m_Pixels[IndexOf(x, y)] = pixel; }

private:
    std::size_t IndexOf(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

} // namespace Plinth
