/*
 * Runs HTTP requests on a single thread over one libcurl multi handle. Send builds an Exchange on
 * the caller's thread, where bad input raises at once, and queues it under the mutex. Run takes
 * over the queue and drives the transfers; libcurl's callbacks lead back into each Exchange, which
 * counts bytes and watches limits. An Exchange settles the promise behind the caller's Transfer
 * once, and is dropped when it has ended or been abandoned.
 */
#include "engine/http_client.h"

#include "base/function_ref.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <climits>

namespace Plinth {
using namespace Quill;
namespace {

using Clock = std::chrono::steady_clock;

// Once this much of the promised length has come, room is made for all of it, which saves copying a growing body.
constexpr float CREDIBLE_PROGRESS = 1.0f / 32;
constexpr long RECEIVE_BUFFER_SIZE = 512 * 1024;
constexpr long MAX_REDIRECTS = 10;
// How soon a stalled or abandoned transfer is noticed.
constexpr int WATCH_INTERVAL_MS = 50;
constexpr std::size_t MAX_STATUS_LINE = 1024;

CURLM* MakeMulti() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw std::runtime_error("cannot start the HTTP client");
    return multi;
}

bool IsLoopback(std::string_view url) {
    return url.substr(SchemeOf(url).size()).starts_with("://127.0.0.1:");
}

std::string TooLong(std::int64_t limit) {
    return fmt::format("the answer is longer than the {} bytes allowed", limit);
}

} // namespace

// One request and its answer. It is set up on the main thread, and belongs to the client's thread from then on.
class HttpClient::Exchange {
public:
    Exchange(std::string_view url, Transfer& transfer, Sending what, Receiving how)
        : m_Status(transfer.status),
          m_Sink(std::move(how.sink)),
          m_MaxBody(how.maxBody > 0 ? how.maxBody : Settings::Integer("http.max_body_size")),
          m_StallTimeout(what.stall.count() > 0
                             ? what.stall
                             : std::chrono::milliseconds(Settings::Integer("http.stall_timeout_ms"))),
          m_AnyStatusBelow400(what.anyStatusBelow400),
          m_Sent(std::move(what.body)) {
        // The future is taken before the exchange is queued, while no other thread knows of it.
        transfer.outcome = m_Outcome.get_future();
        // libcurl copies the strings it is given here, so a temporary will do. The posted body is
        // the exception.
        Set(CURLOPT_URL, ReplaceAll(url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began as https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(url) == "https" ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (const std::string authorities = Settings::Text("http.authorities_file"); !authorities.empty())
            Set(CURLOPT_CAINFO, authorities.c_str());
        // A proxy's loopback address is not ours.
        if (IsLoopback(url))
            Set(CURLOPT_PROXY, "");
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Settings::Integer("http.connect_timeout_ms")));
        // Keeps libcurl from using signals for its timeouts, which does not go with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
        // This acts on a length known beforehand; Append counts what really arrives.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MaxBody));
        Set(CURLOPT_ERRORBUFFER, m_Detail);
        Set(CURLOPT_WRITEFUNCTION, Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, Progress);
        Set(CURLOPT_XFERINFODATA, this);
        // Despite its name this turns Progress on: libcurl does not call it otherwise.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_PRIVATE, this);
        if (what.timeout.count() > 0)
            Set(CURLOPT_TIMEOUT_MS, static_cast<long>(what.timeout.count()));
        Prepare(what);
    }

    ~Exchange() {
        // An easy handle has to leave its multi handle before it is cleaned up. An exchange that
        // was never started has no multi handle to leave.
        if (m_Multi)
            curl_multi_remove_handle(m_Multi, m_Easy.get());
        curl_slist_free_all(m_Headers);
    }

    static Exchange& Of(CURL* easy) { return *static_cast<Exchange*>(Info<void*>(easy, CURLINFO_PRIVATE)); }

    // A failure to add ends the exchange at once, and the next sweep in Run removes it.
    void Start(CURLM* multi) {
        m_Multi = multi;
        if (const CURLMcode code = curl_multi_add_handle(multi, m_Easy.get()); code != CURLM_OK)
            End({.error = curl_multi_strerror(code)});
    }

    // May come after the exchange has already ended, as when Receive refused a piece and libcurl
    // then reports a write error. End keeps the first outcome, so the real reason survives. With a
    // sink, success also depends on Close: if that raises, EndBy has already reported it.
    void Complete(CURLcode code) {
        const long status = Info<long>(m_Easy.get(), CURLINFO_RESPONSE_CODE);
        if (code == CURLE_FILESIZE_EXCEEDED)
            End({.error = TooLong(m_MaxBody)});
        else if (code != CURLE_OK)
            End({.error = *m_Detail ? m_Detail : curl_easy_strerror(code)});
        else if (m_AnyStatusBelow400 ? status >= 400 : status / 100 != 2)
            End({.error = fmt::format("the server answered with status {}", status),
                 .status = static_cast<int>(status),
                 .statusLine = m_StatusLine});
        else if (!m_Sink || EndBy([this] { m_Sink->Close(); }))
            End({.body = std::move(m_Body), .status = static_cast<int>(status), .statusLine = m_StatusLine});
    }

    // A body going out counts as much as one coming in, and the rate is asked of the answer alone: how long the
    // server takes to start it is for the stall time to judge.
    void EndIfTooSlow() {
        const Clock::time_point now = Clock::now();
        if (now - m_LastHeard > m_StallTimeout)
            return End({.error = "the server has stopped sending"});
        if (!m_Answering || now - m_WindowStart < m_RateWindow)
            return;
        // Both sides are scaled by 1000 because the window is in milliseconds. With a rate of 1000
        // and a window of 5000 ms, 2000 bytes give 2,000,000 against 5,000,000, and the transfer
        // ends.
        if (m_WindowBytes * 1000 < m_MinRate * m_RateWindow.count())
            return End({.error = fmt::format("the server sends fewer than {} bytes a second", m_MinRate)});
        // Each window is judged by itself, so a fast start cannot make up for a slow rest.
        m_WindowStart = now;
        m_WindowBytes = 0;
    }

    // An abandoned exchange may go without an outcome; its future then reports a broken promise.
    bool IsOver() const { return m_Ended || m_Status->abandoned; }

private:
    // T must be the type that libcurl writes for this item. If the query fails, the value stays
    // zero or null.
    template <class T>
    static T Info(CURL* easy, CURLINFO what) {
        T value{};
        curl_easy_getinfo(easy, what, &value);
        return value;
    }

    // curl_easy_setopt is variadic and converts nothing, so callers must pass exactly the type the
    // option reads; hence the casts and the L suffixes.
    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode code = curl_easy_setopt(m_Easy.get(), option, value); code != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(code));
    }

    // The method, the headers and the body. Without a type of its own a body goes out with none, where the library
    // would name a form; and it goes at once, without asking whether the server wants it.
    void Prepare(const Sending& what) {
        if (what.method == "POST") {
            Set(CURLOPT_POST, 1L);
            // The size is given so that libcurl does not look for a terminating zero, which a
            // binary body may contain anywhere.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Sent.size()));
            // libcurl keeps this pointer without copying, so m_Sent must stay unchanged until the
            // transfer is over. The body was moved there, and `what` no longer has it.
            Set(CURLOPT_POSTFIELDS, m_Sent.data());
        } else if (what.method == "HEAD") {
            // As a mere custom method, HEAD would leave libcurl waiting for a body that never
            // comes.
            Set(CURLOPT_NOBODY, 1L);
        } else if (what.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, what.method.c_str());
        }
        bool typed = false;
        for (const auto& [name, value] : what.headers) {
            // A line break would start another header, and a colon in the name would shift where
            // the value begins.
            if (HasControlCharacters(name) || HasControlCharacters(value) || name.find(':') != std::string::npos)
                throw std::invalid_argument("a header is malformed");
            typed = typed || ToLower(name) == "content-type";
            // A name with a bare colon makes libcurl leave out its own header of that name, rather
            // than send an empty one.
            AddHeader(value.empty() ? name + ":" : name + ": " + value);
        }
        if (what.method == "POST") {
            AddHeader("Expect:");
            if (!typed)
                AddHeader("Content-Type:");
        }
        if (m_Headers)
            Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    void AddHeader(const std::string& line) {
        // Null means failure and leaves the old list as it was, so m_Headers is replaced only
        // after the check.
        curl_slist* grown = curl_slist_append(m_Headers, line.c_str());
        if (!grown)
            throw std::bad_alloc();
        m_Headers = grown;
    }

    // Keeps the status line of the last answer, which a redirect replaces.
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // Headers count as an answer, so they hold off the stall time and open the rate's window.
        self.Heard(static_cast<std::int64_t>(count));
        std::string_view line(data, count);
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.remove_suffix(1);
            self.m_StatusLine = line.substr(0, MAX_STATUS_LINE);
        }
        return count;
    }

    // Only the upload is read from here; what comes in is counted as it is taken.
    static int Progress(void* exchange, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
        auto& self = *static_cast<Exchange*>(exchange);
        // The count is a running total, so only its growth is added. libcurl also calls this when
        // nothing has moved; refreshing m_LastHeard outside the condition would keep a stall from
        // ever being noticed.
        if (uploaded > self.m_Uploaded) {
            self.m_WindowBytes += uploaded - self.m_Uploaded;
            self.m_Uploaded = uploaded;
            self.m_LastHeard = Clock::now();
        }
        return 0;
    }

    // The rate's window opens with the first byte of the answer.
    void Heard(std::int64_t bytes) {
        m_LastHeard = Clock::now();
        if (!std::exchange(m_Answering, true)) {
            m_WindowStart = m_LastHeard;
            // Drops the uploaded bytes counted so far, which would otherwise flatter the answer's
            // first window.
            m_WindowBytes = 0;
        }
        m_WindowBytes += bytes;
    }

    // libcurl always passes 1 as the second argument, so `count` is in bytes. Exceptions must not
    // cross its C code; EndBy turns them into an outcome, and the error value stops the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        return self.EndBy([&] { self.Append({data, count}); }) ? count : CURL_WRITEFUNC_ERROR;
    }

    // Ends the transfer with what the work raises, if it raises.
    bool EndBy(FunctionRef<void()> work) {
        try {
            work();
            return true;
        } catch (const std::system_error& error) {
            End({.error = error.what(), .cause = error.code()});
        } catch (const std::exception& error) {
            End({.error = error.what()});
        }
        return false;
    }

    void Append(ByteView bytes) {
        const auto promised = Info<curl_off_t>(m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // Checked before anything is stored. With a limit of 1000 and 900 received, a piece of 100
        // is taken and one of 101 raises. A promised length over the limit fails at the first
        // piece.
        if (m_Received + static_cast<std::int64_t>(bytes.size()) > m_MaxBody || promised > m_MaxBody)
            throw std::length_error(TooLong(m_MaxBody));
        if (m_Sink)
            m_Sink->Take(bytes);
        else
            m_Body += bytes;
        m_Received += static_cast<std::int64_t>(bytes.size());
        Heard(static_cast<std::int64_t>(bytes.size()));
        m_Status->declared = promised >= 0 ? promised : -1;
        m_Status->status = static_cast<int>(Info<long>(m_Easy.get(), CURLINFO_RESPONSE_CODE));
        m_Status->received = m_Received;

        // The length is -1 when the server names none; zero would divide by zero below.
        if (promised <= 0)
            return;
        const float progress = static_cast<float>(m_Received) / static_cast<float>(promised);
        m_Status->progress = progress;
        if (progress >= CREDIBLE_PROGRESS && !m_Sink)
            m_Body.reserve(static_cast<std::size_t>(promised));
    }

    // Only the first outcome counts, since setting a promise twice raises.
    void End(Transfer::Outcome outcome) {
        if (!std::exchange(m_Ended, true))
            m_Outcome.set_value(std::move(outcome));
    }

    const std::shared_ptr<Transfer::Status> m_Status;
    const std::shared_ptr<BodySink> m_Sink;
    const std::int64_t m_MaxBody;
    const std::chrono::milliseconds m_StallTimeout;
    const bool m_AnyStatusBelow400;
    const Bytes m_Sent;
    curl_slist* m_Headers = nullptr;
    std::string m_StatusLine;
    const std::int64_t m_MinRate = Settings::Integer("http.min_rate");
    const std::chrono::milliseconds m_RateWindow{Settings::Integer("http.min_rate_window_ms")};
    Clock::time_point m_LastHeard = Clock::now();
    // Initialised from m_LastHeard, so it has to be declared after it.
    Clock::time_point m_WindowStart = m_LastHeard;
    std::int64_t m_WindowBytes = 0;
    bool m_Answering = false;
    std::int64_t m_Uploaded = 0;
    std::int64_t m_Received = 0;
    std::promise<Transfer::Outcome> m_Outcome;
    bool m_Ended = false;
    Bytes m_Body;
    // Starts empty, by which Complete can tell that libcurl wrote no detail and falls back to the
    // general text.
    char m_Detail[CURL_ERROR_SIZE] = {};
    CURLM* m_Multi = nullptr;
    // Declared last and so destroyed first, while the buffer and the body that the handle points
    // into still exist.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
};

// The thread uses m_Multi as soon as it runs, so the handle must be initialised before it.
HttpClient::HttpClient() : m_Multi(MakeMulti()), m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

// The order matters: the wakeup ends a poll that could sleep for weeks, and joining destroys the
// running exchanges, which still need the multi handle to leave it. Those still queued have never
// been attached to it.
HttpClient::~HttpClient() {
    m_Thread.request_stop();
    curl_multi_wakeup(m_Multi);
    m_Thread.join();
    curl_multi_cleanup(m_Multi);
}

Transfer HttpClient::Get(std::string_view url, Receiving how) {
    return Send(url, {}, std::move(how));
}

Transfer HttpClient::Send(std::string_view url, Sending what, Receiving how) {
    Transfer transfer;
    // Built before the lock is taken, so a request that raises leaves the queue untouched.
    auto exchange = std::make_unique<Exchange>(url, transfer, std::move(what), std::move(how));
    const std::scoped_lock lock(m_Mutex);
    m_Submitted.push_back(std::move(exchange));
    // The one multi call here that libcurl allows from another thread while the client's thread is
    // polling.
    curl_multi_wakeup(m_Multi);
    return transfer;
}

void HttpClient::Run(const std::stop_token& stop) {
    // Local to this thread, so whatever still runs at the stop is destroyed here, before the join
    // returns.
    Exchanges running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(m_Mutex);
            for (auto& exchange : std::exchange(m_Submitted, {}))
                running.emplace_back(std::move(exchange))->Start(m_Multi);
        }
        int count = 0;
        curl_multi_perform(m_Multi, &count);
        // The handle is not removed in this loop, because a message does not outlive the removal;
        // the sweep below does it.
        while (const CURLMsg* done = curl_multi_info_read(m_Multi, &count))
            Exchange::Of(done->easy_handle).Complete(done->data.result);
        for (const auto& exchange : running)
            exchange->EndIfTooSlow();
        std::erase_if(running, [](const auto& exchange) { return exchange->IsOver(); });
        // With nothing running, only a wakeup is worth waking for; otherwise the time limits need
        // a regular look.
        curl_multi_poll(m_Multi, nullptr, 0, running.empty() ? INT_MAX : WATCH_INTERVAL_MS, nullptr);
    }
}

} // namespace Plinth
