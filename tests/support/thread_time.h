#pragma once

#include <chrono>
#include <ctime>

namespace Quill::Testing {

// The work that this thread has done, which another thread's taking the processor does not lengthen, so that a
// bound on it holds on a loaded machine.
inline std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace Quill::Testing
