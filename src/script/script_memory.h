#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Quill::Script {

// The script machine's memory. Scripts make and drop small objects all the time (tables, closures, values that
// cross), so blocks of up to 256 bytes come from free lists by size class, carved from large chunks; larger ones
// come from the C library. Lua says how large a block was when it gives it back, so a block needs no header. Freed
// small blocks wait for the next block of their size: the memory of small objects stays at its peak.
// Main thread only, like the machine.
class ScriptMemory {
public:
    ScriptMemory() = default;
    ScriptMemory(const ScriptMemory&) = delete;

    // Lua's allocation function, with the memory as its user data.
    static void* Allocate(void* memory, void* block, std::size_t oldSize, std::size_t newSize);

private:
    static constexpr std::size_t GRAIN = 16;
    static constexpr std::size_t LARGEST_SMALL = 256;
    static constexpr std::size_t CHUNK = 64 * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };

    static std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN; }

    void* Take(std::size_t size);
    void Give(void* block, std::size_t size);
    void* TakeSmall(std::size_t sizeClass);

    FreeBlock* m_Free[LARGEST_SMALL / GRAIN + 1] = {};
    std::byte* m_Next = nullptr;
    std::byte* m_End = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> m_Chunks;
};

} // namespace Quill::Script
