/*
 * Films the scene at a lower resolution by letting a help camera draw into a smaller texture and
 * stretching that over the main camera's target. OnCreate keeps the camera's own clear mode and
 * mask, Init takes the screen's size, and SetResolution builds or drops the texture. While the
 * help camera is in use, OnPreCull empties the main camera's mask, OnPreRender or OnPostRender
 * puts the picture on, depending on s_fixMaliGPU, and OnPostRender gives the mask back.
 */
#include "render/main_camera.h"

#include "engine/gestures.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/shader.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "script/hotfix.h"

namespace Quill::Render {
namespace {

using Plinth::ClearMode;

// A square over the whole of clip space, facing the viewer, and what draws a texture on it as it is.
struct Stretch {
    Ref<Plinth::Mesh> quad;
    Ref<Plinth::Material> material;
};

// Allocated once and never deleted, so its references are not released during static destruction
// at exit. The mesh and the material are checked on each call and made anew if they are no longer
// alive.
Stretch& Stretcher() {
    static Stretch& stretch = *new Stretch;
    if (!stretch.quad || !stretch.quad->IsAlive()) {
        stretch.quad = New<Plinth::Mesh>();
        // The corners run counter-clockwise from the lower left, and the two triangles share the
        // diagonal from corner 0 to corner 2.
        stretch.quad->SetVertices(
            {{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}});
        stretch.quad->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    if (!stretch.material || !stretch.material->IsAlive())
        stretch.material = New<Plinth::Material>(*Plinth::Shader::Find("Plinth/Opaque"));
    return stretch;
}

} // namespace

Plinth::Camera* CMainCamera::Main() {
    const CMainCamera* inst = Inst();
    return inst ? inst->m_MainCamera.Get() : nullptr;
}

void CMainCamera::OnCreate() {
    s_Inst = this;
    m_MainCamera = Owner().GetComponent<Plinth::Camera>();
    if (Plinth::Camera* camera = m_MainCamera.Get()) {
        camera->farPlane = s_CameraFarClip;
        // Taken before this class changes either of them; EnableMainCamera and the render hooks
        // restore from these copies.
        m_OriClearFlags = camera->clearMode;
        m_OriCullingMask = camera->layerMask;
        Plinth::Gestures::SetPickingCamera(camera);
    }
}

// Has to come before SetResolution is of use: until then the full height is 0 and any height asked
// for comes out as 0. It also lets OnPreCull start correcting the clear mode.
void CMainCamera::Init() {
    HOTFIX(CMainCamera, Init);
    m_OriScreenWidth = Plinth::Screen::width;
    m_OriScreenHeight = Plinth::Screen::height;
    m_Height = Plinth::Screen::height;
    m_UseHelpCamera = false;
    m_CurrentScreenWidth = m_OriScreenWidth;
    m_CurrentScreenHeight = m_OriScreenHeight;
    m_Inited = true;
}

void CMainCamera::OnUpdate() {
    if (m_Inited)
        SetResolution(m_Height, false);
}

void CMainCamera::SetResolution(int height, bool force) {
    HOTFIX(CMainCamera, SetResolution, height, force);
    // On a screen 1080 high, 2000 and -1 both become 1080, while 720 stays.
    const int h = height > m_OriScreenHeight || height < 0 ? m_OriScreenHeight : height;
    if (h == m_CurrentScreenHeight && !force)
        return;
    ClearRenderTarget();
    // Multiplied before dividing, since 720 / 1080 in whole numbers would be 0: 1920 * 720 / 1080
    // gives 1280.
    m_CurrentScreenWidth = m_OriScreenHeight == 0 ? 0 : m_OriScreenWidth * h / m_OriScreenHeight;
    m_CurrentScreenHeight = h;
    // At full height the help camera is kept, without a texture, for the next reduction.
    if (h == m_OriScreenHeight) {
        m_UseHelpCamera = false;
        EnableMainCamera();
    } else {
        m_UseHelpCamera = true;
        // The camera comes first, because CreateRenderTarget can hand the texture only to a help
        // camera that exists.
        CreateHelpCamera();
        CreateRenderTarget();
        DisableMainCamera();
    }
}

bool CMainCamera::CameraEnable() const {
    const Plinth::Camera* camera = m_MainCamera.Get();
    return camera && camera->Enabled();
}

void CMainCamera::SetCameraEnable(bool enabled) {
    HOTFIX(CMainCamera, SetCameraEnable, enabled);
    if (Plinth::Camera* camera = m_MainCamera.Get())
        camera->SetEnabled(enabled);
}

int CMainCamera::CullingMask() const {
    const Plinth::Camera* camera = m_MainCamera.Get();
    return camera ? camera->layerMask : m_OriCullingMask;
}

// The stored mask changes too, since OnPostRender restores from it; otherwise the old mask would
// return after the next reduced frame.
void CMainCamera::SetCullingMask(int mask) {
    HOTFIX(CMainCamera, SetCullingMask, mask);
    m_OriCullingMask = mask;
    if (Plinth::Camera* camera = m_MainCamera.Get())
        camera->layerMask = mask;
    if (Plinth::Camera* help = m_HelpCamera.Get())
        help->layerMask = mask;
}

void CMainCamera::SetMainCameraYPos(float pos) {
    HOTFIX(CMainCamera, SetMainCameraYPos, pos);
    const Plinth::Vector3 at = Owner().LocalPosition();
    Owner().SetLocalPosition({at.x, pos, at.z});
}

void CMainCamera::EnableMainCamera() {
    HOTFIX(CMainCamera, EnableMainCamera);
    if (Plinth::Camera* camera = m_MainCamera.Get())
        camera->clearMode = m_OriClearFlags;
}

void CMainCamera::DisableMainCamera() {
    HOTFIX(CMainCamera, DisableMainCamera);
    Plinth::Camera* camera = m_MainCamera.Get();
    if (camera && !s_fixMaliGPU)
        camera->clearMode = ClearMode::Nothing;
}

// The main camera's settings are copied once, when the help camera is made. Later calls return at
// once, and SetCullingMask is what keeps the mask in step.
void CMainCamera::CreateHelpCamera() {
    HOTFIX(CMainCamera, CreateHelpCamera);
    if (m_HelpCamera)
        return;
    // A child with no offset of its own, so it follows the main camera's place and direction.
    Plinth::SceneObject& node = Plinth::SceneObject::Create("HelpCamera", &Owner());
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale({1, 1, 1});
    const Ref<Plinth::Camera> help = node.AddComponent<Plinth::Camera>();
    // Filmed on demand only, never by itself.
    help->SetEnabled(false);
    // The stored mask, as the main camera's own may be 0 in the middle of a frame.
    help->layerMask = m_OriCullingMask;
    if (const Plinth::Camera* main = m_MainCamera.Get()) {
        // The main camera may already have given up its clear. The help camera must not inherit
        // that, or its texture would keep the remains of earlier frames.
        help->clearMode = main->clearMode == ClearMode::Nothing ? m_OriClearFlags : main->clearMode;
        help->backgroundColor = main->backgroundColor;
        help->farPlane = main->farPlane;
        help->nearPlane = main->nearPlane;
        help->orthographic = main->orthographic;
        help->fieldOfView = main->fieldOfView;
        help->orthographicSize = main->orthographicSize;
    }
    m_HelpCamera = help.Get();
}

void CMainCamera::CreateRenderTarget() {
    HOTFIX(CMainCamera, CreateRenderTarget);
    // A size of nothing has no picture: the smallest one stands in.
    m_RenderTarget =
        New<Plinth::RenderTexture>(std::max(m_CurrentScreenWidth, 1), std::max(m_CurrentScreenHeight, 1), true);
    if (Plinth::Camera* help = m_HelpCamera.Get())
        help->SetTargetTexture(m_RenderTarget.Get());
}

void CMainCamera::ClearRenderTarget() {
    HOTFIX(CMainCamera, ClearRenderTarget);
    if (!m_RenderTarget)
        return;
    m_RenderTarget->Destroy();
    m_RenderTarget = nullptr;
    if (Plinth::Camera* help = m_HelpCamera.Get())
        help->SetTargetTexture(nullptr);
}

void CMainCamera::OnPreCull(Plinth::Camera& camera) {
    // Other cameras pass untouched, the help camera among them, which has to keep its mask to film
    // anything.
    if (&camera != m_MainCamera.Get())
        return;
    // Checked on each cull, so a change of s_fixMaliGPU during play takes hold without a new call
    // to SetResolution.
    if (s_fixMaliGPU && m_Inited && camera.clearMode != m_OriClearFlags)
        camera.clearMode = m_OriClearFlags;
    else if (!s_fixMaliGPU && m_Inited && m_UseHelpCamera && camera.clearMode != ClearMode::Nothing)
        camera.clearMode = ClearMode::Nothing;
    if (m_UseHelpCamera)
        camera.layerMask = 0;
}

// Exactly one of the two hooks puts the picture on: this one without s_fixMaliGPU, OnPostRender
// with it.
void CMainCamera::OnPreRender(Plinth::Camera& camera, Plinth::DrawOrder& order) {
    if (&camera == m_MainCamera.Get() && !s_fixMaliGPU && m_UseHelpCamera)
        PutHelpPicture(camera, order);
}

void CMainCamera::OnPostRender(Plinth::Camera& camera, Plinth::DrawOrder& order) {
    if (&camera != m_MainCamera.Get() || !m_UseHelpCamera)
        return;
    if (s_fixMaliGPU)
        PutHelpPicture(camera, order);
    camera.layerMask = m_OriCullingMask;
}

void CMainCamera::PutHelpPicture(const Plinth::Camera& camera, Plinth::DrawOrder& order) {
    Plinth::Camera* help = m_HelpCamera.Get();
    if (!help || !m_RenderTarget || !m_RenderTarget->IsAlive())
        return;
    // This films a whole other camera in the middle of the main camera's own drawing, so the order
    // is resumed before the square is submitted to it.
    help->Render();
    order.Resume();
    const Stretch& stretch = Stretcher();
    order.Submit({stretch.quad.Get(),
                  stretch.material.Get(),
                  Plinth::Matrix4{},
                  {0, stretch.quad->Triangles().size(), m_RenderTarget.Get()},
                  {stretch.material->RenderQueue(), camera.Depth()}});
}

} // namespace Quill::Render
