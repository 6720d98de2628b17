#pragma once

#include "engine/behaviour.h"

#include <span>

namespace Plinth {

class RenderPass;
class RenderTexture;

// A behaviour that draws in every frame while it runs, onto the screen or into a texture.
class View : public Behaviour {
public:
    // By depth, and at equal depth in the order in which they were enabled. Good until the next view starts or stops.
    static std::span<View* const> Running();

    // A deeper view draws later, over the others.
    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }

    // Null for the screen.
    virtual RenderTexture* TargetTexture() const { return nullptr; }
    // Must not run scripts or change the scene.
    virtual void Draw(RenderPass& pass) = 0;

protected:
    explicit View(int depth) : m_Depth(depth) {}

private:
    void OnEnable() final;
    void OnDisable() final;

    int m_Depth;
    std::uint64_t m_Serial = 0;
};

} // namespace Plinth
