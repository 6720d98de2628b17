#include "engine/canvas/canvas.h"

#include "engine/canvas/button.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/render_pass.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

#include <algorithm>

namespace Plinth {
namespace {

// An atlas that grows or is emptied spoils the labels that were shaped before. Text that no atlas can hold at once
// would have that go on for ever.
constexpr int MAX_BUILDS = 4;

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

} // namespace

CanvasElement* Canvas::ElementAt(Vector2 screenPoint) {
    const std::span<View* const> views = Running();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        auto* canvas = dynamic_cast<Canvas*>(*view);
        if (!canvas)
            continue;
        canvas->LayOut();
        const auto hit = std::find_if(canvas->m_Placed.rbegin(), canvas->m_Placed.rend(), [&](const Placed& each) {
            return each.element->CatchesTouches() && each.placement.Covers(screenPoint);
        });
        if (hit != canvas->m_Placed.rend())
            return hit->element.Get();
    }
    return nullptr;
}

void Canvas::SetReferenceSize(Vector2 size) {
    if (!(size.x > 0 && size.y > 0))
        throw std::invalid_argument("a reference size must be positive");
    m_ReferenceSize = size;
    MarkChanged();
}

float Canvas::Scale() const {
    return std::min(ScreenSize().x / m_ReferenceSize.x, ScreenSize().y / m_ReferenceSize.y);
}

Rect Canvas::Area() const {
    const Vector2 size = ScreenSize() / Scale();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Layout Canvas::RootLayout() const {
    const Vector2 middle = ScreenSize() / 2;
    return {Area(), Matrix4::Compose({middle.x, middle.y, 0}, {}, {Scale(), Scale(), 1})};
}

void Canvas::Draw(RenderPass& pass) {
    LayOut();
    for (int builds = 0; m_BuiltEpoch != GlyphAtlas::Epoch() && builds < MAX_BUILDS; ++builds)
        Rebuild();
    m_BuiltEpoch = GlyphAtlas::Epoch();

    // On the near plane, where it passes any depth test.
    const Matrix4 pixelsToClip = Matrix4::Compose({-1, -1, -1}, {}, {2 / ScreenSize().x, 2 / ScreenSize().y, 1});
    for (const auto& [material, texture, firstIndex, indexCount] : m_Batches) {
        pass.Draw(m_Mesh, material ? *material : Material::Default(), pixelsToClip,
                  {firstIndex, indexCount, texture.Get()});
    }
}

void Canvas::OnUpdate() {
    Button::RouteTouches();
}

void Canvas::LayOut() {
    const PixelSize screen{Screen::width, Screen::height};
    if (m_PlacedRevision == Owner().Revision() && m_PlacedScreen == screen)
        return;
    m_PlacedRevision = Owner().Revision();
    m_PlacedScreen = screen;
    m_BuiltEpoch.reset();
    m_Placed.clear();
    PlaceChildren(Owner(), RootLayout());
}

void Canvas::PlaceChildren(const SceneObject& parent, const Layout& layout) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (!child->ActiveSelf() || child->GetComponent<Canvas>())
            continue;
        std::optional<Layout> first;
        for (const Ref<Component>& component : child->Components()) {
            auto* rect = dynamic_cast<CanvasRect*>(component.Get());
            if (!rect)
                continue;
            const Layout own = layout.Inner(*child, rect);
            first = first.value_or(own);
            auto* element = dynamic_cast<CanvasElement*>(rect);
            if (const Placement placement(own); element && element->Enabled() && placement.IsVisible())
                m_Placed.push_back({element, placement});
        }
        if (!child->Children().empty())
            PlaceChildren(*child, first ? *first : layout.Inner(*child, nullptr));
    }
}

void Canvas::Rebuild() {
    m_BuiltEpoch = GlyphAtlas::Epoch();
    m_Batches.clear();
    Geometry& all = m_Mesh.Edit();
    all.Clear();
    for (const auto& [element, placement] : m_Placed) {
        const Geometry& own = element->ScreenGeometry(placement);
        if (own.indices.empty())
            continue;
        Material* material = element->Material();
        Texture* texture = element->ShownTexture();
        if (m_Batches.empty() || m_Batches.back().material != material || m_Batches.back().texture != texture)
            m_Batches.push_back({material, texture, all.indices.size(), 0});
        m_Batches.back().indexCount += own.indices.size();
        all.Append(own);
    }
}

} // namespace Plinth
