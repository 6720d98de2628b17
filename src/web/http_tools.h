#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "engine/behaviour.h"
#include "engine/graphics/texture.h"
#include "engine/transfer.h"
#include "engine/web_request.h"
#include "web/http_form.h"

#include <cstdint>
#include <map>
#include <string>

namespace Quill::Web {

// Plain web access for scripts: a GET, a POST of a form, or a POST of a body with headers, answered with (code, text).
// The code is 200 for any answer below 400 and 0 with the error's text for one that did not come or was 400 or more;
// it is not the server's status.
class HttpTools final : public Object {
public:
    using OnHttpGetOKFunc = Callback<void(std::int32_t code, const std::string& backstr)>;

    static HttpTools& Inst();

    void LHttpGet(const std::string& url, OnHttpGetOKFunc func);
    // The form goes as a multipart body, its file parts first.
    void LHttpPost(const std::string& url, const CHTTPForm& wForm, OnHttpGetOKFunc func);
    void LHttpPost(const std::string& url, const Bytes& postData, const std::map<std::string, std::string>& headers,
                   OnHttpGetOKFunc func);

    // Opens the app's page in that market app, through the activity.
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
    // Hands the address to the system's browser, or to the app registered for its scheme; local files are refused,
    // and a refusal is logged as a warning.
    void OpenURLOrg(const std::string& url);

private:
    HttpTools() = default;
    Routine DoHttp(Ref<Plinth::WebRequest> request, OnHttpGetOKFunc func);
};

// Shows the picture at its address in the texture widget on the same object, once the object starts.
class DownloadTexture final : public Plinth::Behaviour {
public:
    std::string url = "https://res.example.invalid/texture.png";
    bool pixelPerfect = true;

    std::string URL() const;
    Plinth::Texture* Texture() const { return m_Texture.Get(); }

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Download();

    Ref<Plinth::Texture> m_Texture;
};

} // namespace Quill::Web
