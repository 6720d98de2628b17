#include "web/http_tools.h"

#include "core/coroutine_mgr.h"
#include "engine/java.h"
#include "engine/platform.h"
#include "engine/scene_object.h"
#include "engine/web_request.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"
#include "web/image_codec.h"

namespace Quill::Game {
namespace {

constexpr std::int32_t SUCCESS = 200;

Routine Answer(Ref<Plinth::WebRequest> request, HttpTools::OnHttpGetOKFunc func) {
    while (!request->IsDone())
        co_yield New<Engine::WaitForNextUpdate>();
    if (!func)
        co_return;
    if (request->Failed())
        func(0, request->Error());
    else
        func(SUCCESS, std::string(request->Text()));
}

} // namespace

HttpTools& HttpTools::Inst() {
    static const Ref<HttpTools> instance = Ref<HttpTools>::Adopt(new HttpTools());
    return *instance;
}

void HttpTools::LHttpGet(const std::string& url, OnHttpGetOKFunc func) {
    HOTFIX(HttpTools, LHttpGet, url, func);
    Engine::CCoroutineMgr::Inst().StartCoroutine(DoHttpGet(url, std::move(func)));
}

Routine HttpTools::DoHttpGet(std::string url, OnHttpGetOKFunc func) {
    co_yield Engine::CCoroutineMgr::Inst().StartCoroutine(Answer(Plinth::WebRequest::Get(std::move(url)), func));
}

void HttpTools::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    HOTFIX_STATIC(HttpTools, RateToOther, appPkg, marketPkg);
    Plinth::JavaClass& intents = Plinth::JavaClass::Find("android.content.Intent");
    const Ref<Plinth::JavaObject> intent = intents.New();
    intent->Call("setAction", intents.Get<std::string>("ACTION_VIEW"));
    intent->Call("setData", Plinth::JavaClass::Find("android.net.Uri")
                                .Call<Ref<Plinth::JavaObject>>("parse", "market://details?id=" + appPkg));
    intent->Call("setPackage", marketPkg);
    Plinth::JavaClass::CurrentActivity()->Call("startActivity", intent);
}

void HttpTools::OpenURLOrg(const std::string& url) {
    HOTFIX(HttpTools, OpenURLOrg, url);
    Plinth::Platform::OpenURL(url);
}

void DownloadTexture::OnStart() {
    StartRoutine(Download());
}

Routine DownloadTexture::Download() {
    const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(URL());
    while (!request->IsDone())
        co_yield nullptr;
    if (request->Failed())
        co_return;
    try {
        m_Texture = New<Plinth::PictureTexture>(PlinthImageLoader::ImageCodec::Decode(request->Body()));
    } catch (const std::exception&) {
        co_return;
    }
    if (auto* widget = Owner().GetComponent<Vellum::ToolkitTexture>()) {
        widget->SetMainTexture(m_Texture.Get());
        if (pixelPerfect)
            widget->MakePixelPerfect();
    }
}

void DownloadTexture::OnDestroy() {
    if (m_Texture)
        m_Texture->DestroyImmediate();
}

} // namespace Quill::Game
