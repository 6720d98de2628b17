#include "script/script_memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace Quill::Script {

void* ScriptMemory::TakeSmall(std::size_t sizeClass) {
    if (FreeBlock* block = m_Free[sizeClass]) {
        m_Free[sizeClass] = block->next;
        return block;
    }
    const std::size_t size = sizeClass * GRAIN;
    if (static_cast<std::size_t>(m_End - m_Next) < size) {
        // What is left of the old chunk is too small for this class, so it goes to the class that fits it.
        if (const std::size_t rest = static_cast<std::size_t>(m_End - m_Next); rest >= GRAIN)
            Give(m_Next, rest - rest % GRAIN);
        m_Chunks.emplace_back(new (std::nothrow) std::byte[CHUNK]);
        if (!m_Chunks.back()) {
            m_Chunks.pop_back();
            return nullptr;
        }
        m_Next = m_Chunks.back().get();
        m_End = m_Next + CHUNK;
    }
    return std::exchange(m_Next, m_Next + size);
}

void* ScriptMemory::Take(std::size_t size) {
    return size <= LARGEST_SMALL ? TakeSmall(ClassOf(size)) : std::malloc(size);
}

void ScriptMemory::Give(void* block, std::size_t size) {
    if (size > LARGEST_SMALL) {
        std::free(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    m_Free[sizeClass] = new (block) FreeBlock{m_Free[sizeClass]};
}

void* ScriptMemory::Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers watch every block only when each has its own allocation.
    static_cast<void>(memory);
    static_cast<void>(oldSize);
    if (newSize == 0) {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, newSize);
#else
    auto& self = *static_cast<ScriptMemory*>(memory);
    // Without a block, the old size is the kind of object that Lua is making.
    if (!block)
        oldSize = 0;
    if (newSize == 0) {
        if (block)
            self.Give(block, oldSize);
        return nullptr;
    }
    if (block && oldSize > LARGEST_SMALL && newSize > LARGEST_SMALL)
        return std::realloc(block, newSize);
    if (block && oldSize <= LARGEST_SMALL && newSize <= LARGEST_SMALL && ClassOf(oldSize) == ClassOf(newSize))
        return block;
    void* moved = self.Take(newSize);
    if (!moved)
        return nullptr;
    if (block) {
        std::memcpy(moved, block, std::min(oldSize, newSize));
        self.Give(block, oldSize);
    }
    return moved;
#endif
}

} // namespace Quill::Script
