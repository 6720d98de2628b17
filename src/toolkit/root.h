#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <span>

namespace Vellum {

enum class ScalingStyle { Flexible, Constrained, ConstrainedOnMobiles };

// The top of a user interface: it scales its object so that `ActiveHeight` units fill the screen's height for a UI
// camera of orthographic size 1 standing at it, and everything below it is laid out in those units. A constrained
// root keeps the designed size on every screen; a flexible one counts in the screen's pixels, within limits.
class ToolkitRoot final : public Plinth::Behaviour {
public:
    // Enabled ones, in the order in which they were enabled.
    static std::span<const Quill::Handle<ToolkitRoot>> List();
    // The root at or above `object`.
    static ToolkitRoot* Find(const Plinth::SceneObject& object);
    // Units per screen pixel for the root above `object`, or of the first root when it has none; 1 without roots.
    static float GetPixelSizeAdjustment(const Plinth::SceneObject* object);

    ScalingStyle scalingStyle = ScalingStyle::Flexible;
    int manualWidth = 1280;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;
    bool shrinkPortraitUI = false;

    // How many units the screen is high.
    int ActiveHeight() const;
    // How many units wide the designed screen is.
    int DesignWidth() const;
    float PixelSizeAdjustment() const;
    // Units per screen pixel for a screen of that height.
    float GetPixelSizeAdjustment(int screenHeight) const;

    // Scales its object for the screen as it is now.
    void UpdateScale();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateScale(); }
};

} // namespace Vellum
