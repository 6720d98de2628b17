// The launch window's way through the update and the launch.

#include "base/settings.h"
#include "core/client_version.h"
#include "device/native_utility.h"
#include "engine/scene_object.h"
#include "launch/launch_patch_wnd.h"
#include "launch/launch_widgets.h"
#include "launch/launcher.h"
#include "launch/local_string_internal.h"
#include "patch/patch_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill::Launch {
namespace {

using namespace Patch;

constexpr std::int32_t KILOBYTE = 1024;
constexpr std::int32_t MEGABYTE = KILOBYTE * KILOBYTE;
// The share of the bar that stands for the check itself.
constexpr float CHECKED = 0.1F;

// In the unit that suits `total`, with one decimal; a half goes up.
std::string Amount(std::int32_t bytes, std::int32_t total) {
    // `total` picks the unit so that both numbers of a line share it: 512 KB out of 2 MB gives
    // "0.5", not "512.0". A total of exactly one megabyte already counts in megabytes.
    const float amount = static_cast<float>(bytes) / (total < MEGABYTE ? KILOBYTE : MEGABYTE);
    // For example 1280 bytes of 2048 are 1.25 KB, which becomes 12.5, then 13, then "1.3".
    return fmt::format("{:.1f}", std::round(amount * 10.0) / 10);
}

// Gives the key of a message, which `ShowFailure` translates. A full disc is tested first, since
// the general text for a failed download only offers to try again.
const char* FailureText(EnumPatchResult result) {
    if (result == EnumPatchResult::FailedDownloadPatch && PatchMgr::Inst().NoSpaceLeft())
        return "存储空间不足，请清理后重试";
    switch (result) {
    case EnumPatchResult::FailedDownloadRemoteVersion:
        // The network is asked at the moment of the failure, to tell a device that is offline from
        // a version file that could not be fetched.
        return Device::NativeUtility::GetNetworkInfo() != Device::EnumNetworkType::None ? "获取版本文件错误，是否重试"
                                                                                        : "当前设备无可用网络,请检查！";
    case EnumPatchResult::FailedNeedReinstall:
        return "当前客户端版本过旧，请重新下载新版本";
    case EnumPatchResult::FailedDownloadPatchList:
        return "获取更新列表错误，是否重试";
    case EnumPatchResult::FailedParsePatchList:
        return "解析更新列表错误，是否重试";
    case EnumPatchResult::FailedDownloadPatch:
        return "下载更新文件错误，是否重试";
    default:
        return "未知错误";
    }
}

} // namespace

void CLaunchPatchWnd::StartLaunch() {
    HOTFIX(CLaunchPatchWnd, StartLaunch);
    StartRoutine(StartLaunchCoroutine());
}

// Loads the build configuration, copies resources if the patcher needs it, and hands over to the
// update check. A failure ends the routine, and only the player's answer starts anything again.
Routine CLaunchPatchWnd::StartLaunchCoroutine() {
    HOTFIX_ROUTINE(CLaunchPatchWnd, StartLaunchCoroutine);
    PatchMgr& patcher = PatchMgr::Inst();
    co_yield patcher.LoadBuildConfig();
    if (patcher.NeedCopySyncLoadResource()) {
        SetPatchMessage(LocalStringInternal::GetString(""));
        StartRoutine(patcher.CopySyncLoadResource(this));
        // The copy runs as a routine of its own and is looked at once a frame. Its result is read
        // only after the status is `Done`.
        while (patcher.CopySyncLoadFileStatus != EnumCopySyncLoadFileStatus::Done)
            co_yield nullptr;
        if (patcher.CopySyncLoadFileResult == EnumCopySyncLoadFileResult::Failed) {
            // Room on the disc is the player's to make; a copy that fails otherwise has a broken installation.
            if (patcher.CopySyncLoadNoSpace)
                co_return ShowFailure("存储空间不足，请清理后重试", {this, &CLaunchPatchWnd::StartLaunch});
            co_return ShowFailure("安装包数据损坏，请重新下载并安装程序...",
                                  {this, &CLaunchPatchWnd::TryDownLoadNewVersion});
        }
    }
    co_yield nullptr;
    StartRoutine(CheckPatchCoroutine());
}

void CLaunchPatchWnd::CheckPatch() {
    HOTFIX(CLaunchPatchWnd, CheckPatch);
    StartRoutine(CheckPatchCoroutine());
}

Routine CLaunchPatchWnd::CheckPatchCoroutine() {
    HOTFIX_ROUTINE(CLaunchPatchWnd, CheckPatchCoroutine);
    // A development build goes straight to the game without an update check, unless the patch test
    // is switched on.
    if (Core::CClientVersion::g_VersionInfo() == "Development Build" && !PatchMgr::DevPatchTest())
        co_return LaunchGame();

    PatchMgr& patcher = PatchMgr::Inst();
    StartRoutine(patcher.StartUp(this));
    // The status is read once for each turn, so all the branches judge the same value. Any status
    // not named here counts as downloading.
    for (EnumPatchStatus status; (status = patcher.Status()) != EnumPatchStatus::Done;) {
        if (status == EnumPatchStatus::CheckVersion)
            SetPatchMessage(LocalStringInternal::GetString(""));
        else if (status == EnumPatchStatus::CheckPatchList)
            SetPatchMessage(LocalStringInternal::GetString("准备更新"));
        else if (status == EnumPatchStatus::ConfirmDownloadPatch)
            co_yield AskToDownload();
        else
            ShowDownloadProgress();
        // Gives the patcher a frame to move on; without it the loop would never let the game draw.
        co_yield nullptr;
    }
    if (patcher.Result() != EnumPatchResult::Succeeded)
        co_return ShowPatchFailure();
    // The update is over, downloaded or declined: its line and its bar give way to the screens of the launch.
    SetPatchMessage({});
    SetShown(m_ProgressBar, false);
    LaunchGame();
}

Routine CLaunchPatchWnd::AskToDownload() {
    PatchMgr& patcher = PatchMgr::Inst();
    // Picks the text and the number alike: 1572864 bytes ask about "1.5" in the megabyte text.
    const std::int32_t size = patcher.NeedDownloadSize();
    const std::string question = LocalStringInternal::GetString(size < MEGABYTE ? "有 {0}KB 的更新资源，是否下载"
                                                                                : "有 {0}MB 的更新资源，是否下载");
    // With the setting off, the download is confirmed without a question.
    if (Settings::Flag("update.ask")) {
        ShowMessageBox(ReplaceAll(question, "{0}", Amount(size, size)), {&patcher, &PatchMgr::ConfirmDownloadPatch},
                       {&patcher, &PatchMgr::Skip});
    } else {
        patcher.ConfirmDownloadPatch();
    }
    SetProgress(CHECKED);
    // The answers go straight to the patcher, so this routine learns of them only when the status
    // changes.
    while (patcher.Status() == EnumPatchStatus::ConfirmDownloadPatch)
        co_yield nullptr;
}

void CLaunchPatchWnd::ShowDownloadProgress() {
    const std::int32_t done = PatchMgr::Inst().DownloadedSize();
    const std::int32_t size = PatchMgr::Inst().NeedDownloadSize();
    const std::string line =
        LocalStringInternal::GetString(size < MEGABYTE ? "下载资源({0}KB / {1}KB)..." : "下载资源({0}MB / {1}MB)...");
    SetPatchMessage(ReplaceAll(ReplaceAll(line, "{0}", Amount(done, size)), "{1}", Amount(size, size)));
    // The download fills what the check leaves of the bar: 5 MB of 10 give 0.5 * 0.9 + 0.1 = 0.55.
    // A size of 0 or less counts as full, which also avoids dividing by zero.
    SetProgress(size <= 0 ? 1 : static_cast<float>(done) / static_cast<float>(size) * 0.9F + CHECKED);
}

void CLaunchPatchWnd::ShowPatchFailure() {
    const EnumPatchResult result = PatchMgr::Inst().Result();
    const bool isTooOld = result == EnumPatchResult::FailedNeedReinstall;
    // A client that is too old is sent to the download page. Any other failure repeats the update
    // check, without loading the build configuration again.
    ShowFailure(FailureText(result),
                {this, isTooOld ? &CLaunchPatchWnd::TryDownLoadNewVersion : &CLaunchPatchWnd::CheckPatch});
}

void CLaunchPatchWnd::LaunchGame() {
    HOTFIX(CLaunchPatchWnd, LaunchGame);
    // Done before the launch routine starts, and on both ways here: the development build's and
    // that of a finished update.
    PatchMgr::Inst().RemoveGameCacheIfNeeded();
    StartRoutine(LaunchGameCoroutine());
}

Routine CLaunchPatchWnd::LaunchGameCoroutine() {
    HOTFIX_ROUTINE(CLaunchPatchWnd, LaunchGameCoroutine);
    Launcher& launcher = Launcher::Inst();
    StartRoutine(launcher.LaunchGameCoroutine());
    while (launcher.Status != EnumLauncherStatus::Done)
        co_yield nullptr;
    // Both answers end the program here: the first calls `Quit` directly, the second logs the
    // message before it quits.
    if (launcher.Result != EnumLauncherResult::Succeeded)
        co_return ShowFailure("加载游戏错误，请关闭游戏重试", Quit);

    // No `co_yield` may come after this line: a routine ends when its object turns inactive, and
    // `OnLaunchSucceeded` would then not be reached. The launcher is a separate object, so the
    // call is still good after the root is destroyed.
    m_Root->SetActive(false);
    m_Root->Destroy();
    launcher.OnLaunchSucceeded();
}

} // namespace Quill::Launch
