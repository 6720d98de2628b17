#pragma once

#include "base/bytes.h"

#include <atomic>
#include <future>
#include <memory>
#include <system_error>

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

// One body on its way from a file or a server: what a `WebRequest` shares with the thread that does the work.
struct Transfer {
    struct Outcome {
        Quill::Bytes body;
        // Empty on success.
        std::string error;
        // That of the system, where it caused the error.
        std::error_code cause;
    };

    struct Status {
        std::atomic<float> progress = 0;
        std::atomic<bool> abandoned = false;
    };

    std::future<Outcome> outcome;
    std::shared_ptr<Status> status = std::make_shared<Status>();
};

} // namespace Plinth
