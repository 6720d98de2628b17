#pragma once

#include "base/routine.h"
#include "web/http_form.h"

namespace Plinth {
class WebRequest;
} // namespace Plinth

namespace Quill::Web {

// One HTTP request of the web services and its answer: run `DoRequest` once, wait for it, then read the outcome.
// Nothing is retried and nothing raises; a failure shows as an `Error` that is not empty, no bytes, or a status
// other than 200. Only http and https addresses are asked, whatever a redirect names, with the peer and the host
// verified.
//
// Two roads lead to the server, with what each sends and reads as the services expect it:
// the engine's road (`useWww`) sends a form as its multipart form and, in the legacy form, has no time limit
// and reads the status from the status line; the runtime's road reads the body whole and is taken by every forced
// POST. On both, a status of 400 or more is an error.
class ClientHttp final : public Object {
public:
    ClientHttp(bool useWww, std::string url, Ref<CHTTPForm> form, int timeout);
    ~ClientHttp() override;

    // Null or empty: not sent.
    std::optional<std::string> UserAgent;
    std::optional<std::string> ContentType;
    bool ForcePost = false;
    bool UsePlinthWebRequest = false;

    Routine DoRequest();

    // Null until the request is over and on the runtime's road also when nothing came.
    std::optional<std::string> Text();
    std::optional<Bytes> Data() const;
    std::optional<std::string> Error() const;
    int StatusCode() const;

    void Dispose();

    // Of a status line such as "HTTP/1.1 404 Not Found": the number between the first two spaces, else 0.
    static int StatusOfLine(std::string_view line);

private:
    Routine EngineRequest();
    Routine RuntimeRequest();
    // Null when a file of the form cannot be read.
    Ref<Plinth::WebRequest> SendByEngine();

    bool m_UseEngine = true;
    const std::string m_Url;
    const Ref<CHTTPForm> m_Form;
    const int m_Timeout;

    Ref<Plinth::WebRequest> m_Legacy;
    Ref<Plinth::WebRequest> m_Newer;

    Ref<Plinth::WebRequest> m_Runtime;
    bool m_Complete = false;
    std::optional<std::string> m_Text;
    std::optional<Bytes> m_Bytes;
    std::string m_Error;
    int m_Status = 0;
};

} // namespace Quill::Web
