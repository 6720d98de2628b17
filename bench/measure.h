#pragma once

#include <benchmark/benchmark.h>

namespace Quill::Bench {

// One row of `./check bench`: our code and a yardstick doing the same work in each iteration.
// The row compares the best wall time of several runs or, where both sides set it, the counter "bytes" or "seconds"
// (for a time that is not that of an iteration).
//
//     const Measure g_Call("script.call", CallBoundMethod, CallHandWrittenFunction);
struct Measure {
    using Side = void (*)(benchmark::State&);
    Measure(const char* name, Side ours, Side yardstick);
};

} // namespace Quill::Bench
