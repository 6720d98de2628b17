#include "render/main_camera.h"

#include "engine/scene_object.h"

namespace Quill::Engine {

Plinth::Camera* CMainCamera::Main() {
    const CMainCamera* inst = Inst();
    return inst ? inst->m_MainCamera.Get() : nullptr;
}

void CMainCamera::OnCreate() {
    m_Inst = this;
    m_MainCamera = Owner().GetComponent<Plinth::Camera>();
    if (Plinth::Camera* camera = m_MainCamera.Get()) {
        camera->farPlane = s_CameraFarClip;
        m_OriCullingMask = camera->layerMask;
    }
}

int CMainCamera::CullingMask() const {
    const Plinth::Camera* camera = m_MainCamera.Get();
    return camera ? camera->layerMask : m_OriCullingMask;
}

void CMainCamera::SetCullingMask(int mask) {
    m_OriCullingMask = mask;
    if (Plinth::Camera* camera = m_MainCamera.Get())
        camera->layerMask = mask;
}

} // namespace Quill::Engine
