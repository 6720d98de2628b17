/*
 * Pins the binary format of game properties byte by byte and the containers built on it.
 * WireWriter and WireReader move a cursor through a fixed buffer and report either the bytes used
 * or a negative code; SerializableVarType, VARBINARY and BITSET load and save through them. Most
 * tests go through Written and Consumed, which turn hex text into calls and results, so an
 * expectation reads as the wire image itself. The script tests cover the same functions with the
 * cursor passed as plain numbers.
 */
#include "data/bindings/bindings.h"
#include "data/properties/bitset.h"
#include "data/properties/serializable_var_type_util.h"
#include "data/properties/wire_reader.h"
#include "data/properties/wire_writer.h"
#include "support/scripting.h"

#include <random>

namespace Quill::Data {
namespace {

using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;
using Util = SerializableVarTypeUtil;

std::string Written(FunctionRef<void(WireWriter&)> write) {
    // Room for the small images used here. A save that needs more would fail for lack of space, so
    // a test about another failure must bring its own buffer.
    Bytes buffer(256, '\0');
    WireWriter out(buffer);
    write(out);
    // A failed write gives its negative code in decimal, so one comparison covers both outcomes.
    return out.Failed() ? std::to_string(out.Result()) : ToHex(buffer.substr(0, out.Result()));
}

// The bytes lie in a block of their own size, so that the address sanitizer sees a read past the end.
int Consumed(std::string_view hex, FunctionRef<void(WireReader&)> read) {
    const Bytes bytes = FromHex(hex);
    const std::vector<char> exact(bytes.begin(), bytes.end());
    WireReader in({exact.data(), exact.size()});
    read(in);
    // The number of bytes taken, or a negative code: -1 when the input ends too early, -2 when it
    // is malformed.
    return in.Result();
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

TEST(PropertyWire, NumbersTakeTheShortestForm) {
    // Varints carry seven bits per byte, lowest first, with the top bit set while more follow: 300
    // is 2 x 128 + 44, hence ac 02. Signed numbers are zigzagged first, so -1 becomes 1, 64
    // becomes 128 and -64 becomes 127. Unsigned 200 is written as it is, and a double takes eight
    // bytes, low byte first.
    const auto check = []<class T>(T number, std::string_view hex) {
        EXPECT_EQ(Written([&](WireWriter& out) { out.WriteNumber(number); }), hex);
        EXPECT_EQ(Consumed(hex, [&](WireReader& in) { EXPECT_EQ(in.ReadNumber<T>(), number); }), hex.size() / 2);
    };
    check(0u, "00");
    check(127u, "7f");
    check(128u, "8001");
    check(300u, "ac02");
    check(UINT32_MAX, "ffffffff0f");
    check(UINT64_MAX, "ffffffffffffffffff01");
    check(-1, "01");
    check(64, "8001");
    check(INT32_MIN, "ffffffff0f");
    check(INT64_MIN, "ffffffffffffffffff01");
    check(std::int8_t{-64}, "7f");
    check(std::uint8_t{200}, "c801");
    check(0.5, "000000000000e03f");
    EXPECT_EQ(Written([](WireWriter& out) { out.WriteObjectSize(0x400000); }), "ffff3f");
}

TEST(PropertyWire, VarintsStayInsideTheirBytes) {
    // A 32-bit read that runs out within four bytes is an overrun, and one that runs out after
    // five or more is malformed; a 64-bit read with nine is still an overrun. Both accept an
    // encoding that ends at its tenth byte, and neither accepts an eleventh.
    const struct {
        const char* hex;
        int as32, as64;
    } cases[] = {
        {"", -1, -1},
        {"0580", 1, 1},
        {"80808080", -1, -1},
        {"8080808080", -2, -1},
        {"808080808080808080", -2, -1},
        {"ffffffffffffffffff7f", 10, 10},
        {"8080808080808080808000", -2, -2},
    };
    for (const auto& [hex, as32, as64] : cases) {
        EXPECT_EQ(Consumed(hex, [](WireReader& in) { in.ReadU32(); }), as32) << hex;
        EXPECT_EQ(Consumed(hex, [](WireReader& in) { in.ReadU64(); }), as64) << hex;
    }
    // A 32-bit read takes the whole ten-byte encoding but keeps only the low 32 bits, here 1.
    Consumed("81808080f0ffffffff01", [](WireReader& in) { EXPECT_EQ(in.ReadU32(), 1); });
    // An object size takes at least three bytes, even where the first has no continuation bit. A
    // top bit set in the third makes the read go on to a fourth.
    EXPECT_EQ(Consumed("0a0000", [](WireReader& in) { EXPECT_EQ(in.ReadObjectSize(), 10); }), 3);
    EXPECT_EQ(Consumed("8580c001", [](WireReader& in) { EXPECT_EQ(in.ReadObjectSize(), 5); }), 4);
    // Bad bytes do not fail the read. The lone ff and the cut-off sequence e4 b8 each become one
    // replacement character.
    Consumed("04 61ff e4b8", [](WireReader& in) { EXPECT_EQ(in.ReadString(), "a\uFFFD\uFFFD"); });
}

TEST(PropertyWire, WriterFillsItsBufferAndNoMore) {
    std::vector<char> buffer(3);
    WireWriter out(buffer);
    out.WriteU32(300);
    // Two bytes are needed and one is left. The refused write must not move the cursor, so that
    // 127 can still take the last byte.
    EXPECT_THROW(out.WriteU32(128), PropertyException);
    out.WriteU32(127);
    EXPECT_EQ(out.Result(), 3);
    EXPECT_THROW(out.WriteBytes(""), PropertyException);
}

TEST(PropertyWire, AnyValueCanBeSkipped) {
    // The ff after a value is a sentinel that must not be consumed. A list starts with its count
    // times 8 plus the element type: 16 is two elements of type 6, objects with a three-byte size.
    // Elements of type 0 take no bytes, so a huge count of them has to be skipped without looping
    // over it. 0c is a list holding one list, which makes the long rows test the nesting limit:
    // 200 levels pass and 201 are malformed.
    const struct {
        std::uint32_t type;
        std::string hex;
        int result;
    } cases[] = {
        {0, "ff", 0},
        {1, "ac02 ff", 2},
        {2, "02 6162 ff", 3},
        {2, "03 6162", -1},
        {3, "00000000000000", -1},
        {4, "16 010000ff 000000 ff", 8},
        {4, "f8ffffff0f ff", 5},
        {4, "fcffffff0f" + Repeat("f8ffffff0f", 1000), -1},
        {4, Repeat("0c", 199) + "01", 200},
        {4, Repeat("0c", 200) + "01", -2},
        {5, "4a 01 0161 ff", 4},
        {5, "c0ffffff0f ff", 5},
        {6, "020000 ffff ff", 5},
        {6, "030000 ffff", -1},
        {7, "18 0a 0161 2804 ff", 6},
        {7, "18 0c", -2},
        {7, "01", -2},
        {7, "38", -2},
        {7, Repeat("18 08 00", 201) + "00", -2},
        {8, "00", -2},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Consumed(each.hex, [&](WireReader& in) { in.ConsumeOneData(WireType{each.type}); }), each.result)
            << each.hex.substr(0, 40);
    }
}

TEST(DynamicValue, SavesWhatItLoads) {
    // The leading 07 marks a dynamic value and the next byte its kind: 00 null, 20 zero, 28 a
    // whole number, 08 a double, 18 a table. A table's header is its count times 8 plus the kind
    // of key, so 1a is three entries with text keys. After the repeated key is merged, the saved
    // header is 12, for two entries.
    const std::pair<const char*, const char*> cases[] = {
        {"0700", "0700"},
        {"0720", "0720"},
        {"0728d00f", "0728d00f"},
        {"0708000000000000e03f", "0708000000000000e03f"},
        {"0708000000000000f07f", "0708000000000000f07f"},
        // A whole double and a negative zero take the short forms; 2^53 + 1 has no double.
        {"07080000000000001440", "07280a"},
        {"07080000000000000080", "0720"},
        {"07288280808080808020", "07288080808080808020"},
        {"0710026162", "0710026162"},
        {"0730026162", "0730026162"},
        {"071000", "071000"},
        {"071808022804", "071808022804"},
        {"071809000000000000e03f20", "071809000000000000e03f20"},
        // A repeated key replaces the value and keeps its place; dynamic keys are never the same.
        {"07181a 016220 016100 01622802", "07181201622802016100"},
        {"07181320002000", "07181320002000"},
    };
    for (const auto& [image, saved] : cases) {
        SerializableVarType value;
        EXPECT_TRUE(value.LoadFromString(FromHex(image))) << image;
        EXPECT_EQ(Written([&](WireWriter& out) { Util::CSVarType_SaveToString(out, value); }), saved);
    }
    // Loading has to use up the whole input: 0720 is a complete zero, and one byte more makes it
    // fail. Another wire type, as in 0620 and 0721, gives -5.
    const std::pair<const char*, int> failures[] = {{"", -1},       {"0620", -5},   {"0721", -5},
                                                    {"072000", -1}, {"070800", -1}, {"0738", -1}};
    for (const auto& [image, code] : failures) {
        SerializableVarType value;
        EXPECT_EQ(Util::CSVarType_LoadFromString(value, FromHex(image)), code) << image;
    }
}

TEST(DynamicValue, WrongKeysAndCyclesFailTheSave) {
    SerializableVarType table;
    table.DataType = VAR_TYPE_MAP;
    const auto save = [&](WireWriter& out) { Util::VarType_SaveToString(out, table); };
    // The table is declared as VAR_TYPE_MAP, and a double key does not suit that type, so the save
    // fails although setting the entry worked.
    table.SetAt(1.0, 2);
    EXPECT_EQ(Written(save), "-2");

    table.Data.MapData().Data.Clear();
    // Each level meets the table twice, so the save must stop at its first failure; trying both
    // branches would double the work with every level.
    table.SetAt(1, table);
    table.SetAt(2, table);
    // Larger than the helper's 256 bytes, so that the endless nesting fails the save and not a
    // full buffer.
    Bytes room(4096, '\0');
    WireWriter out(room);
    save(out);
    EXPECT_EQ(out.Result(), ERR_MALFORMED_DATA);
    // Breaks the cycle before the table goes out of scope.
    table.Data.MapData().Data.Clear();
}

TEST(DynamicValue, LongChainIsFreedWithoutRecursion) {
    const Ref<SerializableVarType> last = New<SerializableVarType>();
    Ref<SerializableVarType> first = last;
    for (int i = 0; i < 100'000; ++i) {
        // Each round wraps the chain in one more table, 100,000 deep in the end.
        Ref<SerializableVarType> outer = New<SerializableVarType>();
        outer->SetAt(0, *first);
        first = outer;
    }
    // Releases the outermost table. If each destructor released the next table by a nested call,
    // this would overflow the stack. The count of 1 below shows that the whole chain let go of the
    // innermost value.
    first = nullptr;
    EXPECT_EQ(last->RefCount(), 1);
}

TEST(DynamicValue, ScriptsBuildReadAndWalkIt) {
    BindData();
    // Var and nothing are globals on purpose: the error checks after this script use them. Pairs
    // walks in order of insertion, so 9 comes before 3 and 5. An integer key and a double key are
    // different here, hence t[9.0] is nil. NaN compares as greater than 1, and a number too big
    // for 32 bits is held at the maximum.
    RunScript(R"(
        local P = Quill.Game.Properties
        Var, nothing = P.SerializableVarType, P.SerializableVarType()
        local t = Var()
        assert(t:isNull())
        t.DataType = P.EnumVarType.VAR_TYPE_MAP
        local bytes = Var()
        assert(bytes:LoadFromString("\7\16\2ab"))
        t[9] = 2.5
        t[3] = bytes
        t:SetAt(5, nothing)
        assert(t:Size() == 3 and t:GetAt(9) == 2.5 and t:GetAt(5) == nothing and t:GetAt(4) == nil)
        assert(t[9]:ToInt32() == 2 and t[9.0] == nil and t.Data.mapData:GetAt(5) == 0)
        assert(t[9] < 3 and t[9] > 2 and not (t[9] < 2.5) and Var(0 / 0):CompareTo(1) == 1)
        assert(Var(1e30):ToInt32() == 0x7fffffff)

        local seen = {}
        for key, value in t:Pairs() do table.insert(seen, key) table.insert(seen, value) end
        assert(#seen == 6 and seen[1] == 9 and seen[2] == 2.5 and seen[3] == 3 and seen[4].Data == "ab")
        assert(seen[5] == 5 and seen[6] == nothing)

        local byDouble = Var()
        assert(byDouble:LoadFromString("\7\24\9" .. string.pack("<d", 4) .. "\40\2"))
        for key in pairs(byDouble) do assert(byDouble[key]:ToNumber() == 1) end
        byDouble.Data.mapData.Data[4] = nil
        assert(byDouble:Size() == 0)
    )");
    EXPECT_THAT(ScriptError("return nothing[12]"),
                HasSubstr("SerializableVarType.Item: Try index a non-table value!12"));
    EXPECT_THAT(ScriptError("nothing:ToNumber()"), HasSubstr("SerializableVarType.ToNumber: ToNumber not a value!"));
    EXPECT_THAT(ScriptError("return nothing < 1"), HasSubstr("SerializableVarType.CompareTo: CompareTo not a value!"));
    EXPECT_THAT(ScriptError("Var(1):Size()"), HasSubstr("SerializableVarType.Size: EnumVarType not a VAR_TYPE_MAP!"));
    EXPECT_THAT(ScriptError("nothing[1] = {}"), HasSubstr("SerializableVarType expected"));
}

TEST(EntryTable, AgreesWithAListThroughGrowthAndErasure) {
    EntryTable table;
    // A plain list with the expected rules: setting a known key keeps its place, a new key goes to
    // the end, and an erased key loses its place.
    std::vector<std::pair<int, int>> model;
    // The fixed seed makes each run repeat the same steps.
    std::mt19937 random(4);
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(random() % 120);
        const auto known = std::ranges::find(model, key, &std::pair<int, int>::first);
        ASSERT_EQ(table.Find(key) != nullptr, known != model.end());
        // Phases of 500 steps alternate. In the first, 2 of 20 steps erase, so the table fills
        // towards 120 keys; in the next, 19 of 20 do and it nearly empties. This takes the table
        // through growth and reuse many times.
        const bool shrinking = step / 500 % 2 == 1;
        if (random() % 20 < (shrinking ? 19 : 2)) {
            table.Erase(key);
            if (known != model.end())
                model.erase(known);
        } else {
            table.Set(key, Cell::Of(step));
            (known != model.end() ? *known : model.emplace_back(key, 0)).second = step;
        }
        std::vector<std::pair<int, int>> walked;
        // Next moves the position past the entry it returns and gives null at the end.
        for (std::size_t position = 0; const auto* entry = table.Next(position);)
            walked.emplace_back(entry->key.cell.As<int>(), entry->value.As<int>());
        ASSERT_EQ(walked, model);
        ASSERT_EQ(table.Size(), model.size());
    }
}

TEST(PropertyBytes, ByteStringsAreCutAndCompareByContent) {
    VARBINARY bounded(2);
    // Without data it equals nothing, not even itself.
    EXPECT_FALSE(bounded.Equals(&bounded));
    // The whole string is consumed but only two bytes are kept, so the cursor stays right for the
    // next field.
    EXPECT_EQ(Consumed("03 010203 ff", [&](WireReader& in) { bounded.Read(in); }), 4);
    const VARBINARY same(Bytes("\1\2"));
    EXPECT_TRUE(bounded.Equals(&same));
    EXPECT_EQ(bounded.GetHashCode(), 94);

    // A failed load leaves the old content in place. An item id needs 16 bytes, so 15 are too few.
    EXPECT_EQ(Consumed("03 0909", [&](WireReader& in) { bounded.Read(in); }), -1);
    EXPECT_EQ(Consumed(Repeat("09", 15), [&](WireReader& in) { bounded.ItemIdLoadFromBtyes(in); }), -1);
    EXPECT_EQ(bounded.StringData(), "\1\2");
    // Length zero removes the data altogether.
    EXPECT_EQ(Consumed("00", [&](WireReader& in) { bounded.Read(in); }), 1);
    EXPECT_EQ(bounded.Data(), std::nullopt);
}

TEST(PropertyBytes, BitSetsIncludeTheirSizeAndDropTrailingZeros) {
    BITSET bits(32);
    const auto save = [&](WireWriter& out) { bits.Write(out); };
    const auto load = [&](WireReader& in) { bits.Read(in); };
    // A size of 32 allows the indexes 0 to 32, which takes a second word. Indexes -1 and 33 are
    // ignored, so only bit 32 appears in the saved bytes.
    for (const int index : {-1, 32, 33})
        bits.SetBit(index, true);
    EXPECT_EQ(Written(save), "080000000001000000");
    // Nine bytes exceed the two words. This load and the next must fail without changing a bit,
    // which the check of bit 32 confirms.
    EXPECT_EQ(Consumed("09" + Repeat("ff", 9), load), -1);
    EXPECT_EQ(Consumed("ffffff", [&](WireReader& in) { bits.LoadFromBytes(in, 4); }), -1);
    EXPECT_TRUE(bits.GetBit(32));
    EXPECT_EQ(Consumed("0101", load), 2);
    // The loaded byte clears the rest. Saving works in words of four bytes and drops the second
    // one, now zero.
    EXPECT_EQ(Written(save), "0401000000");
    EXPECT_EQ(Consumed("00", load), 1);
    EXPECT_EQ(Written(save), "00");
}

TEST(PropertyWire, ScriptsPassTheCursorAsArgumentsAndResults) {
    BindData();
    // The cursor is passed as the bytes remaining and the offset, and comes back last: "2 6 2"
    // means two bytes used, six left, next offset 2. Reads put the value between the result and
    // the cursor. A remaining count beyond the real data is not believed: the write raises, and
    // the read of "\128" reports an overrun with its cursor unmoved. GetBitSet gives the live
    // words, so setting word 1 to 2 turns on bit 32 + 1. DoubleToInt64 rounds halves to the even
    // neighbour.
    RunScript(R"(
        local P = Quill.Game.Properties
        Util = P.PropertiesSerializeUtil
        local function results(...) return table.concat({...}, " ") end

        local buffer = Quill.ByteBuffer(8)
        assert(results(Util.WRITE_MAP_META(2, 1, 6, buffer, 8, 0)) == "2 6 2")
        assert(results(Util.WriteS32(-1, buffer, 6, 2)) == "1 5 3")
        assert(results(Util.WriteBytes("abc", 2, buffer, 5, 3)) == "3 2 6")
        assert(not pcall(Util.WriteDouble, 1, buffer, 100, 6))
        assert(results(Util.READ_MAP_META(buffer, 6, 0)) == "2 2 1 6 4 2")
        assert(results(Util.ReadS32(buffer.Bytes, 4, 2)) == "1 -1 3 3")
        assert(results(Util.ReadString(buffer, 3, 3)) == "3 ab 0 6")
        assert(Util.ReadString(buffer, 2, 3) == Util.ERR_BUFFER_OVERRUN)
        assert(results(Util.ReadU32("\128", 99, 0)) == "-1 0 99 0")
        assert(results(Util.READ_EXTEND_ID("\25", 1, 0)) == "1 1 3 0 1")

        local into = Quill.ByteBuffer("xxx")
        assert(Util.ReadBytes(into, 1, buffer, 3, 3) == Util.ERR_INPUTBUFFER_OVERRUN)
        assert(Util.READ_BYTES_CHAR(into, 2, buffer, 3, 3) == 3 and into.Bytes == "ab\0")

        local id = P.VARBINARY(2)
        assert(id.Data == nil and results(id:LoadFromBytes("xabc", 3, 3, 1)) == "3 0 4")
        assert(id == P.VARBINARY("ab") and not id:Equals("ab"))
        assert(id:ItemIdLoadFromBtyes(("z"):rep(16), 16, 0) == 16 and id.StringData == "zz")
        local bits = P.BITSET(40)
        bits:GetBitSet()[1] = 2
        assert(bits:GetBit(33) and bits:GetBytes() == "\0\0\0\0\2\0\0\0")

        local Serializer = P.PropertiesSerializer
        assert(results(Serializer.WriteField(-64, "int8", buffer, 8, 0)) == "1 7 1")
        assert(results(Serializer.ReadField("int8", buffer, 8, 0)) == "1 -64 7 1")
        assert(Serializer.WriteField(nil, "string", buffer, 8, 0) == 1 and buffer[0] == 0)
        assert(Serializer.ReadField("bool", buffer, 8, 0) == -5 and Serializer.WriteField(true, "bool", buffer, 8, 0) == -5)
        assert(Util.DoubleToInt64(2.5) == 2 and Util.DoubleToInt64(-3.5) == -4)
    )");
    // Util was left global by the script above. One byte remaining at offset 2 lies beyond the
    // one-character string, so the call raises instead of returning a code.
    EXPECT_THAT(ScriptError("Util.ReadU32('a', 1, 2)"), HasSubstr("outside"));
    EXPECT_THAT(ScriptError("Util.DoubleToInt64(2^63)"), HasSubstr("does not fit"));
}

} // namespace
} // namespace Quill::Data
