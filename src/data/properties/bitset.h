#pragma once

#include "base/bytes.h"

#include <span>
#include <vector>

namespace Quill::Data {

class WireReader;
class WireWriter;

// Flags numbered from 0 up to and including the size. Other numbers read as false and cannot be set.
class BITSET final : public Object {
public:
    static constexpr int BITSET_PER_SLOT_SIZE = 32;

    // A negative size raises.
    explicit BITSET(int size);

    bool GetBit(int index) const;
    void SetBit(int index, bool value);

    static int GetSlotPos(int index) { return index / BITSET_PER_SLOT_SIZE; }
    static int GetSlotOffSet(int index) { return index % BITSET_PER_SLOT_SIZE; }
    int GetBitSize() const { return m_Size; }
    int SlotNum() const { return static_cast<int>(m_Words.size()); }
    int GetByteLength() const { return static_cast<int>(Image().size()); }
    // The words themselves.
    std::span<std::uint32_t> GetBitSet() { return m_Words; }
    Bytes GetBytes() const { return Bytes(Image()); }

    // The image of a set leaves out its trailing zero words, so loading clears whatever it does not cover.
    void Read(WireReader& in);
    void LoadFromBytes(WireReader& in, int size);
    void Write(WireWriter& out) const;

private:
    ByteView Image() const {
        return {reinterpret_cast<const char*>(m_Words.data()), m_Words.size() * sizeof(std::uint32_t)};
    }
    void Assign(WireReader& in, ByteView image);

    int m_Size;
    std::vector<std::uint32_t> m_Words;
};

} // namespace Quill::Data
