#pragma once

#include "base/bytes.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Plinth {

// Takes a body piece by piece, on the thread that receives it, so that nobody holds it whole. What it raises ends the
// transfer with that error.
class BodySink {
public:
    virtual ~BodySink() = default;
    virtual void Take(Quill::ByteView piece) = 0;
    // The whole body has come.
    virtual void Close() = 0;
};

// How a body is taken.
struct Receiving {
    // A longer body fails as soon as it is known to be longer. With 0, the setting "http.max_body_size" holds.
    std::int64_t maxBody = 0;
    // Gets the body in place of the request.
    std::shared_ptr<BodySink> sink;
};

// What a request sends beside its address. Only http and https requests send anything but a plain GET.
struct Sending {
    std::string method = "GET";
    // A header with an empty value is one that the transfer would otherwise add, and leaves out.
    std::vector<std::pair<std::string, std::string>> headers;
    Quill::Bytes body;
    // The whole exchange, from the connection on; 0 sets no limit.
    std::chrono::milliseconds timeout{0};
    // With 0, the setting "http.stall_timeout_ms" holds.
    std::chrono::milliseconds stall{0};
    // A redirect that is not followed, or a status such as 204 or 304, is an answer too; only 400 and above fail.
    bool anyStatusBelow400 = false;
};

// One body on its way from a file or a server: what a `WebRequest` shares with the thread that does the work.
struct Transfer {
    struct Outcome {
        Quill::Bytes body;
        // Empty on success.
        std::string error;
        // That of the system, where it caused the error.
        std::error_code cause;
        // Those of the last answer, after redirects; 0 and empty when none came.
        int status = 0;
        std::string statusLine;
    };

    struct Status {
        std::atomic<float> progress = 0;
        // The bytes that have come, and the length that the answer promises, -1 when it promises none.
        std::atomic<std::int64_t> received = 0;
        std::atomic<std::int64_t> declared = -1;
        // That of the answer whose body is coming; 0 before.
        std::atomic<int> status = 0;
        std::atomic<bool> abandoned = false;
    };

    std::future<Outcome> outcome;
    std::shared_ptr<Status> status = std::make_shared<Status>();
};

} // namespace Plinth
