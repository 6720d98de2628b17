/*
 * Keeps a widget's size, pivot, colour and depth, and turns them into the geometry that its panel
 * draws. A setter that changes the look stores the value and calls `MarkAsChanged`, which drops
 * the filled state and tells the panel; `PanelGeometry` later fills and places the shape again
 * only as far as needed. Edges, corners and drawing area derive from the size and the pivot, in
 * the owner's space. Enabling, disabling and a new parent keep the link with the panel in step
 * through `AddWidget` and `RemoveWidget`.
 */
#include "toolkit/widget.h"

#include "base/numbers.h"
#include "engine/box_collider.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"

#include <algorithm>

namespace Vellum {
namespace {

// Shared by all widgets and raised before use, so each rebuilt shape gets a number of its own and
// 0 stays for a widget not yet placed.
std::uint64_t g_Shapings = 0;

float Lerp(float from, float to, float at) {
    return from + (to - from) * at;
}

} // namespace

// Declared with `Pivot`, and defined here beside the edges of a widget, which ask for it at every fill.
Vector2 PivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Rows run from the top down.
    const int column = index % 3;
    const int row = index / 3;
    // Index 5 is column 2 of row 1 and gives (1, 0.5); index 0 gives (0, 1), the top left.
    return {static_cast<float>(column) * 0.5F, 1 - static_cast<float>(row) * 0.5F};
}

ToolkitPanel* ToolkitWidget::Panel() const {
    return m_Panel.Get();
}

void ToolkitWidget::SetDimensions(int width, int height) {
    HOTFIX(ToolkitWidget, SetDimensions, width, height);
    // Clamped before the comparison, so asking for a width of 0 on a widget already 2 wide changes
    // nothing and tells no listener.
    width = std::max(width, MIN_SIZE);
    height = std::max(height, MIN_SIZE);
    if (width == m_Width && height == m_Height)
        return;
    m_Width = width;
    m_Height = height;
    MarkAsChanged();
    OnDimensionsChanged();
    if (autoResizeBoxCollider)
        ResizeCollider();
    onChange();
}

Vector2 ToolkitWidget::LocalSize() const {
    return {static_cast<float>(m_Width), static_cast<float>(m_Height)};
}

void ToolkitWidget::SetPivot(Vellum::Pivot pivot) {
    HOTFIX(ToolkitWidget, SetPivot, pivot);
    if (pivot == m_Pivot)
        return;
    // A template, and a copy being made of one, states where its rectangle lies with the pivot it gives; only a
    // widget in the scene keeps its corners in place when its pivot changes.
    if (Owner().IsTemplate()) {
        m_Pivot = pivot;
        MarkAsChanged();
        return;
    }
    // Corner 0 is the bottom left. On an unscaled widget 100 wide, going from a centred to a left
    // pivot moves that corner from -50 to 0, so the owner moves by -50.
    const Vector3 before = WorldCorners()[0];
    m_Pivot = pivot;
    MarkAsChanged();
    const Vector3 after = WorldCorners()[0];
    Owner().SetPosition(Owner().Position() + before - after);
}

void ToolkitWidget::SetColor(Plinth::Color color) {
    if (color == m_Color)
        return;
    m_Color = color;
    MarkAsChanged();
}

void ToolkitWidget::SetAlpha(float alpha) {
    SetColor({m_Color.r, m_Color.g, m_Color.b, alpha});
}

float ToolkitWidget::FinalAlpha() const {
    const ToolkitPanel* panel = Panel();
    return m_Color.a * (panel ? panel->FinalAlpha() : 1);
}

void ToolkitWidget::SetDepth(int depth) {
    HOTFIX(ToolkitWidget, SetDepth, depth);
    if (depth == m_Depth)
        return;
    m_Depth = depth;
    // Depth changes the order of drawing, not the shape, so the filled geometry is kept.
    if (ToolkitPanel* panel = Panel())
        panel->SortWidgets();
}

void ToolkitWidget::SetMaterial(Plinth::Material* material) {
    if (material == m_Material.Get())
        return;
    m_Material = material;
    MarkAsChanged();
}

void ToolkitWidget::SetDrawRegion(Vector4 region) {
    if (region == m_DrawRegion)
        return;
    m_DrawRegion = region;
    MarkAsChanged();
}

Vector4 ToolkitWidget::Edges() const {
    const Vector2 offset = PivotOffset();
    // A centred pivot on a width of 100 gives edges at -50 and 50; a draw region from 0.25 to 0.75
    // then draws from -25 to 25.
    const float left = -offset.x * static_cast<float>(m_Width);
    const float bottom = -offset.y * static_cast<float>(m_Height);
    return {left, bottom, left + static_cast<float>(m_Width), bottom + static_cast<float>(m_Height)};
}

Vector4 ToolkitWidget::DrawingDimensions() const {
    const auto [left, bottom, right, top] = Edges();
    return {Lerp(left, right, m_DrawRegion.x), Lerp(bottom, top, m_DrawRegion.y), Lerp(left, right, m_DrawRegion.z),
            Lerp(bottom, top, m_DrawRegion.w)};
}

Corners ToolkitWidget::LocalCorners() const {
    const auto [left, bottom, right, top] = Edges();
    return {Vector3{left, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0}, Vector3{right, bottom, 0}};
}

Corners ToolkitWidget::WorldCorners() const {
    Corners corners = LocalCorners();
    const Plinth::Matrix4& toWorld = Owner().LocalToWorld();
    for (Vector3& corner : corners)
        corner = toWorld.TransformPoint(corner);
    return corners;
}

void ToolkitWidget::ParentHasChanged() {
    HOTFIX(ToolkitWidget, ParentHasChanged);
    // A widget that is not active finds no panel, and so leaves the one it had.
    ToolkitPanel* found = IsActiveAndEnabled() ? ToolkitPanel::Find(Owner()) : nullptr;
    if (found == Panel())
        return;
    if (ToolkitPanel* panel = Panel())
        panel->RemoveWidget(*this);
    m_Panel = found;
    if (found)
        found->AddWidget(*this);
}

void ToolkitWidget::ResizeCollider() {
    HOTFIX(ToolkitWidget, ResizeCollider);
    auto* collider = Owner().GetComponent<Plinth::BoxCollider>();
    if (!collider)
        return;
    const Vector4 box = DrawingDimensions();
    collider->center = {(box.x + box.z) / 2, (box.y + box.w) / 2, collider->center.z};
    collider->size = {box.z - box.x, box.w - box.y, 0};
}

void ToolkitWidget::MarkAsChanged() {
    HOTFIX(ToolkitWidget, MarkAsChanged);
    m_Filled = false;
    m_Settled = false;
    if (ToolkitPanel* panel = Panel())
        panel->WidgetChanged(*this);
}

void ToolkitWidget::MarkChanged(bool /*includeChildren*/) {
    MarkAsChanged();
}

void ToolkitWidget::OnAnchor(float left, float bottom, float right, float top) {
    const int width = Quill::RoundHalfToEven<int>(right - left);
    const int height = Quill::RoundHalfToEven<int>(top - bottom);
    const Vector2 offset = PivotOffset();
    const Vector3 place = Owner().LocalPosition();
    // Placed by the clamped size, the one `SetDimensions` will store: edges 10 and 11 give a width
    // of 1, kept as 2, and a centred pivot stands at 11.
    Owner().SetLocalPosition({left + offset.x * static_cast<float>(std::max(width, MIN_SIZE)),
                              bottom + offset.y * static_cast<float>(std::max(height, MIN_SIZE)), place.z});
    SetDimensions(width, height);
}

void ToolkitWidget::OnEnable() {
    ToolkitRect::OnEnable();
    // A size set before `autoResizeBoxCollider` was turned on has not reached the collider; this
    // brings it in step.
    if (autoResizeBoxCollider)
        ResizeCollider();
    ParentHasChanged();
}

void ToolkitWidget::OnDisable() {
    if (ToolkitPanel* panel = Panel())
        panel->RemoveWidget(*this);
    m_Panel = nullptr;
}

const Plinth::Geometry& ToolkitWidget::PanelGeometry(const Plinth::Matrix4& toPanel, float panelAlpha) {
    // The panel's alpha is part of the filled colours, so a new one needs a new fill, while a new
    // matrix alone only places the kept shape again.
    if (panelAlpha != m_PlacedAlpha)
        m_Filled = false;
    if (m_Filled && toPanel == m_PlacedBy)
        return m_Placed;
    if (!m_Filled) {
        m_Local.Clear();
        OnFill(m_Local, {m_Color.r, m_Color.g, m_Color.b, m_Color.a * panelAlpha});
        m_Filled = true;
        m_PlacedAlpha = panelAlpha;
    }
    m_PlacedBy = toPanel;
    m_Placed.indices = m_Local.indices;
    m_Placed.vertices.resize(m_Local.vertices.size());
    for (std::size_t i = 0; i < m_Local.vertices.size(); ++i) {
        m_Placed.vertices[i] = m_Local.vertices[i];
        m_Placed.vertices[i].position = toPanel.TransformPoint(m_Local.vertices[i].position);
    }
    m_Shaping = ++g_Shapings;
    return m_Placed;
}

} // namespace Vellum
