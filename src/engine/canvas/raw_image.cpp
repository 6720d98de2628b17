/*
 * Builds the mesh of a textured rectangle in pixels: the shown part of the placement is snapped to
 * whole pixels and added as a plain quad or as a fan with a smoothed outline. The filled kind only
 * changes which part is shown. The same shares cut the texture coordinates, so a bar uncovers its
 * picture instead of squeezing it.
 */
#include "engine/canvas/raw_image.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Plinth {
namespace {

Rect PartOf(Rect whole, Rect shares) {
    return {whole.x + whole.width * shares.x, whole.y + whole.height * shares.y, whole.width * shares.width,
            whole.height * shares.height};
}

// A thin line stays one pixel wide in a small window.
Rect OnWholePixels(Rect area) {
    // Edges are rounded rather than the width, so rectangles that share an edge still meet: x 10.4
    // and width 5.3 end at 15.7, which gives 10 to 16 and a width of 6.
    const float left = std::round(area.x);
    const float bottom = std::round(area.y);
    return {left, bottom, std::max(std::round(area.x + area.width) - left, 1.0F),
            std::max(std::round(area.y + area.height) - bottom, 1.0F)};
}

// The outline runs twice, half a pixel inside and, fully transparent, half a pixel outside, which smooths it.
void AddRoundedRect(Geometry& geometry, Rect area, Rect uv, Pixel color, float radius) {
    const auto add = [&](Vector2 point, Pixel shade) {
        const Rect at = PartOf(uv, {(point.x - area.x) / area.width, (point.y - area.y) / area.height});
        geometry.vertices.push_back({{point.x, point.y, 0}, {at.x, at.y}, shade});
    };
    const std::uint32_t middle = geometry.NextIndex();
    add({area.x + area.width / 2, area.y + area.height / 2}, color);

    // Enough to stay within a tenth of a pixel of the circle.
    const int steps = Quill::Saturate<int>(std::min(std::ceil(1.8F * std::sqrt(radius)), 64.0F));
    const Rect centers{area.x + radius, area.y + radius, area.width - 2 * radius, area.height - 2 * radius};
    float quarter = 0;
    // The corners go round in step with `quarter`, so each arc starts at the angle where the last
    // one ended: corner {0, 1} covers 90 to 180 degrees.
    for (const Rect corner : {Rect{1, 1}, Rect{0, 1}, Rect{0, 0}, Rect{1, 0}}) {
        const Rect at = PartOf(centers, corner);
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (quarter + static_cast<float>(step) / static_cast<float>(steps)) * std::numbers::pi_v<float> / 2;
            const Vector2 outwards{std::cos(angle), std::sin(angle)};
            add(Vector2{at.x, at.y} + outwards * (radius - 0.5F), color);
            add(Vector2{at.x, at.y} + outwards * (radius + 0.5F), {color.r, color.g, color.b, 0});
        }
        ++quarter;
    }

    const std::uint32_t end = geometry.NextIndex();
    // Inner and outer points alternate, hence the step of two. Starting `previous` at the last
    // pair closes the ring.
    for (std::uint32_t inner = middle + 1, previous = end - 2; inner < end; previous = inner, inner += 2) {
        geometry.indices.insert(geometry.indices.end(), {middle, previous, inner});
        geometry.AddQuad(previous, previous + 1, inner + 1, inner);
    }
}

} // namespace

void RawImage::Shape(const Placement& placement, Geometry& geometry) const {
    const Rect part = ShownPart();
    const Rect exact = PartOf(placement.area, part);
    const Pixel color = Pixel::From(ShownColor());
    if (exact.width <= 0 || exact.height <= 0 || color.a == 0)
        return;

    const Rect area = OnWholePixels(exact);
    const float wanted = m_CornerRadius * std::min(placement.scale.x, placement.scale.y);
    const float radius = std::min({wanted, area.width / 2, area.height / 2});
    // From a radius of 1 on there are at least two steps per corner, so the division by `steps`
    // never meets zero.
    if (radius >= 1)
        AddRoundedRect(geometry, area, PartOf(m_UvRect, part), color, radius);
    else
        geometry.AddRect(area, PartOf(m_UvRect, part), color);
}

void FilledImage::SetFillAmount(float amount) {
    // The comparison is false for a NaN too, which therefore becomes 0.
    Change(m_FillAmount, amount > 0 ? std::min(amount, 1.0F) : 0);
}

Rect FilledImage::ShownPart() const {
    const float rest = 1 - m_FillAmount;
    switch (m_FillOrigin) {
    case FillOrigin::Right:
        // An amount of 0.25 shows the shares from 0.75 to 1.
        return {rest, 0, m_FillAmount, 1};
    case FillOrigin::Bottom:
        return {0, 0, 1, m_FillAmount};
    case FillOrigin::Top:
        return {0, rest, 1, m_FillAmount};
    default:
        return {0, 0, m_FillAmount, 1};
    }
}

} // namespace Plinth
