#pragma once

#include <cstddef>
#include <functional>

namespace Quill::Testing {

// How many times this thread allocates while `work` runs: by operator new and, under a sanitizer, by malloc too.
std::size_t CountAllocations(const std::function<void()>& work);

// Whether the count takes in every malloc, such as the script machine's own, and not operator new alone.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool COUNTS_EVERY_MALLOC = true;
#else
inline constexpr bool COUNTS_EVERY_MALLOC = false;
#endif

} // namespace Quill::Testing
