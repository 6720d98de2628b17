/*
 * Turns a picture's place in an atlas into vertices and indices appended to the caller's geometry;
 * nothing is kept between calls. SpriteShape::Of converts pixels into texture coordinates, the
 * flips swap its edges, and the two inside methods find the rectangle left by the paddings. A flip
 * has to come before those two methods or AddSliced, because they read the swapped values.
 * AddSliced splits an area into cells and hands each to AddTiles, which also draws full and
 * straight fills. Radial fills go through AddTurn instead, which clips the rectangle into wedges
 * for AddPolygon.
 */
#include "toolkit/sprite_geometry.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vellum {
namespace {

using Type = ToolkitSprite::AdvancedType;
using Direction = ToolkitSprite::FillDirection;

constexpr int CORNER = -1;
// The area of each of the nine cells, by row from the bottom, then by column from the left.
constexpr int CELL_AREA[3][3] = {{CORNER, 3, CORNER}, {1, 0, 2}, {CORNER, 4, CORNER}};

// Rounds up, so a part tile at the end counts: 101 over 50 gives 3, while 100.02 over 50 still
// gives 2. The floor of 1 keeps a very thin area from vanishing.
int StepsOver(float length, float step) {
    // A rounding error must not add a sliver of a tile.
    return std::max(1, Quill::Saturate<int>(std::ceil(length / step - 1e-3F)));
}

// A turn about `centre`, from `start` (in degrees, anticlockwise from +X) by `sweep` degrees, negative clockwise.
struct Turn {
    Vector2 centre;
    float start;
    float sweep;
};

// The span of each radial direction, and for each origin the centre (as fractions of the area) and the edge where
// a clockwise fill starts.
struct RadialRule {
    float span;
    Vector2 centres[4];
    float starts[4];
};
// The rows follow the order of the radial fill directions, since AddFilled indexes them by enum
// value. For example, a half turn with origin 0 pivots on the middle of the bottom edge, starts at
// 180 (left) and sweeps clockwise over the top to 0 (right).
constexpr RadialRule RADIAL_RULES[] = {
    {90, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {90, 0, -90, 180}},
    {180, {{0.5F, 0}, {0, 0.5F}, {0.5F, 1}, {1, 0.5F}}, {180, 90, 0, -90}},
    {360, {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}}, {-90, 180, 90, 0}},
};

struct Polygon {
    // Clip appends without a bounds check. A cut adds at most one point to a convex polygon, so a
    // rectangle cut twice needs at most six.
    std::array<Vector2, 12> points;
    int count = 0;
};

// Keeps the part where `side` × (the cross product of `direction` and the point's offset from `centre`) is not
// negative.
Polygon Clip(const Polygon& polygon, Vector2 centre, Vector2 direction, float side) {
    // Positive to the left of `direction`, so a `side` of 1 keeps the anticlockwise side and -1
    // the clockwise side.
    const auto inside = [&](Vector2 point) {
        const Vector2 offset = point - centre;
        return side * (direction.x * offset.y - direction.y * offset.x);
    };
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vector2 from = polygon.points[i];
        const Vector2 to = polygon.points[(i + 1) % polygon.count];
        const float a = inside(from);
        const float b = inside(to);
        if (a >= 0)
            kept.points[kept.count++] = from;
        // The edge crosses the line here. The signs differ, so `a - b` is never zero; with a = 3
        // and b = -1 the new point lies 0.75 of the way along.
        if ((a >= 0) != (b >= 0))
            kept.points[kept.count++] = from + (to - from) * (a / (a - b));
    }
    return kept;
}

Vector2 Heading(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

// Draws a fan around the first point, which covers the shape properly only if it is convex.
// Texture coordinates come from each point's position in the whole `area`, so a wedge reveals its
// part of the picture rather than squeezing the picture into it.
void AddPolygon(Plinth::Geometry& geometry, const Polygon& polygon, Box area, Box uv, Plinth::Pixel color) {
    if (polygon.count < 3)
        return;
    // Must be read before the vertices are pushed, as the indices below count from it.
    const std::uint32_t first = geometry.NextIndex();
    for (int i = 0; i < polygon.count; ++i) {
        const Vector2 point = polygon.points[i];
        geometry.vertices.push_back({{point.x, point.y, 0},
                                     {Lerp(uv.left, uv.right, (point.x - area.left) / area.Width()),
                                      Lerp(uv.bottom, uv.top, (point.y - area.bottom) / area.Height())},
                                     color});
    }
    for (int i = 1; i + 1 < polygon.count; ++i)
        geometry.indices.insert(geometry.indices.end(), {first, first + i, first + i + 1});
}

// A turn is cut into pieces of at most a quarter, so that each piece is a convex wedge.
void AddTurn(Plinth::Geometry& geometry, Box area, Box uv, Turn turn, Plinth::Pixel color) {
    // A sweep of -225 gives 3 pieces of 75 degrees. The small subtraction stops a rounding error
    // at an exact quarter from adding another piece.
    const int pieces = std::max(1, Quill::Saturate<int>(std::ceil(std::abs(turn.sweep) / 90 - 1e-4F)));
    const Polygon quad{{Vector2{area.left, area.bottom}, Vector2{area.right, area.bottom},
                        Vector2{area.right, area.top}, Vector2{area.left, area.top}},
                       4};
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = turn.start + turn.sweep * static_cast<float>(piece) / static_cast<float>(pieces);
        const float to = turn.start + turn.sweep * static_cast<float>(piece + 1) / static_cast<float>(pieces);
        // A clockwise sweep runs downwards, so the two headings are sorted first. The wedge is
        // then what lies anticlockwise of `low` and clockwise of `high`, which holds only for
        // pieces under half a turn.
        const float low = std::min(from, to);
        const float high = std::max(from, to);
        const Polygon wedge = Clip(Clip(quad, turn.centre, Heading(low), 1), turn.centre, Heading(high), -1);
        AddPolygon(geometry, wedge, area, uv, color);
    }
}

} // namespace

// The texture's sides are divisors, so they must not be zero. In a texture 256 high, a picture at
// row 64 with height 32 gets a bottom of 0.625 and a top of 0.75.
SpriteShape SpriteShape::Of(const ToolkitAtlas::Sprite& sprite, Plinth::PixelSize texture) {
    const auto width = static_cast<float>(texture.width);
    const auto height = static_cast<float>(texture.height);
    const auto x = static_cast<float>(sprite.x);
    const auto y = static_cast<float>(sprite.y);
    const auto w = static_cast<float>(sprite.width);
    const auto h = static_cast<float>(sprite.height);
    SpriteShape shape;
    // Atlases count rows from the top; textures from the bottom.
    shape.outerUv = {x / width, 1 - (y + h) / height, (x + w) / width, 1 - y / height};
    shape.border = {static_cast<float>(sprite.borderLeft), static_cast<float>(sprite.borderBottom),
                    static_cast<float>(sprite.borderRight), static_cast<float>(sprite.borderTop)};
    shape.innerUv = {shape.outerUv.left + shape.border.left / width,
                     shape.outerUv.bottom + shape.border.bottom / height,
                     shape.outerUv.right - shape.border.right / width, shape.outerUv.top - shape.border.top / height};
    shape.padding = {static_cast<float>(sprite.paddingLeft), static_cast<float>(sprite.paddingBottom),
                     static_cast<float>(sprite.paddingRight), static_cast<float>(sprite.paddingTop)};
    // Without the paddings, which ScaledInside adds back to get the full size.
    shape.size = {w, h};
    return shape;
}

// Borders and paddings swap along with the coordinates, so each margin stays with the part of the
// picture it belongs to: borders of 10 left and 4 right become 4 left and 10 right. A second call
// undoes the first.
void SpriteShape::FlipHorizontally() {
    std::swap(outerUv.left, outerUv.right);
    std::swap(innerUv.left, innerUv.right);
    std::swap(border.left, border.right);
    std::swap(padding.left, padding.right);
}

void SpriteShape::FlipVertically() {
    std::swap(outerUv.bottom, outerUv.top);
    std::swap(innerUv.bottom, innerUv.top);
    std::swap(border.bottom, border.top);
    std::swap(padding.bottom, padding.top);
}

// With paddings of 10 on both sides of an 80 pixel picture, an area 200 wide scales by 2 and
// leaves the picture 160 wide, 20 in from each side.
Box SpriteShape::ScaledInside(Box area) const {
    const float across = area.Width() / (padding.left + size.x + padding.right);
    const float up = area.Height() / (padding.bottom + size.y + padding.top);
    return {area.left + padding.left * across, area.bottom + padding.bottom * up, area.right - padding.right * across,
            area.top - padding.top * up};
}

// The same picture in an area 200 wide becomes 180 wide here. Paddings larger than the area give a
// negative size, which AddTiles draws as nothing.
Box SpriteShape::Inside(Box area) const {
    return {area.left + padding.left, area.bottom + padding.bottom, area.right - padding.right, area.top - padding.top};
}

// Zero or negative when the borders cover the whole picture; AddSliced checks for that before
// tiling.
Vector2 SpriteShape::InnerSize() const {
    return {size.x - border.left - border.right, size.y - border.bottom - border.top};
}

void AddTiles(Plinth::Geometry& geometry, Box area, Box uv, Vector2 tile, Plinth::Pixel color) {
    const float width = area.Width();
    const float height = area.Height();
    if (width <= 0 || height <= 0 || tile.x < 0 || tile.y < 0)
        return;
    // A step of 0 becomes the full side, which makes a single stretched tile along that axis.
    float stepX = tile.x > 0 ? tile.x : width;
    float stepY = tile.y > 0 ? tile.y : height;
    int across = StepsOver(width, stepX);
    int up = StepsOver(height, stepY);
    // Only an axis with several tiles doubles its step, and one such axis must exist while the
    // limit is exceeded, so the loop ends. Tiles of 10 over 1000 by 1000 make 100 × 100, then 50 ×
    // 50. The product is widened so that it cannot overflow an int.
    while (static_cast<long long>(across) * up > ToolkitSprite::MAX_TILES) {
        if (across > 1)
            across = StepsOver(width, stepX *= 2);
        if (up > 1)
            up = StepsOver(height, stepY *= 2);
    }
    for (int row = 0; row < up; ++row) {
        const float bottom = area.bottom + stepY * static_cast<float>(row);
        const float top = row + 1 == up ? area.top : bottom + stepY;
        const float v = Lerp(uv.bottom, uv.top, std::min((top - bottom) / stepY, 1.0F));
        for (int column = 0; column < across; ++column) {
            const float left = area.left + stepX * static_cast<float>(column);
            // The last column ends exactly at the area's edge: a width of 250 with steps of 100
            // leaves a third tile 50 wide, showing half of the picture.
            const float right = column + 1 == across ? area.right : left + stepX;
            // The last tile may be slightly wider than a step, because StepsOver drops slivers;
            // the cap keeps it from sampling beyond `uv`.
            const float u = Lerp(uv.left, uv.right, std::min((right - left) / stepX, 1.0F));
            geometry.AddRect({left, bottom, right - left, top - bottom},
                             {uv.left, uv.bottom, u - uv.left, v - uv.bottom}, color);
        }
    }
}

void AddSliced(Plinth::Geometry& geometry, const SpriteShape& shape, Box area, const SliceTypes& types,
               Plinth::Pixel color) {
    Box border = shape.border;
    // Borders wider than the area share it in their proportion.
    if (const float sum = border.left + border.right; sum > area.Width() && sum > 0) {
        // Borders of 30 and 10 in an area 20 wide become 15 and 5. Taking the second as the
        // remainder makes them meet exactly, and the empty middle is then dropped by AddTiles.
        border.left *= area.Width() / sum;
        border.right = area.Width() - border.left;
    }
    if (const float sum = border.bottom + border.top; sum > area.Height() && sum > 0) {
        border.bottom *= area.Height() / sum;
        border.top = area.Height() - border.bottom;
    }
    const float xs[] = {area.left, area.left + border.left, area.right - border.right, area.right};
    const float ys[] = {area.bottom, area.bottom + border.bottom, area.top - border.top, area.top};
    const Box &outer = shape.outerUv, &inner = shape.innerUv;
    // Matched by index with `xs`, as `vs` is with `ys`: a column takes its screen edges and its
    // texture edges from the same two positions.
    const float us[] = {outer.left, inner.left, inner.right, outer.right};
    const float vs[] = {outer.bottom, inner.bottom, inner.top, outer.top};
    const Vector2 middle = shape.InnerSize();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int cell = CELL_AREA[row][column];
            const Type type = cell == CORNER ? Type::Sliced : types[cell];
            if (type == Type::Invisible)
                continue;
            Vector2 tile;
            if (type == Type::Tiled) {
                // A middle with nothing to repeat is left out.
                if ((column == 1 && middle.x <= 0) || (row == 1 && middle.y <= 0))
                    continue;
                // An edge repeats only along its length: the top edge over a middle 40 wide gets a
                // step of (40, 0), so its height stretches to the border. A middle of 0 would read
                // as stretching too, hence the check above.
                tile = {column == 1 ? middle.x : 0, row == 1 ? middle.y : 0};
            }
            AddTiles(geometry, {xs[column], ys[row], xs[column + 1], ys[row + 1]},
                     {us[column], vs[row], us[column + 1], vs[row + 1]}, tile, color);
        }
    }
}

void AddFilled(Plinth::Geometry& geometry, Box area, Box uv, FillSettings fill, Plinth::Pixel color) {
    const float amount = std::clamp(fill.amount, 0.0F, 1.0F);
    if (amount <= 0)
        return;
    if (amount >= 1)
        return AddTiles(geometry, area, uv, {}, color);
    // Wraps any origin into 0 to 3, so 5 acts as 1, and keeps the table lookups below in range.
    const int origin = fill.origin & 3;
    // Straight fills look only at the lowest bit, so origin 2 acts as 0, and `invert` swaps the
    // two ends.
    const bool fromHigh = ((origin & 1) != 0) != fill.invert;
    switch (fill.direction) {
    case Direction::Horizontal:
        if (fromHigh) {
            // Area and coordinates are cut by the same fraction, so the picture is uncovered and
            // not squeezed. Filling a quarter of 0 to 200 from the right moves the left edge to
            // 150.
            area.left = Lerp(area.right, area.left, amount);
            uv.left = Lerp(uv.right, uv.left, amount);
        } else {
            area.right = Lerp(area.left, area.right, amount);
            uv.right = Lerp(uv.left, uv.right, amount);
        }
        return AddTiles(geometry, area, uv, {}, color);
    case Direction::Vertical:
        if (fromHigh) {
            area.bottom = Lerp(area.top, area.bottom, amount);
            uv.bottom = Lerp(uv.top, uv.bottom, amount);
        } else {
            area.top = Lerp(area.bottom, area.top, amount);
            uv.top = Lerp(uv.bottom, uv.top, amount);
        }
        return AddTiles(geometry, area, uv, {}, color);
    case Direction::Radial90:
    case Direction::Radial180:
    case Direction::Radial360: {
        const RadialRule& rule = RADIAL_RULES[static_cast<int>(fill.direction) - static_cast<int>(Direction::Radial90)];
        const Vector2 centre{Lerp(area.left, area.right, rule.centres[origin].x),
                             Lerp(area.bottom, area.top, rule.centres[origin].y)};
        // Half of a quarter turn with origin 0 covers 90 down to 45 degrees, or 0 up to 45 when
        // inverted.
        const float sweep = rule.span * amount;
        // Turning the other way starts from the other edge, so that a full fill covers the same ground.
        const Turn turn = fill.invert ? Turn{centre, rule.starts[origin] - rule.span, sweep}
                                      : Turn{centre, rule.starts[origin], -sweep};
        return AddTurn(geometry, area, uv, turn, color);
    }
    }
}

} // namespace Vellum
