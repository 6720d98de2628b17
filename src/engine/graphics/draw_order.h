#pragma once

#include "engine/graphics/render_pass.h"

#include <vector>

namespace Plinth {

// Where a draw call stands among the others of its target: lower queues first, then lower depths, then the order of
// submission. A view's calls usually take its depth.
struct DrawSlot {
    int queue = RenderQueues::TRANSPARENT;
    int depth = 0;
    // None: the whole target.
    std::optional<Clip> clip;
};

// A run of a mesh to draw. The mesh, the material and the part's texture are borrowed, not copied: they must stay
// as they are until the order is drawn.
struct Submission {
    Mesh* mesh;
    const Material* material;
    Matrix4 transform;
    RenderPass::Part part;
    DrawSlot slot;
    // Borrowed as the mesh is; null for an unlit draw.
    const RenderPass::Extras* extras = nullptr;
    // Borrowed too; null when the renderer has none.
    const PropertyBlock* block = nullptr;
};

// Everything that one target shows, from meshes, canvases and panels alike, drawn in the order of their slots, so
// that a 3D effect can stand between two panels. A clear draws what was submitted before it: nothing is sorted across
// it. One order serves pass after pass and keeps its memory.
class DrawOrder {
public:
    DrawOrder() = default;
    DrawOrder(const DrawOrder&) = delete;
    DrawOrder& operator=(const DrawOrder&) = delete;

    // The pass must last until `Finish`.
    void Begin(RenderPass& pass);
    PixelSize Size() const { return m_Pass->Size(); }

    void Submit(const Submission& submission) { m_Submitted.push_back(submission); }
    // Clears the depth, and the colour if one is given, over what has been submitted so far.
    void Clear(std::optional<Color> color);
    // Takes the target back after something else has drawn into another.
    void Resume() { m_Pass->Resume(); }
    // Draws what is still waiting.
    void Finish();

private:
    void DrawWaiting();

    RenderPass* m_Pass = nullptr;
    std::vector<Submission> m_Submitted;
    std::vector<std::uint32_t> m_Order;
};

} // namespace Plinth
