#pragma once

#include "base/bytes.h"
#include "data/properties/wire_format.h"

#include <span>

namespace Quill::Data {

// A cursor that writes an image into a buffer of fixed size. Running out of room raises `PropertyException`;
// a value that has no image is reported with `Fail`, of which the first sticks.
class WireWriter {
public:
    explicit WireWriter(std::span<char> buffer)
        : m_Start(buffer.data()), m_At(m_Start), m_End(m_Start + buffer.size()) {}

    // The number of bytes written, or the error code.
    int Result() const { return Failed() ? m_Error : static_cast<int>(m_At - m_Start); }
    bool Failed() const { return m_Error != 0; }
    // Inside a nested value every failure counts as `ERR_MALFORMED_DATA`.
    void Fail(int error);

    void WriteU64(std::uint64_t value) {
        if (m_End - m_At < MAX_VARINT_SIZE) [[unlikely]]
            Require((std::bit_width(value | 1) + 6) / 7);
        // A local, because a store through `char*` could alias the member.
        char* at = m_At;
        for (; value >= 0x80; value >>= 7)
            *at++ = static_cast<char>(value | 0x80);
        *at = static_cast<char>(value);
        m_At = at + 1;
    }
    void WriteU32(std::uint32_t value) { WriteU64(value); }
    void WriteS32(std::int32_t value) { WriteU32(Data::ZigZagEncoding::ZigZagEncode32(value)); }
    void WriteS64(std::int64_t value) { WriteU64(Data::ZigZagEncoding::ZigZagEncode64(value)); }
    void WriteDouble(double value) { std::memcpy(Claim(sizeof value), &value, sizeof value); }

    // The payload of a field of type `T`.
    template <class T>
    void WriteNumber(T value) {
        if constexpr (std::is_floating_point_v<T>)
            WriteDouble(value);
        else if constexpr (std::is_signed_v<T>)
            WriteS64(value);
        else
            WriteU64(value);
    }

    // A tag, an array header or an extension header.
    void WriteHeader(std::uint32_t number, std::uint32_t type) {
        WriteU32(number << PROPERTIES_SERIALIZABLE_TYPE_NBITS | type);
    }
    void WriteMapHeader(std::uint32_t size, std::uint32_t key, std::uint32_t value) {
        WriteHeader(size << PROPERTIES_SERIALIZABLE_TYPE_NBITS | key, value);
    }
    void WriteObjectSize(std::uint32_t size);
    void WriteBytes(ByteView bytes);
    void WriteZeros(std::size_t count);

    // Runs `write` one level down, or fails when that is too deep, as it is in a value that contains itself.
    template <class F>
    void Nested(F write) {
        if (++m_Depth <= MAX_NESTING)
            write();
        else
            Fail(ERR_MALFORMED_DATA);
        --m_Depth;
    }

    // Puts the length of what `write` writes in front of it.
    template <class F>
    void WithObjectSize(F write) {
        char* const size = Claim(PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE);
        const char* const fields = m_At;
        Nested(write);
        WireWriter({size, PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE})
            .WriteObjectSize(static_cast<std::uint32_t>(m_At - fields));
    }

private:
    void Require(std::size_t count) const {
        if (count > static_cast<std::size_t>(m_End - m_At))
            RaiseFull();
    }
    char* Claim(std::size_t count) {
        Require(count);
        return std::exchange(m_At, m_At + count);
    }
    [[noreturn]] static void RaiseFull();

    char* m_Start;
    char* m_At;
    char* m_End;
    int m_Error = 0;
    int m_Depth = 0;
};

} // namespace Quill::Data
