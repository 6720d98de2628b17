/*
 * Runs a request as a `Transfer`: a future for the outcome and a status shared with whoever does
 * the work. `Start` chooses between reading a file and the HTTP client, and puts a refused address
 * into such a future too, so that the rest has one path to follow. `Pending` holds a reference to
 * a request until it is done and polls it as a frame begins. `Poll` moves the results into the
 * request, and dropping the transfer is what marks it as done.
 */
#include "engine/web_request.h"

#include "base/files.h"
#include "engine/application.h"
#include "engine/bundle.h"
#include "engine/http_client.h"
#include "engine/url.h"

#include <algorithm>

namespace Plinth {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view FILE_PREFIX = "file://";
// Up to here a file is read in about a millisecond, which a frame can spare.
constexpr std::uintmax_t MAX_FILE_SIZE_IN_FRAME = 4 << 20;

// A file reaches the sink as one piece, followed by `Close`. What the sink raises becomes the
// error of the outcome, just as a failed read does.
Transfer::Outcome Read(const fs::path& path, const std::shared_ptr<BodySink>& sink) try {
    Bytes body = Quill::ReadFile(path);
    if (sink) {
        sink->Take(body);
        sink->Close();
        body.clear();
    }
    return {.body = std::move(body)};
} catch (const std::system_error& error) {
    // Caught ahead of its base class, which has no code to put into `cause`.
    return {.error = error.what(), .cause = error.code()};
} catch (const std::exception& error) {
    return {.error = error.what()};
}

// A small file is deferred: nothing is read until `Poll` asks for the outcome, and then on that
// thread. A large one is read on a thread of its own. A missing file raises here, which `Start`
// turns into an outcome.
Transfer StartReading(const fs::path& path, const std::shared_ptr<BodySink>& sink) {
    // Asking for the size also refuses pipes and devices, whose reading might never end.
    const bool large = fs::file_size(path) > MAX_FILE_SIZE_IN_FRAME;
    return {std::async(large ? std::launch::async : std::launch::deferred, Read, path, sink)};
}

Transfer Start(std::string_view url, Sending what, Receiving how, bool fromFiles) try {
    const std::string scheme = SchemeOf(url);
    if (HasControlCharacters(url))
        throw std::invalid_argument("the address is malformed");
    if (fromFiles && url.starts_with('/'))
        return StartReading(url, how.sink);
    if (fromFiles && url.starts_with(FILE_PREFIX))
        return StartReading(url.substr(FILE_PREFIX.size()), how.sink);
    if (scheme != "http" && scheme != "https")
        throw std::invalid_argument(fromFiles ? "the address is not an http, https or file address"
                                              : "the address is not an http or https address");
    // Made by the first request that gets this far and shared by the later ones; reading files
    // does not need it.
    static HttpClient client;
    return client.Send(url, std::move(what), std::move(how));
} catch (const std::exception& error) {
    // The future is ready from the start, so a bad address shows as an error at the first poll and
    // not in the call that made the request.
    std::promise<Transfer::Outcome> failure;
    failure.set_value({.error = error.what()});
    return {failure.get_future()};
}

} // namespace

// The requests that are not done yet.
class WebRequest::Pending : public Object {
public:
    static Pending& Inst() {
        // Never destroyed, so the handlers added in the constructor have an object to call for as
        // long as the process runs.
        static Pending& inst = *new Pending;
        return inst;
    }

    void Add(Ref<WebRequest> request) { m_Requests.push_back(std::move(request)); }

private:
    Pending() {
        Application::FrameBegan().Add({this, &Pending::PollAll});
        Application::ShutDown().Add({this, &Pending::AbortAll});
    }

    void PollAll() {
        for (const Ref<WebRequest>& request : m_Requests)
            request->Poll();
        // Dropped only after the loop, since erasing inside it would upset the iteration.
        std::erase_if(m_Requests, [](const Ref<WebRequest>& request) { return request->IsDone(); });
    }

    void AbortAll() {
        for (const Ref<WebRequest>& request : std::exchange(m_Requests, {}))
            request->Dispose();
    }

    std::vector<Ref<WebRequest>> m_Requests;
};

// The members are initialized in the order of their declaration, and `Start` depends on it: it
// reads `m_Url`, and `m_Sink` must be copied before `how` is moved away.
WebRequest::WebRequest(std::string url, Sending what, Receiving how, bool fromFiles)
    : m_Url(std::move(url)),
      m_Sink(how.sink),
      m_Transfer(std::make_unique<Transfer>(Start(m_Url, std::move(what), std::move(how), fromFiles))) {}

WebRequest::~WebRequest() = default;

Ref<WebRequest> WebRequest::Get(std::string url) {
    return Get(std::move(url), {});
}

Ref<WebRequest> WebRequest::Get(std::string url, Receiving how) {
    auto request = Ref<WebRequest>::Adopt(new WebRequest(std::move(url), {}, std::move(how), true));
    Pending::Inst().Add(request);
    return request;
}

Ref<WebRequest> WebRequest::Send(std::string url, Sending what, Receiving how) {
    auto request = Ref<WebRequest>::Adopt(new WebRequest(std::move(url), std::move(what), std::move(how), false));
    Pending::Inst().Add(request);
    return request;
}

std::string_view WebRequest::Text() const {
    return Quill::WithoutByteOrderMark(m_Body);
}

Ref<Bundle> WebRequest::AsBundle() try {
    // A bundle that is no longer alive is loaded again from the body, so this works only while the
    // body has not been taken.
    if (!m_Bundle || !m_Bundle->IsAlive())
        m_Bundle = Bundle::LoadFromMemory(m_Body);
    return m_Bundle;
} catch (const Quill::FormatError&) {
    return nullptr;
}

void WebRequest::Dispose() {
    // Moving the transfer out leaves `m_Transfer` null, which makes the request done. One that was
    // done before keeps the error it had, or none.
    if (const auto transfer = std::move(m_Transfer)) {
        transfer->status->abandoned = true;
        m_Error = "the request was aborted";
    }
    TakeBody();
    m_Bundle = nullptr;
}

void WebRequest::Poll() {
    if (IsDone())
        return;
    m_Progress = std::min(m_Transfer->status->progress.load(), 1.0f);
    m_Received = m_Transfer->status->received;
    m_Declared = m_Transfer->status->declared;
    m_StatusCode = m_Transfer->status->status;
    // A deferred read answers `deferred` and not `timeout`, so it passes this line and runs inside
    // `get` below.
    if (m_Transfer->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    // Whatever came before the end counts, however late this frame saw it.
    m_Received = m_Transfer->status->received;
    m_Declared = m_Transfer->status->declared;
    Transfer::Outcome outcome = m_Transfer->outcome.get();
    m_Body = std::move(outcome.body);
    m_Error = std::move(outcome.error);
    m_Cause = outcome.cause;
    m_StatusCode = outcome.status;
    m_StatusLine = std::move(outcome.statusLine);
    // `get` can be called only once on a future. With the transfer gone, the check at the top
    // keeps a later poll away from it.
    m_Transfer = nullptr;
}

} // namespace Plinth
