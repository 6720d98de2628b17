#pragma once

#include "data/properties/record_type.h"
#include "data/properties/unserializable.h"

namespace Quill::Data {

// The base of every record: a set of typed fields that the server keeps in step. A record is shared by reference
// and loads in place, so whoever holds it, or a record, map or array inside it, sees what the next load brings.
class PropertySerializable : public IUnserializable {
public:
    PropertySerializable(const PropertySerializable&) = delete;

    static Ref<PropertySerializable> Create(const RecordType& type) {
        return Ref<PropertySerializable>::Adopt(type.create());
    }

    RecordType& GetRecordType() const { return m_Type; }

    // A failure is logged, and leaves the fields that were read before it. A number that is too wide for its field
    // raises `FormatError`.
    bool LoadFromString(ByteView packbuffer) final;
    // Raises `PropertyException` when the record has no image, or one of more than 512 KiB.
    Bytes SaveToString();

    const Script::ClassInfo* ScriptClass() const final;

protected:
    explicit PropertySerializable(RecordType& type) noexcept : m_Type(type) {}

private:
    RecordType& m_Type;
};

// A record's image as scripts may pass it around.
struct PropertySerializedData {
    std::int32_t len = 0;
    Bytes data;
};

} // namespace Quill::Data
