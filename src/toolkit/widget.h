#pragma once

#include "engine/graphics/geometry.h"
#include "engine/graphics/material.h"
#include "toolkit/pivot.h"
#include "toolkit/rect.h"

namespace Vellum {

class ToolkitPanel;

// A rectangle of whole pixels that shows something, drawn by the nearest panel above it among that panel's other
// widgets in order of depth. Its place is its owner's, at its pivot; +Y is up. With `autoResizeBoxCollider` its
// owner's box collider keeps its size.
class ToolkitWidget : public ToolkitRect {
public:
    static constexpr int MIN_SIZE = 2;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    void SetWidth(int width) { SetDimensions(width, m_Height); }
    void SetHeight(int height) { SetDimensions(m_Width, height); }
    // Neither goes below `MIN_SIZE`.
    void SetDimensions(int width, int height);
    Vector2 LocalSize() const;

    Vellum::Pivot Pivot() const { return m_Pivot; }
    // Keeps the rectangle where it is on the screen, once the widget is in the scene; in a template it places the
    // rectangle around the object's position.
    void SetPivot(Vellum::Pivot pivot);
    Vector2 PivotOffset() const { return Vellum::PivotOffset(m_Pivot); }

    Plinth::Color Color() const { return m_Color; }
    void SetColor(Plinth::Color color);
    float Alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override;
    float FinalAlpha() const override;

    int Depth() const { return m_Depth; }
    void SetDepth(int depth);

    // Null is the default one.
    virtual Plinth::Material* Material() const { return m_Material.Get(); }
    virtual void SetMaterial(Plinth::Material* material);
    // Null is the material's own.
    virtual Plinth::Texture* MainTexture() const { return nullptr; }

    // The part of the rectangle that is drawn, as fractions: left, bottom, right, top.
    Vector4 DrawRegion() const { return m_DrawRegion; }
    void SetDrawRegion(Vector4 region);
    // In the owner's space: left, bottom, right, top.
    Vector4 DrawingDimensions() const;

    Corners LocalCorners() const override;
    Corners WorldCorners() const override;

    // What draws it; null until it has been enabled under a panel.
    ToolkitPanel* Panel() const;
    // Looks for the panel again, after it has been moved to another.
    void ParentHasChanged();
    // Whether its panel's clip shows any of it.
    bool IsVisible() const { return m_Visible; }

    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // Told when its size changes.
    Quill::Event<> onChange;

    // Its look changed: it is filled again before it is next drawn.
    virtual void MarkAsChanged();
    void MarkChanged(bool includeChildren) override;

protected:
    ToolkitWidget() = default;

    // Adds what it shows, in its owner's space, coloured; `color` already holds the final alpha.
    virtual void OnFill(Plinth::Geometry& geometry, Plinth::Color color) = 0;
    // Called by its panel before drawing in a frame in which it changed, or in which an atlas of sprites or of glyphs
    // did, for a look that depends on what can change unseen.
    virtual void OnPanelUpdate() {}
    virtual void OnDimensionsChanged() {}

    void OnAnchor(float left, float bottom, float right, float top) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToolkitPanel;

    // Left, bottom, right, top in the owner's space.
    Vector4 Edges() const;
    // What the panel draws of it, in the panel's space.
    const Plinth::Geometry& PanelGeometry(const Plinth::Matrix4& toPanel, float panelAlpha);

    int m_Width = 100;
    int m_Height = 100;
    Vellum::Pivot m_Pivot = Vellum::Pivot::Center;
    Plinth::Color m_Color;
    int m_Depth = 0;
    Ref<Plinth::Material> m_Material;
    Vector4 m_DrawRegion{0, 0, 1, 1};
    Quill::Handle<ToolkitPanel> m_Panel;
    bool m_Visible = true;
    // The panel that is to update it before its next drawing; only compared.
    const ToolkitPanel* m_UpdateIn = nullptr;

    // Kept by its panel.
    Plinth::Geometry m_Local;
    Plinth::Geometry m_Placed;
    Plinth::Matrix4 m_PlacedBy;
    float m_PlacedAlpha = -1;
    bool m_Filled = false;
    bool m_Settled = false;
    std::uint64_t m_Shaping = 0;
};

} // namespace Vellum
