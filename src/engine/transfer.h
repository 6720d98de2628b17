#pragma once

#include "base/bytes.h"

#include <atomic>
#include <future>
#include <memory>

namespace Plinth {

// One body on its way from a file or a server: what a `WebRequest` shares with the thread that does the work.
struct Transfer {
    struct Outcome {
        Quill::Bytes body;
        // Empty on success.
        std::string error;
    };

    struct Status {
        std::atomic<float> progress = 0;
        std::atomic<bool> abandoned = false;
    };

    std::future<Outcome> outcome;
    std::shared_ptr<Status> status = std::make_shared<Status>();
};

} // namespace Plinth
