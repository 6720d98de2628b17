#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"
#include "engine/scene_object.h"

namespace Plinth {

// Draws the elements below its owner over the whole screen, wherever the owner is, and works their buttons.
// Neighbours that share a material and a texture are drawn in one call, and while nothing changes nothing is rebuilt.
// A canvas below another is independent of it.
class Canvas final : public View {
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

    void Draw(RenderPass& pass) override;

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

    struct Batch {
        Ref<Material> material;
        Ref<Texture> texture;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void OnCreate() override;
    void LayOut();
    // `earlier` holds the entries of the children as they were laid out in the same layout, if they were. Those that
    // are taken over are left empty.
    void PlaceChildren(const SceneObject& parent, const Layout& layout, std::span<Laid> earlier);
    void PlaceChild(SceneObject& child, const Layout& layout, Laid* earlier);
    void Rebuild();
    // Writes over the geometry of the elements that were shaped again, and answers false if the mesh has to be built
    // anew: when other elements are shown, or one has another size, material or texture.
    bool Refill();

    Vector2 m_ReferenceSize{1080, 1920};

    // In drawing order. They are read only after `LayOut`, which drops those that have been destroyed.
    std::vector<Placed> m_Placed;
    std::uint64_t m_PlacedRevision = 0;
    PixelSize m_PlacedScreen;
    // A part of the tree that has not changed is not laid out again. The two others keep their memory between layouts.
    std::vector<Laid> m_Laid;
    Layout m_LaidRoot;
    std::vector<Placed> m_EarlierPlaced;
    std::vector<Laid> m_EarlierLaid;

    // What each of `m_Placed` added to the mesh.
    struct Built {
        const CanvasElement* element;
        std::uint64_t shapes;
        const Plinth::Material* material;
        const Texture* texture;
        std::size_t vertexCount;
        std::size_t indexCount;
    };

    Mesh m_Mesh;
    std::vector<Batch> m_Batches;
    std::vector<Built> m_Built;
    // Of the glyph atlases, when the mesh was last written.
    std::uint64_t m_MeshEpoch = 0;
    // Empty after a new layout.
    std::optional<std::uint64_t> m_BuiltEpoch;
};

} // namespace Plinth
