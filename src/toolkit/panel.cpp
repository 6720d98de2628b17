/*
 * Keeps the widgets of each panel in order of depth, turns the visible ones into batches and
 * submits those at increasing render queues. Widgets report changes through WidgetChanged. Once a
 * frame UpdateAll runs Prepare on the panels, which updates the queued widgets, sorts, tests them
 * against the clip and refreshes the batcher. The batcher reads back through the piece methods,
 * where a piece is an index into m_Shown. PanelDrawer then submits the panels for a camera,
 * passing the next free queue from one to the next. A widget's m_UpdateIn names the panel in whose
 * queue it waits.
 */
#include "toolkit/panel.h"

#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/screen.h"
#include "script/hotfix.h"
#include "toolkit/atlas.h"
#include "toolkit/render_queue_manage.h"
#include "toolkit/root.h"
#include "toolkit/widget.h"

#include <algorithm>
#include <cmath>

namespace Vellum {
namespace {

// Allocated once and never destroyed, so panels that go away during static destruction at exit can
// still reach the list.
std::vector<Handle<ToolkitPanel>>& Panels() {
    static auto& panels = *new std::vector<Handle<ToolkitPanel>>;
    return panels;
}

// Raised when a panel is enabled or its depth changes; SortPanels lowers it, so many changes
// between two reads cost one sort.
bool g_Unsorted = false;

void SortPanels() {
    if (!std::exchange(g_Unsorted, false))
        return;
    // Dead handles must go first, because the sort reads the depth through each handle. Panels of
    // equal depth stay in the order in which they were enabled.
    std::erase_if(Panels(), [](const Handle<ToolkitPanel>& panel) { return !panel; });
    std::ranges::stable_sort(Panels(), {}, [](const Handle<ToolkitPanel>& panel) { return panel->Depth(); });
}

} // namespace

// Hands every camera the panels on its layers, in order of depth, each at the queues that follow the one before.
class PanelDrawer final : public Plinth::CameraDrawer {
public:
    // The static initialiser runs once, however many panels are constructed. The drawer is static
    // too, so it is still there whenever a camera calls it.
    static void EnsureAdded() {
        static const bool added = [] {
            static PanelDrawer drawer;
            Plinth::Camera::AddDrawer(drawer);
            Plinth::Application::BeforeDrawing().Add([] { ToolkitPanel::UpdateAll(); });
            return true;
        }();
        (void)added;
    }

    // With three calls from queue 3000, the panel's Submit answers 3003 and 3004 is passed on.
    // Without renderers that comes back as 3003, so the next panel starts at 3004 and 3003 stays
    // free. With one renderer that takes two queues it comes back as 3006, and the next panel
    // starts at 3007.
    void Submit(Plinth::DrawOrder& order, const Plinth::Camera& camera, const Plinth::Matrix4& worldToClip) override {
        int queue = ToolkitPanel::DEFAULT_RENDER_QUEUE;
        for (const Handle<ToolkitPanel>& each : ToolkitPanel::List()) {
            ToolkitPanel* panel = each.Get();
            // A gap of one queue after a panel's calls, and another after the renderers that follow them.
            if (panel && camera.SeesLayer(panel->Owner().Layer()))
                queue =
                    panel->setUpdateRenderQueueManageValue(panel->Submit(order, camera, worldToClip, queue) + 1) + 1;
        }
    }
};

ToolkitPanel::ToolkitPanel() {
    PanelDrawer::EnsureAdded();
}

ToolkitPanel::~ToolkitPanel() = default;

// Sorting waits until the list is read. A panel may still die after the sort, so callers check
// each handle.
std::span<const Handle<ToolkitPanel>> ToolkitPanel::List() {
    SortPanels();
    return Panels();
}

ToolkitPanel* ToolkitPanel::Find(const SceneObject& object) {
    return const_cast<SceneObject&>(object).GetComponent<ToolkitPanel>(SceneObject::Reach::Parents);
}

void ToolkitPanel::UpdateAll() {
    for (const Handle<ToolkitPanel>& panel : List()) {
        if (panel)
            panel->Prepare();
    }
}

void ToolkitPanel::SetDepth(int depth) {
    HOTFIX(ToolkitPanel, SetDepth, depth);
    // Only a real change asks for a new sort.
    if (std::exchange(m_Depth, depth) != depth)
        g_Unsorted = true;
}

void ToolkitPanel::SetAlpha(float alpha) {
    HOTFIX(ToolkitPanel, SetAlpha, alpha);
    // Clamped before the comparison, so setting 1.5 on a panel that is already at 1 changes
    // nothing.
    alpha = std::clamp(alpha, 0.0F, 1.0F);
    if (std::exchange(m_Alpha, alpha) != alpha)
        MarkChanged(true);
}

// Multiplies up the chain of panels: 0.5 inside a panel of 0.5 gives 0.25.
float ToolkitPanel::FinalAlpha() const {
    const ToolkitPanel* parent = ParentPanel();
    return m_Alpha * (parent ? parent->FinalAlpha() : 1);
}

// Starts at the parent object, because Find also looks at the object it is given. Starting at the
// owner would find this panel again, and the recursion in FinalAlpha and ClipOnTarget would not
// end.
ToolkitPanel* ToolkitPanel::ParentPanel() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? Find(*parent) : nullptr;
}

void ToolkitPanel::SetClipping(Vellum::Clipping clipping) {
    m_Clipping = clipping;
    m_Dirty = m_ClipChanged = true;
}

void ToolkitPanel::SetBaseClipRegion(Vector4 region) {
    if (std::exchange(m_BaseClipRegion, region) != region)
        m_Dirty = m_ClipChanged = true;
}

void ToolkitPanel::SetClipOffset(Vector2 offset) {
    if (std::exchange(m_ClipOffset, offset) == offset)
        return;
    // The new offset is stored and flagged before the event, so listeners that read the clip see
    // where it has moved to.
    m_Dirty = m_ClipChanged = true;
    onClipMove(*this);
}

void ToolkitPanel::SetClipSoftness(Vector2 softness) {
    // Needs no new batches: ClipOnTarget reads the softness afresh at every Submit.
    m_ClipSoftness = softness;
}

Vector4 ToolkitPanel::FinalClipRegion() const {
    if (HasClipping())
        return {m_BaseClipRegion.x + m_ClipOffset.x, m_BaseClipRegion.y + m_ClipOffset.y, m_BaseClipRegion.z,
                m_BaseClipRegion.w};
    // What the screen shows: the UI camera stands at the root, which makes its active height fill the screen.
    const float aspect = static_cast<float>(Plinth::Screen::width) / static_cast<float>(Plinth::Screen::height);
    const ToolkitRoot* root = ToolkitRoot::Find(Owner());
    // On a 1920 by 1080 screen with an active height of 720, the region is 1280 wide and 720 high.
    // Without a root, one unit counts as one pixel and the region is centred on the panel.
    const float height = root ? static_cast<float>(root->ActiveHeight()) : static_cast<float>(Plinth::Screen::height);
    const Vector3 middle = root ? Owner().InverseTransformPoint(root->Owner().Position()) : Vector3{};
    return {middle.x, middle.y, height * aspect, height};
}

Corners ToolkitPanel::LocalCorners() const {
    const Vector4 region = FinalClipRegion();
    const float left = region.x - region.z / 2;
    const float bottom = region.y - region.w / 2;
    const float right = region.x + region.z / 2;
    const float top = region.y + region.w / 2;
    // Bottom left, top left, top right, bottom right.
    return {Vector3{left, bottom, 0}, Vector3{left, top, 0}, Vector3{right, top, 0}, Vector3{right, bottom, 0}};
}

Corners ToolkitPanel::WorldCorners() const {
    Corners corners = LocalCorners();
    const Plinth::Matrix4& toWorld = Owner().LocalToWorld();
    for (Vector3& corner : corners)
        corner = toWorld.TransformPoint(corner);
    return corners;
}

// Compares the box around the corners, in the panel's own space, with the clip region. A widget
// larger than the region therefore counts as visible even when all its corners lie outside, and so
// does one that merely touches an edge.
bool ToolkitPanel::IsVisible(const Corners& worldCorners) const {
    if (!HasClipping())
        return true;
    const Vector4 region = FinalClipRegion();
    const Vector2 half{region.z / 2, region.w / 2};
    const Plinth::Matrix4 toLocal = Owner().LocalToWorld().Inverse();
    float left = INFINITY;
    float bottom = INFINITY;
    float right = -INFINITY;
    float top = -INFINITY;
    for (const Vector3& corner : worldCorners) {
        const Vector3 local = toLocal.TransformPoint(corner);
        left = std::fmin(left, local.x);
        right = std::fmax(right, local.x);
        bottom = std::fmin(bottom, local.y);
        top = std::fmax(top, local.y);
    }
    return right >= region.x - half.x && left <= region.x + half.x && top >= region.y - half.y &&
           bottom <= region.y + half.y;
}

bool ToolkitPanel::IsVisible(const ToolkitWidget& widget) const {
    return IsVisible(widget.WorldCorners());
}

// Reaches only the widgets that this panel holds. Nested panels notice a fade by themselves, when
// Prepare compares FinalAlpha with the alpha it last saw.
void ToolkitPanel::MarkChanged(bool /*includeChildren*/) {
    for (const Handle<ToolkitWidget>& widget : m_Widgets) {
        if (widget)
            widget->MarkAsChanged();
    }
    m_Dirty = true;
}

void ToolkitPanel::Rebuild() {
    HOTFIX(ToolkitPanel, Rebuild);
    m_Dirty = true;
    Prepare();
}

void ToolkitPanel::AddWidget(ToolkitWidget& widget) {
    m_Widgets.emplace_back(&widget);
    // A widget is queued once at most, so the queues never need more room than the widgets, and grow with them only.
    if (m_Changed.capacity() < m_Widgets.capacity()) {
        m_Changed.reserve(m_Widgets.capacity());
        // Prepare swaps the two queues, so both need the room.
        m_Updating.reserve(m_Widgets.capacity());
    }
    m_Unsorted = true;
    // Whatever it was told before it came here, it is new to this panel.
    widget.m_UpdateIn = nullptr;
    WidgetChanged(widget);
}

// m_UpdateIn serves as the mark of being queued, which keeps a widget in m_Changed once without a
// search. The panel turns dirty even when the widget is already waiting.
void ToolkitPanel::WidgetChanged(ToolkitWidget& widget) {
    m_Dirty = true;
    if (widget.m_UpdateIn == this)
        return;
    widget.m_UpdateIn = this;
    m_Changed.emplace_back(&widget);
}

void ToolkitPanel::RemoveWidget(ToolkitWidget& widget) {
    // Two handles of one object have one id, which is compared without resolving every handle of the panel.
    const std::uint64_t id = Handle<ToolkitWidget>(&widget).Id();
    std::erase_if(m_Widgets, [id](const Handle<ToolkitWidget>& each) { return each.Id() == id; });
    if (widget.m_UpdateIn == this) {
        // Clearing the mark also makes Prepare pass over the widget if it is still in m_Updating,
        // from which it is not erased here.
        widget.m_UpdateIn = nullptr;
        // So that a list that recycles its cells between two frames does not grow the queue.
        std::erase_if(m_Changed, [id](const Handle<ToolkitWidget>& each) { return each.Id() == id; });
    }
    // Makes the next Prepare build m_Shown again, without the pointer to this widget.
    m_Dirty = true;
}

void ToolkitPanel::OnEnable() {
    ToolkitRect::OnEnable();
    Panels().emplace_back(this);
    g_Unsorted = true;
    // Widgets that were enabled before their panel belong to it now.
    Owner().ForEachInTree([](SceneObject& object) {
        for (const Ref<Plinth::Component>& component : object.Components()) {
            if (auto* widget = Plinth::ComponentCast<ToolkitWidget>(component.Get()))
                widget->ParentHasChanged();
        }
    });
}

// The widgets are moved into a local list, so that whatever they do to m_Widgets when told cannot
// disturb the loops. Marks, queue, shown list and batches are cleared before any widget is told,
// so nothing that follows from the telling is wiped afterwards.
void ToolkitPanel::OnDisable() {
    std::erase(Panels(), this);
    const std::vector<Handle<ToolkitWidget>> widgets = std::move(m_Widgets);
    m_Widgets.clear();
    for (const Handle<ToolkitWidget>& widget : widgets) {
        if (widget && widget->m_UpdateIn == this)
            widget->m_UpdateIn = nullptr;
    }
    m_Changed.clear();
    m_Shown.clear();
    m_Batcher.Reset();
    for (const Handle<ToolkitWidget>& widget : widgets) {
        if (widget)
            widget->ParentHasChanged();
    }
}

void ToolkitPanel::OnStart() {
    ToolkitRect::OnStart();
    m_TemParticleSystems.clear();
    for (const Ref<Plinth::ParticleSystem>& system :
         Owner().GetComponents<Plinth::ParticleSystem>(SceneObject::Reach::AllChildren)) {
        SceneObject& object = system->Owner();
        // The manager finds the nearest panel itself when it starts, which may be one nested below this one.
        if (!object.GetComponent<RenderQueueManage>())
            object.AddComponent<RenderQueueManage>();
        // Listed whether its manager was added just now or was there before.
        m_TemParticleSystems.emplace_back(system.Get());
    }
}

// Takes off the panel's own position and the clip offset, which FinalClipRegion adds back. With
// edges 100 to 500 across, 0 to 200 up, a position of (50, 0) and an offset of (0, -30), the base
// region is (250, 130, 400, 200) and the final one (250, 100, 400, 200).
void ToolkitPanel::OnAnchor(float left, float bottom, float right, float top) {
    if (!HasClipping())
        return;
    const Vector3 place = Owner().LocalPosition();
    SetBaseClipRegion({(left + right) / 2 - place.x - m_ClipOffset.x, (bottom + top) / 2 - place.y - m_ClipOffset.y,
                       right - left, top - bottom});
}

void ToolkitPanel::Prepare() {
    // A look can change unseen only with an atlas; otherwise only the widgets that changed are updated, each once. One
    // that changes while or after it is updated, as one that animates does, is updated in the next frame.
    const std::uint64_t atlasChanges = ToolkitAtlas::AnyChanges();
    const std::uint64_t glyphEpoch = Plinth::GlyphAtlas::Epoch();
    if (std::exchange(m_SeenAtlasChanges, atlasChanges) != atlasChanges ||
        std::exchange(m_SeenGlyphEpoch, glyphEpoch) != glyphEpoch) {
        for (const Handle<ToolkitWidget>& each : m_Widgets) {
            if (ToolkitWidget* widget = each.Get())
                WidgetChanged(*widget);
        }
    }
    // After the swap m_Changed is empty, so widgets that report a change during the loop join the
    // next frame's queue and leave the list being walked alone.
    m_Updating.swap(m_Changed);
    for (const Handle<ToolkitWidget>& each : m_Updating) {
        ToolkitWidget* widget = each.Get();
        // Skips widgets that died, were removed, or were queued by another panel since.
        if (!widget || widget->m_UpdateIn != this)
            continue;
        // Cleared before the update; otherwise a change made during it would look already queued
        // and be lost.
        widget->m_UpdateIn = nullptr;
        widget->OnPanelUpdate();
    }
    m_Updating.clear();
    // Revision and alpha are read after the widgets' updates, so what those did to them counts in
    // this frame.
    const std::uint64_t revision = Owner().Revision();
    const float alpha = FinalAlpha();
    const bool moved = revision != m_SeenRevision;
    const bool faded = alpha != m_SeenAlpha;
    if (!m_Dirty && !moved && !faded)
        return;
    m_SeenRevision = revision;
    m_SeenAlpha = alpha;
    m_Dirty = false;
    // The sort and the loop below dereference every handle unchecked, so dead ones must be gone by
    // here.
    std::erase_if(m_Widgets, [](const Handle<ToolkitWidget>& widget) { return !widget; });
    if (std::exchange(m_Unsorted, false)) {
        // Stable and in place: widgets come mostly in order, and a list that recycles its entries re-sorts every
        // frame it scrolls, which must not allocate.
        for (std::size_t i = 1; i < m_Widgets.size(); ++i) {
            for (std::size_t j = i; j > 0 && m_Widgets[j - 1]->Depth() > m_Widgets[j]->Depth(); --j)
                std::swap(m_Widgets[j - 1], m_Widgets[j]);
        }
    }

    // Only a move, a new clip or a new look can change what the clip shows.
    const bool reclip = moved || std::exchange(m_ClipChanged, false);
    m_Shown.clear();
    for (const Handle<ToolkitWidget>& each : m_Widgets) {
        ToolkitWidget& widget = *each;
        // A settled widget keeps its earlier answer. One that is hidden never becomes a piece, so
        // TakeUnsettled does not settle it, and an unsettled one is tested again in each full
        // pass.
        if (reclip || !widget.m_Settled)
            widget.m_Visible = IsVisible(widget);
        if (widget.m_Visible)
            m_Shown.push_back(&widget);
    }
    // Comes last, since the batcher's pieces are indices into m_Shown and Shape uses the
    // m_SeenAlpha stored above.
    m_Batcher.Update(*this, moved || faded);
}

// Reading settles the widget: a second call answers false until something unsettles it again.
bool ToolkitPanel::TakeUnsettled(std::size_t piece) {
    return !std::exchange(m_Shown[piece]->m_Settled, true);
}

const Plinth::Geometry& ToolkitPanel::Shape(std::size_t piece, std::uint64_t& shaping) {
    ToolkitWidget& widget = *m_Shown[piece];
    // Read from right to left: from the widget's space to the world, then into the panel's space.
    const Plinth::Matrix4 toPanel = Owner().LocalToWorld().Inverse() * widget.Owner().LocalToWorld();
    const Plinth::Geometry& geometry = widget.PanelGeometry(toPanel, m_SeenAlpha);
    // Taken after PanelGeometry, so the number goes with the geometry that is handed back.
    shaping = widget.m_Shaping;
    return geometry;
}

Plinth::Batcher::Look ToolkitPanel::LookOf(std::size_t piece) const {
    const ToolkitWidget& widget = *m_Shown[piece];
    return {widget.Material(), widget.MainTexture()};
}

std::optional<Plinth::Clip> ToolkitPanel::ClipOnTarget(const Plinth::Matrix4& worldToClip,
                                                       Plinth::PixelSize target) const {
    std::optional<Plinth::Clip> clip;
    const Plinth::Matrix4& toWorld = Owner().LocalToWorld();
    const Vector4 region = FinalClipRegion();
    // Clip space runs from -1 to 1, so x = 0 on a target 1920 wide lands on pixel 960.
    const auto toPixels = [&](float x, float y) {
        const Vector3 at = worldToClip.TransformPoint(toWorld.TransformPoint({x, y, 0}));
        return Vector2{(at.x + 1) / 2 * static_cast<float>(target.width),
                       (at.y + 1) / 2 * static_cast<float>(target.height)};
    };
    if (HasClipping()) {
        const Vector2 low = toPixels(region.x - region.z / 2, region.y - region.w / 2);
        const Vector2 high = toPixels(region.x + region.z / 2, region.y + region.w / 2);
        // The pixels that one panel unit spans. At 1.5 pixels a unit, a softness of 4 becomes 6
        // pixels.
        const Vector2 unit = toPixels(1, 1) - toPixels(0, 0);
        clip = Plinth::Clip{
            {std::fmin(low.x, high.x), std::fmin(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)},
            {m_ClipSoftness.x * std::fabs(unit.x), m_ClipSoftness.y * std::fabs(unit.y)}};
    }
    // A clipping panel inside another is clipped by both.
    if (const ToolkitPanel* parent = ParentPanel()) {
        if (const std::optional<Plinth::Clip> outer = parent->ClipOnTarget(worldToClip, target)) {
            if (!clip)
                return outer;
            const float left = std::fmax(clip->area.x, outer->area.x);
            const float bottom = std::fmax(clip->area.y, outer->area.y);
            const float right = std::fmin(clip->area.x + clip->area.width, outer->area.x + outer->area.width);
            const float top = std::fmin(clip->area.y + clip->area.height, outer->area.y + outer->area.height);
            // Spans of 100 to 400 and 300 to 600 leave 300 to 400, a width of 100. Areas that do
            // not meet get a size of zero, not a negative one.
            clip->area = {left, bottom, std::fmax(right - left, 0.0F), std::fmax(top - bottom, 0.0F)};
        }
    }
    return clip;
}

int ToolkitPanel::Submit(Plinth::DrawOrder& order, const Plinth::Camera& camera, const Plinth::Matrix4& worldToClip,
                         int queue) {
    // Only Automatic follows on from the panel before; the other modes start at their own queue.
    // With four calls from 3100, StartAt answers 3104, while Explicit puts them all at 3100 and
    // answers 3101. That answer also decides where the next panel begins.
    if (m_RenderQueue != Vellum::RenderQueue::Automatic)
        queue = m_StartingRenderQueue;
    // Overwritten at each Submit, so with several cameras the last one to draw the panel counts.
    m_FirstQueue = queue;
    const int step = m_RenderQueue == Vellum::RenderQueue::Explicit ? 0 : 1;
    m_Batcher.Submit(order, worldToClip * Owner().LocalToWorld(),
                     {queue, camera.Depth(), ClipOnTarget(worldToClip, order.Size())}, step);
    const int calls = DrawCallCount();
    return step == 0 ? queue + 1 : queue + calls;
}

void ToolkitPanel::addRenderQueueManage(RenderQueueManage& manager) {
    if (std::ranges::find(m_RenderQueueManagers, &manager) != m_RenderQueueManagers.end())
        return;
    m_HadRenderQueueManage = true;
    m_RenderQueueManagers.emplace_back(&manager);
    // Dead handles sort as -1. The order is settled only here, when a manager is added.
    std::ranges::stable_sort(m_RenderQueueManagers, {}, [](const Handle<RenderQueueManage>& each) {
        return each ? each->getMinRenderQueueValue() : -1;
    });
}

void ToolkitPanel::removeRenderQueueManage(RenderQueueManage& manager) {
    // Leaves m_HadRenderQueueManage set, so the panel keeps its wider gap.
    std::erase(m_RenderQueueManagers, &manager);
}

int ToolkitPanel::setUpdateRenderQueueManageValue(int value) {
    // A panel that never had a renderer leaves one queue free after its calls; one that had some leaves two, even
    // once they are gone.
    if (!m_HadRenderQueueManage)
        return value - 1;
    for (const Handle<RenderQueueManage>& each : m_RenderQueueManagers) {
        // A renderer that answers false uses up no queue, and the next one is offered the same
        // value.
        if (each && each->setRenderQueueValue(value))
            value += each->getAddMaxRenderQueueValue();
    }
    return value;
}

} // namespace Vellum
