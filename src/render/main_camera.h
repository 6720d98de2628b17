#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/camera.h"

namespace Quill::Render {

// The game scene's main camera: one place from which the rest of the program reaches its camera and its culling
// mask, which is also how categories of objects are hidden. Below the screen's height it films through a help
// camera into a smaller texture that is stretched over the screen, while the main camera itself draws nothing; the
// second order of doing that (`s_fixMaliGPU`) keeps the main camera's clear and puts the picture on after it.
class CMainCamera final : public Plinth::Behaviour, public Plinth::CameraHooks {
public:
    static inline float s_CameraFarClip = 200;
    static inline bool s_fixMaliGPU = false;

    // The instance made last, or null.
    static CMainCamera* Inst() { return s_Inst.Get(); }
    // Its camera, or null.
    static Plinth::Camera* Main();

    // Takes the screen's size as the full size and the target height.
    void Init();
    // A height above the screen's or below 0 is the screen's. An unchanged height is left alone unless forced.
    void SetResolution(int height, bool force);

    bool CameraEnable() const;
    void SetCameraEnable(bool enabled);
    int CullingMask() const;
    void SetCullingMask(int mask);
    void SetMainCameraYPos(float pos);

    void EnableMainCamera();
    void DisableMainCamera();
    void CreateHelpCamera();
    void CreateRenderTarget();
    void ClearRenderTarget();

    bool UseHelpCamera() const { return m_UseHelpCamera; }
    int CurrentScreenWidth() const { return m_CurrentScreenWidth; }
    int CurrentScreenHeight() const { return m_CurrentScreenHeight; }
    Plinth::Camera* HelpCamera() const { return m_HelpCamera.Get(); }
    Plinth::RenderTexture* RenderTarget() const { return m_RenderTarget.Get(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnPreCull(Plinth::Camera& camera) override;
    void OnPreRender(Plinth::Camera& camera, Plinth::DrawOrder& order) override;
    void OnPostRender(Plinth::Camera& camera, Plinth::DrawOrder& order) override;
    // Films the help camera and stretches its picture over the main camera's target.
    void PutHelpPicture(const Plinth::Camera& camera, Plinth::DrawOrder& order);

    static inline Handle<CMainCamera> s_Inst;

    bool m_UseHelpCamera = false;
    int m_Height = -1;
    Handle<Plinth::Camera> m_MainCamera;
    Plinth::ClearMode m_OriClearFlags = Plinth::ClearMode::ColorAndDepth;
    int m_OriCullingMask = -1;
    int m_OriScreenWidth = 0;
    int m_OriScreenHeight = 0;
    Handle<Plinth::Camera> m_HelpCamera;
    Ref<Plinth::RenderTexture> m_RenderTarget;
    int m_CurrentScreenWidth = 0;
    int m_CurrentScreenHeight = 0;
    bool m_Inited = false;
};

} // namespace Quill::Render
