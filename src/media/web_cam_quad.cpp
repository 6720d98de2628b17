/*
 * Opens a device camera, puts its picture on the mesh quad and shapes the quad to fit.
 * SwitchCamera starts OpenCamera, which waits, checks the permission, releases the old camera and
 * plays the one that GetWebCamera picks; FitQuad then waits for a real picture size before it
 * turns and scales the quad. The routines share m_CamTexture, which also tells a waiting FitQuad
 * whether its camera is still the current one. CameraSwitch is broadcast once the quad is fitted,
 * or when no camera was found.
 */
#include "media/web_cam_quad.h"

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "device/native_utility.h"
#include "engine/async_operation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quill::Media {
namespace {

constexpr std::string_view CAMERA_PERMISSION = "android.permission.CAMERA";
constexpr int CAMERA_REQUEST_CODE = 1;

} // namespace

void WebCamQuad::OnCreate() {
    // The search goes up through the parents, so this object has to sit under a camera before it
    // is created.
    Plinth::Camera* camera = Owner().GetComponent<Plinth::Camera>(Plinth::SceneObject::Reach::Parents);
    if (!camera)
        throw std::logic_error("该类没有挂在Camera下");
    _camera = camera;
    camera->orthographic = true;
    // orthographicSize is half the height of the view: a size of 5 gives a height of 10 and, on a
    // 1920 by 1080 screen, a width of about 17.8.
    const float height = 2 * camera->orthographicSize;
    // One unit short of the far plane keeps the quad in view but behind whatever is nearer.
    Owner().SetLocalPosition({0, 0, camera->farPlane - 1});
    Owner().SetLocalRotation({});
    Owner().SetLocalScale(
        {height * static_cast<float>(Plinth::Screen::width) / static_cast<float>(Plinth::Screen::height), height, 1});
}

void WebCamQuad::OnStart() {
    SwitchCamera(true, 0.5F);
}

void WebCamQuad::OnEnable() {
    // OnDisable leaves m_CamTexture null, so this plays only a texture that was set after that,
    // such as one from SetCamTexture.
    if (m_CamTexture)
        m_CamTexture->Play();
}

void WebCamQuad::OnDisable() {
    ReleaseCamera();
}

void WebCamQuad::SetCamTexture(Plinth::DeviceCameraTexture* texture) {
    m_CamTexture = texture;
}

void WebCamQuad::SwitchCamera(bool front, float waitTime) {
    HOTFIX(WebCamQuad, SwitchCamera, front, waitTime);
    StartRoutine(OpenCamera(front, waitTime));
}

void WebCamQuad::RequestScreenSize(bool front) {
    HOTFIX(WebCamQuad, RequestScreenSize, front);
    // The size is stored before the switch because GetWebCamera reads it later, after the half
    // second that OpenCamera waits.
    RequestedWidth = Plinth::Screen::width;
    RequestedHeight = Plinth::Screen::height;
    SwitchCamera(front, 0.5F);
}

Ref<Plinth::DeviceCameraTexture> WebCamQuad::GetWebCamera(bool front) {
    HOTFIX(WebCamQuad, GetWebCamera, front);
    std::optional<std::string> frontName, otherName;
    // A later device replaces an earlier one on the same side, so with two rear cameras the last
    // one listed is used.
    for (const Plinth::CameraDeviceInfo& device : Plinth::DeviceCameraTexture::Devices())
        (device.isFrontFacing ? frontName : otherName) = device.name;
    if (!frontName && !otherName)
        return nullptr;
    // The wanted side wins if it has a camera, otherwise the other side is taken. With only a
    // front camera, a call for the rear one still sets this to true, so the name dereferenced
    // below is present.
    IsFrontCamera = front ? frontName.has_value() : !otherName.has_value();
    // A desktop is neither a phone nor the editor, so the screen's own size stands.
    if (IsBaseOnScreen) {
        RequestedWidth = Plinth::Screen::width;
        RequestedHeight = Plinth::Screen::height;
    }
    Core::CLogMgr::Log(fmt::format("WebCamQuad Texture width:{0}, height:{1}", RequestedWidth, RequestedHeight));
    const std::string& name = IsFrontCamera ? *frontName : *otherName;
    return New<Plinth::DeviceCameraTexture>(name, RequestedWidth, RequestedHeight, RequestedFps);
}

void WebCamQuad::ReleaseCamera() {
    // The member is emptied before the camera is stopped, so a second call finds nothing to
    // release.
    if (const Ref<Plinth::DeviceCameraTexture> camera = std::exchange(m_CamTexture, nullptr)) {
        camera->Stop();
        camera->Destroy();
    }
}

Routine WebCamQuad::OpenCamera(bool front, float waitTime) {
    // Waits below a tenth of a second are skipped altogether.
    if (waitTime >= 0.1F)
        co_yield New<Plinth::WaitForSeconds>(waitTime);
    if (!Device::NativeUtility::hasPermission(CAMERA_PERMISSION)) {
        Device::NativeUtility::requestPermission(CAMERA_PERMISSION, CAMERA_REQUEST_CODE);
        // The request gets one frame to take effect. If the permission is still missing, the
        // routine ends with the old camera untouched, and SwitchCamera has to be called again.
        co_yield nullptr;
        if (!Device::NativeUtility::hasPermission(CAMERA_PERMISSION))
            co_return;
    }
    // The old camera is let go of first, so that this object does not hold two at once.
    ReleaseCamera();
    m_CamTexture = GetWebCamera(front);
    if (!m_CamTexture) {
        Core::CLogMgr::Log("没有发现摄像头");
        // Listeners on a desktop take this for the camera's answer.
        Core::EventManager::Broadcast(Core::EnumEventType::CameraSwitch);
        co_return;
    }
    if (Plinth::MeshRenderer* quad = Owner().GetComponent<Plinth::MeshRenderer>()) {
        // A mirrored quad shows its back, which this shader draws too.
        if (!quad->material)
            if (const Ref<Plinth::Shader> shader = Plinth::Shader::Find("Plinth/Transparent"))
                quad->material = New<Plinth::Material>(*shader);
        if (quad->material->mainTexture.Get() != m_CamTexture.Get())
            quad->material->mainTexture = m_CamTexture;
    }
    m_CamTexture->Play();
    StartRoutine(FitQuad());
}

Routine WebCamQuad::FitQuad() {
    const Handle<Plinth::DeviceCameraTexture> waited = m_CamTexture;
    // A camera that is let go of, or replaced, while its first frame is awaited has nothing left to fit.
    while (waited.Get() && waited.Get() == m_CamTexture.Get() &&
           m_CamTexture->Width() == Plinth::DeviceCameraTexture::PLACEHOLDER_SIDE)
        co_yield nullptr;
    // The loop ends both when a real width arrives and when the camera is lost, so the camera is
    // checked again to tell the two apart.
    Plinth::DeviceCameraTexture* texture = waited.Get();
    const Plinth::Camera* camera = _camera.Get();
    if (!texture || texture != m_CamTexture.Get() || !camera)
        co_return;
    if (texture->Height() <= 0) {
        // No aspect to fit to; the quad keeps its shape rather than an infinite one.
        Core::CLogMgr::LogWarning(
            fmt::format("WebCamQuad: the camera reports a picture {} wide and {} high; the quad is not fitted",
                        texture->Width(), texture->Height()));
        co_return;
    }
    const int angle = texture->VideoRotationAngle();
    // The quad turns against the reported angle: a picture turned by 90 degrees puts the quad at
    // -90.
    Owner().SetLocalEulerAngles({0, 0, static_cast<float>(-angle)});
    float height = 2 * camera->orthographicSize;
    float width = height * static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // A front camera is mirrored unless its picture is already flipped vertically, and a rear one
    // only if it is. At 90 or 270 degrees the quad's own height lies across the screen, so the
    // height changes sign instead of the width.
    if (IsFrontCamera != texture->VideoVerticallyMirrored()) {
        if (angle == 0 || angle == 180)
            width = -width;
        else if (angle == 90 || angle == 270)
            height = -height;
    }
    Owner().SetLocalScale({width, height, 1});
    // Sent after the scale is set, so listeners find the quad already fitted.
    Core::EventManager::Broadcast(Core::EnumEventType::CameraSwitch);
}

} // namespace Quill::Media
