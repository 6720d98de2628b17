/*
 * Exposes scene loading and the waiting display to scripts. BindLoading registers a scene wait
 * object and a loading context that scripts can construct, then the loading window and the waiting
 * classes. The loading window and the waiting manager are each reached through a static Inst
 * property, and their remaining methods are called on an instance.
 */
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/progress_bar.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/loading_wnd.h"
#include "ui/waiting_wnd.h"

namespace Quill::UI {

using namespace Script;

void BindLoading() {
    Class<Core::WaitForSceneLoadFake, Core::WaitForSceneLoad>("Quill.Engine.WaitForSceneLoadFake")
        .Constructor<std::string>();
    // Constructor arguments go by position: key, level name, then module group. The same three
    // values are also bound as fields.
    Class<LoadingContext>("Quill.UI.LoadingContext")
        .Constructor<std::uint32_t, std::string, CUIManager::EUIModuleGroup>()
        .Field("m_LoadingKey", &LoadingContext::m_LoadingKey)
        .Field("m_levelName", &LoadingContext::m_levelName)
        .Field("m_Group", &LoadingContext::m_Group);
    // Several script names look like raw members but run accessors: mLoading calls Loading, and
    // m_LoadingQueue calls LoadingQueue. They are given no setter, so changes have to go through
    // methods such as LoadLevel or UpdateProgress.
    Class<CLoadingWnd, Plinth::Behaviour>("Quill.UI.CLoadingWnd")
        .StaticProperty("Inst", &CLoadingWnd::Inst)
        .StaticField("s_FastLoadScene", &CLoadingWnd::s_FastLoadScene)
        .StaticProperty("Tip", &CLoadingWnd::Tip)
        .Static("CanUseFastLoadScene", &CLoadingWnd::CanUseFastLoadScene)
        .Stored("progressBar", &CLoadingWnd::progressBar)
        .Stored("percentageLabel", &CLoadingWnd::percentageLabel)
        .Stored("tipsLabel", &CLoadingWnd::tipsLabel)
        .Stored("bgTexture", &CLoadingWnd::bgTexture)
        .Stored("bgPictures", &CLoadingWnd::bgPictures)
        .Property("mLoading", &CLoadingWnd::Loading)
        .Property("m_CurrentLevelName", &CLoadingWnd::CurrentLevelName)
        .Property("GlobalLoadingKey", &CLoadingWnd::GlobalLoadingKey)
        .Property("m_LoadingQueue", &CLoadingWnd::LoadingQueue)
        .Method("LoadLevel", &CLoadingWnd::LoadLevel)
        .Method("PushDelayAction", &CLoadingWnd::PushDelayAction)
        .Method("UpdateProgress", &CLoadingWnd::UpdateProgress)
        .Method("IsLoadingScene", &CLoadingWnd::IsLoadingScene)
        .Method("IsLoadingUI", &CLoadingWnd::IsLoadingUI)
        .Method("LoadSceneFinished", &CLoadingWnd::LoadSceneFinished)
        .Method("LoadUIFinished", &CLoadingWnd::LoadUIFinished)
        .Method("HideLoadingView", &CLoadingWnd::HideLoadingView);

    // No constructor is bound for the manager, so Inst is the way to it offered here.
    Class<WaitingMgr>("Quill.UI.WaitingMgr")
        .StaticProperty("Inst", &WaitingMgr::Inst)
        .Method("ShowWaiting", &WaitingMgr::ShowWaiting)
        .Method("HideWaiting", &WaitingMgr::HideWaiting);
    Class<WaitingWnd, Plinth::Behaviour>("Quill.UI.WaitingWnd")
        .Stored("BG", &WaitingWnd::BG)
        .Method("OnShowWaiting", &WaitingWnd::OnShowWaiting)
        .Method("OnWaitingEnd", &WaitingWnd::OnWaitingEnd);
}

} // namespace Quill::UI
