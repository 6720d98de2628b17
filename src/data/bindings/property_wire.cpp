/*
 * Gives scripts the lowest layer of the property format: its constants, and functions that read,
 * write or consume one number, header, string or byte block at a time. Thin adapters turn the
 * methods of the two cursors into functions on a buffer and a start index. Where a function
 * returns another set of values than `Reading` and `Writing` produce, as with the raw varints, the
 * cursor is built by hand. Constants, writers and readers are all added to the same script class,
 * one group after another.
 */
#include "data/bindings/bindings.h"
#include "data/bindings/script_bytes_convert.h"
#include "data/properties/bitset.h"
#include "data/properties/script_cursor.h"
#include "data/properties/varbinary.h"
#include "script/bind.h"

namespace Quill::Data {
namespace {

using namespace Data;
using Script::Class;
using Script::Pick;
using std::uint32_t;

// The # operator takes the argument's spelling before any expansion, so the name a script sees is
// exactly the one used in C++, even where the constant is itself a macro.
#define NAMED(constant)                                                                                                \
    { #constant, constant }
// Scripts see just the constants in this table. Each name occurs once and supplies both the text
// and the number, so the two cannot drift apart.
constexpr std::pair<std::string_view, int> CONSTANTS[] = {
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_EMPTY),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_VARINT),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_BYTES),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_FIXED64),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_ARRAY),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_MAP),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_OBJECT),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_EXTEND),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_NBITS),
    NAMED(PROPERTIES_SERIALIZABLE_TYPE_MASK),
    NAMED(PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE),
    NAMED(PROPERTIES_SERIALIZABLE_OBJECT_MAX_LEN),
    NAMED(PROPERTIES_SERIALIZABLE_OBJECT_LEN_MASK),
    NAMED(PROPERTIES_SERIALIZABLE_EXTEND_TYPE_NBITS),
    NAMED(PROPERTIES_SERIALIZABLE_EXTEND_TYPE_MASK),
    NAMED(PROPERTIES_SERIALIZABLE_EXTEND_TYPE_VARTYPE),
    NAMED(ERR_BUFFER_OVERRUN),
    NAMED(ERR_MALFORMED_DATA),
    NAMED(ERR_INPUTBUFFER_OVERRUN),
    NAMED(ERR_TOOMANY_FIELDS),
    NAMED(ERR_FIELD_TYPE_MISMATCH),
};
#undef NAMED

// These two leave the position to their caller.
template <class T>
std::pair<int, T> ReadVarint(ScriptBytes buf, int buflen, int startIndex) {
    WireReader in = ReaderAt(buf, buflen, startIndex);
    // The number is read in a statement of its own because a braced return is evaluated from left
    // to right: with both calls inside it, the result would be asked for before anything was read.
    const T value = in.ReadNumber<T>();
    // The value is handed over even when the read failed, so a script has to look at the result
    // first.
    return {in.Result(), value};
}

template <class T>
int WriteVarint(T value, ByteBuffer& buf, int, int startIndex) {
    WireWriter out = WriterAt(buf, startIndex);
    out.WriteNumber(value);
    return out.Result();
}

std::pair<int, int> WriteObjectSize(uint32_t size, ByteBuffer& buf, int startIndex) {
    WireWriter out = WriterAt(buf, startIndex);
    out.WriteObjectSize(size);
    return {out.Result(), startIndex + out.Result()};
}

// Writes a prefix: of the bytes "abcdef" with a count of 4, "abcd" is written. A count beyond the
// end is left to `Take`.
void WriteFirstBytes(WireWriter& out, ScriptBytes bytes, uint32_t count) {
    out.WriteBytes(ByteReader(bytes.view).Take(count));
}

// Swaps the halves, because scripts expect the kind first here. A header that reads as data 7 and
// kind 1 is returned as {1, 7}.
std::pair<uint32_t, uint32_t> ReadExtensionHeader(WireReader& in) {
    const auto [data, kind] = in.ReadHeader();
    return {kind, data};
}

// Repacks the header as a tuple so that a script receives three separate values, in the order
// size, key type, value type.
std::tuple<uint32_t, uint32_t, uint32_t> ReadMapHeader(WireReader& in) {
    const auto [size, key, value] = in.ReadMapHeader();
    return {size, key, value};
}

NullableText ReadString(WireReader& in) {
    NullableText text = in.ReadString();
    // A failed read gives no value, whatever text the reader returned, so a script can tell it
    // from an empty string.
    return in.Failed() ? std::nullopt : text;
}

// The returned number matters beyond the script: `ReadTerminatedInto` uses it as the position of
// the terminator.
uint32_t ReadInto(WireReader& in, ByteBuffer& destination, uint32_t capacity) {
    return in.ReadBytes(destination.bytes, capacity);
}

void ReadTerminatedInto(WireReader& in, ByteBuffer& destination, uint32_t capacity) {
    // If `ReadInto` returns 5, the terminator goes to index 5, so the destination must hold at
    // least 6 bytes. `at` checks this and throws where plain indexing would write outside the
    // buffer.
    destination.bytes.at(ReadInto(in, destination, capacity)) = '\0';
}

void BindWriters(Class<PropertiesSerializeUtil>& util) {
    // The three forms of "WriteBytes" are told apart by their arguments: a whole byte string, a
    // byte string with a count, or a VARBINARY. Field ids and array headers are both two numbers
    // packed by the same method, so they share it.
    util.Static("WriteU32", Writing<uint32_t>(&WireWriter::WriteU32))
        .Static("WriteS32", Writing<std::int32_t>(&WireWriter::WriteS32))
        .Static("WriteU64", Writing<std::uint64_t>(&WireWriter::WriteU64))
        .Static("WriteS64", Writing<std::int64_t>(&WireWriter::WriteS64))
        .Static("WriteDouble", Writing<double>(&WireWriter::WriteDouble))
        .Static("WRITE_ID", Writing<uint32_t, uint32_t>(&WireWriter::WriteHeader))
        .Static("WRITE_ARRAY_META", Writing<uint32_t, uint32_t>(&WireWriter::WriteHeader))
        .Static("WRITE_MAP_META", Writing<uint32_t, uint32_t, uint32_t>(&WireWriter::WriteMapHeader))
        .Static("WriteObjectSize", WriteObjectSize)
        .Static("WriteBytes", Writing<ByteView>(&WireWriter::WriteBytes))
        .Static("WriteBytes", Writing<ScriptBytes, uint32_t>(WriteFirstBytes))
        .Static("WriteBytes",
                Writing<VARBINARY&>([](WireWriter& out, VARBINARY& value) { out.WriteBytes(value.View()); }))
        .Static("WriteBITSET", Writing<BITSET&>([](WireWriter& out, BITSET& value) { value.Write(out); }));
}

void BindReaders(Class<PropertiesSerializeUtil>& util) {
    // Both names for the 64-bit varint lead to one function. These first three are bound without
    // `Reading`, which is why their returned values are laid out differently from those of the
    // readers that follow.
    util.Static("ReadVarint32Fallback", ReadVarint<uint32_t>)
        .Static("ReadVarint64Fallback", ReadVarint<std::uint64_t>)
        .Static("ReadVarint64Slow", ReadVarint<std::uint64_t>)
        .Static("ReadU32", Reading(&WireReader::ReadU32))
        .Static("ReadS32", Reading(&WireReader::ReadS32))
        .Static("ReadU64", Reading(&WireReader::ReadU64))
        .Static("ReadS64", Reading(&WireReader::ReadS64))
        .Static("ReadDouble", Reading(&WireReader::ReadDouble))
        .Static("ReadObjectSize", Reading(&WireReader::ReadObjectSize))
        .Static("READ_BYTES_LENGTH", Reading(&WireReader::ReadU32))
        .Static("READ_ID", Reading(ReadHeaderHalves))
        .Static("READ_ARRAY_META", Reading(ReadHeaderHalves))
        .Static("READ_MAP_META", Reading(ReadMapHeader))
        .Static("READ_EXTEND_ID", Reading(ReadExtensionHeader))
        .Static("ReadString", Reading(ReadString))
        .Static("ReadBytes", Reading<ByteBuffer&, uint32_t>(ReadInto))
        .Static("READ_BYTES_CHAR", Reading<ByteBuffer&, uint32_t>(ReadTerminatedInto))
        .Static("ReadVARBINARY", Reading<VARBINARY&>([](WireReader& in, VARBINARY& value) { value.Read(in); }))
        .Static("ReadBITSET", Reading<BITSET&>([](WireReader& in, BITSET& value) { value.Read(in); }))
        .Static("ConsumeVarint", Reading(&WireReader::ConsumeVarint))
        .Static("ConsumeFixed64", Reading(&WireReader::ConsumeFixed64))
        .Static("ConsumeBytes", Reading(&WireReader::ConsumeBytes))
        .Static("ConsumeArray", Reading(&WireReader::ConsumeArray))
        .Static("ConsumeMap", Reading(&WireReader::ConsumeMap))
        .Static("ConsumeObject", Reading(&WireReader::ConsumeObject))
        .Static("ConsumeOneData", Reading<WireType>(&WireReader::ConsumeOneData));
}

} // namespace

void BindPropertyWire() {
    // ZigZag interleaves the signs so that numbers near zero stay short as varints: 0, -1, 1, -2
    // become 0, 1, 2, 3. The varint writers here take unsigned numbers, so a signed one has to be
    // encoded first.
    Class<ZigZagEncoding>("Quill.Game.Utils.ZigZagEncoding")
        .Static("ZigZagEncode32", ZigZagEncoding::ZigZagEncode32)
        .Static("ZigZagEncode64", ZigZagEncoding::ZigZagEncode64)
        .Static("ZigZagDecode32", ZigZagEncoding::ZigZagDecode32)
        .Static("ZigZagDecode64", ZigZagEncoding::ZigZagDecode64)
        .Static("WriteVarint32", WriteVarint<uint32_t>)
        .Static("WriteVarint64", WriteVarint<std::uint64_t>);

    Class<PropertiesSerializeUtil> util("Quill.Game.Properties.PropertiesSerializeUtil");
    // `Pick` selects the overload that takes a 64-bit integer, since the bare name would be
    // ambiguous.
    util.Static("Int64ToDouble", Pick<std::int64_t>(PropertiesSerializeUtil::Int64ToDouble))
        .Static("DoubleToInt64", PropertiesSerializeUtil::DoubleToInt64);
    for (const auto& [name, value] : CONSTANTS)
        util.Constant(name, value);
    // Both functions take the class by reference and add to this one binding.
    BindWriters(util);
    BindReaders(util);
}

} // namespace Quill::Data
