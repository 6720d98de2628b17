#pragma once

#include "base/function_ref.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Quill::Testing {

// Exact in binary, and a whole number of milliseconds.
inline constexpr double FRAME_SECONDS = 0.125;

inline void StepFrames(int count = 1, double seconds = FRAME_SECONDS) {
    Plinth::Clock::StepByHand();
    for (int i = 0; i < count; ++i)
        Plinth::Application::Step(seconds);
}

// Steps frames until `condition` holds, for work that other threads or processes do. False if it never does.
[[nodiscard]] inline bool StepUntil(FunctionRef<bool()> condition, double seconds = FRAME_SECONDS) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        StepFrames(1, seconds);
        std::this_thread::yield();
    }
    return true;
}

// Collects what reaches the log's listeners while it exists.
class LogCapture : public Object {
public:
    LogCapture() { Plinth::Log::Written().Add({this, &LogCapture::Hear}); }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    // Errors, assertions and exceptions.
    std::vector<std::string> errors;

private:
    void Hear(const std::string& message, const std::string&, Plinth::LogType type) {
        lines.push_back(message);
        if (type == Plinth::LogType::Warning)
            warnings.push_back(message);
        if (type != Plinth::LogType::Log && type != Plinth::LogType::Warning)
            errors.push_back(message);
    }
};

} // namespace Quill::Testing
