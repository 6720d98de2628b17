/*
 * Sends web requests for scripts and hands each result to a callback, opens outside apps, and
 * shows a downloaded picture in a widget. The GET and POST calls send their request first and then
 * start DoHttp, a coroutine that polls it and calls back. DownloadTexture works apart from them:
 * OnStart runs a routine that decodes the answer through ImageCodec into m_Texture, and OnDestroy
 * releases that texture.
 */
#include "web/http_tools.h"

#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "core/utility.h"
#include "engine/java.h"
#include "engine/platform.h"
#include "engine/scene_object.h"
#include "engine/web_request.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"
#include "web/image_codec.h"

namespace Quill::Web {
namespace {

constexpr std::int32_t SUCCESS = 200;

} // namespace

HttpTools& HttpTools::Inst() {
    static const Ref<HttpTools> instance = Ref<HttpTools>::Adopt(new HttpTools());
    return *instance;
}

void HttpTools::LHttpGet(const std::string& url, OnHttpGetOKFunc func) {
    HOTFIX(HttpTools, LHttpGet, url, func);
    Core::CCoroutineMgr::Inst().StartCoroutine(
        DoHttp(Plinth::WebRequest::Send(url, Plinth::Sending{.anyStatusBelow400 = true}), std::move(func)));
}

void HttpTools::LHttpPost(const std::string& url, const CHTTPForm& wForm, OnHttpGetOKFunc func) {
    HOTFIX(HttpTools, LHttpPost, url, wForm, func);
    Plinth::Sending what{.method = "POST", .anyStatusBelow400 = true};
    // Encoding comes before sending, so a failure here reaches func before LHttpPost returns, and
    // no request or coroutine is started.
    try {
        MultipartBody form = EncodeMultipart(wForm);
        // The content type is read while the form is still whole, since the next line moves its
        // body out.
        what.headers.emplace_back("Content-Type", form.ContentType());
        what.body = std::move(form.body);
    } catch (const std::exception& error) {
        // A file part that cannot be read is an error of the request, as a transport failure would be.
        if (func)
            func(0, error.what());
        return;
    }
    Core::CCoroutineMgr::Inst().StartCoroutine(DoHttp(Plinth::WebRequest::Send(url, std::move(what)), std::move(func)));
}

void HttpTools::LHttpPost(const std::string& url, const Bytes& postData,
                          const std::map<std::string, std::string>& headers, OnHttpGetOKFunc func) {
    HOTFIX(HttpTools, LHttpPost, url, postData, headers, func);
    Plinth::Sending what{.method = "POST", .body = postData, .anyStatusBelow400 = true};
    // No content type is added here, so a caller that needs one must put it in the headers.
    for (const auto& [name, value] : headers)
        what.headers.emplace_back(name, value);
    Core::CCoroutineMgr::Inst().StartCoroutine(DoHttp(Plinth::WebRequest::Send(url, std::move(what)), std::move(func)));
}

// The request is made before the routine, since the compiler mishandles the temporaries of an aggregate that is
// made inside a coroutine.
Routine HttpTools::DoHttp(Ref<Plinth::WebRequest> request, OnHttpGetOKFunc func) {
    // The request was sent by the caller, so this only polls. The by-value reference keeps the
    // request alive across the yields.
    while (!request->IsDone())
        co_yield New<Core::WaitForNextUpdate>();
    // Without a callback the routine still waits for the request to end and only then drops its
    // reference.
    if (!func)
        co_return;
    // An answer of 204 thus arrives as 200, and one of 404 as 0 with the error's text.
    if (request->Failed())
        func(0, request->Error());
    else
        func(SUCCESS, std::string(request->Text()));
}

void HttpTools::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    HOTFIX_STATIC(HttpTools, RateToOther, appPkg, marketPkg);
    Plinth::JavaClass& intents = Plinth::JavaClass::Find("android.content.Intent");
    const Ref<Plinth::JavaObject> intent = intents.New();
    intent->Call("setAction", intents.Get<std::string>("ACTION_VIEW"));
    intent->Call("setData", Plinth::JavaClass::Find("android.net.Uri")
                                .Call<Ref<Plinth::JavaObject>>("parse", "market://details?id=" + appPkg));
    // Naming the package limits the intent to that one app, so Android offers no choice among
    // other apps that handle market addresses.
    intent->Call("setPackage", marketPkg);
    Plinth::JavaClass::CurrentActivity()->Call("startActivity", intent);
}

void HttpTools::OpenURLOrg(const std::string& url) {
    HOTFIX(HttpTools, OpenURLOrg, url);
    if (!Plinth::Platform::OpenURL(url))
        Core::CLogMgr::LogWarning("the address could not be opened: " + url);
}

std::string DownloadTexture::URL() const {
    return Core::Utility::TransformUrl(url, "DownloadTextureURL");
}

void DownloadTexture::OnStart() {
    StartRoutine(Download());
}

Routine DownloadTexture::Download() {
    // The address is read once, when the routine runs, so a later change of url loads nothing new.
    const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(URL());
    while (!request->IsDone())
        co_yield nullptr;
    if (request->Failed())
        co_return;
    // A body that cannot be decoded ends the routine like a failed request: m_Texture stays empty
    // and the widget keeps what it shows.
    try {
        m_Texture = New<Plinth::PictureTexture>(Quill::Web::ImageCodec::Decode(request->Body()));
    } catch (const std::exception&) {
        co_return;
    }
    // The widget is looked up only after the download. Without one the texture is still held in
    // m_Texture, so OnDestroy can release it.
    if (auto* widget = Owner().GetComponent<Vellum::ToolkitTexture>()) {
        widget->SetMainTexture(m_Texture.Get());
        if (pixelPerfect)
            widget->MakePixelPerfect();
    }
}

void DownloadTexture::OnDestroy() {
    // The field is empty if the download failed or had not finished.
    if (m_Texture)
        m_Texture->DestroyImmediate();
}

} // namespace Quill::Web
