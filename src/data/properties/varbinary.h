#pragma once

#include "base/bytes.h"
#include "base/text.h"

namespace Quill::Data {

class WireReader;

// A byte string that compares by content, for identifiers and opaque blobs. It has no data until it is given some,
// and what is loaded beyond its bound is dropped.
class VARBINARY final : public Object {
public:
    VARBINARY() = default;
    // Zero or less means no bound.
    explicit VARBINARY(int maxLength) : m_MaxLength(maxLength) {}
    // Bounded to the length of `data`.
    explicit VARBINARY(Bytes data) : m_MaxLength(static_cast<int>(data.size())), m_Data(std::move(data)) {}

    const std::optional<Bytes>& Data() const { return m_Data; }
    // Empty without data.
    ByteView View() const { return m_Data ? ByteView(*m_Data) : ByteView(); }
    NullableText StringData() const;
    int MaxLength() const { return m_MaxLength; }

    // No bytes leave the value without data, so that a record forgets an identifier that the server has cleared.
    void Assign(ByteView bytes);

    // A byte string with its length in front.
    void Read(WireReader& in);
    // The next `size` bytes.
    void LoadFromBytes(WireReader& in, int size);
    void ItemIdLoadFromBtyes(WireReader& in);

    // A value without data equals nothing, not even itself.
    bool Equals(const Object* other) const;
    std::int32_t GetHashCode() const;

private:
    int m_MaxLength = 0;
    std::optional<Bytes> m_Data;
};

} // namespace Quill::Data
