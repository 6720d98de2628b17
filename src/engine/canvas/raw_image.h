#pragma once

#include "engine/canvas/canvas_element.h"

namespace Plinth {

// A texture times a colour, stretched over the rectangle. Without a texture it is a plain panel.
class RawImage : public CanvasElement {
public:
    RawImage() : CanvasElement(true) {}

    Plinth::Texture* Texture() const { return m_Texture.Get(); }
    void SetTexture(Plinth::Texture* texture) { Change(m_Texture, texture); }
    // The part of the texture that is shown, in shares of it.
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv) { Change(m_UvRect, uv); }
    // Half the shorter side, or more, makes a pill or a disc.
    float CornerRadius() const { return m_CornerRadius; }
    void SetCornerRadius(float radius) { Change(m_CornerRadius, radius); }

private:
    // In shares of the rectangle.
    virtual Rect ShownPart() const { return {0, 0, 1, 1}; }
    virtual Plinth::Color ShownColor() const { return Color(); }

    Plinth::Texture* ShownTexture() const final { return Texture(); }
    void Shape(const Placement& placement, Geometry& geometry) const final;

    Ref<Plinth::Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
    float m_CornerRadius = 0;
};

enum class FillOrigin { Left, Right, Bottom, Top };

// An image of which only a share is shown, from one edge on: a bar. Its moving end is rounded like the other.
class FilledImage final : public RawImage {
public:
    float FillAmount() const { return m_FillAmount; }
    // Clamps to 0..1.
    void SetFillAmount(float amount);
    Plinth::FillOrigin FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(Plinth::FillOrigin origin) { Change(m_FillOrigin, origin); }

private:
    Rect ShownPart() const override;

    float m_FillAmount = 1;
    Plinth::FillOrigin m_FillOrigin = FillOrigin::Left;
};

} // namespace Plinth
