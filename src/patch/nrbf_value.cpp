#include "patch/nrbf_value.h"

#include <limits>
#include <stdexcept>

namespace Quill::Patch::Nrbf {
namespace {

enum class Record : std::uint8_t {
    StreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    String = 6,
    MessageEnd = 11,
    ArraySinglePrimitive = 15,
};
enum class Primitive : std::uint8_t { Boolean = 1, Byte = 2, Double = 6, Int64 = 9 };

constexpr std::int32_t ROOT_ID = 1;
constexpr std::uint8_t MEMBER_IS_PRIMITIVE = 0;

void PutText(Bytes& out, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        out += static_cast<char>(length | 0x80);
    out += static_cast<char>(length);
    out += text;
}

Bytes Header(Record root) {
    Bytes out(1, static_cast<char>(Record::StreamHeader));
    AppendLittleEndian(out, ROOT_ID);
    AppendLittleEndian(out, std::int32_t{-1});
    AppendLittleEndian(out, std::int32_t{1});
    AppendLittleEndian(out, std::int32_t{0});
    out += static_cast<char>(root);
    AppendLittleEndian(out, ROOT_ID);
    return out;
}

Bytes End(Bytes out) {
    out += static_cast<char>(Record::MessageEnd);
    return out;
}

// A boxed primitive is a system class of one member, "m_value".
template <class T>
Bytes Boxed(std::string_view typeName, Primitive primitive, T value) {
    Bytes out = Header(Record::SystemClassWithMembersAndTypes);
    PutText(out, typeName);
    AppendLittleEndian(out, std::int32_t{1});
    PutText(out, "m_value");
    out += static_cast<char>(MEMBER_IS_PRIMITIVE);
    out += static_cast<char>(primitive);
    AppendLittleEndian(out, value);
    return End(std::move(out));
}

} // namespace

Bytes WriteText(std::string_view text) {
    Bytes out = Header(Record::String);
    PutText(out, text);
    return End(std::move(out));
}

Bytes WriteByteArray(ByteView bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("an array of more than 2^31 - 1 bytes cannot be serialized");
    Bytes out = Header(Record::ArraySinglePrimitive);
    AppendLittleEndian(out, static_cast<std::int32_t>(bytes.size()));
    out += static_cast<char>(Primitive::Byte);
    out += bytes;
    return End(std::move(out));
}

Bytes WriteBoxed(bool value) {
    return Boxed("System.Boolean", Primitive::Boolean, static_cast<std::uint8_t>(value));
}

Bytes WriteBoxed(std::int64_t value) {
    return Boxed("System.Int64", Primitive::Int64, value);
}

Bytes WriteBoxed(double value) {
    return Boxed("System.Double", Primitive::Double, value);
}

} // namespace Quill::Patch::Nrbf
