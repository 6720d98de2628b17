/*
 * Sends one request by either of two roads and keeps its answer for the accessors. `DoRequest`
 * settles the road, and `m_UseEngine` then tells every accessor where to look: in `m_Newer` or
 * `m_Legacy` for the engine's road, in the copied `m_Bytes`, `m_Error` and `m_Status` for the
 * runtime's. An answer is stored only once the wait is over, so reading early gives null or 0.
 * Form fields take precedence over a raw `PostBody` on both roads.
 */
#include "web/client_http.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "core/switch_mgr.h"
#include "engine/web_request.h"
#include "script/hotfix.h"

#include <fmt/format.h>

namespace Quill::Web {
namespace {

using Plinth::Sending;
using Plinth::WebRequest;
using std::chrono::milliseconds;

bool HasFields(const Ref<CHTTPForm>& form) {
    return form && (!form->DataFields().empty() || !form->BinaryDataFields().empty());
}

// A `PostBody` that is present but empty still counts, and so makes the request a POST.
bool HasBody(const Ref<CHTTPForm>& form) {
    return form && form->PostBody.has_value();
}

void AddHeader(Sending& sending, std::string_view name, const std::optional<std::string>& value) {
    if (value && !value->empty())
        sending.headers.emplace_back(name, *value);
}

} // namespace

ClientHttp::ClientHttp(bool useWww, std::string url, Ref<CHTTPForm> form, int timeout)
    : m_UseEngine(useWww), m_Url(std::move(url)), m_Form(std::move(form)), m_Timeout(timeout) {
    // The members are passed because `url` and `form` have already been moved from.
    HOTFIX_CTOR(ClientHttp, useWww, m_Url, m_Form, timeout);
}

ClientHttp::~ClientHttp() {
    // A request that nobody will read goes no further.
    for (const Ref<WebRequest>& request : {m_Legacy, m_Newer, m_Runtime})
        if (request && !request->IsDone())
            request->Dispose();
}

Routine ClientHttp::DoRequest() {
    HOTFIX_ROUTINE(ClientHttp, DoRequest);
    // Changing the member, not a local copy, keeps the accessors in step: they would otherwise
    // look for the answer in the engine's slots, which this road never fills.
    if (ForcePost)
        m_UseEngine = false;
    // The query may hold a token or a signature, which never reach the log.
    Core::CLogMgr::Log(fmt::format("{}, {}", m_UseEngine ? "use www: " : "use httpwebrequest: ",
                                   std::string_view(m_Url).substr(0, m_Url.find('?'))));
    // Named, since a temporary chosen by a condition inside a yield is destroyed twice by this compiler.
    const Routine road = m_UseEngine ? EngineRequest() : RuntimeRequest();
    co_yield road;
}

Ref<WebRequest> ClientHttp::SendByEngine() {
    const bool newer = UsePlinthWebRequest;
    Sending sending{.anyStatusBelow400 = true};
    // Only the newer form gets a time limit, cut down to whole seconds: 2500 becomes 2000 and 999
    // becomes 0.
    if (newer)
        sending.timeout = milliseconds(std::int64_t{m_Timeout} / 1000 * 1000);
    if (HasFields(m_Form)) {
        MultipartBody form;
        try {
            form = EncodeMultipart(*m_Form);
        } catch (const std::exception& error) {
            // An unreadable file ends the attempt before anything is sent. `EngineRequest` then
            // stores no request, so the accessors go on returning null.
            Core::CLogMgr::LogWarning(error.what());
            return nullptr;
        }
        sending.method = "POST";
        sending.body = std::move(form.body);
        // The form's own type names its boundary, so it stands whatever else was asked for.
        sending.headers.emplace_back("Content-Type", form.ContentType());
        if (!newer)
            AddHeader(sending, "User-Agent", UserAgent);
    } else if (HasBody(m_Form)) {
        sending.method = "POST";
        sending.body = *m_Form->PostBody;
        if (!newer)
            AddHeader(sending, "User-Agent", UserAgent);
        AddHeader(sending, "Content-Type", ContentType);
        Core::CLogMgr::Log(fmt::format("headers.Count:{}", sending.headers.size()));
        Core::CLogMgr::Log(fmt::format("_form.PostBody.Length:{}", sending.body.size()));
    }
    return WebRequest::Send(m_Url, std::move(sending));
}

// Starts by dropping any earlier answer, so a failed start cannot leave an old one to be read.
Routine ClientHttp::EngineRequest() {
    Dispose();
    const Ref<WebRequest> request = SendByEngine();
    if (!request)
        co_return;
    // The request stays in a local until it is over; storing it sooner would let the accessors
    // read a half-finished answer.
    co_yield request;
    (UsePlinthWebRequest ? m_Newer : m_Legacy) = request;
    // With the switch on, the routine yields once more after the answer has been stored.
    if (Core::CSwitchMgr::SafeWWWEnabled())
        co_yield nullptr;
}

Routine ClientHttp::RuntimeRequest() {
    m_Runtime = nullptr;
    m_Complete = false;
    m_Text.reset();
    m_Bytes.reset();
    m_Error.clear();
    m_Status = 0;
    // Here the limit keeps its milliseconds, so 2500 stays 2500, and a negative value becomes 0.
    Sending sending{.timeout = milliseconds(std::max(m_Timeout, 0)), .anyStatusBelow400 = true};
    // A forced POST goes out as a POST even when there is no form, with an empty body.
    if (HasFields(m_Form) || HasBody(m_Form) || ForcePost)
        sending.method = "POST";
    AddHeader(sending, "User-Agent", UserAgent);
    try {
        if (HasFields(m_Form)) {
            MultipartBody form = EncodeMultipart(*m_Form);
            sending.body = std::move(form.body);
            sending.headers.emplace_back("Content-Type", form.ContentType());
        } else {
            AddHeader(sending, "Content-Type", ContentType);
            if (HasBody(m_Form))
                sending.body = *m_Form->PostBody;
        }
    } catch (const std::exception& error) {
        // Unlike the engine's road, a form that cannot be encoded is reported: the message becomes
        // the `Error` and the request counts as complete.
        m_Error = error.what();
        m_Complete = true;
        co_return;
    }
    m_Runtime = WebRequest::Send(m_Url, std::move(sending));
    co_yield m_Runtime;
    // On failure the bytes stay null and the status stays 0, as reset above.
    if (m_Runtime->Failed()) {
        m_Error = m_Runtime->Error();
    } else {
        m_Error.clear();
        m_Bytes = m_Runtime->TakeBody();
        m_Status = m_Runtime->StatusCode();
    }
    // Set last, since the accessors take it as the sign that the other fields are final.
    m_Complete = true;
}

std::optional<std::string> ClientHttp::Text() {
    HOTFIX(ClientHttp, Text);
    if (m_UseEngine) {
        const Ref<WebRequest>& request = m_Newer ? m_Newer : m_Legacy;
        return request ? std::optional<std::string>(request->Text()) : std::nullopt;
    }
    if (!m_Complete)
        return std::nullopt;
    // The text is made from the bytes at the first call and kept for later ones. An empty body
    // gives null, not an empty string.
    if (!m_Text && m_Bytes && !m_Bytes->empty())
        m_Text = std::string(WithoutByteOrderMark(*m_Bytes));
    return m_Text;
}

std::optional<Bytes> ClientHttp::Data() const {
    HOTFIX(ClientHttp, Data);
    if (m_UseEngine) {
        const Ref<WebRequest>& request = m_Newer ? m_Newer : m_Legacy;
        return request ? std::optional<Bytes>(request->Body()) : std::nullopt;
    }
    return m_Complete ? m_Bytes : std::nullopt;
}

std::optional<std::string> ClientHttp::Error() const {
    HOTFIX(ClientHttp, Error);
    if (m_UseEngine) {
        const Ref<WebRequest>& request = m_Newer ? m_Newer : m_Legacy;
        return request ? std::optional<std::string>(request->Error()) : std::nullopt;
    }
    // Null means not finished; an empty string means finished without an error.
    return m_Complete ? std::optional<std::string>(m_Error) : std::nullopt;
}

int ClientHttp::StatusCode() const {
    HOTFIX(ClientHttp, StatusCode);
    if (m_UseEngine) {
        if (m_Newer)
            return m_Newer->StatusCode();
        // The legacy form takes its status from the status line, hence the parsing.
        return m_Legacy ? StatusOfLine(m_Legacy->StatusLine()) : 0;
    }
    return m_Complete ? m_Status : 0;
}

void ClientHttp::Dispose() {
    HOTFIX(ClientHttp, Dispose);
    // Walks over the addresses of the slots so that each can be emptied too, after which the
    // engine's accessors return null or 0.
    for (Ref<WebRequest>* held : {&m_Newer, &m_Legacy}) {
        if (*held)
            (*held)->Dispose();
        *held = nullptr;
    }
}

int ClientHttp::StatusOfLine(std::string_view line) {
    const std::size_t first = line.find(' ');
    // A missing first space passes its npos on, so one test below covers both cases. For "HTTP/1.1
    // 404 Not Found" the spaces are at 8 and 12, and the three characters from 9 give 404;
    // "HTTP/1.1 200" has no second space and gives 0.
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos)
        return 0;
    return ParseNumber<int>(line.substr(first + 1, second - first - 1)).value_or(0);
}

} // namespace Quill::Web
