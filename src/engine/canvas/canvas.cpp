/*
 * Lays out the tree below a canvas into m_Placed, a flat list in drawing order, and has the
 * batcher draw it. LayOut returns early while the owner's revision and the screen size stand;
 * otherwise PlaceChildren and PlaceChild recurse through the tree and move over the parts that are
 * unchanged. Submit lays out, then rebuilds until the glyph atlases settle or the tries run out.
 * ElementAt lays out too and reads the same list from its end, so touches and drawing agree.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_pointers.h"
#include "engine/graphics/glyph_atlas.h"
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
    const std::span<const Handle<View>> views = Running();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        auto* canvas = dynamic_cast<Canvas*>(view->Get());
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
    // Put this way round, the test turns away NaN too. A zero would have Scale divide by it.
    if (!(size.x > 0 && size.y > 0))
        throw std::invalid_argument("a reference size must be positive");
    m_ReferenceSize = size;
    MarkChanged();
}

float Canvas::Scale() const {
    // The tighter axis decides: with a reference of 1080 by 1920, a screen of 1080 by 2400 gives
    // min(1, 1.25) = 1, and Area is then 1080 by 2400 units.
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

void Canvas::Submit(DrawOrder& order) {
    LayOut();
    // After a new layout m_BuiltEpoch is empty and equals no epoch, so there is at least one
    // rebuild.
    for (int builds = 0; m_BuiltEpoch != GlyphAtlas::Epoch() && builds < MAX_BUILDS; ++builds)
        Rebuild();
    // When the tries ran out, this accepts the last mesh, so that the next call does not start
    // over while nothing changes.
    m_BuiltEpoch = GlyphAtlas::Epoch();

    // On the near plane, where it passes any depth test.
    const Matrix4 pixelsToClip = Matrix4::Compose({-1, -1, -1}, {}, {2 / ScreenSize().x, 2 / ScreenSize().y, 1});
    m_Batcher.Submit(order, pixelsToClip, {m_RenderQueue, Depth()});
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
    // Under another root the earlier positions are stale even where no revision has changed, so
    // nothing may be taken over.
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
        // An entry's count covers its descendants, so each step goes from one sibling to the next.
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
            // The pieces keep their settled flag as they move, so the batcher is not told that
            // they are new.
            const auto from = m_EarlierPlaced.begin() + static_cast<std::ptrdiff_t>(found->firstPlaced);
            // Taken before the insert changes the size. It may wrap below zero, and the addition
            // below wraps back: from 10 to 7 the shift is -3, and a descendant's 12 becomes 9.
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
        // The first rectangle holds the children even when it is disabled or shows nothing itself.
        first = first.value_or(own);
        auto* element = dynamic_cast<CanvasElement*>(rect);
        if (const Placement placement(own); element && element->Enabled() && placement.IsVisible())
            m_Placed.push_back({element, placement});
    }
    const Layout inner = first ? *first : layout.Inner(child, nullptr);
    // The entry goes in ahead of those of its descendants. Its two counts are filled in after
    // them, by index, since a push_back may move the vector's contents.
    m_Laid.push_back({&child, child.Revision(), inner, firstPlaced, 0, 0});
    if (!child.Children().empty()) {
        const bool sameInner = earlier && earlier->inner == inner;
        PlaceChildren(child, inner, sameInner ? std::span(earlier + 1, earlier->entries - 1) : std::span<Laid>());
    }
    m_Laid[self].placedCount = m_Placed.size() - firstPlaced;
    m_Laid[self].entries = m_Laid.size() - self;
}

void Canvas::Rebuild() {
    // Read before the update: if shaping alters an atlas, the epoch moves past this value and
    // Submit builds again.
    m_BuiltEpoch = GlyphAtlas::Epoch();
    // Glyphs that moved spoil even the elements that have not changed.
    m_Batcher.Update(*this, m_MeshEpoch != *m_BuiltEpoch);
    m_MeshEpoch = *m_BuiltEpoch;
}

const Geometry& Canvas::Shape(std::size_t piece, std::uint64_t& shaping) {
    auto& [element, placement, settled] = m_Placed[piece];
    const Geometry& geometry = element->ScreenGeometry(placement);
    // Read after ScreenGeometry, which gives a new number whenever it shapes.
    shaping = element->m_Shaping;
    return geometry;
}

Batcher::Look Canvas::LookOf(std::size_t piece) const {
    const CanvasElement& element = *m_Placed[piece].element;
    return {element.Material(), element.ShownTexture()};
}

} // namespace Plinth
