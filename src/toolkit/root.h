#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

#include <span>
#include <string>

namespace Vellum {

enum class ScalingStyle { Flexible, Constrained, ConstrainedOnMobiles };

// The top of a user interface: it scales its object so that `ActiveHeight` units fill the screen's height for a UI
// camera of orthographic size 1 standing at it, and everything below it is laid out in those units. A constrained
// root keeps the designed size on every screen; a flexible one counts in the screen's pixels, within limits. It also
// keeps the margins that windows leave for a screen's cut-out, while that adaptation is on.
class ToolkitRoot final : public Plinth::Behaviour {
public:
    // Whether windows leave room for a screen's cut-out.
    static inline bool s_EnableIPhoneXAdaptation = false;
    // The cut-out's margins in the screen's pixels, across and up.
    static inline int IPhoneXWidthMargin = 90;
    static inline int IPhoneXHeightMargin = 132;
    // Where reading the virtual margins writes its lines; `app` points it at the game's log.
    static inline Quill::Callback<void(const std::string&)> logSink;

    static bool EnableIPhoneXAdaptation() { return s_EnableIPhoneXAdaptation; }
    static void SetEnableIPhoneXAdaptation(bool enable) { s_EnableIPhoneXAdaptation = enable; }
    // The margins in units of the first root.
    static float VirtualIPhoneXWidthMargin();
    static float VirtualIPhoneXHeightMargin();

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
