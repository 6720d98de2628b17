#pragma once

#include "engine/behaviour.h"

#include <span>

namespace Plinth {

class DrawOrder;
class RenderTexture;

// A behaviour that draws in every frame while it runs, onto the screen or into a texture. The views of one target
// submit into its one draw order, in order of their depth.
class View : public Behaviour {
public:
    // By depth, and at equal depth in the order in which they were enabled. Good until the next view starts or stops.
    static std::span<const Handle<View>> Running();

    // A deeper view submits later, and its calls go after those of shallower views in the same render queue.
    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    // Null for the screen.
    virtual RenderTexture* TargetTexture() const { return nullptr; }
    // Must not run scripts or change the scene. What it submits must stay as it is until the order is finished.
    virtual void Submit(DrawOrder& order) = 0;

protected:
    explicit View(int depth) : m_Depth(depth) {}

private:
    void OnEnable() final;
    void OnDisable() final;

    int m_Depth;
    std::uint64_t m_Serial = 0;
};

} // namespace Plinth
