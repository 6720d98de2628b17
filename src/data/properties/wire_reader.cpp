#include "data/properties/wire_reader.h"

#include "data/properties/serializable_var_type_util.h"

namespace Quill::Data {

void WireReader::Fail(int error) {
    if (!Failed())
        m_Error = error;
    m_End = m_At;
}

std::uint64_t WireReader::ReadLongVarint(std::size_t significant) {
    const std::size_t available = Remaining();
    std::uint64_t value = 0;
#pragma GCC unroll 10
    for (std::size_t i = 0; i < MAX_VARINT_SIZE; ++i) {
        if (i == available)
            break;
        const std::uint64_t byte = m_At[i];
        value |= (byte & 0x7F) << 7 * i;
        if (byte < 0x80) {
            m_At += i + 1;
            return value;
        }
    }
    Fail(available < significant ? ERR_BUFFER_OVERRUN : ERR_MALFORMED_DATA);
    return 0;
}

void WireReader::RaiseTooWide() {
    throw FormatError("a number in the property data does not fit its field");
}

ByteView WireReader::Take(std::size_t count) {
    if (count > Remaining()) {
        Fail(ERR_BUFFER_OVERRUN);
        return {};
    }
    return {reinterpret_cast<const char*>(std::exchange(m_At, m_At + count)), count};
}

double WireReader::ReadDouble() {
    const ByteView image = Take(sizeof(double));
    return Failed() ? 0 : ByteReader(image).Read<double>();
}

MapHeader WireReader::ReadMapHeader() {
    const auto [rest, value] = ReadHeader();
    return {rest >> PROPERTIES_SERIALIZABLE_TYPE_NBITS, WireType{rest & PROPERTIES_SERIALIZABLE_TYPE_MASK}, value};
}

std::uint32_t WireReader::ReadObjectSize() {
    if (Remaining() < PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE) {
        Fail(ERR_BUFFER_OVERRUN);
        return 0;
    }
    const std::uint32_t size = m_At[0] | m_At[1] << 8 | m_At[2] << 16;
    // No writer of the three-byte form sets the two top bits, so this is the length's varint form.
    if (size >= PROPERTIES_SERIALIZABLE_OBJECT_MAX_LEN)
        return ReadU32() & PROPERTIES_SERIALIZABLE_OBJECT_LEN_MASK;
    m_At += PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE;
    return size;
}

std::uint32_t WireReader::ReadBytes(Bytes& destination, std::size_t capacity) {
    const std::uint32_t count = ReadU32();
    if (count > std::min(capacity, destination.size()))
        Fail(ERR_INPUTBUFFER_OVERRUN);
    const ByteView bytes = Take(count);
    // A script may read a buffer into itself.
    std::char_traits<char>::move(destination.data(), bytes.data(), bytes.size());
    return static_cast<std::uint32_t>(bytes.size());
}

void WireReader::ConsumeOneData(WireType type) {
    switch (type) {
    case PROPERTIES_SERIALIZABLE_TYPE_EMPTY:
        return;
    case PROPERTIES_SERIALIZABLE_TYPE_VARINT:
        return ConsumeVarint();
    case PROPERTIES_SERIALIZABLE_TYPE_BYTES:
        return ConsumeBytes();
    case PROPERTIES_SERIALIZABLE_TYPE_FIXED64:
        return ConsumeFixed64();
    case PROPERTIES_SERIALIZABLE_TYPE_ARRAY:
        return ConsumeArray();
    case PROPERTIES_SERIALIZABLE_TYPE_MAP:
        return ConsumeMap();
    case PROPERTIES_SERIALIZABLE_TYPE_OBJECT:
        return ConsumeObject();
    case PROPERTIES_SERIALIZABLE_TYPE_EXTEND:
        if (const auto [data, kind] = ReadHeader(); kind == PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE)
            return SerializableVarTypeUtil::VarType_Consume(*this, static_cast<EnumVarType>(data));
    }
    Fail(ERR_MALFORMED_DATA);
}

// Empty elements are not counted off: any others use up the data, which bounds these loops whatever the count says.
void WireReader::ConsumeArray() {
    const WireHeader header = ReadHeader();
    if (header.type == PROPERTIES_SERIALIZABLE_TYPE_EMPTY)
        return;
    Nested([&] {
        for (std::uint32_t i = 0; i < header.number && !Failed(); ++i)
            ConsumeOneData(header.type);
    });
}

void WireReader::ConsumeMap() {
    const MapHeader header = ReadMapHeader();
    if (header.key == PROPERTIES_SERIALIZABLE_TYPE_EMPTY && header.value == PROPERTIES_SERIALIZABLE_TYPE_EMPTY)
        return;
    Nested([&] {
        for (std::uint32_t i = 0; i < header.size && !Failed(); ++i) {
            ConsumeOneData(header.key);
            ConsumeOneData(header.value);
        }
    });
}

} // namespace Quill::Data
