#pragma once

#include "engine/behaviour.h"

namespace Plinth {
class Camera;
class PictureTexture;
} // namespace Plinth

namespace Quill::Media {

// Turns what the camera on its object sees into a picture that covers the design size with the camera's aspect, or,
// with `UseDesignAspectRatio`, into the design-size middle of that. The camera and the render state are left as
// they were found.
class CaptureCamera : public Plinth::Behaviour {
public:
    // A new picture named "CameraPhoto", which the caller owns. Raises when there is no camera or no drawing.
    Ref<Plinth::PictureTexture> GetCameraPhoto();

    bool UseDesignAspectRatio() const { return m_UseDesignAspectRatio; }
    void SetUseDesignAspectRatio(bool value) { m_UseDesignAspectRatio = value; }

    Handle<Plinth::Camera> _camera;
    int _designWidth = 1080;
    int _designHeight = 1920;
    int _computeWidth = 0;
    int _computeHeight = 0;

private:
    void OnStart() override;

    bool m_UseDesignAspectRatio = false;
};

} // namespace Quill::Media
