/*
 * Counts this thread's allocations, through a replaced operator new or the sanitizer's malloc
 * hook, and reports how far the counter moved across a callback.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t t_Allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers own operator new, and report each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++t_Allocations;
}

#else

void* operator new(std::size_t size) {
    ++t_Allocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // takes one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

std::size_t Quill::Testing::CountAllocations(const std::function<void()>& work) {
    const std::size_t before = t_Allocations;
    work();
    return t_Allocations - before;
}
