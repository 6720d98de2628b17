/*
 * Gives scripts the HttpTools helper and the DownloadTexture component. Both LHttpPost overloads
 * share one script name and are told apart by Pick: one takes a form, the other bytes with a map
 * of strings.
 */
#include "web/http_tools.h"

#include "script/bind.h"
#include "web/bindings/bindings.h"

namespace Quill::Web {

using namespace Script;

void BindHttpTools() {
    Class<HttpTools>("Quill.Game.HttpTools")
        .StaticProperty("Inst", &HttpTools::Inst)
        .Method("LHttpGet", &HttpTools::LHttpGet)
        .Method("LHttpPost",
                Pick<const std::string&, const CHTTPForm&, HttpTools::OnHttpGetOKFunc>(&HttpTools::LHttpPost))
        .Method("LHttpPost", Pick<const std::string&, const Bytes&, const std::map<std::string, std::string>&,
                                  HttpTools::OnHttpGetOKFunc>(&HttpTools::LHttpPost))
        .Static("RateToOther", &HttpTools::RateToOther)
        .Method("OpenURLOrg", &HttpTools::OpenURLOrg);
    // Bound with Plinth::Behaviour as its base, and without the Quill.Game prefix. The stored url
    // and the property URL differ only in case, so they are two separate script names.
    Class<DownloadTexture, Plinth::Behaviour>("DownloadTexture")
        .Stored("url", &DownloadTexture::url)
        .Stored("pixelPerfect", &DownloadTexture::pixelPerfect)
        .Property("URL", &DownloadTexture::URL)
        .Property("texture", &DownloadTexture::Texture);
}

} // namespace Quill::Web
