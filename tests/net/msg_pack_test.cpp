/*
 * Checks the MessagePack code from both sides: the bytes chosen for each value, the values read
 * from each format, and the refusal of damaged or endless input. Packed bytes are compared with
 * fixed prefixes and also read by the msgpack library, so that an error shared by `pack` and
 * `unpack` cannot hide. Further tests cover how long decoded values live, the mending of bad text,
 * and what scripts receive, which is either Lua tables or views of the decoded tree.
 */
#include "net/bindings/bindings.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/msg_pack.h"
#include "support/scripting.h"

#include <msgpack/unpack.hpp>

#include <optional>

namespace Quill::Testing {
namespace {

using Dictionary = Net::TaggedValue::Dictionary;

// Text packs into the string formats and is mended when read, while byte strings use the binary
// formats and keep their bytes.
constexpr auto Text = Net::TaggedValue::Text;
constexpr auto Binary = Net::TaggedValue::ByteString;

// Every element is true, which packs as c3, so the byte after the list's header is known.
Net::TaggedValue ListOf(std::size_t count) {
    return Net::TaggedValue(Net::ValueList(count, true));
}

Net::TaggedValue DictionaryOf(std::int64_t count) {
    Dictionary entries;
    // Each key equals its position, so the first entry packs as 00 c0, and a lookup by position
    // finds the key of the same number.
    while (std::ssize(entries) < count)
        entries.emplace_back(std::ssize(entries), Net::TaggedValue());
    return Net::TaggedValue(std::move(entries));
}

// What another implementation has read, in the widest kinds.
Net::TaggedValue FromLibrary(const msgpack::object& item) {
    Net::ValueList list;
    Dictionary entries;
    switch (item.type) {
    case msgpack::type::BOOLEAN:
        return item.via.boolean;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
        // Positive numbers are read through the signed member too. This holds up to INT64_MAX, and
        // the largest number in the cases is 4294967296.
        return item.via.i64;
    case msgpack::type::FLOAT64:
        return item.via.f64;
    case msgpack::type::STR:
        // Pointer and size are passed together because the library's strings are not terminated.
        return Text({item.via.str.ptr, item.via.str.size});
    case msgpack::type::BIN:
        return Binary({item.via.bin.ptr, item.via.bin.size});
    case msgpack::type::ARRAY:
        for (const msgpack::object& element : std::span(item.via.array.ptr, item.via.array.size))
            list.push_back(FromLibrary(element));
        return Net::TaggedValue(std::move(list));
    case msgpack::type::MAP:
        for (const auto& [key, value] : std::span(item.via.map.ptr, item.via.map.size))
            entries.emplace_back(FromLibrary(key), FromLibrary(value));
        return Net::TaggedValue(std::move(entries));
    // Takes nil, and also turns kinds not listed above into nil, so an unexpected format shows as
    // a mismatch with the original value.
    default:
        return {};
    }
}

TEST(MsgPack, EachSizeGetsItsFormAndAnotherImplementationReadsIt) {
    // The cases sit on both sides of the borders between formats. The short forms stop one early:
    // 126 is the single byte 7e but 127 already takes cc 7f, and 14 elements fit into 9e while 15
    // need dc 000f. Negative numbers take the full eight bytes, even -1.
    const std::pair<Net::TaggedValue, const char*> CASES[] = {
        {{}, "c0"},
        {false, "c2"},
        {126L, "7e"},
        {127L, "cc7f"},
        {256L, "cd0100"},
        {65536L, "ce00010000"},
        {4294967295L, "ceffffffff"},
        {4294967296L, "cf0000000100000000"},
        {-1L, "d3ffffffffffffffff"},
        {1.5, "cb3ff8000000000000"},
        {Text(Bytes(31, 'a')), "bf61"},
        {Text(Bytes(32, 'a')), "d92061"},
        {Text(Bytes(65535, 'a')), "daffff61"},
        {Text(Bytes(65536, 'a')), "db0001000061"},
        {Binary(""), "c400"},
        {Binary(Bytes(256, 'a')), "c5010061"},
        {Binary(Bytes(65536, 'a')), "c60001000061"},
        {ListOf(14), "9ec3"},
        {ListOf(15), "dc000fc3"},
        {ListOf(65534), "dcfffec3"},
        {ListOf(65535), "dd0000ffffc3"},
        {DictionaryOf(14), "8e00c0"},
        {DictionaryOf(15), "de000f00c0"},
        {DictionaryOf(65535), "df0000ffff00c0"},
    };
    for (const auto& [value, start] : CASES) {
        const Bytes packed = Net::MsgPackImpl::pack(value);
        // Only the start is compared, since some values run to tens of thousands of bytes.
        EXPECT_TRUE(packed.starts_with(FromHex(start))) << start;
        EXPECT_TRUE(FromLibrary(*msgpack::unpack(packed.data(), packed.size())) == value) << start;
        // What is read back may be of another number kind than the original, so the round trip is
        // judged by its bytes.
        EXPECT_TRUE(Net::MsgPackImpl::pack(Net::MsgPackImpl::unpack(packed, false)) == packed) << start;
    }
    // A byte list goes out in the string format, like text. The literal is split because "abc"
    // would otherwise be taken as more hex digits of the escape.
    EXPECT_EQ(Net::MsgPackImpl::pack({Net::TaggedValue::Kind::ByteList, "abc"}), "\xa3"
                                                                                 "abc");
    // The 8-bit kind is refused even for 1, which packs well in other kinds; the second line is
    // about a value that is too large.
    EXPECT_THROW(Net::MsgPackImpl::pack(std::int8_t{1}), std::invalid_argument);
    EXPECT_THROW(Net::MsgPackImpl::pack(UINT64_MAX), std::out_of_range);
}

TEST(MsgPack, EachFormatIsReadAsItsKind) {
    // The c1 after 7f is invalid by itself, so the first case also shows that bytes after the
    // first value are not looked at. In the last case key 1 comes twice, and its later value wins:
    // three entries on the wire become two.
    const std::pair<const char*, Net::TaggedValue> CASES[] = {
        {"7f c1", 127},
        {"cc ff", 255},
        {"cd 0102", std::uint16_t{258}},
        {"ce 00000001", 1u},
        {"cf ffffffffffffffff", UINT64_MAX},
        {"e0", std::int8_t{-32}},
        {"d0 80", std::int8_t{-128}},
        {"d1 fffe", std::int16_t{-2}},
        {"d2 fffffffd", -3},
        {"ca 3fc00000", 1.5f},
        {"a2 68ff", Text("h\uFFFD")},
        {"83 01c2 02c2 01c3", Net::TaggedValue(Dictionary{{1, true}, {2, false}})},
    };
    for (const auto& [hex, value] : CASES)
        EXPECT_EQ(Net::MsgPackImpl::unpack(FromHex(hex), false), value) << hex;
    // With `true`, strings come back as raw bytes, so the ff that was mended above survives.
    EXPECT_EQ(Net::MsgPackImpl::unpack(FromHex("a2 68ff"), true), Binary("h\xff"));

    const auto entriesOf = [](const Net::TaggedValue& value) {
        return Dictionary(value.AsDictionary().begin(), value.AsDictionary().end());
    };
    Dictionary many = entriesOf(DictionaryOf(40));
    // Key 7 is now in the list twice, 41 entries in all. Reading gives 40, with the later value at
    // the earlier one's position.
    many.emplace_back(7, true);
    many = entriesOf(Net::MsgPackImpl::unpack(Net::MsgPackImpl::pack(Net::TaggedValue(many)), false));
    EXPECT_EQ(many.size(), 40u);
    EXPECT_EQ(many[7].second, true);
}

// Short strings are kept inside each value and longer ones in the tree's blocks, so every length near the border
// is tried, as are copies and moves that must outlive the decoded tree.
TEST(MsgPack, DecodedValuesKeepTheirContentApartFromTheTree) {
    Net::ValueList texts;
    Dictionary entries;
    for (std::size_t size = 0; size <= 40; ++size) {
        Bytes text(size, 'a');
        // The letters depend on both position and length, so a shifted or swapped string is
        // noticed: length 3 gives "dkr".
        for (std::size_t at = 0; at < size; ++at)
            text[at] = static_cast<char>('a' + (at * 7 + size) % 26);
        texts.push_back(Text(text));
        entries.emplace_back(Text(text), static_cast<std::int32_t>(size));
    }
    const Net::TaggedValue document(Net::ValueList{Net::TaggedValue(texts), Net::TaggedValue(entries)});
    const Bytes packed = Net::MsgPackImpl::pack(document);

    std::optional<Net::TaggedValue> decoded = Net::MsgPackImpl::unpack(packed, false);
    EXPECT_EQ(*decoded, document);
    // One part is copied and the root is moved before the original goes away, so content still
    // tied to the original would be lost in the comparisons below.
    const Net::TaggedValue copied = decoded->AsList()[0];
    Net::TaggedValue moved = std::move(*decoded);
    decoded.reset();
    EXPECT_EQ(copied, Net::TaggedValue(texts));
    EXPECT_EQ(moved, document);
    // The new value comes from inside the one it replaces, so it must own its content before the
    // old tree is released.
    moved = Net::TaggedValue(moved.AsList()[1]);
    EXPECT_EQ(moved, Net::TaggedValue(entries));
    // Entries were added by rising length, so position 17 holds the text of 17 bytes.
    EXPECT_EQ(moved.AsDictionary()[17].first.AsBytes(), texts[17].AsBytes());
}

// Short strings are checked as whole words, which reach past the string, so a bad byte is tried at each place inside
// them with more bytes after.
TEST(MsgPack, TextIsMendedWhereverItsBadByteIs) {
    for (std::size_t size = 1; size <= 18; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            Bytes bad(size, 'a');
            bad[at] = '\xff';
            // The binary value puts real bytes right behind the text, so a check that reads past
            // the end meets them and must not let them change the result.
            const Bytes packed =
                Net::MsgPackImpl::pack(Net::TaggedValue(Net::ValueList{Text(bad), Binary(Bytes(16, 'b'))}));
            EXPECT_EQ(Net::MsgPackImpl::unpack(packed, false).AsList()[0].AsBytes(), WellFormed(bad))
                << size << " " << at;
        }
    }
}

TEST(MsgPack, DamagedInputRaisesBeforeItSizesAnything) {
    // Each 91 opens a list of one element, so `nested(2)` is 91 91 01.
    const auto nested = [](std::size_t depth) { return Bytes(depth, '\x91') + '\x01'; };
    // The extension d4 0000 is complete and still refused, as is a nil key. The long counts and
    // lengths, such as 7fffffff elements with one byte left, must fail against the bytes at hand
    // before memory is reserved for them.
    for (const Bytes& data :
         {FromHex("c1"), FromHex("d4 0000"), FromHex("92 01"), FromHex("81 c0 01"), FromHex("dd 7fffffff 01"),
          FromHex("df 7fffffff 0101"), FromHex("c6 ffffffff"), FromHex("cd 01"), nested(MAX_NESTING + 1)}) {
        EXPECT_THROW(Net::MsgPackImpl::unpack(data, false), FormatError) << ToHex(data);
        EXPECT_THROW(Net::MsgPackImpl::unpackToLuaTbl(data), FormatError) << ToHex(data);
        // The same input gives nil here instead of an exception.
        EXPECT_EQ(Net::MsgPackImpl::try_unpack(data), Net::TaggedValue());
    }
    // The key is a NaN, which a Lua table cannot hold.
    EXPECT_THROW(Net::MsgPackImpl::unpackToLuaTbl(FromHex("81 ca7fc00000 01")), FormatError);

    // Exactly the limit must still pass, through a script value and back as well as through a Lua
    // table; one level more is refused above.
    const auto deepest = Script::Value::From(Net::MsgPackImpl::unpack(nested(MAX_NESTING), false));
    EXPECT_EQ(Net::MsgPackImpl::pack(deepest.As<Net::TaggedValue>()), nested(MAX_NESTING));
    EXPECT_NO_THROW(Net::MsgPackImpl::pack(Net::TaggedValue(Net::MsgPackImpl::unpackToLuaTbl(nested(MAX_NESTING)))));
}

TEST(MsgPack, ScriptsGetTablesOrViews) {
    Net::BindNet();
    // Tables and views differ in what they keep. `toTable` counts from 1, leaves holes for nil and
    // turns numbers into doubles, so 2^53 + 1 arrives as 2^53. A view counts from 0, keeps that
    // number exact and packs back into the same bytes. Empty or nil input shares one table,
    // whereas an empty list gets its own. A Lua sequence packs as a map with keys 1, 2 and so on.
    // The writer accumulates, so its second call returns both values.
    RunScript(R"(
        local pack, unpack, toTable = MsgPackImpl.pack, MsgPackImpl.unpack, MsgPackImpl.unpackToLuaTbl
        assert(pack { 5, 6 } == "\x82\1\5\2\6" and pack(Quill.ByteBuffer("a")) == "\xc4\1a")

        local t = toTable(pack { name = "\255", at = { x = 1.5 }, id = (1 << 53) + 1, [true] = -2 })
        assert(t.name == "\255" and t.at.x == 1.5 and t.id == 1 << 53 and t[true] == -2)
        t = toTable("\x93\1\xc0\3")
        assert(t[1] == 1 and t[2] == nil and t[3] == 3)
        assert(toTable("") == Quill.Engine.Lua.EmptyTable and toTable(nil) == toTable(""))
        assert(toTable("\x90") ~= toTable("") and toTable("\5") == nil)

        local bytes = "\x83\xa1z\x92\1\2\xcd\1\0\xc3\xa1a\xcf\0\x20\0\0\0\0\0\1"
        local view = unpack(bytes, true)
        assert(#view == 3 and view.z[0] == 1 and view[256] == true and view.a == (1 << 53) + 1)
        assert(pack(view) == bytes)

        local writer = MsgPackImpl.Writer()
        writer:serialize(1)
        assert(writer:serialize("a") == "\1\xa1a" and MsgPackImpl.ToLuaReader("\x91\7", true):parse_lua()[1] == 7)
    )");
    // A table and a list that contain themselves have no end, so the depth limit is what stops the
    // packing.
    for (const char* cycle : {"local t = {} t.t = t", "local t = MsgPackImpl.unpack('\\x90', true) t:Add(t)"})
        EXPECT_THAT(ScriptError(cycle + std::string(" MsgPackImpl.pack(t)")), testing::HasSubstr("200 deep"));
    EXPECT_THAT(ScriptError("MsgPackImpl.pack { print }"), testing::HasSubstr("function"));
}

} // namespace
} // namespace Quill::Testing
