/*
 * Opens web pages in an in-game view that slides in from the bottom, and takes the view away again
 * when it is closed. Two singletons each keep one view and one `m_Closing` counter: `WebMgr` also
 * handles music, the toolbar and share data, `WebMgrInternal` only loads and shows. A live view is
 * reused by the next open. Each open raises the counter, which tells a slide still under way not
 * to destroy the view at its end.
 */
#include "web/web_mgr.h"

#include "audio/sound/sound_manager.h"
#include "base/settings.h"
#include "core/log_mgr.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Web {
namespace {

constexpr float SLIDE_SECONDS = 0.35F;
constexpr float SHARE_HIDE_SECONDS = 0.4F;

Ref<WebView> CreateView(const std::string& name) {
    Plinth::SceneObject& owner = Plinth::SceneObject::Create(name);
    if (WebMgr::s_CreateView)
        return WebMgr::s_CreateView(owner);
    return owner.AddComponent<BrowserWebView>();
}

// The slide out, then the end of the object, unless the view was opened again meanwhile.
void SlideAway(WebView& view, const std::uint64_t& closing) {
    view.HideToolBar(true);
    const Handle<WebView> target(&view);
    const std::uint64_t round = closing;
    // The callback outlives this call, so the counter must live until the slide ends; both callers
    // pass a member of a singleton. A view closed at 3 and reopened, which makes it 4, is not
    // destroyed.
    const std::uint64_t* counter = &closing;
    view.Hide(true, WebView::Edge::Bottom, SLIDE_SECONDS, [target, round, counter] {
        if (WebView* live = target.Get(); live && *counter == round)
            live->Owner().Destroy();
    });
}

} // namespace

bool WebMgr::IsWebPage(std::string_view url) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }))
        return false;
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.size() > scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), url.begin(), [&](char s, char u) { return s == lower(u); }))
            return true;
    return false;
}

std::string WebMgr::defaultThumb() {
    return Settings::Text("web.share_default_thumb");
}

WebMgr& WebMgr::Inst() {
    static const Ref<WebMgr> instance = Ref<WebMgr>::Adopt(new WebMgr());
    return *instance;
}

std::string WebMgr::currentTitle() const {
    if (!m_ShareTitle.empty())
        return m_ShareTitle;
    if (const WebView* view = m_WebView.Get())
        return view->Title();
    return {};
}

void WebMgr::OpenURL(const std::string& url, const std::string& title, const std::string& text,
                     const std::optional<std::string>& thumbPath) {
    HOTFIX(WebMgr, OpenURL, url, title, text, thumbPath);
    if (!IsWebPage(url)) {
        Core::CLogMgr::LogWarning("only web pages are opened, not " + url);
        return;
    }
    m_ShareThumb = thumbPath && !thumbPath->empty() ? *thumbPath : defaultThumb();
    // An empty title or text leaves the one from an earlier call in place, whereas the thumbnail
    // is set anew each time.
    if (!title.empty())
        m_ShareTitle = title;
    if (!text.empty())
        m_ShareText = text;
    if (Audio::SoundManager* sound = Audio::SoundManager::Inst())
        sound->StopBGMusic();

    // A close under way would destroy the view that is now wanted again.
    ++m_Closing;
    if (!m_WebView) {
        const Ref<WebView> view = CreateView(VIEW_NAME);
        m_WebView = view.Get();
        // Added only when the view is created, so reuse does not double the handlers. `createdFor`
        // therefore stays the first page's address.
        view->OnShareButtonClicked.Add([this, createdFor = url](WebView& shared) {
            ToShareURL(shared.Url());
            Plinth::Log::Info("message++++++" + createdFor + "+++++++++" + m_ShareThumb);
        });
        view->OnMessageReceived.Add([this](WebView&, const std::string& message) { WebCallToShareURL(message); });
        // Once for the view's life, before its first page, so that every request of the page carries it.
        view->AddUserAgentSuffix(uaStr);
    }
    WebView& view = *m_WebView;
    view.Load(url);
    view.ShowToolBar(true);
    view.Show(true, WebView::Edge::Bottom, SLIDE_SECONDS, nullptr);
    view.AddShouldClose([this](WebView& closing) { return OnShouldClose(closing); });
}

// Restarts the music that `OpenURL` stopped. The answer is false because `SlideAway` ends the
// object itself once the slide is over.
bool WebMgr::OnShouldClose(WebView& view) {
    if (Audio::SoundManager* sound = Audio::SoundManager::Inst())
        sound->StartBGMusic();
    if (m_WebView.Get() == &view)
        SlideAway(view, m_Closing);
    return false;
}

void WebMgr::ToShareURL(const std::string& url) {
    HOTFIX(WebMgr, ToShareURL, url);
    // Hides the view without destroying it, so the next `OpenURL` can reuse it.
    if (WebView* view = m_WebView.Get())
        view->Hide(false, WebView::Edge::None, SHARE_HIDE_SECONDS, nullptr);
}

void WebMgr::WebCallToShareURL(const std::string& message) {
    HOTFIX(WebMgr, WebCallToShareURL, message);
}

WebMgrInternal& WebMgrInternal::Inst() {
    static const Ref<WebMgrInternal> instance = Ref<WebMgrInternal>::Adopt(new WebMgrInternal());
    return *instance;
}

void WebMgrInternal::OpenURLForIOS(const std::string& url) {
    HOTFIX(WebMgrInternal, OpenURLForIOS, url);
    if (!WebMgr::IsWebPage(url)) {
        Core::CLogMgr::LogWarning("only web pages are opened, not " + url);
        return;
    }
    // Raised before the view is reused, as in `OpenURL`, so that a slide still running does not
    // destroy it.
    ++m_Closing;
    if (!m_WebView) {
        const Ref<WebView> view = CreateView(WebMgr::VIEW_NAME + "1");
        m_WebView = view.Get();
        view->OnShareButtonClicked.Add(
            [createdFor = url](WebView&) { Plinth::Log::Info("message++++++" + createdFor); });
    }
    WebView& view = *m_WebView;
    view.Load(url);
    view.Show(true, WebView::Edge::Bottom, SLIDE_SECONDS, nullptr);
    view.AddShouldClose([this](WebView& closing) {
        if (m_WebView.Get() == &closing)
            SlideAway(closing, m_Closing);
        return false;
    });
}

} // namespace Quill::Web
