#pragma once

#include <cstdint>
#include <stdexcept>

// The vocabulary of the tagged binary format in which the server sends the state of players and world objects.
namespace Quill::Data {

// Interleaves negative and positive numbers, so that small ones of either sign make short varints.
struct ZigZagEncoding {
    static constexpr std::uint32_t ZigZagEncode32(std::int32_t value) {
        return static_cast<std::uint32_t>(value << 1 ^ value >> 31);
    }
    static constexpr std::uint64_t ZigZagEncode64(std::int64_t value) {
        return static_cast<std::uint64_t>(value << 1 ^ value >> 63);
    }
    static constexpr std::int32_t ZigZagDecode32(std::uint32_t value) {
        return static_cast<std::int32_t>(value >> 1 ^ (0 - (value & 1)));
    }
    static constexpr std::int64_t ZigZagDecode64(std::uint64_t value) {
        return static_cast<std::int64_t>(value >> 1 ^ (0 - (value & 1)));
    }
};

} // namespace Quill::Data

namespace Quill::Data {

// What follows a tag, and what the elements of an array or a map are.
enum WireType : std::uint32_t {
    PROPERTIES_SERIALIZABLE_TYPE_EMPTY,
    PROPERTIES_SERIALIZABLE_TYPE_VARINT,
    // A varint count, then that many bytes.
    PROPERTIES_SERIALIZABLE_TYPE_BYTES,
    // A double.
    PROPERTIES_SERIALIZABLE_TYPE_FIXED64,
    // varint(count << 3 | element type), then the elements.
    PROPERTIES_SERIALIZABLE_TYPE_ARRAY,
    // varint(count << 6 | key type << 3 | value type), then each key and its value.
    PROPERTIES_SERIALIZABLE_TYPE_MAP,
    // Three bytes of length, then fields: each is varint(tag << 3 | type) and a payload.
    PROPERTIES_SERIALIZABLE_TYPE_OBJECT,
    // varint(data << 3 | extension kind), then the extension's value.
    PROPERTIES_SERIALIZABLE_TYPE_EXTEND,
};

inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_TYPE_NBITS = 3;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_TYPE_MASK = 7;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE = 3;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_OBJECT_MAX_LEN = 0x400000;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_OBJECT_LEN_MASK = 0xFFFFF;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_EXTEND_TYPE_NBITS = 3;
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_EXTEND_TYPE_MASK = 7;
// The only extension: a dynamic value.
inline constexpr std::uint32_t PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE = 0;

// The data ends before the value does.
inline constexpr int ERR_BUFFER_OVERRUN = -1;
// An overlong varint, an undefined type, a repeated key, too deep a nesting, or a failure inside a nested write.
inline constexpr int ERR_MALFORMED_DATA = -2;
// A byte string is longer than its destination.
inline constexpr int ERR_INPUTBUFFER_OVERRUN = -3;
inline constexpr int ERR_TOOMANY_FIELDS = -4;
// The data does not suit the record, or the record does not suit its table.
inline constexpr int ERR_FIELD_TYPE_MISMATCH = -5;

inline constexpr int MAX_VARINT_SIZE = 10;

// A record cannot be saved.
class PropertyException : public std::runtime_error {
public:
    explicit PropertyException(const char* message = "Save Property to String Error") : runtime_error(message) {}
};

// The number conversions of the format. Scripts also find the operations of `WireReader` and `WireWriter` here.
struct PropertiesSerializeUtil {
    static double Int64ToDouble(std::int64_t value) { return static_cast<double>(value); }
    static double Int64ToDouble(std::uint64_t value) { return static_cast<double>(value); }
    // Rounds a half to the even neighbour. Raises for NaN and for a number that does not fit.
    static std::int64_t DoubleToInt64(double value);
};

} // namespace Quill::Data
