#pragma once

#include <benchmark/benchmark.h>

namespace Quill::Bench {

// One row of `./check bench`: our code and a yardstick doing the same work in each iteration.
// The row compares the best wall time of several runs or, where both sides set it, the counter "bytes".
// `size` says what was measured, and is printed at the end of the row. A row that sets our code beside itself at
// another size, to show how it grows, names both sizes.
//
//     const Measure g_Call("script.call", CallBoundMethod, CallHandWrittenFunction);
//     const Measure g_Growth("patch.plan_growth", Plan<500000>, Plan<50000>, "500000 / 50000 entries");
struct Measure {
    using Side = void (*)(benchmark::State&);
    Measure(const char* name, Side ours, Side yardstick, const char* size = "");
};

} // namespace Quill::Bench
