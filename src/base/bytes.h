#pragma once

#include "base/object.h"

#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quill {

static_assert(std::endian::native == std::endian::little, "every format is read as it lies in memory");

// Bytes are held as scripts hold them, in strings; these names say that no text is meant.
using Bytes = std::string;
using ByteView = std::string_view;

// How deep anything that comes from outside may nest.
inline constexpr int MAX_NESTING = 200;

// Bytes from outside do not have the form that they should.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes that scripts and compiled code share, for operations that change them in place.
class ByteBuffer : public Object {
public:
    explicit ByteBuffer(Bytes initial = {}) : bytes(std::move(initial)) {}

    Bytes bytes;
};

// A little-endian cursor. Reading past the end raises `FormatError`.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_Rest(bytes) {}

    std::size_t Remaining() const { return m_Rest.size(); }
    bool AtEnd() const { return m_Rest.empty(); }

    ByteView Take(std::size_t count) {
        if (count > m_Rest.size())
            throw FormatError("the data ends too early");
        const ByteView taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }

    template <class T>
        requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    ByteView m_Rest;
};

template <class T>
    requires std::is_arithmetic_v<T>
void AppendLittleEndian(Bytes& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// XORs byte i with byte i mod n of the n-byte `mask`, so doing it twice restores the bytes.
void ApplyMask(std::span<char> bytes, ByteView mask);

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char32_t c) {
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A') + 10;
    return -1;
}

// Two lower-case digits per byte.
std::string ToHex(ByteView bytes);
// Blanks between bytes are allowed; anything else that is not a pair of digits raises `FormatError`.
Bytes FromHex(std::string_view text);

} // namespace Quill
