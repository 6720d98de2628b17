#pragma once

#include "base/object.h"
#include "web/web_view.h"

#include <optional>
#include <string>

namespace Quill::Web {

// Shows web pages over the game: chat links and scripts open them here. While a page is shown the music is off; when
// the user closes it the music comes back, and the view slides away and is destroyed. Only http and https pages are
// opened, since addresses come from other players. Title, text and thumbnail are kept for sharing the page.
class WebMgr final : public Object {
public:
    static WebMgr& Inst();

    void OpenURL(const std::string& url, const std::string& title, const std::string& text,
                 const std::optional<std::string>& thumbPath);
    std::string currentTitle() const;
    std::string currentText() const { return m_ShareText; }
    const std::string& ShareThumb() const { return m_ShareThumb; }
    // The share button's action: hides the page without closing it.
    void ToShareURL(const std::string& url);
    // Every message of the page comes here, for scripts to act on.
    void WebCallToShareURL(const std::string& message);

    // The view's object is named for its kind, as the platform's plug-in finds it.
    static inline const std::string VIEW_NAME = "WebView";
    static std::string defaultThumb();
    static inline const std::string uaStr = " K88WebView";
    // Makes the view on its object; by default the platform's.
    static inline Callback<Ref<WebView>(Plinth::SceneObject& owner)> s_CreateView;

    // Whether a page of that address may be opened.
    static bool IsWebPage(std::string_view url);
    WebView* View() const { return m_WebView.Get(); }

private:
    WebMgr() = default;
    bool OnShouldClose(WebView& view);

    Handle<WebView> m_WebView;
    // Bumped when a close starts, so that a slide that was already under way leaves a reopened view alone.
    std::uint64_t m_Closing = 0;
    std::string m_ShareThumb;
    std::string m_ShareTitle;
    std::string m_ShareText;
};

// A reduced opener: no music, no user agent, no page messages.
class WebMgrInternal final : public Object {
public:
    static WebMgrInternal& Inst();
    void OpenURLForIOS(const std::string& url);
    WebView* View() const { return m_WebView.Get(); }

private:
    WebMgrInternal() = default;
    Handle<WebView> m_WebView;
    std::uint64_t m_Closing = 0;
};

} // namespace Quill::Web
