#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/view.h"
#include "engine/scene_object.h"

namespace Plinth {

// Draws the elements below its owner over the whole screen, wherever the owner is, and works their buttons.
// Neighbours that share a material and a texture are drawn in one call, and while nothing changes nothing is rebuilt.
// All its calls stand at its render queue in the screen's draw order. A canvas below another is independent of it.
class Canvas final : public View, private Batcher::Source {
public:
    static constexpr int DEFAULT_DEPTH = 100;

    Canvas() : View(DEFAULT_DEPTH) {}

    // The foremost element of any canvas that catches a touch at that pixel.
    static CanvasElement* ElementAt(Vector2 screenPoint);

    // The canvas is scaled so that this much just fits the screen; a screen of another shape shows more on one axis.
    Vector2 ReferenceSize() const { return m_ReferenceSize; }
    // Raises unless both sides are positive.
    void SetReferenceSize(Vector2 size);

    // Pixels per unit.
    float Scale() const;
    // The screen in the canvas's units, with its middle at the origin.
    Rect Area() const;
    Layout RootLayout() const;

    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    void Submit(DrawOrder& order) override;

private:
    struct Placed {
        Ref<CanvasElement> element;
        Placement placement;
        // Neither it nor its placement has changed since its geometry went into the mesh.
        bool settled = false;
    };

    // An object below the canvas as it was laid out: its entry, then those of its descendants. Its elements and theirs
    // are `placedCount` in a row from `firstPlaced`.
    struct Laid {
        Ref<SceneObject> object;
        std::uint64_t revision;
        // What its children were laid out in.
        Layout inner;
        std::size_t firstPlaced;
        std::size_t placedCount;
        std::size_t entries;
    };

    void OnCreate() override;
    void LayOut();
    // `earlier` holds the entries of the children as they were laid out in the same layout, if they were. Those that
    // are taken over are left empty.
    void PlaceChildren(const SceneObject& parent, const Layout& layout, std::span<Laid> earlier);
    void PlaceChild(SceneObject& child, const Layout& layout, Laid* earlier);
    void Rebuild();

    std::size_t PieceCount() const override { return m_Placed.size(); }
    const void* PieceIdentity(std::size_t piece) const override { return m_Placed[piece].element.Get(); }
    bool TakeUnsettled(std::size_t piece) override { return !std::exchange(m_Placed[piece].settled, true); }
    const Geometry& Shape(std::size_t piece, std::uint64_t& shaping) override;
    Batcher::Look LookOf(std::size_t piece) const override;

    Vector2 m_ReferenceSize{1080, 1920};
    int m_RenderQueue = RenderQueues::TRANSPARENT;

    // In drawing order. They are read only after `LayOut`, which drops those that have been destroyed.
    std::vector<Placed> m_Placed;
    std::uint64_t m_PlacedRevision = 0;
    PixelSize m_PlacedScreen;
    // A part of the tree that has not changed is not laid out again. The two others keep their memory between layouts.
    std::vector<Laid> m_Laid;
    Layout m_LaidRoot;
    std::vector<Placed> m_EarlierPlaced;
    std::vector<Laid> m_EarlierLaid;

    Batcher m_Batcher;
    // Of the glyph atlases, when the mesh was last written.
    std::uint64_t m_MeshEpoch = 0;
    // Empty after a new layout.
    std::optional<std::uint64_t> m_BuiltEpoch;
};

} // namespace Plinth
