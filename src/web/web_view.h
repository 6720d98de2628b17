#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"

#include <string>
#include <vector>

namespace Quill::Web {

// A page shown over the game by the platform. This is what the game asks of it; where the platform has no view of
// its own (a desktop), `BrowserWebView` stands in. Main thread only; its events come on the main thread.
class WebView : public Plinth::Behaviour {
public:
    enum class Edge { None, Bottom };

    virtual void Load(const std::string& url) = 0;
    virtual void ShowToolBar(bool animated) = 0;
    virtual void HideToolBar(bool animated) = 0;
    // `finished` runs once the view has come or gone.
    virtual void Show(bool fade, Edge edge, float duration, Action finished) = 0;
    virtual void Hide(bool fade, Edge edge, float duration, Action finished) = 0;
    virtual void AddUserAgentSuffix(const std::string& suffix) = 0;
    virtual std::string Url() const = 0;
    virtual std::string Title() const = 0;

    Event<WebView&> OnShareButtonClicked;
    Event<WebView&, const std::string&> OnMessageReceived;

    // Asked when the user wants the page closed; any handler that answers false keeps the view, and then does the
    // closing itself. Each handler added is asked, as many times as it was added.
    using CloseHandler = Callback<bool(WebView&)>;
    void AddShouldClose(CloseHandler handler) { m_ShouldClose.push_back(std::move(handler)); }
    // True when the view may close itself.
    bool AskShouldClose();

private:
    std::vector<CloseHandler> m_ShouldClose;
};

// The desktop's stand-in: it hands each page to the system's browser, which cannot be watched, and then at once
// reports that the user is done with it, so that the game carries on as after a closed page. It has no toolbar, no
// title, no user agent and no page messages. Shows and hides finish after their duration on the engine's clock.
class BrowserWebView final : public WebView {
public:
    // Starts the browser; by default the platform's opener, which takes the address as one argument, never a shell.
    static inline Callback<bool(const std::string& url)> s_Opener;

    void Load(const std::string& url) override;
    void ShowToolBar(bool) override {}
    void HideToolBar(bool) override {}
    void Show(bool fade, Edge edge, float duration, Action finished) override;
    void Hide(bool fade, Edge edge, float duration, Action finished) override;
    void AddUserAgentSuffix(const std::string&) override {}
    std::string Url() const override { return m_Url; }
    std::string Title() const override { return {}; }

private:
    void OnUpdate() override;

    std::string m_Url;
    bool m_CloseAsked = false;
    struct Pending {
        double due;
        Action finished;
    };
    std::vector<Pending> m_Pending;
};

} // namespace Quill::Web
