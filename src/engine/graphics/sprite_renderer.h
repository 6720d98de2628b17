#pragma once

#include "engine/graphics/renderer.h"

namespace Plinth {

// A rectangle of a texture, in pixels from its bottom-left corner, shown at a size of `pixelsPerUnit` pixels to a
// unit about a pivot given as shares of the rectangle.
class Sprite final : public Asset {
public:
    // Raises for no texture, a rectangle outside it, or fewer pixels to a unit than none.
    static Ref<Sprite> Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100);

    Plinth::Texture* Texture() const { return m_Texture.Get(); }
    Rect TextureRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    Ref<Plinth::Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit = 100;
};

// Shows a sprite as a flat rectangle in its owner's XY plane, facing -Z, tinted by `color`.
class SpriteRenderer final : public Renderer {
public:
    Plinth::Sprite* Sprite() const { return m_Sprite.Get(); }
    void SetSprite(Plinth::Sprite* sprite);
    Color Tint() const { return m_Color; }
    void SetTint(Color color);

    std::optional<Bounds> WorldBounds() override;
    bool Prepare(RenderItem& item, const RenderPass::Lighting* lighting) override;

private:
    void Shape();

    Ref<Plinth::Sprite> m_Sprite;
    Color m_Color;
    Ref<Mesh> m_Quad;
    Ref<Material> m_Shown;
    bool m_Shaped = false;
};

} // namespace Plinth
