#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/camera.h"

namespace Quill::Engine {

// The game scene's main camera: one place from which the rest of the program reaches its camera and its culling
// mask, which is also how categories of objects are hidden.
class CMainCamera final : public Plinth::Behaviour {
public:
    static inline float s_CameraFarClip = 200;

    // The instance made last, or null.
    static CMainCamera* Inst() { return m_Inst.Get(); }
    // Its camera, or null.
    static Plinth::Camera* Main();

    int CullingMask() const;
    void SetCullingMask(int mask);

private:
    void OnCreate() override;

    static inline Handle<CMainCamera> m_Inst;

    Handle<Plinth::Camera> m_MainCamera;
    int m_OriCullingMask = -1;
};

} // namespace Quill::Engine
