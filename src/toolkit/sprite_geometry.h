#pragma once

#include "toolkit/sprite.h"

#include <array>

namespace Vellum {

// Edges along both axes. Of texture coordinates, left may lie right of right (a flipped picture).
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

inline float Lerp(float from, float to, float at) {
    return from + (to - from) * at;
}

// Where a picture of an atlas lies in its texture, and its margins, as a sprite draws it.
struct SpriteShape {
    Box outerUv;
    // Inside the borders.
    Box innerUv;
    // In pixels.
    Box border;
    Box padding;
    Vector2 size;

    static SpriteShape Of(const ToolkitAtlas::Sprite& sprite, Plinth::PixelSize texture);
    void FlipHorizontally();
    void FlipVertically();
    // The picture within `area` when its paddings grow with it, and when they keep their size.
    Box ScaledInside(Box area) const;
    Box Inside(Box area) const;
    // Of the part inside the borders, in pixels.
    Vector2 InnerSize() const;
};

// By area: centre, left, right, bottom, top.
using SliceTypes = std::array<ToolkitSprite::AdvancedType, 5>;

struct FillSettings {
    ToolkitSprite::FillDirection direction;
    int origin;
    bool invert;
    float amount;
};

// Repeats `uv` over `area` in steps of `tile` pixels, from its bottom left, cutting the last ones short; a step of 0
// stretches along that axis.
void AddTiles(Plinth::Geometry& geometry, Box area, Box uv, Vector2 tile, Plinth::Pixel color);
// Nine areas: the corners keep the borders' size (shrinking only when the area is smaller than both borders), the
// edges stretch or tile along their length, the middle both ways.
void AddSliced(Plinth::Geometry& geometry, const SpriteShape& shape, Box area, const SliceTypes& types,
               Plinth::Pixel color);
// The part of `area` that a fill of the amount shows.
void AddFilled(Plinth::Geometry& geometry, Box area, Box uv, FillSettings fill, Plinth::Pixel color);

} // namespace Vellum
