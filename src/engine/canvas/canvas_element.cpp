/*
 * Gives an element's geometry in screen pixels, kept from the last call while nothing it depends
 * on has changed.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/graphics/glyph_atlas.h"

namespace Plinth {

const Geometry& CanvasElement::ScreenGeometry(const Placement& placement) {
    // TakeChanged comes first so that its flag is cleared whatever the other tests say.
    if (!TakeChanged() && placement == m_Placement && m_AtlasEpoch == GlyphAtlas::Epoch())
        return m_Geometry;
    m_Placement = placement;
    m_AtlasEpoch = GlyphAtlas::Epoch();
    static std::uint64_t lastShaping = 0;
    m_Shaping = ++lastShaping;
    m_Geometry.Clear();
    Shape(placement, m_Geometry);
    for (Vertex& vertex : m_Geometry.vertices) {
        const Vector2 point = placement.ToScreen({vertex.position.x, vertex.position.y});
        vertex.position = {point.x, point.y, 0};
    }
    return m_Geometry;
}

} // namespace Plinth
