/*
 * Draws one named picture of an atlas as a widget. The setters compare first and mark the widget
 * as changed only for a new value, which keeps needless rebuilding away. OnFill then looks the
 * picture up, turns it into a shape with flips applied, and hands it to the tile, fill or slice
 * geometry that the type calls for. It also notes the atlas's change count, which OnPanelUpdate
 * compares to notice that the atlas has changed underneath.
 */
#include "toolkit/sprite.h"

#include "base/numbers.h"
#include "script/hotfix.h"
#include "toolkit/sprite_geometry.h"

#include <algorithm>
#include <utility>

namespace Vellum {

void ToolkitSprite::SetAtlas(ToolkitAtlas* atlas) {
    HOTFIX(ToolkitSprite, SetAtlas, atlas);
    if (atlas == m_Atlas.Get())
        return;
    m_Atlas = atlas;
    // Not its own template, which would then keep itself.
    SceneObject* holder = atlas && atlas->Owner().IsTemplate() ? &atlas->Owner().Root() : nullptr;
    // Only an atlas that lives in a template is held this way, through the template's root; for
    // another atlas, or none, the field is emptied.
    m_AtlasTemplate = holder != &Owner().Root() ? holder : nullptr;
    MarkAsChanged();
}

void ToolkitSprite::SetSpriteName(std::string name) {
    HOTFIX(ToolkitSprite, SetSpriteName, name);
    if (name == m_SpriteName)
        return;
    m_SpriteName = std::move(name);
    MarkAsChanged();
}

const ToolkitAtlas::Sprite* ToolkitSprite::GetAtlasSprite() const {
    const ToolkitAtlas* atlas = Atlas();
    // The name is looked up on each call and no pointer is kept, so the result follows changes of
    // name and atlas. Callers must handle null.
    return atlas ? atlas->GetSprite(m_SpriteName) : nullptr;
}

void ToolkitSprite::SetType(Type type) {
    if (type == m_Type)
        return;
    m_Type = type;
    MarkAsChanged();
}

Vector4 ToolkitSprite::Border() const {
    const ToolkitAtlas::Sprite* sprite = GetAtlasSprite();
    if (!sprite)
        return {};
    // The order is left, bottom, right, top in x, y, z and w.
    return {static_cast<float>(sprite->borderLeft), static_cast<float>(sprite->borderBottom),
            static_cast<float>(sprite->borderRight), static_cast<float>(sprite->borderTop)};
}

bool ToolkitSprite::HasBorder() const {
    const ToolkitAtlas::Sprite* sprite = GetAtlasSprite();
    return sprite && sprite->HasBorder();
}

void ToolkitSprite::SetFillCenter(bool fill) {
    if (fill == m_FillCenter)
        return;
    m_FillCenter = fill;
    MarkAsChanged();
}

void ToolkitSprite::SetAreaType(Area area, AdvancedType type) {
    if (type == m_AreaTypes[area])
        return;
    m_AreaTypes[area] = type;
    MarkAsChanged();
}

void ToolkitSprite::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so 1.5 on a sprite that is already full changes
    // nothing.
    amount = std::clamp(amount, 0.0F, 1.0F);
    if (amount == m_FillAmount)
        return;
    m_FillAmount = amount;
    MarkAsChanged();
}

void ToolkitSprite::SetFillDirection(FillDirection direction) {
    if (direction == m_FillDirection)
        return;
    m_FillDirection = direction;
    MarkAsChanged();
}

void ToolkitSprite::SetFillOrigin(int origin) {
    // Every direction has at most four origins; the others wrap round, so that nothing reads outside the table.
    origin &= 3;
    // The wrapped value is compared and stored: 5 becomes 1, and -1 becomes 3.
    if (origin == m_FillOrigin)
        return;
    m_FillOrigin = origin;
    MarkAsChanged();
}

void ToolkitSprite::SetInvert(bool invert) {
    if (invert == m_Invert)
        return;
    m_Invert = invert;
    MarkAsChanged();
}

void ToolkitSprite::SetFlip(Flip flip) {
    if (flip == m_Flip)
        return;
    m_Flip = flip;
    MarkAsChanged();
}

Plinth::Material* ToolkitSprite::Material() const {
    // A material set on the widget itself goes before the one the atlas supplies.
    if (Plinth::Material* own = ToolkitWidget::Material())
        return own;
    const ToolkitAtlas* atlas = Atlas();
    return atlas ? atlas->SpriteMaterial() : nullptr;
}

Plinth::Texture* ToolkitSprite::MainTexture() const {
    const ToolkitAtlas* atlas = Atlas();
    return atlas ? atlas->Texture() : nullptr;
}

void ToolkitSprite::MakePixelPerfect() {
    HOTFIX(ToolkitSprite, MakePixelPerfect);
    const ToolkitAtlas::Sprite* sprite = GetAtlasSprite();
    // Only these types show the picture at its own size, padding included: a width of 60 with 2 on
    // each side gives 64. Tiled, sliced and advanced sprites keep their dimensions and are only
    // moved into line.
    if (sprite && (m_Type == Type::Simple || m_Type == Type::Filled))
        SetDimensions(sprite->paddingLeft + sprite->width + sprite->paddingRight,
                      sprite->paddingBottom + sprite->height + sprite->paddingTop);
    // An odd size about a middle pivot puts the pivot half way into a pixel.
    const Vector2 offset = PivotOffset();
    // Read after the dimensions have been set, since the rounding below needs the new size.
    const Vector2 size = LocalSize();
    Vector3 place = Owner().LocalPosition();
    // The left edge is rounded, not the pivot. At a width of 65, a pivot offset of 0.5 and a place
    // of 10, the edge at -22.5 goes to -22 and the place becomes 10.5.
    place.x = static_cast<float>(Quill::RoundHalfToEven<int>(place.x - offset.x * size.x)) + offset.x * size.x;
    place.y = static_cast<float>(Quill::RoundHalfToEven<int>(place.y - offset.y * size.y)) + offset.y * size.y;
    Owner().SetLocalPosition(place);
}

void ToolkitSprite::OnPanelUpdate() {
    const ToolkitAtlas* atlas = Atlas();
    // The count is raised by one so that zero can stand for no atlas, and an atlas that has never
    // changed still differs from none.
    if ((atlas ? atlas->Changes() + 1 : 0) != m_AtlasChanges)
        MarkAsChanged();
}

void ToolkitSprite::OnFill(Plinth::Geometry& geometry, Plinth::Color color) {
    const ToolkitAtlas* atlas = Atlas();
    // Noted before the early return, so a sprite that cannot be drawn is not marked again at each
    // panel update.
    m_AtlasChanges = atlas ? atlas->Changes() + 1 : 0;
    const ToolkitAtlas::Sprite* sprite = GetAtlasSprite();
    const Plinth::Texture* texture = MainTexture();
    if (!sprite || !texture || texture->Width() <= 0 || texture->Height() <= 0)
        return;
    SpriteShape shape = SpriteShape::Of(*sprite, texture->Size());
    // The shape is a local value, so flipping it leaves the atlas's picture as it is for other
    // widgets.
    if (m_Flip == Flip::Horizontally || m_Flip == Flip::Both)
        shape.FlipHorizontally();
    if (m_Flip == Flip::Vertically || m_Flip == Flip::Both)
        shape.FlipVertically();

    const Vector4 dimensions = DrawingDimensions();
    const Box box{dimensions.x, dimensions.y, dimensions.z, dimensions.w};
    const Plinth::Pixel pixel = Plinth::Pixel::From(color);
    switch (m_Type) {
    case Type::Simple: {
        // The drawn part of the rectangle shows the matching part of the picture.
        const Vector4 region = DrawRegion();
        const Box uv = shape.outerUv;
        // Texture coordinates from 0.2 to 0.6 with a region that starts at 0.25 begin at 0.3, so a
        // partly drawn sprite is cropped and not squeezed.
        const Box cropped{Lerp(uv.left, uv.right, region.x), Lerp(uv.bottom, uv.top, region.y),
                          Lerp(uv.left, uv.right, region.z), Lerp(uv.bottom, uv.top, region.w)};
        AddTiles(geometry, shape.ScaledInside(box), cropped, {}, pixel);
        break;
    }
    case Type::Filled:
        AddFilled(geometry, shape.ScaledInside(box), shape.outerUv,
                  {m_FillDirection, m_FillOrigin, m_Invert, m_FillAmount}, pixel);
        break;
    case Type::Tiled:
        // Borders that leave nothing to repeat leave nothing to draw.
        if (const Vector2 inner = shape.InnerSize(); inner.x > 0 && inner.y > 0)
            AddTiles(geometry, shape.Inside(box), shape.innerUv, inner, pixel);
        break;
    case Type::Sliced:
    // A sliced sprite is drawn as an advanced one whose areas are all sliced, so both share one
    // path.
    case Type::Advanced: {
        const auto sliced = AdvancedType::Sliced;
        const bool advanced = m_Type == Type::Advanced;
        SliceTypes types{};
        for (int area = 0; area < AREA_COUNT; ++area)
            types[area] = advanced ? m_AreaTypes[area] : sliced;
        // This comes after the types are copied, so a centre switched off wins over its own
        // advanced type, and the stored types stay unchanged.
        if (!m_FillCenter)
            types[CENTER] = AdvancedType::Invisible;
        AddSliced(geometry, shape, shape.Inside(box), types, pixel);
        break;
    }
    }
}

} // namespace Vellum
