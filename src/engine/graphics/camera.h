#pragma once

#include "engine/graphics/texture.h"
#include "engine/graphics/view.h"

namespace Plinth {

enum class ClearMode { ColorAndDepth, Depth, Nothing };

class Camera;

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

// Draws for every camera, after its mesh renderers, what those cannot show: the toolkit's panels. A drawer is told
// which camera looks, and takes only what lies on that camera's layers.
class CameraDrawer {
public:
    virtual void Submit(DrawOrder& order, const Camera& camera, const Matrix4& worldToClip) = 0;

protected:
    ~CameraDrawer() = default;
};

// A component beside a camera that is told around each of its submissions: before it looks for what its layers
// show, before it clears and draws, and after. A hook may render other cameras; the order goes on into its own
// target afterwards.
class CameraHooks {
public:
    virtual void OnPreCull(Camera& /*camera*/) {}
    virtual void OnPreRender(Camera& /*camera*/, DrawOrder& /*order*/) {}
    virtual void OnPostRender(Camera& /*camera*/, DrawOrder& /*order*/) {}

protected:
    ~CameraHooks() = default;
};

// Submits the mesh renderers of its layers, each at its material's queue, looking along its owner's +Z.
class Camera final : public View {
public:
    Camera() : View(0) {}

    RenderTexture* TargetTexture() const override { return m_Target.Get(); }
    void SetTargetTexture(RenderTexture* target) { m_Target = target; }

    // Draws into the target texture now, enabled or not. Raises when there is none.
    void Render();
    void Submit(DrawOrder& order) override;

    // From the world to the clip space of a target of that size.
    Matrix4 WorldToClip(PixelSize size) const;
    // Through a pixel of a target of that size, from the near plane on.
    Ray ScreenPointToRay(Vector2 pixel, PixelSize size) const;
    // Between the viewport of a target of that size (0 to 1 from its bottom-left corner, z the distance along the
    // view) and the world.
    Vector3 ViewportToWorldPoint(Vector3 point, PixelSize size) const;
    Vector3 WorldToViewportPoint(Vector3 point, PixelSize size) const;
    bool SeesLayer(int layer) const { return (layerMask >> layer & 1) != 0; }

    // A drawer is added once, for the rest of the program.
    static void AddDrawer(CameraDrawer& drawer);

    ClearMode clearMode = ClearMode::ColorAndDepth;
    Color backgroundColor{0, 0, 0, 1};
    // Bit n stands for layer n.
    int layerMask = -1;
    bool orthographic = false;
    // Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    // From bottom to top.
    float fieldOfView = 60;
    float nearPlane = 0.3F;
    float farPlane = 1000;

private:
    template <class Call>
    void TellHooks(Call call);
    Matrix4 Projection(PixelSize size) const;
    // Half of what it sees across and up, at a distance of 1 when perspective.
    Vector2 HalfExtent(PixelSize size) const;

    Ref<RenderTexture> m_Target;
};

} // namespace Plinth
