/*
 * Packs glyph bitmaps into one square image with a byte per pixel, and sends the changed rows to
 * the device. `Add` asks `Reserve` for a place and calls `Grow` until one is found or the side
 * limit is reached, then copies the pixels. Growing and clearing both advance the shared epoch,
 * after which coordinates from `UvOf` must be taken again.
 */
#include "engine/graphics/glyph_atlas.h"

#include <algorithm>

namespace Plinth {
namespace {

// Keeps filtering from reaching a neighbour.
constexpr int GAP = 1;
// Glyphs of nearly the same height share a shelf.
constexpr int SHELF_STEP = 8;

} // namespace

std::optional<GlyphAtlas::Cell> GlyphAtlas::Add(PixelSize size, const std::uint8_t* rows, int pitch) {
    std::optional<Cell> cell;
    while (!(cell = Reserve(size))) {
        if (m_Side == MAX_SIDE)
            return std::nullopt;
        Grow();
    }
    // The bitmap starts with its top row but the atlas is stored from the bottom up, so rows go in
    // reverse: with height 12, row 0 lands on `y + 11`.
    for (int row = 0; row < size.height; ++row)
        std::copy_n(rows + row * pitch, size.width, &m_Coverage[(cell->y + size.height - 1 - row) * m_Side + cell->x]);
    Touch(cell->y, cell->y + size.height);
    return cell;
}

// A cell keeps its pixels when the side doubles, but these shares halve.
Rect GlyphAtlas::UvOf(const Cell& cell) const {
    const auto share = [this](int pixels) { return static_cast<float>(pixels) / static_cast<float>(m_Side); };
    return {share(cell.x), share(cell.y), share(cell.size.width), share(cell.size.height)};
}

void GlyphAtlas::Clear() {
    m_Shelves.clear();
    std::ranges::fill(m_Coverage, 0);
    Touch(0, m_Side);
    ++s_Epoch;
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Reserve(PixelSize size) {
    const int width = size.width + GAP;
    // Rounds up to a step: a glyph 12 high needs 13 with its gap and gets a shelf of 16.
    const int height = (size.height + GAP + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& each) { return each.height == height && each.used + width <= m_Side; });
    if (shelf == m_Shelves.end()) {
        const int y = m_Shelves.empty() ? GAP : m_Shelves.back().y + m_Shelves.back().height;
        if (y + height > m_Side || GAP + width > m_Side)
            return std::nullopt;
        shelf = m_Shelves.insert(shelf, {y, height, GAP});
    }
    return Cell{std::exchange(shelf->used, shelf->used + width), shelf->y, size};
}

void GlyphAtlas::Grow() {
    const int side = m_Side * 2;
    std::vector<std::uint8_t> coverage(side * side);
    for (int row = 0; row < m_Side; ++row)
        std::copy_n(&m_Coverage[row * m_Side], m_Side, &coverage[row * side]);
    m_Coverage = std::move(coverage);
    m_Side = side;
    Touch(0, m_Side);
    ++s_Epoch;
}

void GlyphAtlas::Touch(int firstRow, int endRow) {
    // An end of 0 means no rows await upload, so the old first row is ignored; otherwise the two
    // ranges merge into one that covers both.
    m_FirstNewRow = m_EndNewRow > 0 ? std::min(m_FirstNewRow, firstRow) : firstRow;
    m_EndNewRow = std::max(m_EndNewRow, endRow);
    MarkStale();
}

void GlyphAtlas::Upload(GraphicsDevice& device, ResourceId id) {
    device.SetCoverage(id, Size(), m_Coverage, m_FirstNewRow, m_EndNewRow - m_FirstNewRow);
    m_FirstNewRow = m_EndNewRow = 0;
}

} // namespace Plinth
