/*
 * Keeps flags in 32-bit words, whose raw memory doubles as the wire image. Both ways of loading
 * end in Assign, which replaces the whole set or, on failure, leaves it alone.
 */
#include "data/properties/bitset.h"

#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"

namespace Quill::Data {

BITSET::BITSET(int size) : m_Size(size) {
    if (size < 0)
        throw std::invalid_argument("the size of a BITSET cannot be negative");
    // The size is itself a flag number: size 32 needs two words, since flag 32 is the lowest bit
    // of word 1.
    m_Words.resize(GetSlotPos(size) + 1);
}

bool BITSET::GetBit(int index) const {
    return index >= 0 && index <= m_Size && (m_Words[GetSlotPos(index)] >> GetSlotOffSet(index) & 1);
}

void BITSET::SetBit(int index, bool value) {
    if (index >= 0 && index <= m_Size && GetBit(index) != value)
        m_Words[GetSlotPos(index)] ^= 1u << GetSlotOffSet(index);
}

void BITSET::Read(WireReader& in) {
    Assign(in, in.ReadBytes());
}

void BITSET::LoadFromBytes(WireReader& in, int size) {
    if (size >= 0)
        Assign(in, in.Take(size));
}

void BITSET::Assign(WireReader& in, ByteView image) {
    if (image.size() > Image().size())
        in.Fail(ERR_BUFFER_OVERRUN);
    if (in.Failed())
        return;
    std::ranges::fill(m_Words, 0);
    image.copy(reinterpret_cast<char*>(m_Words.data()), image.size());
}

void BITSET::Write(WireWriter& out) const {
    std::size_t used = m_Words.size();
    // With words 5, 0, 0 this sends four bytes; a set with no flags sends an empty image.
    while (used > 0 && m_Words[used - 1] == 0)
        --used;
    out.WriteBytes(Image().substr(0, used * sizeof(std::uint32_t)));
}

} // namespace Quill::Data
