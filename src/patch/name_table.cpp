#include "patch/name_table.h"

#include <new>

namespace Quill::Patch {

// The block that a thread lays new texts into. Its hold on the block ends when the block is full or the thread ends.
struct SharedName::Filling {
    Block* block = nullptr;
    char* next = nullptr;
    char* end = nullptr;

    ~Filling() {
        if (block)
            Release(block);
    }
};

const char* SharedName::Store(std::string_view text) {
    // A name too long for its count is refused before anything is taken.
    SizeOf(text);
    if (text.empty())
        return nullptr;
    const auto newBlock = [](std::size_t size) {
        return new (::operator new(size, std::align_val_t{Block::SIZE})) Block{{1}};
    };
    if (text.size() > Block::SIZE - sizeof(Block)) {
        char* const own = reinterpret_cast<char*>(newBlock(sizeof(Block) + text.size()) + 1);
        std::memcpy(own, text.data(), text.size());
        return own;
    }
    thread_local Filling filling;
    if (std::cmp_less(filling.end - filling.next, text.size())) {
        Block* const block = newBlock(Block::SIZE);
        if (filling.block)
            Release(filling.block);
        filling.block = block;
        filling.next = reinterpret_cast<char*>(block + 1);
        filling.end = reinterpret_cast<char*>(block) + Block::SIZE;
    }
    filling.block->holders.fetch_add(1, std::memory_order_relaxed);
    char* const at = filling.next;
    std::memcpy(at, text.data(), text.size());
    filling.next += text.size();
    return at;
}

} // namespace Quill::Patch
