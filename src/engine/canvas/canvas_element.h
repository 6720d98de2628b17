#pragma once

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/layout.h"
#include "engine/graphics/material.h"

namespace Plinth {

// A rectangle that shows something while it is enabled: over its parent and its elder siblings, under its children.
class CanvasElement : public CanvasRect {
public:
    Plinth::Color Color() const { return m_Color; }
    void SetColor(Plinth::Color color) { Change(m_Color, color); }
    // Null means the default material.
    Plinth::Material* Material() const { return m_Material.Get(); }
    void SetMaterial(Plinth::Material* material) { Change(m_Material, material); }

    // A touch on an element that catches it goes to the nearest button at or above it, and never to what lies behind.
    bool CatchesTouches() const { return m_CatchesTouches; }
    void SetCatchesTouches(bool catches) { m_CatchesTouches = catches; }

protected:
    explicit CanvasElement(bool catchesTouches) : m_CatchesTouches(catchesTouches) {}

private:
    friend class Canvas;

    // Null means the material's main texture.
    virtual Plinth::Texture* ShownTexture() const = 0;
    // Adds what it shows, in the coordinates of `placement`.
    virtual void Shape(const Placement& placement, Geometry& geometry) const = 0;

    // In the screen's pixels. It is shaped anew only when the element, its placement or a glyph atlas has changed.
    const Geometry& ScreenGeometry(const Placement& placement);

    Plinth::Color m_Color;
    Ref<Plinth::Material> m_Material;
    bool m_CatchesTouches;
    Geometry m_Geometry;
    Placement m_Placement;
    std::uint64_t m_AtlasEpoch = 0;
    // Numbers its shapings among those of all elements.
    std::uint64_t m_Shaping = 0;
};

} // namespace Plinth
