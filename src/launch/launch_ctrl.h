#pragma once

#include "launch/launch_patch_wnd.h"

namespace Quill::Launch {

// The first of the game's code to run. It sets the screen up, starts the crash reporter and the launch window, and
// meanwhile plays the logos. Its routines are engine routines.
class CLaunchCtrl final : public Plinth::Behaviour {
public:
    using FontCallback = Callback<void(Plinth::Font*)>;

    CLaunchCtrl();

    // Null outside the launcher's scene.
    static CLaunchCtrl* Inst();

    // Plays the logos from their beginning. Only the first call starts the launch.
    void StartSplash();
    void ResetColor();
    // From the publisher's SDK; it replays the logos whatever the code, and nothing else.
    void OnFinishInit(std::int32_t code, std::string_view message);
    // Starts the publisher's SDK, whose messages reach the object "SarvoCallback". Runs once in the process, at the
    // first creation.
    void InitSarvo();

    // None of these calls `callback`: the font's bundle is fetched, and the labels keep the scene's font.
    Routine LoadDefaultFont(std::string path, FontCallback callback);
    Routine LoadFromBundle(std::string path, FontCallback callback);
    Routine LoadFromResource(std::string path, FontCallback callback);
    void OnLoadFontFinish(Plinth::Font* font);

    // The publisher's logo, the studio's, and its regional one, which is never shown; then their backdrop.
    Handle<Plinth::RawImage> m_velmorayouxi;
    Handle<Plinth::RawImage> m_dannat;
    Handle<Plinth::RawImage> m_dannatTW;
    Handle<Plinth::RawImage> m_white;
    Handle<CLaunchPatchWnd> m_LaunchWnd;
    Handle<CLaunchProgressBar> m_LaunchProgressBar;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine DoLaunchAni();

    static inline Handle<CLaunchCtrl> s_Inst;

    Handle<Plinth::RunningRoutine> m_LogoCoroutine;
    Handle<Plinth::RunningRoutine> m_LoadFontCoroutine;
    bool m_LaunchStarted = false;
};

// Switches two sets of objects, once: when it starts, or when a splash video would have ended.
class CSplash final : public Plinth::Behaviour {
public:
    static inline std::string WWW_PREFIX;

    CSplash();

    void LaunchGame();
    void onPlayDone();
    void WaitedMaxTime();

    std::vector<Handle<Plinth::SceneObject>> activeWhenDone;
    std::vector<Handle<Plinth::SceneObject>> deactiveWhenDone;
    bool gameLaunched = false;
    // For scripts; no video is played here.
    float maxTime = 5;
    std::string movieTexutreName;

private:
    void OnStart() override;
};

} // namespace Quill::Launch
