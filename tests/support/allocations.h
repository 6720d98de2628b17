#pragma once

#include <cstddef>
#include <functional>

namespace Quill::Testing {

// How many times this thread allocates while `work` runs: by operator new and, under a sanitizer, by malloc too.
std::size_t CountAllocations(const std::function<void()>& work);

} // namespace Quill::Testing
