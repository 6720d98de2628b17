/*
 * Publishes the web views and the two managers that open them to scripts. `BindWebView` registers
 * the edge enum and the view, then the browser view derived from it, then the managers, each of
 * which is reached through its static `Inst` property.
 */
#include "web/web_view.h"

#include "script/bind.h"
#include "web/bindings/bindings.h"
#include "web/web_mgr.h"

namespace Quill::Web {

using namespace Script;

void BindWebView() {
    Enum<WebView::Edge>("Quill.Game.WebView.Edge", {{"None", WebView::Edge::None}, {"Bottom", WebView::Edge::Bottom}});
    // The second template argument names the base class. `Url` and `Title` have a getter and no
    // setter, so this binding gives scripts no way to assign them.
    Class<WebView, Plinth::Behaviour>("Quill.Game.WebView")
        .Method("Load", &WebView::Load)
        .Method("ShowToolBar", &WebView::ShowToolBar)
        .Method("HideToolBar", &WebView::HideToolBar)
        .Method("Show", &WebView::Show)
        .Method("Hide", &WebView::Hide)
        .Method("AddUserAgentSuffix", &WebView::AddUserAgentSuffix)
        .Method("AddShouldClose", &WebView::AddShouldClose)
        .Property("Url", &WebView::Url)
        .Property("Title", &WebView::Title)
        .Field("OnShareButtonClicked", &WebView::OnShareButtonClicked)
        .Field("OnMessageReceived", &WebView::OnMessageReceived);
    Class<BrowserWebView, WebView>("Quill.Game.BrowserWebView").StaticField("s_Opener", &BrowserWebView::s_Opener);
    // `uaStr` is a variable, not a getter, so a lambda wraps it and returns its current value at
    // each read.
    Class<WebMgr>("Quill.Game.WebMgr")
        .StaticProperty("Inst", &WebMgr::Inst)
        .Static("IsWebPage", &WebMgr::IsWebPage)
        .StaticProperty("uaStr", [] { return WebMgr::uaStr; })
        .StaticProperty("defaultThumb", &WebMgr::defaultThumb)
        .Method("OpenURL", &WebMgr::OpenURL)
        .Property("currentTitle", &WebMgr::currentTitle)
        .Property("currentText", &WebMgr::currentText)
        .Property("shareThumb", &WebMgr::ShareThumb)
        .Property("webView", &WebMgr::View)
        .Method("ToShareURL", &WebMgr::ToShareURL)
        .Method("WebCallToShareURL", &WebMgr::WebCallToShareURL);
    // Registered under a bare name, without the "Quill.Game." prefix of the others.
    Class<WebMgrInternal>("WebMgrInternal")
        .StaticProperty("Inst", &WebMgrInternal::Inst)
        .Property("webView", &WebMgrInternal::View)
        .Method("OpenURLForIOS", &WebMgrInternal::OpenURLForIOS);
}

} // namespace Quill::Web
