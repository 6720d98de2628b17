/*
 * Registers the launch scene's behaviours with the script layer, pairing each script-visible name
 * with a C++ member. The names are plain strings: the compiler checks the member beside a name but
 * not its spelling, so a renamed member can keep its old script name, while a changed string
 * breaks the scripts or templates that use it. `BindLaunch` calls this after the modules below and
 * after the launch stages have been bound.
 */
#include "engine/scene_object.h"
#include "launch/bindings/bindings.h"
#include "launch/cover_manage_ctrl.h"
#include "launch/launch_ctrl.h"
#include "script/bind.h"

namespace Quill::Launch {

using namespace Script;

void BindLaunchScene() {
    // `Inst` is bound as a static property, so scripts read it like a value and not as a call. The
    // two loading methods and `OnLoadFontFinish` are bound as well, which lets scripts enter font
    // loading at those points and not just through `LoadDefaultFont`.
    Class<CLaunchCtrl, Plinth::Behaviour>("CLaunchCtrl")
        .StaticProperty("Inst", &CLaunchCtrl::Inst)
        .Method("StartSplash", &CLaunchCtrl::StartSplash)
        .Method("ResetColor", &CLaunchCtrl::ResetColor)
        .Method("OnFinishInit", &CLaunchCtrl::OnFinishInit)
        .Method("InitSarvo", &CLaunchCtrl::InitSarvo)
        .Method("LoadDefaultFont", &CLaunchCtrl::LoadDefaultFont)
        .Method("LoadFromBundle", &CLaunchCtrl::LoadFromBundle)
        .Method("LoadFromResource", &CLaunchCtrl::LoadFromResource)
        .Method("OnLoadFontFinish", &CLaunchCtrl::OnLoadFontFinish)
        .Stored("m_velmorayouxi", &CLaunchCtrl::m_velmorayouxi)
        .Stored("m_dannat", &CLaunchCtrl::m_dannat)
        .Stored("m_dannatTW", &CLaunchCtrl::m_dannatTW)
        .Stored("m_white", &CLaunchCtrl::m_white)
        .Stored("m_LaunchWnd", &CLaunchCtrl::m_LaunchWnd)
        .Stored("m_LaunchProgressBar", &CLaunchCtrl::m_LaunchProgressBar);

    // `gameLaunched` is declared with `Field`, while the members after it use `Stored`; keep the
    // two kinds apart when adding one. The spelling `movieTexutreName` is the name that scripts
    // and templates see, so correcting it here would cut them off from the member.
    Class<CSplash, Plinth::Behaviour>("CSplash")
        .StaticField("WWW_PREFIX", &CSplash::WWW_PREFIX)
        .Method("LaunchGame", &CSplash::LaunchGame)
        .Method("onPlayDone", &CSplash::onPlayDone)
        .Method("WaitedMaxTime", &CSplash::WaitedMaxTime)
        .Field("gameLaunched", &CSplash::gameLaunched)
        .Stored("activeWhenDone", &CSplash::activeWhenDone)
        .Stored("deactiveWhenDone", &CSplash::deactiveWhenDone)
        .Stored("maxTime", &CSplash::maxTime)
        .Stored("movieTexutreName", &CSplash::movieTexutreName);

    // Several steps are bound twice, as a plain method and as one ending in `Coroutine`, such as
    // `CheckPatch` and `CheckPatchCoroutine`; a script has to pick the form it means. Mind the
    // capitals too: the static `TryDownloadNewVersionCoroutine` has a small "l" in "Download", but
    // the method `TryDownLoadNewVersion` has a large one. Lookup is by the exact string, so the
    // two spellings are not interchangeable.
    Class<CLaunchPatchWnd, Plinth::Behaviour>("CLaunchPatchWnd")
        .StaticProperty("PUBLIC_NEW_VERSION_URL_TEMPLATE", &CLaunchPatchWnd::PUBLIC_NEW_VERSION_URL_TEMPLATE)
        .StaticProperty("BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE",
                        &CLaunchPatchWnd::BACKUP_PUBLIC_NEW_VERSION_URL_TEMPLATE)
        .Static("TryDownloadNewVersionCoroutine", &CLaunchPatchWnd::TryDownloadNewVersionCoroutine)
        .Static("GetChannelName", &CLaunchPatchWnd::GetChannelName)
        .Static("Quit", &CLaunchPatchWnd::Quit)
        .Method("Init", &CLaunchPatchWnd::Init)
        .Method("StartLaunch", &CLaunchPatchWnd::StartLaunch)
        .Method("StartLaunchCoroutine", &CLaunchPatchWnd::StartLaunchCoroutine)
        .Method("CheckPatch", &CLaunchPatchWnd::CheckPatch)
        .Method("CheckPatchCoroutine", &CLaunchPatchWnd::CheckPatchCoroutine)
        .Method("LaunchGame", &CLaunchPatchWnd::LaunchGame)
        .Method("LaunchGameCoroutine", &CLaunchPatchWnd::LaunchGameCoroutine)
        .Method("SetPatchMessage", &CLaunchPatchWnd::SetPatchMessage)
        .Method("SetProgress", &CLaunchPatchWnd::SetProgress)
        .Method("ShowMessageBox", &CLaunchPatchWnd::ShowMessageBox)
        .Method("CloseMessageBox", &CLaunchPatchWnd::CloseMessageBox)
        .Method("StartObbLoad", &CLaunchPatchWnd::StartObbLoad)
        .Method("ObbLoadEnd", &CLaunchPatchWnd::ObbLoadEnd)
        .Method("TryDownLoadNewVersion", &CLaunchPatchWnd::TryDownLoadNewVersion)
        .Stored("m_PatchMessageText", &CLaunchPatchWnd::m_PatchMessageText)
        .Stored("m_MessageBox", &CLaunchPatchWnd::m_MessageBox)
        .Stored("m_ProgressBar", &CLaunchPatchWnd::m_ProgressBar)
        .Stored("m_Root", &CLaunchPatchWnd::m_Root)
        .Stored("languageInternal", &CLaunchPatchWnd::languageInternal);

    // `On_Click` is a method and `OnClick` a field, and only the underscore tells them apart. A
    // script that assigns to the one or calls the other must use the right spelling.
    Class<CLaunchButton, Plinth::Behaviour>("CLaunchButton")
        .Method("Init", &CLaunchButton::Init)
        .Method("On_Click", &CLaunchButton::On_Click)
        .Field("OnClick", &CLaunchButton::OnClick)
        .Stored("m_Text", &CLaunchButton::m_Text)
        .Stored("m_Button", &CLaunchButton::m_Button);

    // The names follow a pattern: `OkButtonClick` and `CancelButtonClick` are methods, and the
    // same names with `On` in front are fields.
    Class<CLaunchMessageBox, Plinth::Behaviour>("CLaunchMessageBox")
        .Method("Init", &CLaunchMessageBox::Init)
        .Method("Show", &CLaunchMessageBox::Show)
        .Method("Close", &CLaunchMessageBox::Close)
        .Method("OkButtonClick", &CLaunchMessageBox::OkButtonClick)
        .Method("CancelButtonClick", &CLaunchMessageBox::CancelButtonClick)
        .Field("OnOkButtonClick", &CLaunchMessageBox::OnOkButtonClick)
        .Field("OnCancelButtonClick", &CLaunchMessageBox::OnCancelButtonClick)
        .Stored("m_MessageText", &CLaunchMessageBox::m_MessageText)
        .Stored("m_OkButton", &CLaunchMessageBox::m_OkButton)
        .Stored("m_CancelButton", &CLaunchMessageBox::m_CancelButton);

    Class<CLaunchProgressBar, Plinth::Behaviour>("CLaunchProgressBar")
        .Method("Init", &CLaunchProgressBar::Init)
        .Method("SetProgress", &CLaunchProgressBar::SetProgress)
        .Method("UpdateBoatPos", &CLaunchProgressBar::UpdateBoatPos)
        .Stored("m_Mask", &CLaunchProgressBar::m_Mask)
        .Stored("m_ProgressText", &CLaunchProgressBar::m_ProgressText)
        .Stored("m_Boat", &CLaunchProgressBar::m_Boat);

    // The directory and key constants are passed by value, without an address, so scripts get the
    // text itself and cannot change what the C++ side uses. `OnCreate` and `ShowCover` are private
    // to the class and have no entry here; scripts reach the same work through `SetGoShowStatus`
    // and `SetUpLoadCoverBG`.
    Class<CoverManageCtrl, Plinth::Behaviour>("CoverManageCtrl")
        .Constant("ScenesMaterialDir", CoverManageCtrl::ScenesMaterialDir)
        .Constant("CardMaterialDir", CoverManageCtrl::CardMaterialDir)
        .Constant("Key_LoginCover", CoverManageCtrl::Key_LoginCover)
        .Method("TryGetCover", &CoverManageCtrl::TryGetCover)
        .Method("SetGoShowStatus", &CoverManageCtrl::SetGoShowStatus)
        .Method("SetUpLoadCoverBG", &CoverManageCtrl::SetUpLoadCoverBG)
        .Method("LoadMaterialFromBundle", &CoverManageCtrl::LoadMaterialFromBundle)
        .Method("LoadMaterialFromResource", &CoverManageCtrl::LoadMaterialFromResource)
        .Stored("m_Cover2", &CoverManageCtrl::m_Cover2)
        .Stored("showGos", &CoverManageCtrl::showGos)
        .Stored("hiddenGos", &CoverManageCtrl::hiddenGos);
}

} // namespace Quill::Launch
