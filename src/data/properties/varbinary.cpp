#include "data/properties/varbinary.h"

#include "data/properties/wire_reader.h"

namespace Quill::Data {
namespace {

constexpr int ITEM_ID_SIZE = 16;

} // namespace

NullableText VARBINARY::StringData() const {
    return m_Data ? NullableText(WellFormed(*m_Data)) : std::nullopt;
}

void VARBINARY::Assign(ByteView bytes) {
    if (bytes.empty())
        m_Data.reset();
    else
        m_Data = m_MaxLength > 0 ? bytes.substr(0, m_MaxLength) : bytes;
}

void VARBINARY::Read(WireReader& in) {
    if (const ByteView bytes = in.ReadBytes(); !in.Failed())
        Assign(bytes);
}

void VARBINARY::LoadFromBytes(WireReader& in, int size) {
    if (size < 0)
        return;
    if (const ByteView bytes = in.Take(size); !in.Failed())
        Assign(bytes);
}

void VARBINARY::ItemIdLoadFromBtyes(WireReader& in) {
    LoadFromBytes(in, ITEM_ID_SIZE);
}

bool VARBINARY::Equals(const Object* other) const {
    const auto* peer = dynamic_cast<const VARBINARY*>(other);
    return peer && m_Data && m_Data == peer->m_Data;
}

std::int32_t VARBINARY::GetHashCode() const {
    std::uint32_t sum = 0;
    std::uint32_t index = 0;
    for (const char byte : View())
        sum += static_cast<std::uint8_t>(byte) * 31u + index++;
    return static_cast<std::int32_t>(sum);
}

} // namespace Quill::Data
