/*
 * Writes and reads the list of patched files in the binary serialization format of .NET, as a
 * `List` of `CheckSumData` values. `WritePatchedList` produces one fixed layout, and `ListReader`
 * walks through a stream in the same order, raising `FormatError` where it departs from that. Both
 * sides build the class descriptions with `ListMembers` and `EntryClass`, so a change there alters
 * what is written and also which existing lists can still be read.
 */
#include "patch/patched_list.h"

namespace Quill::Patch {
namespace {

// The byte that opens a record. `LastObjectKind` is a bound for the check in `ReadRoot` and is not
// written.
enum class Record : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    LastObjectKind = 17,
};
enum class Kind : std::uint8_t { Primitive = 0, String = 1, Class = 4 };
enum class Primitive : std::uint8_t { Int32 = 8, UInt64 = 16 };
enum class ArrayShape : std::uint8_t { Single = 0 };

// `LIST_TYPE` repeats the entry and library names, so the four have to change together. A stored
// list with another root type name reads as empty.
constexpr std::string_view LIBRARY_NAME = "Quill";
constexpr std::string_view ENTRY_TYPE = "CheckSumData";
constexpr std::string_view ARRAY_TYPE = "CheckSumData[]";
constexpr std::string_view LIST_TYPE = "System.Collections.Generic.List`1[[CheckSumData, Quill]]";

constexpr std::int32_t LIST_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::int32_t ARRAY_ID = 3;
// Each entry takes two ids: its own, negated because it is a value, and that of its name.
constexpr std::int32_t FIRST_ENTRY_ID = 4;

// The length goes first, seven bits to a byte with the lowest first, and a set high bit says that
// more follow. A length of 300 becomes the bytes AC 02; the cast drops the bits above the eighth.
void Put(Bytes& out, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        out += static_cast<char>(length | 0x80);
    out += static_cast<char>(length);
    out += text;
}

// An enum takes one byte and an integer the full width of its type. The argument's type thus
// decides the layout: a plain 3 takes four bytes, a checksum eight.
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
void Put(Bytes& out, T value) {
    if constexpr (std::is_enum_v<T>)
        out += static_cast<char>(value);
    else
        AppendLittleEndian(out, value);
}

template <class... T>
Bytes Encode(const T&... values) {
    Bytes out;
    (Put(out, values), ...);
    return out;
}

// Stops after the type name of `_items`. The caller has to append the library id, which can differ
// between streams, and then the types of the two numbers.
Bytes ListMembers() {
    return Encode(3, "_items", "_size", "_version", Kind::Class, Kind::Primitive, Kind::Primitive, ARRAY_TYPE);
}

// Six names, six kinds, then types for the five numbers alone, since a string needs none.
// `ReadEntry` and `WritePatchedList` handle the values in this same order.
Bytes EntryClass() {
    return Encode(ENTRY_TYPE, 6, "filename", "filesize", "checksum1", "checksum2", "version", "patchVersion") +
           Encode(Kind::String, Kind::Primitive, Kind::Primitive, Kind::Primitive, Kind::Primitive, Kind::Primitive) +
           Encode(Primitive::Int32, Primitive::UInt64, Primitive::UInt64, Primitive::Int32, Primitive::Int32);
}

void Require(bool condition) {
    if (!condition)
        throw FormatError("the list of patched files is damaged");
}

// Works in one pass: `ReadRoot` has to come first, and `ReadList` may follow only if it answered
// true, because it starts where the other stopped.
class ListReader {
public:
    explicit ListReader(ByteView stream) : m_In(stream) {}

    // Reads up to the members of the root object, and answers whether that is our list.
    bool ReadRoot() {
        Expect(Encode(Record::StreamHeader));
        const std::int32_t rootId = Int();
        Int();
        Expect(Encode(1, 0));
        Record record = NextRecord();
        for (; record == Record::Library; record = NextRecord()) {
            m_LibraryId = Int();
            Text();
        }
        // The order of the tests matters, as `Int` moves on in the stream. The root has to be an
        // object with the id that the header announced.
        Require(record != Record::StreamHeader && record <= Record::LastObjectKind && Int() == rootId);
        return record == Record::SystemClassWithMembersAndTypes && Text() == LIST_TYPE;
    }

    std::vector<CheckSumData> ReadList() {
        Expect(ListMembers() + Encode(m_LibraryId, Primitive::Int32, Primitive::Int32, Record::Reference));
        const std::int32_t arrayId = Int();
        const std::int32_t size = Int();
        Int();
        Expect(Encode(Record::Array, arrayId, ArrayShape::Single, 1));
        // A list's array may be longer than the list.
        const std::int32_t capacity = Int();
        Require(size >= 0 && size <= capacity);
        Expect(Encode(Kind::Class, ENTRY_TYPE, m_LibraryId));

        std::vector<CheckSumData> entries;
        // The spare slots are stored as full entries, so they have to be read to reach the end.
        // With a size of 3 and a capacity of 4, four are read and three kept.
        for (std::int32_t i = 0; i < capacity; ++i) {
            ReadEntryClass(i == 0);
            CheckSumData entry = ReadEntry(i < size);
            if (i < size)
                entries.push_back(std::move(entry));
        }
        // Bytes after the end record count as damage.
        Require(NextRecord() == Record::MessageEnd && m_In.AtEnd());
        return entries;
    }

private:
    // The first entry carries the class description, and later ones just point to its id.
    void ReadEntryClass(bool isFirst) {
        Require(NextRecord() == (isFirst ? Record::ClassWithMembersAndTypes : Record::ClassWithId));
        const std::int32_t id = Int();
        if (isFirst) {
            m_EntryClassId = id;
            Expect(EntryClass() + Encode(m_LibraryId));
        } else {
            Require(Int() == m_EntryClassId);
        }
    }

    CheckSumData ReadEntry(bool needsName) {
        CheckSumData entry;
        if (const Record name = NextRecord(); name == Record::String) {
            Int();
            entry.filename = Text();
        } else {
            // A null name is accepted only in a spare slot.
            Require(name == Record::Null && !needsName);
        }
        entry.filesize = Int();
        entry.checksum1 = m_In.Read<std::uint64_t>();
        entry.checksum2 = m_In.Read<std::uint64_t>();
        entry.version = Int();
        entry.patchVersion = Int();
        return entry;
    }

    std::string_view Text() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows shifts from 0 to 28, which makes five bytes at most. For AC 02, 44 and 2 << 7
            // add up to 300.
            Require(shift < 32);
            const auto byte = m_In.Read<std::uint8_t>();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return m_In.Take(length);
        }
    }

    Record NextRecord() { return Record{m_In.Read<std::uint8_t>()}; }
    std::int32_t Int() { return m_In.Read<std::int32_t>(); }
    void Expect(ByteView bytes) { Require(m_In.Take(bytes.size()) == bytes); }

    ByteReader m_In;
    std::int32_t m_LibraryId = 0;
    std::int32_t m_EntryClassId = 0;
};

} // namespace

Bytes WritePatchedList(std::span<const CheckSumData> entries) {
    const auto count = static_cast<std::int32_t>(entries.size());
    Bytes out = Encode(Record::StreamHeader, LIST_ID, -1, 1, 0, Record::Library, LIBRARY_ID, LIBRARY_NAME);
    out += Encode(Record::SystemClassWithMembersAndTypes, LIST_ID, LIST_TYPE) + ListMembers();
    // `count` stands here first for `_size` and then for `_version`, which the reader skips.
    out += Encode(LIBRARY_ID, Primitive::Int32, Primitive::Int32, Record::Reference, ARRAY_ID, count, count);
    out += Encode(Record::Array, ARRAY_ID, ArrayShape::Single, 1, count, Kind::Class, ENTRY_TYPE, LIBRARY_ID);

    // The first entry gets -4 and its name 5, the second -6 and 7. Later entries refer back to -4
    // for their class. An empty list writes no class at all, and the end record follows the array
    // directly.
    std::int32_t id = FIRST_ENTRY_ID;
    for (const CheckSumData& entry : entries) {
        if (id == FIRST_ENTRY_ID)
            out += Encode(Record::ClassWithMembersAndTypes, -id) + EntryClass() + Encode(LIBRARY_ID);
        else
            out += Encode(Record::ClassWithId, -id, -FIRST_ENTRY_ID);
        out += Encode(Record::String, id + 1, entry.filename, entry.filesize, entry.checksum1, entry.checksum2,
                      entry.version, entry.patchVersion);
        id += 2;
    }
    return out += Encode(Record::MessageEnd);
}

std::vector<CheckSumData> ReadPatchedList(ByteView stream) {
    // Catches an empty stream and most that were cut short before parsing starts. For a root of
    // another type this is the only look at the end, since `ReadList` does not run.
    Require(stream.ends_with(Encode(Record::MessageEnd)));
    ListReader reader(stream);
    return reader.ReadRoot() ? reader.ReadList() : std::vector<CheckSumData>();
}

} // namespace Quill::Patch
