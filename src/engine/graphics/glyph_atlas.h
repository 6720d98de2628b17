#pragma once

#include "engine/graphics/texture.h"

namespace Plinth {

// One texture that holds many glyphs, packed in shelves. It doubles when it is full.
class GlyphAtlas final : public Texture {
public:
    static constexpr int MAX_SIDE = 4096;

    // In pixels.
    struct Cell {
        int x = 0;
        int y = 0;
        PixelSize size;
    };

    // Changes when any atlas grows or is emptied, which spoils the texture coordinates that were taken from it.
    static std::uint64_t Epoch() { return s_Epoch; }

    PixelSize Size() const override { return {m_Side, m_Side}; }

    // Copies a bitmap whose top row comes first. Nothing, when the atlas can grow no more.
    std::optional<Cell> Add(PixelSize size, const std::uint8_t* rows, int pitch);
    Rect UvOf(const Cell& cell) const;
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    std::optional<Cell> Reserve(PixelSize size);
    void Grow();
    void Touch(int firstRow, int endRow);
    void Upload(GraphicsDevice& device, ResourceId id) override;

    static inline std::uint64_t s_Epoch = 0;

    int m_Side = 256;
    std::vector<std::uint8_t> m_Coverage = std::vector<std::uint8_t>(m_Side * m_Side);
    std::vector<Shelf> m_Shelves;
    // The rows that the device has not seen.
    int m_FirstNewRow = 0;
    int m_EndNewRow = 0;
};

} // namespace Plinth
