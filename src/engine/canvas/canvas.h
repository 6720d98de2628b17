#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"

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
    };

    struct Batch {
        Ref<Material> material;
        Ref<Texture> texture;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void OnUpdate() override;
    void LayOut();
    void PlaceChildren(const SceneObject& parent, const Layout& layout);
    void Rebuild();

    Vector2 m_ReferenceSize{1080, 1920};

    // In drawing order. They are read only after `LayOut`, which drops those that have been destroyed.
    std::vector<Placed> m_Placed;
    std::uint64_t m_PlacedRevision = 0;
    PixelSize m_PlacedScreen;

    Mesh m_Mesh;
    std::vector<Batch> m_Batches;
    // Empty after a new layout.
    std::optional<std::uint64_t> m_BuiltEpoch;
};

} // namespace Plinth
