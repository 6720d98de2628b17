#include "web/web_view.h"

#include "core/log_mgr.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "engine/scene_object.h"

namespace Quill::Web {

bool WebView::AskShouldClose() {
    bool close = true;
    const std::vector<CloseHandler> round = m_ShouldClose;
    // The handler stands first in the &&, so it is asked even after an earlier one said no.
    for (const CloseHandler& handler : round)
        close = handler(*this) && close;
    return close;
}

void BrowserWebView::Load(const std::string& url) {
    m_Url = url;
    const bool opened = s_Opener ? s_Opener(url) : Plinth::Platform::OpenURL(url);
    if (!opened)
        Core::CLogMgr::LogWarning("no browser could be started for " + url);
    m_CloseAsked = true;
    SetWantsUpdate(true);
}

void BrowserWebView::Show(bool, Edge, float duration, Action finished) {
    m_Pending.push_back({Plinth::Clock::Time() + duration, std::move(finished)});
    SetWantsUpdate(true);
}

void BrowserWebView::Hide(bool, Edge, float duration, Action finished) {
    m_Pending.push_back({Plinth::Clock::Time() + duration, std::move(finished)});
    SetWantsUpdate(true);
}

void BrowserWebView::OnUpdate() {
    const Handle<BrowserWebView> self(this);
    if (std::exchange(m_CloseAsked, false) && AskShouldClose())
        Owner().Destroy();
    if (!self)
        return;
    const double now = Plinth::Clock::Time();
    // Due actions leave m_Pending before any runs, since an action may call Show or Hide, which
    // add to it.
    std::vector<Action> due;
    std::erase_if(m_Pending, [&](Pending& pending) {
        if (pending.due > now)
            return false;
        due.push_back(std::move(pending.finished));
        return true;
    });
    for (const Action& finished : due)
        if (finished)
            finished();
    if (self && m_Pending.empty() && !m_CloseAsked)
        SetWantsUpdate(false);
}

} // namespace Quill::Web
