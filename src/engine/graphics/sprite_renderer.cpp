/*
 * Turns a checked rectangle of a texture into a tinted quad for drawing. The setters only mark the
 * quad as out of date; WorldBounds rebuilds it when it is next asked for. Prepare goes through
 * WorldBounds first, so a live sprite and a current quad are there before it fills the item.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/scene_object.h"

#include <cmath>
#include <stdexcept>

namespace Plinth {

Ref<Sprite> Sprite::Create(Plinth::Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture || !texture->IsAlive())
        throw std::invalid_argument("a sprite needs a texture");
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // Written as the negation of what must hold, so that a NaN, which fails these comparisons, is
    // refused as well.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= width &&
          rect.y + rect.height <= height))
        throw std::invalid_argument("a sprite's rectangle lies outside its texture");
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !std::isfinite(pivot.x) || !std::isfinite(pivot.y))
        throw std::invalid_argument("a sprite needs a finite pivot and more than no pixels to a unit");
    Ref<Sprite> sprite = New<Sprite>();
    sprite->m_Texture = texture;
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void SpriteRenderer::SetSprite(Plinth::Sprite* sprite) {
    m_Sprite = sprite;
    m_Shaped = false;
}

void SpriteRenderer::SetTint(Color color) {
    m_Color = color;
    m_Shaped = false;
}

void SpriteRenderer::Shape() {
    if (!m_Quad)
        m_Quad = New<Mesh>();
    const Rect rect = m_Sprite->TextureRect();
    const float unit = m_Sprite->PixelsPerUnit();
    const Vector2 pivot = m_Sprite->Pivot();
    const auto width = static_cast<float>(m_Sprite->Texture()->Width());
    const auto height = static_cast<float>(m_Sprite->Texture()->Height());
    Geometry& geometry = m_Quad->Edit();
    geometry.Clear();
    // A rectangle of 200 by 100 pixels with a pivot of (0.5, 0.5) and 100 pixels to a unit starts
    // at (-1, -0.5) and measures 2 by 1. The second rectangle is the same area as shares of the
    // whole texture.
    geometry.AddRect(
        {-pivot.x * rect.width / unit, -pivot.y * rect.height / unit, rect.width / unit, rect.height / unit},
        {rect.x / width, rect.y / height, rect.width / width, rect.height / height}, Pixel::From(m_Color));
    m_Shaped = true;
}

std::optional<Bounds> SpriteRenderer::WorldBounds() {
    // A reference can outlast the life of what it holds, so null alone is not enough to ask. Shape
    // relies on this check and makes none itself.
    if (!m_Sprite || !m_Sprite->IsAlive() || !m_Sprite->Texture() || !m_Sprite->Texture()->IsAlive())
        return std::nullopt;
    if (!m_Shaped)
        Shape();
    return m_Quad->Bounds().Transformed(Owner().LocalToWorld());
}

bool SpriteRenderer::Prepare(RenderItem& item, const RenderPass::Lighting*) {
    if (!WorldBounds())
        return false;
    const Material& chosen = MaterialOrDefault();
    if (!m_Shown || m_Shown->Shader() != chosen.Shader())
        m_Shown = New<Material>(*chosen.Shader());
    // These are written at each call and to the renderer's own material, so the chosen one never
    // takes on this sprite's texture.
    m_Shown->mainTexture = m_Sprite->Texture();
    m_Shown->color = chosen.color;
    m_Shown->SetRenderQueue(chosen.RenderQueue());
    item.mesh = m_Quad.Get();
    item.material = m_Shown.Get();
    item.localToWorld = Owner().LocalToWorld();
    return true;
}

} // namespace Plinth
