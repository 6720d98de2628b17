// What the launch window shows.

#include "launch/launch_patch_wnd.h"

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/application.h"
#include "engine/canvas/canvas.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "launch/local_string_internal.h"
#include "script/hotfix.h"

#include <cstdio>

namespace Quill::Launch {
namespace {

// The ratio 16:9. A 1920 by 1080 screen is not above it and keeps scale 1; one of 2400 by 1080,
// about 2.22, is scaled by its canvas width over 1920.
constexpr float WIDEST_UNSCALED = 1.7777778F;
constexpr float UNSCALED_WIDTH = 1920;

// The player gave up after a failure. The box that said what failed goes with the program, so the log keeps it, and
// standard error when the log does not go there.
void GiveUp(const std::string& message) {
    const std::string line = "The launch was given up after a failure: " + message;
    Plinth::Log::Error(line);
    if (!Plinth::Log::Enabled())
        std::fprintf(stderr, "quill: %s\n", line.c_str());
    CLaunchPatchWnd::Quit();
}

// Walks up from `inner` through its parents. An object counts as holding itself, so the window may
// be the root or lie anywhere below it.
bool Holds(const Plinth::SceneObject& outer, const Plinth::SceneObject& inner) {
    for (const Plinth::SceneObject* at = &inner; at; at = at->Parent()) {
        if (at == &outer)
            return true;
    }
    return false;
}

} // namespace

CLaunchPatchWnd::CLaunchPatchWnd() {
    HOTFIX_CTOR(CLaunchPatchWnd);
}

void CLaunchPatchWnd::OnCreate() {
    // The action that comes back ends the listening; `OnDestroy` calls it.
    m_RemoveLevelListener = Core::EventManager::AddListener<std::string_view>(
        Core::EnumEventType::StartLoadScene, {this, &CLaunchPatchWnd::OnLevelLoadStarts});
}

void CLaunchPatchWnd::OnLevelLoadStarts(std::string_view /*level*/) {
    if (!m_Root)
        return;
    // The routine that ends the launch runs on this window, and ends when its object turns inactive: where the root
    // holds the window, only the root's other parts go.
    if (!Holds(*m_Root, Owner()))
        return m_Root->SetActive(false);
    // Only direct children are looked at. The one that holds the window stays on with all that is
    // in it; if the window is the root itself, every child goes off.
    for (const Ref<Plinth::SceneObject>& part : m_Root->Children()) {
        if (!Holds(*part, Owner()))
            part->SetActive(false);
    }
}

void CLaunchPatchWnd::OnStart() {
    HOTFIX(CLaunchPatchWnd, OnStart);
    // Fills the translations that `GetString` looks up for the status lines and failures, so
    // `languageInternal` has to be set in the scene.
    LocalStringInternal::Init(languageInternal.Get());
}

void CLaunchPatchWnd::OnEnable() {
    HOTFIX(CLaunchPatchWnd, OnEnable);
    using namespace Plinth;
    const Canvas* canvas = Owner().GetComponent<Canvas>(SceneObject::Reach::Parents);
    if (!canvas || !Owner().GetComponent<CanvasRect>())
        return;
    // The casts come before the division, as whole numbers would cut 2.22 down to 2.
    const bool isWide = static_cast<float>(Screen::width) / static_cast<float>(Screen::height) > WIDEST_UNSCALED;
    const float scale = isWide ? canvas->Area().width / UNSCALED_WIDTH : 1;
    Owner().SetLocalScale({scale, scale, scale});
}

void CLaunchPatchWnd::OnDestroy() {
    HOTFIX(CLaunchPatchWnd, OnDestroy);
    // The listener is bound to this window, so it must go with it. The member is emptied first, so
    // the removal runs once at most.
    if (const Action remove = std::exchange(m_RemoveLevelListener, nullptr))
        remove();
    SetFontOf(m_PatchMessageText, nullptr);
    m_MessageBox = nullptr;
}

void CLaunchPatchWnd::Init(Plinth::Font* font) {
    HOTFIX(CLaunchPatchWnd, Init, font);
    // Without a font the labels keep the one they have, but the status line is emptied either way.
    if (font) {
        SetFontOf(m_PatchMessageText, font);
        m_MessageBox->Init(font);
        m_ProgressBar->Init(font);
    }
    m_PatchMessageText->SetText({});
}

void CLaunchPatchWnd::SetPatchMessage(const NullableText& message) {
    HOTFIX(CLaunchPatchWnd, SetPatchMessage, message);
    const bool shown = message && !message->empty();
    // Hiding leaves the old text in the label; it is replaced the next time there is something to
    // show.
    SetShown(m_PatchMessageText, shown);
    if (shown)
        m_PatchMessageText->SetText(*message);
}

void CLaunchPatchWnd::SetProgress(float progress) {
    HOTFIX(CLaunchPatchWnd, SetProgress, progress);
    // Returning here keeps a hidden bar hidden, and a bar at 0.4 stays at 0.4 instead of falling
    // back.
    if (progress == 0)
        return;
    SetShown(m_ProgressBar, true);
    m_ProgressBar->SetProgress(progress);
}

void CLaunchPatchWnd::ShowMessageBox(const std::string& message, Action ok, Action cancel) {
    HOTFIX(CLaunchPatchWnd, ShowMessageBox, message, ok, cancel);
    Core::CLogMgr::Log("ShowMessageBox:" + message);
    m_MessageBox->Show(message, std::move(ok), std::move(cancel));
}

void CLaunchPatchWnd::CloseMessageBox() {
    HOTFIX(CLaunchPatchWnd, CloseMessageBox);
    m_MessageBox->Close();
}

void CLaunchPatchWnd::ShowFailure(const std::string& key, Action retry) {
    const std::string message = LocalStringInternal::GetString(key);
    // The text is copied into the answer, because the player answers long after this method has
    // returned.
    ShowMessageBox(message, std::move(retry), [message] { GiveUp(message); });
    // Raised after the box is up, so a listener finds the question already asked.
    Stranded(message);
}

void CLaunchPatchWnd::StartObbLoad() {
    HOTFIX(CLaunchPatchWnd, StartObbLoad);
    // The Chinese text is itself the key of the lookup, so changing it asks for another entry. It
    // says that resources are being unpacked without using mobile data.
    SetPatchMessage(LocalStringInternal::GetString("解压资源中(不消耗流量)"));
}

void CLaunchPatchWnd::ObbLoadEnd() {
    HOTFIX(CLaunchPatchWnd, ObbLoadEnd);
    SetPatchMessage(LocalStringInternal::GetString("解压完成，即将进入游戏"));
}

void CLaunchPatchWnd::Quit() {
    HOTFIX_STATIC(CLaunchPatchWnd, Quit);
    Plinth::Application::Quit();
}

} // namespace Quill::Launch
