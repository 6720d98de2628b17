#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "data/properties/wire_format.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Quill::Data {

// The two halves of a tag, an array header or an extension header.
struct WireHeader {
    std::uint32_t number;
    WireType type;
};

struct MapHeader {
    std::uint32_t size;
    WireType key;
    WireType value;
};

// A cursor over an image, which it reads in place. The first failure sticks and ends the data: every later read
// gives zero or nothing, so callers check `Failed` only where they loop or store.
class WireReader {
public:
    explicit WireReader(ByteView bytes)
        : m_Start(reinterpret_cast<const std::uint8_t*>(bytes.data())),
          m_At(m_Start),
          m_End(m_Start + std::min<std::size_t>(bytes.size(), INT_MAX)) {}

    // The number of bytes consumed, or the error code.
    int Result() const { return Failed() ? m_Error : static_cast<int>(m_At - m_Start); }
    bool Failed() const { return m_Error != 0; }
    std::size_t Remaining() const { return static_cast<std::size_t>(m_End - m_At); }
    bool AtEnd() const { return m_At == m_End; }
    void Fail(int error);

    // A varint of up to ten bytes is accepted, and cut to its low bits.
    std::uint32_t ReadU32() { return static_cast<std::uint32_t>(ReadVarint(5)); }
    std::uint64_t ReadU64() { return ReadVarint(MAX_VARINT_SIZE); }
    std::int32_t ReadS32() { return Data::ZigZagEncoding::ZigZagDecode32(ReadU32()); }
    std::int64_t ReadS64() { return Data::ZigZagEncoding::ZigZagDecode64(ReadU64()); }
    double ReadDouble();

    // The payload of a field of type `T`. A number that does not fit raises `FormatError`.
    template <class T>
    T ReadNumber() {
        if constexpr (std::is_floating_point_v<T>)
            return ReadDouble();
        else if constexpr (std::is_signed_v<T>)
            return Narrow<T>(sizeof(T) == 8 ? ReadS64() : ReadS32());
        else
            return Narrow<T>(sizeof(T) == 8 ? ReadU64() : ReadU32());
    }

    WireHeader ReadHeader() {
        const std::uint32_t header = ReadU32();
        return {header >> PROPERTIES_SERIALIZABLE_TYPE_NBITS, WireType{header & PROPERTIES_SERIALIZABLE_TYPE_MASK}};
    }
    MapHeader ReadMapHeader();
    std::uint32_t ReadObjectSize();

    ByteView Take(std::size_t count);
    ByteView ReadBytes() { return Take(ReadU32()); }
    // Into the start of `destination`; answers how many.
    std::uint32_t ReadBytes(Bytes& destination, std::size_t capacity);
    // Malformed UTF-8 becomes U+FFFD.
    std::string ReadString() { return WellFormed(ReadBytes()); }

    // These skip a value without knowing what it belongs to.
    void ConsumeOneData(WireType type);
    void ConsumeVarint() { ReadU64(); }
    void ConsumeFixed64() { Take(sizeof(double)); }
    void ConsumeBytes() { ReadBytes(); }
    void ConsumeArray();
    void ConsumeMap();
    void ConsumeObject() { Take(ReadObjectSize()); }

    // Runs `read` one level down, or fails when that is too deep.
    template <class F>
    void Nested(F read) {
        if (++m_Depth > MAX_NESTING)
            Fail(ERR_MALFORMED_DATA);
        else
            read();
        --m_Depth;
    }

    // Runs `read` on the next `size` bytes, or on all that remain if they are fewer.
    template <class F>
    void Within(std::size_t size, F read) {
        const std::uint8_t* const outerEnd = std::exchange(m_End, m_At + std::min(size, Remaining()));
        Nested(read);
        if (!Failed())
            m_End = outerEnd;
    }

private:
    // `significant` is how many bytes the wanted width can fill.
    std::uint64_t ReadVarint(std::size_t significant) {
        if (m_At != m_End && *m_At < 0x80) [[likely]]
            return *m_At++;
        return ReadLongVarint(significant);
    }
    std::uint64_t ReadLongVarint(std::size_t significant);

    template <class T, class Wide>
    static T Narrow(Wide value) {
        if (!std::in_range<T>(value)) [[unlikely]]
            RaiseTooWide();
        return static_cast<T>(value);
    }
    [[noreturn]] static void RaiseTooWide();

    const std::uint8_t* m_Start;
    const std::uint8_t* m_At;
    const std::uint8_t* m_End;
    int m_Error = 0;
    int m_Depth = 0;
};

} // namespace Quill::Data
