#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "core/coroutine_mgr.h"
#include "engine/behaviour.h"
#include "engine/graphics/camera.h"
#include "toolkit/root.h"

#include <string>
#include <vector>

namespace Vellum {
class ToolkitTexture;
} // namespace Vellum

namespace Quill::UI {

// A blurred picture of what lies behind a window, shown on the texture widget of its own object. A capture renders
// the scene camera, when there is one, and the UI camera into a render texture from the temporary pool while the
// window it belongs to and the windows of `excludeList` are hidden, then blurs it at a quarter of its size. It is
// taken once, a frame after the start, or after every frame; the texture goes back to the pool with the behaviour,
// and its routines end with it. Hiding a window runs its disable and enable steps. Main thread only.
class UIBackgroundBlur final : public Plinth::Behaviour {
public:
    using SceneObject = Plinth::SceneObject;
    // Blurs a source into a destination (which may be the same) by a radius and a number of iterations, after shrinking
    // it by 2^downsample. The start-up gives it the post effects' blur; while it is empty the capture is shown sharp.
    using Blur = Callback<Routine(Ref<Plinth::RenderTexture> source, Ref<Plinth::RenderTexture> destination,
                                  float blurRadius, int blurIterations, int downsample)>;
    static inline Blur s_Blur;
    static constexpr int DOWNSAMPLE = 2;

    // Hidden during every capture, found by name or by name and "(Clone)" under the pop-up layer.
    static inline std::vector<std::string> excludeList = {"ChangeChannelWnd"};

    Handle<SceneObject> baseWndBG;
    bool everyFrame = true;
    float blurSize = 0.0029F;
    int iteration = 2;
    bool doUIBlur = true;
    bool doBlur = true;
    Handle<Plinth::Camera> UICamera;
    Handle<Plinth::Camera> MainCamera;
    Handle<Vellum::ToolkitTexture> image;
    Ref<Plinth::RenderTexture> rtTarget;
    Handle<Vellum::ToolkitRoot> mRoot;
    int mWidth = 1080;
    int mHeight = 1920;
    std::vector<Handle<SceneObject>> excludedStagel;

    // Renders the cameras into `target` with the excluded windows and the owner hidden.
    void Screenshot(Plinth::RenderTexture* target);
    void InactivateStagel();
    // Shows again only what the capture hid and what is still to be shown: a window that was closed into the cache,
    // or destroyed, while it was hidden stays as its closing left it.
    void ReactivatedStagel();
    void InitCamera();
    Routine DoBlur();
    Routine DoBlurNext();
    void ExluceStagel(SceneObject* go);
    void UndoExluceStagel(SceneObject* go);
    // Writes the capture as a PNG, replacing the file; for looking at it while developing.
    void SaveRT2PNG(Plinth::RenderTexture* rt, const std::string& path);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // Starts blurring `rtTarget` in place when asked to and there is a blur.
    Ref<Core::CCoroutine> BlurTarget();
    void Run(Routine routine);

    std::vector<Ref<Core::CCoroutine>> m_Running;
};

} // namespace Quill::UI
