/*
 * Connects the layers of the game once, before the first scene. It first binds the classes of each
 * area to scripts, then fills static hooks of the lower layers with functions from the upper ones,
 * so that the lower code can call upwards without including it. Several hooks look up their
 * manager at the time of the call and cope with its absence, because the wiring runs before the
 * scene objects exist. Two helpers serve more than one hook: one finds a behaviour to run routines
 * on, the other opens the window for middle notices.
 */
#include "app/wiring.h"

#include "app/bindings/bindings.h"
#include "app/main_behaviour.h"
#include "audio/bindings/bindings.h"
#include "audio/sound/sound_manager.h"
#include "core/log_mgr.h"
#include "device/bindings/bindings.h"
#include "device/zembla_mgr.h"
#include "engine/bindings/bindings.h"
#include "engine/gestures.h"
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "game/misc_mgr.h"
#include "launch/bindings/bindings.h"
#include "launch/launch_ctrl.h"
#include "launch/launch_patch_wnd.h"
#include "media/bindings/bindings.h"
#include "media/native_handle.h"
#include "net/bindings/bindings.h"
#include "net/msg_pack.h"
#include "net/server_conn_mgr.h"
#include "patch/bindings/bindings.h"
#include "patch/patch_mgr.h"
#include "records/bindings/bindings.h"
#include "render/bindings/bindings.h"
#include "render/camera_follow.h"
#include "render/image_post_effect_utils.h"
#include "resources/bindings/bindings.h"
#include "resources/local_bundle_loader.h"
#include "resources/resourced_download_mgr.h"
#include "resources/script_bundle_source.h"
#include "richtext/chat_link.h"
#include "richtext/chat_link_actions.h"
#include "richtext/emoticon_input_wnd.h"
#include "richtext/emotion_mgr.h"
#include "text/bindings/bindings.h"
#include "text/desktop_review.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/root.h"
#include "ui/bindings/bindings.h"
#include "ui/message_wnd_manager.h"
#include "ui/middle_notice_mgr.h"
#include "ui/press_widgets.h"
#include "ui/ui_background_blur.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"
#include "voice/bindings/bindings.h"
#include "voice/personal_space_voice.h"
#include "web/bindings/bindings.h"
#include "web/web_mgr.h"

#include <utility>

namespace Quill::App {
namespace {

// Picks a behaviour that can run routines: `Main` while its object is active in the scene,
// otherwise the launcher's controller. The result is null when neither exists, so a caller has to
// check it.
Plinth::Behaviour* FindRoutineHost() {
    App::Main* main = App::Main::Inst();
    if (main && main->Owner().ActiveInHierarchy())
        return main;
    return Launch::CLaunchCtrl::Inst();
}

// Showing the window again would start its lines afresh, so it is opened only while it is closed.
void ShowMiddleNotices() {
    UI::CUIManager* manager = UI::CUIManager::Instance();
    UI::CUIModule& window = UI::CUIResources::MiddleNoticeCenter();
    // A window that is still loading does not count as shown yet, so that case is tested
    // separately; otherwise a second notice during the load would ask for the window again.
    if (manager && !manager->IsWindowShown(window.Name()) && !UI::CUIManager::IsLoading(&window))
        UI::CUIManager::ShowUI(&window);
}

} // namespace

void Wire() {
    // The exchange returns the old value, false on the first call and true on later ones, and
    // marks the wiring as done before any of it runs.
    if (static bool wired = false; std::exchange(wired, true))
        return;
    Plinth::BindEngine();
    Vellum::BindToolkit();
    Device::BindDevice();
    Patch::BindPatch();
    Records::BindRecords();
    Resources::BindResources();
    Game::BindGame();
    Render::BindRender();
    Web::BindWeb();
    Net::BindNet();
    Launch::BindLaunch();
    App::BindMain();
    Text::BindText();
    Audio::BindAudio();
    UI::BindUI();
    Media::BindMedia();
    Voice::BindVoice();

    Core::Lua::Inst().SetBundleSource(New<Resources::ScriptBundleSource>());
    // The function itself is stored, not its present result, so the host is chosen anew whenever
    // one is needed.
    Resources::CResourceMgr::s_FindHost = FindRoutineHost;
    UI::UIBackgroundBlur::s_Blur = &Render::ImagePostEffectUtils::UIBlur;
    Plinth::Bundle::s_NamedBundleSource = Resources::ReadPatchedOrPacked;

    using Vellum::ToolkitLabel;
    // The label code knows nothing of the emotion manager; these three hooks are its way to sizes,
    // icons and frames.
    ToolkitLabel::emotionSizeSource = [](const std::string& id) { return RichText::CEmotionMgr::Inst().GetSize(id); };
    ToolkitLabel::iconIdSource = [](const std::string& name) { return RichText::CEmotionMgr::Inst().GetIconId(name); };
    ToolkitLabel::emotionSpritesSource = [](const std::string& id) {
        return RichText::CEmotionMgr::Inst().GetFrameSprites(id);
    };
    ToolkitLabel::warningSink = [](const std::string& message) { Core::CLogMgr::LogWarning(message); };
    Vellum::ToolkitRoot::logSink = [](const std::string& message) { Core::CLogMgr::Log(message); };

    Voice::InstallPersonalSpaceVoice();
    RichText::ChatLinkMgr::s_ConvertSpecialColorString = UI::Utils::ConvertSpecialColorString;
    // The chat link has just an address to give, so the other three arguments are left empty.
    RichText::ChatLinkActions::s_OpenURL = [](const std::string& url) { Web::WebMgr::Inst().OpenURL(url, "", "", ""); };
    RichText::ChatInputEmoticonCell::s_ConnectLongPressButton = [](Plinth::Behaviour& button, Action click,
                                                                   Action longPress, Action longPressEnd) {
        // The cell hands over a plain behaviour. One that is not a long-press button is refused
        // with false, and its delegates stay untouched.
        auto* pressable = dynamic_cast<UI::UILongPressButton*>(&button);
        if (!pressable)
            return false;
        // Assigning replaces whatever handlers the button had before.
        pressable->OnClickDelegate = std::move(click);
        pressable->OnLongPressDelegate = std::move(longPress);
        pressable->OnLongPressEndDelegate = std::move(longPressEnd);
        return true;
    };

    Game::MessageMgr::s_UnpackArguments = Net::MsgPackImpl::unpackToLuaTbl;
    // The notice is handed to its manager first and the window is opened afterwards, so that the
    // text is already there when the window starts.
    Game::MessageMgr::s_ShowMiddleNotice = [](const std::string& text, float seconds, bool enqueue, bool sound) {
        UI::CMiddleNoticeMgr::ShowMiddleNotice(text, seconds, enqueue, sound);
        ShowMiddleNotices();
    };
    // Same order as above, but the text is found through a message name.
    Game::MessageMgr::s_ShowMiddleNoticeWithName = [](const std::string& name, float seconds, bool enqueue,
                                                      bool sound) {
        UI::CMiddleNoticeMgr::ShowMiddleNoticeWithMSgName(name, seconds, enqueue, sound);
        ShowMiddleNotices();
    };
    Game::MessageMgr::s_ShowOKMessage = [](const std::string& text) {
        UI::MessageWndManager::ShowOKMessage(text, nullptr, false);
    };
    Game::MessageMgr::s_ShowOKCancelWithNoticeMessage = [](const std::string& text, const std::string& appmessage) {
        // The two nullopt arguments and the null actions leave those choices unset; `appmessage`
        // goes last.
        UI::MessageWndManager::ShowOKCancelWithNoticeMessage(text, nullptr, nullptr, nullptr, std::nullopt,
                                                             std::nullopt, appmessage);
    };

    Net::CServerConnMgr::s_ShowDisconnectReason = [](const std::string& text, bool isOutdated) {
        // The action stays empty unless the client is outdated, and then the box has nothing to
        // run on OK.
        Action onOK;
        if (isOutdated)
            onOK = [] {
                // The host is looked up when the player presses OK, since the one that was there
                // when the box opened may be gone by then. Without a host the press starts no
                // download.
                if (Plinth::Behaviour* host = FindRoutineHost())
                    host->StartRoutine(Launch::CLaunchPatchWnd::TryDownloadNewVersionCoroutine());
            };
        UI::MessageWndManager::ShowOKMessage(text, std::move(onOK), false);
    };

    // This hook and the next accept `Main` alone, without the fallback to the launcher that
    // FindRoutineHost has, and give null before `Main` exists.
    Resources::ResourcedDownloadMgr::s_FindMain = []() -> Plinth::Behaviour* { return App::Main::Inst(); };
    Media::NativeHandle::s_FindMain = []() -> Plinth::Behaviour* { return App::Main::Inst(); };
    Resources::ResourcedDownloadMgr::s_ShowOKMessageByName = [](const std::string& name) {
        // The name is turned into text here, because the message box takes finished text.
        UI::MessageWndManager::ShowOKMessage(Game::MessageMgr::Inst().FormatMessageByName(name), nullptr, false);
    };

    // Read at each call, so a version that changes after a patch is seen.
    Device::ZemblaMgr::s_PatchVersion = [] { return Patch::PatchMgr::Inst().PatchVersion(); };
    Text::DefineContentReview();
    Audio::SoundManager::FollowSettings();
    // Through the member that scripts see, so that a script that replaces it is what a dead click reaches.
    Vellum::ToolkitInputRelay::s_NegativeClick = [](Plinth::SceneObject& go) {
        Game::CMiscMgr::Inst().DisabledButtonExtraProcess(&go);
    };
    Game::CMiscMgr::s_PlayInterfaceSound = [](const std::string& event) {
        // Before the sound manager exists, interface sounds are dropped without an error.
        if (Audio::SoundManager* sound = Audio::SoundManager::Inst())
            sound->PlayOneShot(event, {}, std::nullopt);
    };

    Plinth::Gestures::Start();
    Render::CameraFollow::s_ShowGameWindows = [](bool show, std::span<const std::string> excepts) {
        using UI::CUIManager;
        // Both functions take the same arguments, so one pointer chosen here serves the two groups
        // below.
        const auto each = show ? CUIManager::ShowUIGroupByChangeLayer : CUIManager::HideUIGroupByChangeLayer;
        // The exceptions apply to the game windows; the background group gets an empty list and is
        // switched as a whole.
        each(CUIManager::EUIModuleGroup::EGameUI, excepts, true, true);
        each(CUIManager::EUIModuleGroup::EBgGameUI, {}, true, true);
    };
}

} // namespace Quill::App
