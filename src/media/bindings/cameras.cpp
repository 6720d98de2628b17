#include "engine/graphics/camera.h"
#include "engine/graphics/device_camera.h"
#include "engine/graphics/texture.h"
#include "media/bindings/bindings.h"
#include "media/capture_camera.h"
#include "media/web_cam_quad.h"
#include "script/bind.h"

namespace Quill::Media {

using namespace Script;

void BindCameras() {
    using W = WebCamQuad;
    Class<W, Plinth::Behaviour>("WebCamQuad")
        .Constructor<>()
        .Constant("RequestedFps", W::RequestedFps)
        .Field("_camera", &W::_camera)
        .Stored("RequestedWidth", &W::RequestedWidth)
        .Stored("RequestedHeight", &W::RequestedHeight)
        .Stored("IsFrontCamera", &W::IsFrontCamera)
        .Stored("IsBaseOnScreen", &W::IsBaseOnScreen)
        .Stored("IsInitOnStart", &W::IsInitOnStart)
        .Property("CamTexture", &W::CamTexture, &W::SetCamTexture)
        .Method("SwitchCamera", &W::SwitchCamera)
        .Method("RequestScreenSize", &W::RequestScreenSize)
        .Method("GetWebCamera", &W::GetWebCamera);

    using C = Media::CaptureCamera;
    Class<C, Plinth::Behaviour>("Quill.UI.CaptureCamera")
        .Constructor<>()
        .Field("_camera", &C::_camera)
        .Stored("_designWidth", &C::_designWidth)
        .Stored("_designHeight", &C::_designHeight)
        .Field("_computeWidth", &C::_computeWidth)
        .Field("_computeHeight", &C::_computeHeight)
        .Stored("UseDesignAspectRatio", &C::UseDesignAspectRatio, &C::SetUseDesignAspectRatio)
        .Method("GetCameraPhoto", &C::GetCameraPhoto);
}

} // namespace Quill::Media
