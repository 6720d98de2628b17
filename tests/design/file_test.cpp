/*
 * Tests the design data file from both ends. A file put together byte by byte, masked and loaded,
 * shows how the reader finds entries, refuses damage at loading and reports damage that shows only
 * when an entry is read. The later tests use the packer: tables come back equal, sources that the
 * format cannot hold are refused, and repeated lookups allocate nothing. The reader is one shared
 * object, so a loaded file stays until a later load succeeds.
 */
#include "base/settings.h"
#include "support/allocations.h"
#include "support/design_data.h"
#include "support/scripting.h"

namespace Quill {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t ROOT = 60;

// { [-1] = -300, false, 1.5, [4] = itself, [5] = of an unknown type, Name = "Hi" }
Bytes PlainFile() {
    // The keys are five numbers, ff 01 02 04 05, and one text, given by its address 1. Forward
    // offsets count from 60: 04 leads to 64, where d4fe is -300, and 07 to 67, where 1.5 lies. A
    // byte added before the trailer moves what follows it, so the addresses written here must move
    // too.
    return FromHex("00 4e616d6500 486900"                              //  0: texts at 1 and 6
                   "02000000 02 06000000 05000000 ff01020405 01000000" //  9: key block
                   "04 09 00 08 2a 6b"                                 // 31: types
                   "06000000"                                          // 37: the value that lies backward
                   "01 04 06 07 0f 04 0a"                              // 41: offsets
                   "09000000 1f000000 29000000"                        // 48: header
                   "30000000"                                          // 60: the handle's word
                   "d4fe 02 000000000000f83f 3c000000"                 // 64: values
                   "09000000 09000000") +                              // 79: trailer
           Bytes(52, '\0') +
           FromHex("3c000000");
}

// The patch is applied before the mask, so positions are those noted in PlainFile, and it
// overwrites as many bytes as it has, which keeps later addresses valid. The 46 mask bytes repeat:
// byte 46 meets mask[0] again.
Bytes Stored(Bytes plain, std::size_t position = 0, std::string_view hexPatch = "") {
    const Bytes patch = FromHex(hexPatch);
    plain.replace(position, patch.size(), patch);
    const Bytes mask = Settings::Hex("design_data.mask");
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] ^= mask[i % 46];
    return plain;
}

std::string ReadText(auto key) {
    Data::BddValue value;
    Data::BddReader::Inst().Read(ROOT, key, value);
    return value.ToString();
}

TEST(BddReader, ReadsAFileWrittenByHand) {
    Data::BddReader& reader = Data::BddReader::Inst();
    // Nothing may be loaded yet, so no earlier test in the process may have filled the shared
    // reader.
    EXPECT_THROW(ReadText(1), FormatError);
    // The padding makes the file longer than several masks.
    reader._BddLoad(Stored(PlainFile().insert(79, 1000, 'x')));
    ASSERT_EQ(reader.GetGTblHandle(), ROOT);
    EXPECT_EQ(reader.GetTblLen(ROOT), 2U);

    std::string entries;
    Data::BddKeyValue pair;
    // Indices start at 1; 0 and 7 lie outside the six entries and must clear the reused pair. The
    // 6 returned for Name is the address of its text "Hi" and equals the index by chance.
    for (std::uint32_t index = 0; index <= 7; ++index) {
        EXPECT_EQ(reader.Read(ROOT, index, pair), index == 6 ? 6U : 0U);
        entries += pair.ToString();
    }
    EXPECT_EQ(entries, "[ nil ] = [ nil ][ -1 ] = [ -300 ][ 1 ] = [ False ][ 2 ] = [ 1.5 ][ 4 ] = [ TABLE:60 ]"
                       "[ 5 ] = [ nil ][ Name ] = [ Hi ][ nil ] = [ nil ]");

    EXPECT_EQ(reader.Read(ROOT, "Name", *pair.Value), Data::BddReader::Found(6, 6));
    EXPECT_EQ(reader.ReadByStrRef(ROOT, 6, *pair.Value), Data::BddReader::Found(0, 0));
    EXPECT_EQ(ReadText("Hi"), "nil");
    for (const double key : {2.0, 2.000009, 1.999991})
        EXPECT_EQ(ReadText(key), "1.5") << key;
    // The byte of 255 is ff, the same as that of the stored key -1, and must not match it.
    for (const double key : {2.00002, 3.0, 255.0, -2.0, double{NAN}})
        EXPECT_EQ(ReadText(key), "nil") << key;
}

TEST(BddReader, ADamagedFileIsAnErrorAndLeavesTheOldOne) {
    Data::BddReader& reader = Data::BddReader::Inst();
    reader._BddLoad(Stored(PlainFile()));
    // At 14 stands the number of keys: 0x40000005 less the 5 numeric ones leaves 0x40000000 texts,
    // which at 4 bytes each make 2^32, or 0 in 32 bits.
    const std::pair<std::size_t, const char*> damages[] = {
        {13, "07"},       // a key type that is no number
        {18, "07"},       // more numeric keys than keys
        {14, "05000040"}, // a size that wraps round in 32 bits
        {27, "ffffff7f"}, // a key's text outside the file
        {83, "ffffffff"}, // the last key block
    };
    for (const auto& [position, patch] : damages)
        EXPECT_THROW(reader._BddLoad(Stored(PlainFile(), position, patch)), FormatError) << position;
    EXPECT_THROW(reader._BddLoad(Bytes(63, '\0')), FormatError);
    EXPECT_EQ(ReadText("Name"), "Hi");
}

TEST(BddReader, ADamagedEntryFailsAloneOrReadsAsNil) {
    Data::BddReader& reader = Data::BddReader::Inst();
    // This is the offset of Name, and 255 bytes back lies before the start of the file. Loading
    // accepts it; the error comes when that entry is read.
    reader._BddLoad(Stored(PlainFile(), 47, "ff"));
    EXPECT_THROW(ReadText("Name"), FormatError);
    EXPECT_EQ(ReadText(2), "1.5");
    reader._BddLoad(Stored(PlainFile(), 37, "e8030000"));
    EXPECT_THAT([] { ReadText("Name"); }, ThrowsMessage<FormatError>("read string: invalid offset 1000"));
    reader._BddLoad(Stored(PlainFile(), 41, "02"));
    EXPECT_EQ(ReadText(2), "nil");
}

TEST(DesignWriter, PackedTablesPassTheChecker) {
    RunScript(R"(
        local shared = { 1, 2 }
        function tables()
            local wide, doubles = {}, {}
            for i = 1, 20000 do wide[i * 3 - 100] = i * 0.5 end
            -- Their offsets are single bytes above 127.
            for i = 1, 30 do doubles[i] = i + 0.5 end
            return {
                Numbers = { 0, 255, 256, -128, -129, 65536, -32769, 4294967295, 4294967296, -2147483649, 0.1, 2^53, 1/0 },
                Keys = { [-1] = "a", [0.5] = "", [1e10] = "中文", [""] = true, a = false, ["1"] = 1, [1] = 2, [3] = 3 },
                Nested = { {}, { shared, shared }, x = { y = { z = "a" } } },
                Medium = { table.unpack({ string.byte(string.rep("x", 400), 1, -1) }) },
                Wide = wide,
                Doubles = doubles,
            }
        end)");
    LoadDesignTables("tables()");
    // A second call of tables() builds the copy to compare with. Wide has length 0 because i * 3 -
    // 100 gives 2 but never 1, Keys stops at 1 because 2 is missing, and 2^53, a float in Lua,
    // comes back as an integer.
    RunScript(R"(
        assert(_bdd_cpp_test_match(tables(), _bdd_get_g_tbl()))
        assert(#Numbers == 13 and #Keys == 1 and #Wide == 0 and math.type(Numbers[12]) == "integer"))");
}

TEST(DesignWriter, RefusesWhatTheFileCouldNotGiveBack) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. The keys 1 and 1.000001 lie closer
    // together than the tolerance with which the reader matches numbers.
    const std::pair<const char*, const char*> mistakes[] = {
        {"return { { Name = 'a\\0b' } }", "/T/1/Name: a text holds a zero byte"},
        {"return { Id = 9007199254740993 }", "/T/Id: 9007199254740993 has too many digits"},
        {"return { [1] = 1, [1.000001] = 2 }", "could not single out"},
        {"return { [true] = 1 }", "neither a number nor a text"},
        {"return { function() end }", "not plain data"},
        {"local t = {} t.t = t return t", "cyclic"},
        {"return { os.time() }", "design/T.lua:1"},
        {"T = {}", "design/T.lua: returns no table"},
    };
    for (const auto& [source, message] : mistakes) {
        const Pack::FileTree sources = {{"design/T.lua", source}};
        EXPECT_THAT([&] { Pack::PackGame(sources); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    EXPECT_THROW(Pack::PackGame({{"design/T.lua", "return {}"}, {"design/more/T.lua", "return {}"}}), FormatError);
}

TEST(BddLuaAPI, NativeLookupsAndCacheHitsAllocateNothing) {
    LoadDesignTables("{ T = { 1.5, true, {}, a_column_with_a_long_name = string.rep('text', 50) } }");
    const auto lookUp = RunScript<Script::Function>(R"(
        local t, name = _bdd_get_tbl_handle(T), "a_column_with_a_long_name"
        local reference = BddReader.Inst.Colname2Addr[name]
        collectgarbage("stop")
        return function()
            for _, key in next, keys do _bdd_tbl_getvalue_from_bin(t, key) _bdd_next(t, key) end
            _bdd_tbl_getvalue_from_bin_by_strref(t, reference)
            _bdd_next_with_strKeyRef(t, reference)
        end)");
    const Data::BddTable table(RunScript<int>("keys = { 1, 2, 3, 4, 'a_column_with_a_long_name', 'absent' }"
                                              "return _bdd_get_tbl_handle(T)"),
                               true);
    const std::function<void()> work = [&] {
        lookUp.Call();
        table.Item("a_column_with_a_long_name");
    };
    // The first run fills the caches; only the second is counted.
    work();
    EXPECT_EQ(CountAllocations(work), 0U);
}

} // namespace
} // namespace Quill
