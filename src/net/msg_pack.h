#pragma once

#include "net/tagged_value.h"

#include <optional>

namespace Quill::Net {

// MessagePack, as the servers speak it. Extension formats are not supported. Only the first item of the input is
// read; input that is malformed, truncated or nested too deeply raises `FormatError`.
class MsgPackImpl {
public:
    // Decodes into tagged values. With `needBytes`, strings stay byte strings and are not checked as text.
    class Reader : public Object {
    public:
        Reader(Bytes data, bool needBytes) : m_Data(std::move(data)), m_NeedBytes(needBytes) {}

        TaggedValue parse() const;

    protected:
        Bytes m_Data;
        bool m_NeedBytes;
    };

    // Decodes into script tables, where arrays count from 1 and 64-bit integers pass through a double.
    class ToLuaReader final : public Reader {
    public:
        using Reader::Reader;

        // Null unless the item is an array or a map.
        Script::Table parse_lua() const;
    };

    // Does not always choose the shortest form. A script table is always a map, and 8-bit integers are refused.
    class Writer final : public Object {
    public:
        // Appends `value`, and answers all that has been written.
        const Bytes& serialize(const TaggedValue& value);

    private:
        Bytes m_Bytes;
    };

    static TaggedValue unpack(ByteView data, bool needBytes);
    // None in place of any error.
    static TaggedValue try_unpack(ByteView data);
    // The script host's shared empty table when there is no data.
    static Script::Table unpackToLuaTbl(std::optional<ByteView> data);
    static Bytes pack(const TaggedValue& value);
};

} // namespace Quill::Net
