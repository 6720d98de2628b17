#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_pointers.h"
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

void Canvas::OnCreate() {
    CanvasPointers::Register();
}

void Canvas::LayOut() {
    const PixelSize screen{Screen::width, Screen::height};
    if (m_PlacedRevision == Owner().Revision() && m_PlacedScreen == screen)
        return;
    m_PlacedRevision = Owner().Revision();
    m_PlacedScreen = screen;
    m_BuiltEpoch.reset();
    std::swap(m_Placed, m_EarlierPlaced);
    std::swap(m_Laid, m_EarlierLaid);
    m_Placed.clear();
    m_Laid.clear();
    const Layout root = RootLayout();
    const bool sameRoot = root == m_LaidRoot;
    m_LaidRoot = root;
    PlaceChildren(Owner(), root, sameRoot ? std::span(m_EarlierLaid) : std::span<Laid>());
    m_EarlierPlaced.clear();
    m_EarlierLaid.clear();
}

void Canvas::PlaceChildren(const SceneObject& parent, const Layout& layout, std::span<Laid> earlier) {
    // The children are looked for in their earlier order, a few entries ahead, so that one that was added, removed
    // or moved costs only itself.
    constexpr int LOOK_AHEAD = 8;
    std::size_t next = 0;
    for (const Ref<SceneObject>& child : parent.Children()) {
        Laid* found = nullptr;
        for (std::size_t at = next, step = 0; at < earlier.size() && step < LOOK_AHEAD;
             at += earlier[at].entries, ++step) {
            if (earlier[at].object == child) {
                found = &earlier[at];
                next = at + found->entries;
                break;
            }
        }
        // The revision of an object changes with anything in its tree that its layout and elements depend on. The
        // earlier entries are moved, which spares the objects' counts of references.
        if (found && found->revision == child->Revision()) {
            const auto from = m_EarlierPlaced.begin() + static_cast<std::ptrdiff_t>(found->firstPlaced);
            const std::size_t shift = m_Placed.size() - found->firstPlaced;
            m_Placed.insert(m_Placed.end(), std::make_move_iterator(from),
                            std::make_move_iterator(from + static_cast<std::ptrdiff_t>(found->placedCount)));
            for (Laid& each : std::span(found, found->entries)) {
                m_Laid.push_back(std::move(each));
                m_Laid.back().firstPlaced += shift;
            }
            continue;
        }
        if (child->ActiveSelf() && !child->GetComponent<Canvas>())
            PlaceChild(*child, layout, found);
    }
}

void Canvas::PlaceChild(SceneObject& child, const Layout& layout, Laid* earlier) {
    const std::size_t self = m_Laid.size();
    const std::size_t firstPlaced = m_Placed.size();
    std::optional<Layout> first;
    for (const Ref<Component>& component : child.Components()) {
        auto* rect = dynamic_cast<CanvasRect*>(component.Get());
        if (!rect)
            continue;
        const Layout own = layout.Inner(child, rect);
        first = first.value_or(own);
        auto* element = dynamic_cast<CanvasElement*>(rect);
        if (const Placement placement(own); element && element->Enabled() && placement.IsVisible())
            m_Placed.push_back({element, placement});
    }
    const Layout inner = first ? *first : layout.Inner(child, nullptr);
    m_Laid.push_back({&child, child.Revision(), inner, firstPlaced, 0, 0});
    if (!child.Children().empty()) {
        const bool sameInner = earlier && earlier->inner == inner;
        PlaceChildren(child, inner, sameInner ? std::span(earlier + 1, earlier->entries - 1) : std::span<Laid>());
    }
    m_Laid[self].placedCount = m_Placed.size() - firstPlaced;
    m_Laid[self].entries = m_Laid.size() - self;
}

void Canvas::Rebuild() {
    m_BuiltEpoch = GlyphAtlas::Epoch();
    const bool refilled = Refill();
    m_MeshEpoch = *m_BuiltEpoch;
    if (refilled)
        return;
    m_Batches.clear();
    m_Built.clear();
    Geometry& all = m_Mesh.Edit();
    all.Clear();
    for (auto& [element, placement, settled] : m_Placed) {
        settled = true;
        const Geometry& own = element->ScreenGeometry(placement);
        Material* material = element->Material();
        Texture* texture = element->ShownTexture();
        const bool shows = !own.indices.empty();
        m_Built.push_back(
            {element.Get(), element->m_Shapes, material, texture, shows ? own.vertices.size() : 0, own.indices.size()});
        if (!shows)
            continue;
        if (m_Batches.empty() || m_Batches.back().material != material || m_Batches.back().texture != texture)
            m_Batches.push_back({material, texture, all.indices.size(), 0});
        m_Batches.back().indexCount += own.indices.size();
        all.Append(own);
    }
}

bool Canvas::Refill() {
    const auto sameElement = [](const Placed& placed, const Built& built) { return placed.element == built.element; };
    if (!std::ranges::equal(m_Placed, m_Built, sameElement))
        return false;
    // Untouched unless something has changed. A settled element is not even asked, as long as the glyphs stay where
    // they were.
    Geometry* all = nullptr;
    const bool sameGlyphs = m_MeshEpoch == GlyphAtlas::Epoch();
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < m_Placed.size(); ++i) {
        auto& [element, placement, settled] = m_Placed[i];
        Built& built = m_Built[i];
        if (std::exchange(settled, true) && sameGlyphs) {
            firstVertex += built.vertexCount;
            firstIndex += built.indexCount;
            continue;
        }
        const Geometry& own = element->ScreenGeometry(placement);
        if (element->m_Shapes != built.shapes) {
            const std::size_t vertexCount = own.indices.empty() ? 0 : own.vertices.size();
            if (vertexCount != built.vertexCount || own.indices.size() != built.indexCount ||
                element->Material() != built.material || element->ShownTexture() != built.texture)
                return false;
            all = all ? all : &m_Mesh.Edit();
            std::ranges::copy(std::span(own.vertices).first(vertexCount),
                              all->vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex));
            std::ranges::transform(
                own.indices, all->indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                [&](std::uint32_t index) { return static_cast<std::uint32_t>(firstVertex + index); });
            built.shapes = element->m_Shapes;
        }
        firstVertex += built.vertexCount;
        firstIndex += built.indexCount;
    }
    return true;
}

} // namespace Plinth
