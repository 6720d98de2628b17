#pragma once

#include "base/text.h"
#include "launch/launch_widgets.h"

namespace Quill::Launch {

// The launcher's one window. It starts the patcher and then the launch, and turns their states into a status line,
// a progress bar and questions. Nothing is retried unless the player says so. Its routines are engine routines.
class CLaunchPatchWnd final : public Plinth::Behaviour {
public:
    CLaunchPatchWnd();

    void Init(Plinth::Font* font);

    // From the build configuration to the running game.
    void StartLaunch();
    Routine StartLaunchCoroutine();
    // From the update check on.
    void CheckPatch();
    Routine CheckPatchCoroutine();
    void LaunchGame();
    Routine LaunchGameCoroutine();

    // Null or empty hides the line.
    void SetPatchMessage(const NullableText& message);
    // 0 changes nothing; any other value shows the bar.
    void SetProgress(float progress);
    void ShowMessageBox(const std::string& message, Action ok, Action cancel);
    void CloseMessageBox();
    // Shows the translation of `key` with `retry` and `Quit` as its answers, and raises `Stranded`.
    void ShowFailure(const std::string& key, Action retry);

    void StartObbLoad();
    void ObbLoadEnd();

    // Opens the page of the new client if the update service names one, and quits in any case.
    void TryDownLoadNewVersion();
    static Routine TryDownloadNewVersionCoroutine();
    // The addresses of the file that names the page; {0} is the channel.
    static std::string PUBLIC_NEW_VERSION_URL_TEMPLATE();
    static std::string BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE();
    static std::string GetChannelName();
    static void Quit();

    // The launch goes no further without the player, for the reason that the box gives.
    static inline Event<const std::string&> Stranded;

    Handle<Plinth::Label> m_PatchMessageText;
    Handle<CLaunchMessageBox> m_MessageBox;
    Handle<CLaunchProgressBar> m_ProgressBar;
    // All that the launcher shows. It is destroyed when the game has started.
    Handle<Plinth::SceneObject> m_Root;
    Ref<Plinth::TextAsset> languageInternal;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    Routine AskToDownload();
    void ShowDownloadProgress();
    void ShowPatchFailure();
    // The first level load puts the loading screen up: from then on the launch window shows nothing of its own.
    void OnLevelLoadStarts(std::string_view level);

    Handle<Plinth::RunningRoutine> m_TryDownLoadCoroutine;
    Action m_RemoveLevelListener;
};

} // namespace Quill::Launch
