#pragma once

#include "engine/graphics/batcher.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/particle_system.h"
#include "toolkit/rect.h"

#include <span>

namespace Vellum {

class RenderQueueManage;
class ToolkitWidget;

enum class Clipping { None, SoftClip };

enum class RenderQueue { Automatic, StartAt, Explicit };

// Draws the widgets below it that no nearer panel claims, in order of their depth, in few calls: neighbours that share
// a material and a texture go into one, through the engine's shared batcher. Panels are drawn in order of their depth
// by every camera that sees their layer. A panel may clip what it draws to a region of its own space, softly, and
// its alpha fades everything below it, nested panels included.
class ToolkitPanel final : public ToolkitRect, private Plinth::Batcher::Source {
public:
    static constexpr int DEFAULT_RENDER_QUEUE = 3000;

    ToolkitPanel();
    ~ToolkitPanel() override;

    // Enabled ones, by depth; good until a panel is enabled, disabled or given another depth.
    static std::span<const Handle<ToolkitPanel>> List();
    // The nearest panel at or above `object`.
    static ToolkitPanel* Find(const SceneObject& object);
    // Brings every panel's drawing up to date; the engine's late update calls it once a frame.
    static void UpdateAll();

    int Depth() const { return m_Depth; }
    void SetDepth(int depth);

    float Alpha() const override { return m_Alpha; }
    void SetAlpha(float alpha) override;
    float FinalAlpha() const override;

    Vellum::Clipping Clipping() const { return m_Clipping; }
    void SetClipping(Vellum::Clipping clipping);
    // Centre x, centre y, width, height, before the offset.
    Vector4 BaseClipRegion() const { return m_BaseClipRegion; }
    void SetBaseClipRegion(Vector4 region);
    Vector2 ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(Vector2 offset);
    Vector2 ClipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(Vector2 softness);
    // The base region moved by the offset; without clipping, the whole of what the camera sees.
    Vector4 FinalClipRegion() const;
    bool HasClipping() const { return m_Clipping != Vellum::Clipping::None; }
    // Told when the clip offset changes.
    Quill::Event<ToolkitPanel&> onClipMove;

    // Whether any of these world corners lies inside the clip, or the clip does not hide them.
    bool IsVisible(const Corners& worldCorners) const;
    bool IsVisible(const ToolkitWidget& widget) const;

    Corners LocalCorners() const override;
    Corners WorldCorners() const override;

    Vellum::RenderQueue RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(Vellum::RenderQueue queue) { m_RenderQueue = queue; }
    int StartingRenderQueue() const { return m_StartingRenderQueue; }
    void SetStartingRenderQueue(int queue) { m_StartingRenderQueue = queue; }
    // The queue of its first call in the last drawing.
    int FirstRenderQueue() const { return m_FirstQueue; }
    int DrawCallCount() const { return static_cast<int>(m_Batcher.Batches().size()); }

    // The renderers among its widgets that take the queues after its own calls, by their lowest queue. A manager
    // that is listed already stays listed once.
    void addRenderQueueManage(RenderQueueManage& manager);
    void removeRenderQueueManage(RenderQueueManage& manager);
    std::span<const Handle<RenderQueueManage>> RenderQueueManagers() const { return m_RenderQueueManagers; }
    // The particle systems below it when it started, inactive ones too; each was given a render-queue manager, so
    // that effects among its widgets take their queues without one placed by hand.
    std::span<const Handle<Plinth::ParticleSystem>> ParticleSystems() const { return m_TemParticleSystems; }

    // Its widgets are placed and filled again.
    void MarkChanged(bool includeChildren) override;
    void MarkDirty() { m_Dirty = true; }
    // Brings its drawing up to date now.
    void Rebuild();

    // Widgets tell their panel.
    void AddWidget(ToolkitWidget& widget);
    void RemoveWidget(ToolkitWidget& widget);
    // Its look changed: it is updated before the next drawing, and the panel draws again.
    void WidgetChanged(ToolkitWidget& widget);
    void SortWidgets() { m_Unsorted = m_Dirty = true; }
    std::span<const Handle<ToolkitWidget>> Widgets() const { return m_Widgets; }

private:
    friend class PanelDrawer;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnAnchor(float left, float bottom, float right, float top) override;

    // Brings its mesh up to date.
    void Prepare();
    // Its calls, at consecutive queues from `queue` unless the queue is explicit. Answers the next free queue.
    int Submit(Plinth::DrawOrder& order, const Plinth::Camera& camera, const Plinth::Matrix4& worldToClip, int queue);
    std::optional<Plinth::Clip> ClipOnTarget(const Plinth::Matrix4& worldToClip, Plinth::PixelSize target) const;
    ToolkitPanel* ParentPanel() const;
    // Numbers its renderers from `value` on; answers the queue after theirs, or `value` - 1 when it never had any.
    int setUpdateRenderQueueManageValue(int value);

    std::size_t PieceCount() const override { return m_Shown.size(); }
    const void* PieceIdentity(std::size_t piece) const override { return m_Shown[piece]; }
    bool TakeUnsettled(std::size_t piece) override;
    const Plinth::Geometry& Shape(std::size_t piece, std::uint64_t& shaping) override;
    Plinth::Batcher::Look LookOf(std::size_t piece) const override;

    int m_Depth = 0;
    float m_Alpha = 1;
    Vellum::Clipping m_Clipping = Vellum::Clipping::None;
    Vector4 m_BaseClipRegion{0, 0, 300, 200};
    Vector2 m_ClipOffset;
    Vector2 m_ClipSoftness{4, 4};
    Vellum::RenderQueue m_RenderQueue = Vellum::RenderQueue::Automatic;
    int m_StartingRenderQueue = DEFAULT_RENDER_QUEUE;
    int m_FirstQueue = DEFAULT_RENDER_QUEUE;

    std::vector<Handle<RenderQueueManage>> m_RenderQueueManagers;
    bool m_HadRenderQueueManage = false;
    std::vector<Handle<Plinth::ParticleSystem>> m_TemParticleSystems;
    std::vector<Handle<ToolkitWidget>> m_Widgets;
    // Those that changed since the last update, once each.
    std::vector<Handle<ToolkitWidget>> m_Changed;
    // Those being updated, in the room of an earlier list.
    std::vector<Handle<ToolkitWidget>> m_Updating;
    // What the atlases of sprites and of glyphs had come to at the last update.
    std::uint64_t m_SeenAtlasChanges = ~std::uint64_t{0};
    std::uint64_t m_SeenGlyphEpoch = ~std::uint64_t{0};
    // The widgets drawn in the last update, in order; only read while they are alive.
    std::vector<ToolkitWidget*> m_Shown;
    Plinth::Batcher m_Batcher;
    std::uint64_t m_SeenRevision = ~std::uint64_t{0};
    float m_SeenAlpha = -1;
    bool m_Dirty = true;
    bool m_Unsorted = true;
    bool m_ClipChanged = true;
};

} // namespace Vellum
