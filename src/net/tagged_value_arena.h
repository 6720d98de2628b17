#pragma once

#include "net/tagged_value.h"

#include <algorithm>

namespace Quill::Net {

// The blocks that one decoded tree is built in: its lists, entries and long strings, freed all at once by the root
// that `Root` makes. Values inside hold nothing of their own (numbers, short strings, or parts of the same blocks),
// so none of them is ever destroyed one by one, and a decoder that raises halfway leaves nothing behind.
class TaggedValue::Arena {
public:
    // The first block, of `firstBlock` bytes, is taken when it is first needed; each later one is twice the last.
    explicit Arena(std::size_t firstBlock) : m_NextSize(firstBlock) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { Free(m_Blocks); }

    // Room for `count` items or entries, which the caller constructs in place from values of this arena.
    TaggedValue* Items(std::size_t count) { return static_cast<TaggedValue*>(Allocate(count * sizeof(TaggedValue))); }
    Entry* Entries(std::size_t count) { return static_cast<Entry*>(Allocate(count * sizeof(Entry))); }

    // `kind` is `Text`, `ByteString` or `ByteList`.
    TaggedValue Bytes(Kind kind, ByteView bytes) {
        if (bytes.size() <= SHORT)
            return {kind, bytes};
        void* copy = Allocate(bytes.size());
        std::memcpy(copy, bytes.data(), bytes.size());
        return Part(kind, copy, bytes.size());
    }
    TaggedValue List(const TaggedValue* items, std::size_t count) { return Part(Kind::List, items, count); }
    TaggedValue Dictionary(const Entry* entries, std::size_t count) { return Part(Kind::Dictionary, entries, count); }

    // The value that stands for the whole tree, which takes the blocks along.
    TaggedValue Root(TaggedValue root) {
        if (root.m_Storage == Storage::Borrowed) {
            root.m_Storage = Storage::Arena;
            root.SetFar({root.GetFar().data, std::exchange(m_Blocks, nullptr)});
        }
        return root;
    }

    static void Free(Block* blocks);

private:
    static TaggedValue Part(Kind kind, const void* data, std::size_t count) {
        TaggedValue part;
        part.m_Kind = kind;
        part.m_Size = static_cast<std::uint32_t>(count);
        part.m_Storage = Storage::Borrowed;
        part.SetFar({data, nullptr});
        return part;
    }

    void* Allocate(std::size_t size) {
        size = (size + alignof(TaggedValue) - 1) & ~(alignof(TaggedValue) - 1);
        if (static_cast<std::size_t>(m_End - m_Free) < size)
            Grow(size);
        return std::exchange(m_Free, m_Free + size);
    }
    void Grow(std::size_t size);

    Block* m_Blocks = nullptr;
    unsigned char* m_Free = nullptr;
    unsigned char* m_End = nullptr;
    std::size_t m_NextSize;
};

} // namespace Quill::Net
