#pragma once

#include "engine/behaviour.h"

namespace Plinth {
class Camera;
class DeviceCameraTexture;
class MeshRenderer;
} // namespace Plinth

namespace Quill::Media {

// Shows the live device camera on a quad that fills the view of the camera it sits under, behind everything else.
// It opens the front camera when it starts, stops and lets go of the camera when disabled, and restarts the one it
// holds when enabled again. Its object's mesh renderer is the quad.
class WebCamQuad : public Plinth::Behaviour {
public:
    static constexpr int RequestedFps = 30;

    void SwitchCamera(bool front, float waitTime);
    void RequestScreenSize(bool front);
    // Null when the device has no camera. The texture is not started.
    Ref<Plinth::DeviceCameraTexture> GetWebCamera(bool front);

    Plinth::DeviceCameraTexture* CamTexture() const { return m_CamTexture.Get(); }
    void SetCamTexture(Plinth::DeviceCameraTexture* texture);

    Handle<Plinth::Camera> _camera;
    int RequestedWidth = 600;
    int RequestedHeight = 600;
    bool IsFrontCamera = false;
    bool IsBaseOnScreen = false;
    // For the scripts; compiled code never reads it.
    bool IsInitOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine OpenCamera(bool front, float waitTime);
    Routine FitQuad();
    void ReleaseCamera();

    Ref<Plinth::DeviceCameraTexture> m_CamTexture;
};

} // namespace Quill::Media
