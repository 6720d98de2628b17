#pragma once

#include <benchmark/benchmark.h>

namespace Quill::Bench {

// One row of `./check bench`: our code and a yardstick doing the same work in each iteration.
// The row compares the best wall time of several runs or, where both sides set it, the counter "bytes" or "seconds"
// (for a time that is not that of an iteration).
// A row that measures one size of a growing input names that size, which is printed after the ratio.
//
//     const Measure g_Call("script.call", CallBoundMethod, CallHandWrittenFunction);
//     const Measure g_Read("design.read", "5000 rows", ReadSmall, ReadSmallPlain);
struct Measure {
    using Side = void (*)(benchmark::State&);
    Measure(const char* name, Side ours, Side yardstick);
    Measure(const char* name, const char* size, Side ours, Side yardstick);
};

} // namespace Quill::Bench
