/*
 * Checks how records turn into byte images and back, from C++ and from Lua. Expected images are
 * written as hex, framed by Image and passed to Load, which hands on the serializer's answer: the
 * bytes consumed, or a negative code. The Records fixture registers the property tables that
 * saving and loading consult; RecordScripts adds the bindings and leaves P and r as Lua globals.
 * In an image a field starts with a tag, its index times 8 plus a wire type, and numbers are
 * varints, so 09 is field 1 as a number.
 */
#include "core/log_mgr.h"
#include "data/properties/properties_serializer.h"
#include "record_filler.h"
#include "records/bindings/bindings.h"
#include "records/properties_register.h"
#include "records/records.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <set>

namespace Quill::Records {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

// The size is written low byte first, so cutting the text to
// PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE drops its high end. The images below show three bytes:
// six bytes of fields get 06 00 00. A size that needs more than three would lose its top byte
// without an error, so the fields must stay under 16 MiB.
Bytes Sized(const Bytes& fields) {
    Bytes object;
    AppendLittleEndian(object, static_cast<std::uint32_t>(fields.size()));
    return object.substr(0, Data::PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE) + fields;
}

// The leading 6 is the tag of an object with index 0. Results for an image therefore count 4
// bytes, tag and length, before the first field: Image("08") loads as 5.
Bytes Image(std::string_view fieldsInHex) {
    return '\6' + Sized(FromHex(fieldsInHex));
}

// Answers the serializer's number, which the record's own LoadFromString reduces to true or false.
int Load(Data::PropertySerializable& record, ByteView image) {
    return Data::PropertiesSerializer::LoadFromString(record, image);
}

// Registers in the constructor because a type without a table can be neither loaded nor saved, as
// RecordRegistry checks.
class Records : public testing::Test {
protected:
    Records() { PropertiesRegister::RegisterProperties(); }
};

// The base constructor runs first, so the tables are in place before a script reaches them. P and
// r are globals because a Lua local ends with its RunScript call; node in a later test is carried
// from call to call in the same way.
class RecordScripts : public Records {
protected:
    RecordScripts() {
        BindRecords();
        RunScript("P = Quill.Game.Properties; r = P.CPropertyBasictest()");
    }
};

TEST_F(Records, EveryTypeSavesAndLoadsItsContent) {
    // Rows are the fields that go into images. What a type has beyond its rows is counted as
    // local, so a field added without a row shows up in the second sum.
    std::size_t serialized = 0;
    std::size_t local = 0;
    // A set keeps the names sorted, so the check at the end does not depend on the order in which
    // the types come.
    std::set<std::string> tooLarge;
    for (const auto& [type, define] : Data::PropertiesSerializer::SerializableDefine()) {
        serialized += define->Rows().size();
        local += type->fields.size() - define->Rows().size();
        const auto original = Data::PropertySerializable::Create(*type);
        const auto copy = Data::PropertySerializable::Create(*type);
        try {
            // Taken before the copy loads anything, so it is the image of an untouched record.
            const Bytes blank = copy->SaveToString();
            Testing::RecordFiller(2, 1).Fill(*original);
            const Bytes image = original->SaveToString();
            EXPECT_NE(image, blank) << type->name;
            // The order matters: the first load fills an empty record, the second must clear what
            // the first put in, and the third fills it again after the clearing.
            for (const Bytes* each : {&image, &blank, &image}) {
                EXPECT_EQ(Load(*copy, *each), each->size()) << type->name;
                EXPECT_TRUE(copy->SaveToString() == *each) << type->name;
            }
        } catch (const Data::PropertyException& error) {
            // A type that throws in either save skips the load checks, so it has to be one of the
            // two names expected below.
            EXPECT_STREQ(error.what(), "Save Property to String Error");
            tooLarge.insert(type->name);
        }
    }
    EXPECT_EQ(Data::PropertiesSerializer::SerializableDefine().size(), 499);
    EXPECT_EQ(serialized, 3746);
    EXPECT_EQ(local, 126);
    EXPECT_THAT(tooLarge, ElementsAre("CAIGCMapData", "CAIGCMapUnitProp"));
}

TEST_F(Records, ImagesHaveTheAgreedBytes) {
    CPropertyBasictestNestTestSync plain;
    // Length 6, then three fields: 09 00 and 11 00 are the number 0, 1a 00 is a text of length 0.
    // Fields at their defaults are written too.
    EXPECT_EQ(ToHex(plain.SaveToString()), "06060000090011001a00");
    // Signed numbers are zigzag coded, so -1 goes out as 1. The 300 in PlayerId below is not: ac
    // 02 is 44 + 2 * 128.
    plain.id = -1;
    plain.desc = "hi";
    EXPECT_EQ(plain.SaveToString(), Image("0901 1100 1a026869"));

    CTagInfo tag;
    tag.PlayerId = 300;
    // A map header is count * 64 + key type * 8 + value type. Two entries from number to number
    // give 128 + 8 + 1 = 137, the varint 89 01. Entries keep the order of insertion, 9 before 2.
    tag.LikedIds.Set(9, 200);
    tag.LikedIds.Set(2, 1);
    EXPECT_EQ(tag.SaveToString(), Image("09ac02 15 8901 09c801 0201"));

    CTrieNode node;
    // Header 56 is 64 + 2 * 8 + 6: one entry with a text key and an object as value. The child has
    // length 4 and holds two empty maps, 0d 16 and 15 11, whose headers still name their key and
    // value types.
    node.SonNodes.Emplace("a");
    EXPECT_EQ(node.SaveToString(), Image("0d56 0161 0400000d161511 1511"));

    CPropertyAdjustableAttachment attachment;
    // An array header is count * 8 + element type, here 4 * 8 + 1 = 33, hex 21. Zeros are written
    // as well, so -2 appears as 3 in the second of four places.
    attachment.Offset.Set(1, -2);
    EXPECT_EQ(attachment.SaveToString(), Image("0900 1100 1900 2421 00030000 2c21 00000000"));

    CAchieveInfo info;
    // A variable value states its own kind, here 28, ahead of the payload 0a, which is 5 in
    // zigzag. The unset one in field 1 is a single 00.
    info.ExtraInfo.Put(New<Data::SerializableVarType>(5).Get());
    EXPECT_EQ(info.SaveToString(), Image("0f00 17280a"));
}

TEST_F(Records, LoadAnswersTheBytesConsumedOrWhatIsWrong) {
    // A lone 06 is complete: an object without content. A length beyond the input is tolerated (ff
    // with two bytes present gives 6), one that cuts a field in half is not, and bytes after the
    // object stay unread. A number still going on after ten bytes gives -2. Index 14 is no field
    // of this record; its six shapes take 3 + 2 + 5 + 2 + 5 + 3 = 20 bytes, and the 4 in front
    // make 24.
    const std::pair<Bytes, int> cases[] = {
        {"", -1},
        {FromHex("06"), 1},
        {FromHex("0600"), -1},
        {FromHex("05000000"), -5},
        {FromHex("fe01 000000"), 5},
        {FromHex("06020000 0901 ffff"), 6},
        {FromHex("06ff0000 0901"), 6},
        {FromHex("06010000 0901"), -1},
        {Image("09 80808080808080808080 00"), -2},
        {Image("12 05 6162"), -1},
        {Image("08"), 5},
        // Unknown fields of every shape.
        {Image("71ff01 7200 740e000000 7500 76010000ff 772802"), 24},
        {Image(std::string(2000, '0')), 1004},
        {Image(std::string(2002, '0')), -4},
        // Each container's wire type on a number, and a number's on each container.
        {Image("0c00"), -5},
        {Image("0d00"), -5},
        {Image("0e000000"), -5},
        {Image("0f00"), -5},
        {Image("7900"), -5},
        {Image("c90100"), -5},
        {Image("910200"), -5},
        {Image("b10200"), -5},
        {Image("b90200"), -5},
        {Image("7c a901" + std::string(42, '0')), 28},
        {Image("7c b101" + std::string(44, '0')), -5},
        {Image("7c a901 00"), -1},
        {Image("cd01 8901 0101 0102"), -2},
        {Image("cd01 c9ffffff0f 0101"), -1},
        {Image("b702 01"), -5},
        {Image("b702 38"), -2},
        {Image("ba02 15" + std::string(42, '0')), -1},
    };
    // A fresh record per case keeps one load from bearing on the next. Field 15 has room for 21
    // numbers: header a9 01 is 21 * 8 + 1 = 169 and loads, b1 01 announces 22 and gives -5. After
    // cd 01 89 01 the key 1 comes twice, which gives -2. The count in c9 ff ff ff 0f is enormous,
    // and the load runs into the end of the input with -1.
    for (const auto& [image, result] : cases) {
        CPropertyBasictest record;
        EXPECT_EQ(Load(record, image), result) << ToHex(image).substr(0, 60);
    }
}

TEST_F(Records, FailedLoadIsLoggedAndTooWideANumberRaises) {
    const Testing::LogCapture log;
    Ctest1 record;
    // 05 is the tag of a map where an object is due.
    EXPECT_FALSE(record.LoadFromString(FromHex("05")));
    EXPECT_THAT(log.errors, ElementsAre("Load Property From String Error, Error Code:-5"));
    // Field 5 is given ac 02, which is 300, too wide for a uint8. That raises instead of answering
    // false.
    EXPECT_THROW(record.LoadFromString(Image("29ac02")), FormatError);
    // The declared type decides how a payload is read, not the tag.
    EXPECT_TRUE(record.LoadFromString(Image("3b07 2a05")));
    // Tags 3b and 2a carry wire types 3 and 2, yet both payloads were read as numbers because the
    // fields are numbers. Wire types 4 to 7 on a number are refused with -5, as the cases above
    // show.
    EXPECT_EQ(record.field_uint16, 7);
    EXPECT_EQ(record.field_uint8, 5);
}

TEST_F(Records, LoadResetsOnlyNumbersTextsAndArrays) {
    CPropertyBasictest record;
    Testing::RecordFiller(2, 1).Fill(record);
    // An object without content loads successfully and leaves the record as it was, unlike one
    // with a length of 0 or more.
    ASSERT_TRUE(record.LoadFromString("\6"));
    EXPECT_NE(record.id, 0);

    // Names field 15 with one element, 2, which is 1 in zigzag. Numbers, texts and array elements
    // that the image does not name fall back to 0 or empty, while maps, nested records, variable
    // values, bit sets and byte holders keep their content. An image that names a map with no
    // entries does clear it.
    ASSERT_TRUE(record.LoadFromString(Image("7c09 02")));
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.field_double, 0);
    EXPECT_EQ(record.field_leftnum, 0);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.field_array2[0], 1);
    EXPECT_EQ(record.field_array2[20], 0);
    EXPECT_EQ(record.field_array10[0], "");
    EXPECT_EQ(record.field_array11[23], "");
    EXPECT_EQ(record.field_map1.Size(), 2);
    EXPECT_NE(record.field_obj->field_uint8, 0);
    EXPECT_FALSE(record.field_vartype->isNull());
    EXPECT_TRUE(record.field_bitset->GetBit(150));
    EXPECT_TRUE(record.field_vb->Data());

    CRRTrack track;
    // Ptr is a local field: the image holds just an empty number and an empty text, and loading it
    // back leaves the 4 alone.
    track.Ptr = 4;
    const Bytes image = track.SaveToString();
    EXPECT_EQ(image, Image("0900 1a00"));
    ASSERT_TRUE(track.LoadFromString(image));
    EXPECT_EQ(track.Ptr, 4);
}

TEST_F(Records, NestingStopsAtTheSameDepthBothWays) {
    CTrieNode root;
    CTrieNode* deepest = &root;
    // The root is a level too, so starting at 1 builds a chain of MAX_NESTING nodes, the longest
    // that saves and loads.
    for (int depth = 1; depth < MAX_NESTING; ++depth)
        deepest = &deepest->SonNodes.Emplace("a");
    const Bytes image = root.SaveToString();
    CTrieNode copy;
    EXPECT_EQ(Load(copy, image), image.size());
    // One level more, built by hand because saving would refuse it. Dropping the tag from the
    // image leaves length and fields, just what a map expects as the value for the key "a".
    EXPECT_EQ(Load(copy, '\6' + Sized(FromHex("0d56 0161") + image.substr(1))), Data::ERR_MALFORMED_DATA);

    deepest->SonNodes.Emplace("a");
    Bytes room(8192, '\0');
    // The serializer answers with a code, whereas the record's own SaveToString turns the same
    // failure into an exception.
    EXPECT_EQ(Data::PropertiesSerializer::SaveToString(root, room), Data::ERR_MALFORMED_DATA);
    EXPECT_THROW(root.SaveToString(), Data::PropertyException);
}

TEST_F(Records, LargeTreesCostNothingUntilTheyAreUsed) {
    // One allocation for the whole record means that its nested records and containers must not
    // allocate until they are touched.
    EXPECT_EQ(Testing::CountAllocations([] { New<CPropertyPlay>(); }), 1);
    CAIGCMapData map;
    constexpr std::size_t CELLS = 1'048'577;
    // Tag 26 is field 4 as an object, 0c its field 1 as an array. The header 89 80 80 04 is CELLS
    // * 8 + 1 = 8388617, and each cell is the byte 3, which is -2 in zigzag.
    ASSERT_TRUE(map.LoadFromString('\6' + Sized('\x26' + Sized(FromHex("0c 89808004") + Bytes(CELLS, '\3')))));
    EXPECT_EQ(map.UnitProp->Ground[CELLS - 1], -2);
}

// A plain TEST, because the Records fixture would register the types. Loading and saving answer
// with different codes here.
TEST(RecordRegistry, UnregisteredTypesNeitherLoadNorSave) {
    Ctest1 record;
    Bytes room(64, '\0');
    EXPECT_EQ(Load(record, Image("")), Data::ERR_FIELD_TYPE_MISMATCH);
    EXPECT_EQ(Data::PropertiesSerializer::SaveToString(record, room), Data::ERR_MALFORMED_DATA);
}

TEST_F(RecordScripts, EveryFieldOfEveryTypeIsReachedByName) {
    // The global script name of a class must lead to the same class, and its listed index to the
    // same field. Writing back what was read from another record sends a value through getter and
    // setter; arrays of 1000 elements or more are skipped. Infos are not listed by index: the
    // eleventh of CPropertyAccountShareData has index 1.
    RunScript(R"(
        local names = {}
        for class, define in pairs(P.PropertiesSerializer.SerializableDefine) do
            local record, other = class(), class()
            for _, info in pairs(class.GetPropertyFieldInfos()) do
                assert(define:GetFieldInfo(info.index).fieldInfo.Name == info.fieldName)
                if info.elementCount < 1000 then record[info.fieldName] = assert(other[info.fieldName]) end
            end
            table.insert(names, getmetatable(record))
            assert(Quill.Game[names[#names]] == class)
        end
        assert(P.CPropertyAccountShareData.GetPropertyFieldInfos()[11].index == 1)
        assert(#names == 499 and names[1] == "CAIGCMapUnitProp" and names[499] == "CStatueDataContainer")
    )");
}

TEST_F(RecordScripts, ValuesSurviveTheRoundTrip) {
    // Unset texts and bytes read as nil before saving, but an unset text in an array comes back as
    // "". The table {7, 8} fills elements 0 and 1 of 31, Lua's first item going to element 0.
    // Setting key 2 to nil removes it, leaving 9 and 5 in insertion order, hence "95". A key
    // handed out by pairs is a copy: changing it to "zz" must not disturb the map.
    RunScript(R"(
        assert(r.field_array10[0] == nil and r.field_array11[0] == nil and r.field_vb.Data == nil)
        r.id, r.name, r.field_int8, r.field_double = -1, "名", -128, 0.5
        r.field_binary, r.field_vartype, r.field_array3 = "\0\255", 12, {7, 8}
        r.field_array10[100], r.field_array11[1] = "last", P.VARBINARY("id")
        r.field_bitset:SetBit(150, true)
        r.field_obj.field_map1[4] = "four"
        r.field_map3 = {Count = 3}
        for _, key in ipairs({9, 2, 5}) do r.field_objmap[key] = P.Ctest() end
        r.field_objmap[2], r.field_objmap[5].field_int32 = nil, -5
        r.field_map7["\1\2"] = math.mininteger

        local copy = P.CPropertyBasictest()
        assert(copy:LoadFromString(r:SaveToString()) and copy:SaveToString() == r:SaveToString())
        assert(copy.id == -1 and copy.name == "名" and copy.field_int8 == -128 and copy.field_double == 0.5)
        assert(copy.field_binary.Data == "\0\255" and copy.field_vartype:ToNumber() == 12)
        assert(#copy.field_array3 == 31 and copy.field_array3[1] == 8 and copy.field_array3[2] == 0)
        assert(copy.field_array10[100] == "last" and copy.field_array10[0] == "")
        assert(copy.field_array11[1].Data == "id" and copy.field_array11[0].Data == nil)
        assert(copy.field_bitset:GetBit(150) and copy.field_obj.field_map1[4].StringData == "four")
        assert(copy.field_map3.Count == 3 and copy.field_objmap[5].field_int32 == -5)
        local keys = ""
        for key in pairs(copy.field_objmap) do keys = keys .. key end
        assert(keys == "95" and #copy.field_objmap == 2)
        for key, value in pairs(copy.field_map7) do
            assert(value == math.mininteger and copy.field_map7[key] == value)
            key:LoadFromBytes("zz", 2, 2, 0)
        end
        assert(copy.field_map7["\1\2"] and not copy.field_map7["zz"])
    )");
}

TEST_F(RecordScripts, TextThatWasCutInsideACharacterStillMakesAnImageThatLoads) {
    // The first bytes of the two characters, E5 and E9, are not valid UTF-8 alone, and the name
    // comes back as U+FFFD. Used as keys of one map they must not end up as two equal keys in the
    // image, since a repeated key makes a load fail.
    RunScript(R"(
        local first, second = ("名"):sub(1, 1), ("龙"):sub(1, 1)
        r.name, r.field_array10[0] = first, first
        r.field_map3[first] = 1
        r.field_map3[second] = 2
        assert(r.field_vartype:LoadFromString("\7\24\2"))
        r.field_vartype[first] = 3

        local copy = P.CPropertyBasictest()
        assert(copy:LoadFromString(r:SaveToString()) and copy:SaveToString() == r:SaveToString())
        assert(copy.name == "\u{FFFD}" and copy.field_map3[second] == 2 and copy.field_vartype[first]:ToNumber() == 3)
    )");
}

TEST_F(RecordScripts, ViewsFollowAReloadAndOutliveTheirRecord) {
    // The views are taken before the reload and must show the loaded content afterwards; key 7 is
    // gone because the image brings its own entries for the map. With r set to nil, the views
    // alone must keep the record alive. Two collections run because Lua frees an object with a
    // finalizer in the cycle after the one that finalizes it.
    RunScript(R"(
        local source = P.CPropertyBasictest()
        source.field_obj.field_uint8, source.field_map1[1], source.field_array2[3], source.field_vb = 1, 2, 3, "4"
        local nested, map, array, bytes = r.field_obj, r.field_map1, r.field_array2, r.field_vb
        map[7] = 7
        assert(r:LoadFromString(source:SaveToString()))
        r = nil
        collectgarbage()
        collectgarbage()
        assert(nested.field_uint8 == 1 and map[1] == 2 and map[7] == nil and array[3] == 3 and bytes.Data == "4")
    )");
}

TEST_F(RecordScripts, WrongAssignmentsAreErrorsThatChangeNothing) {
    // Gives a map and an array content first, so that an assignment which clears its target before
    // it fails would change the final image.
    const Bytes before = RunScript<Bytes>("r.field_map1[1], r.field_array2[0] = 1, 1; return r:SaveToString()");
    const std::pair<const char*, const char*> cases[] = {
        {"r.field_uint8 = 256", "'CPropertyBasictest.field_uint8' (256 is outside 0 to 255)"},
        {"r.grade = 1.5", "integer expected"},
        {"r.name = 5", "string expected"},
        {"r.field_obj = P.Ctest1()", "Ctest expected, got Ctest1"},
        {"r.field_obj = nil", "Ctest expected"},
        {"r.field_bitset = r.field_vb", "BITSET expected"},
        {"r.field_binary = ('x'):rep(21)", "20 bytes at most"},
        {"r.field_array2[21] = 0", "out of range"},
        {"r.field_array2[0] = 128", "outside"},
        {"r.field_array2 = r.field_array3", "too many elements"},
        {"r.field_array2:Add(1)", "cannot be changed"},
        {"r.field_map1[65536] = 1", "outside"},
        {"r.field_map1 = {[2] = 'two'}", "integer expected"},
        {"r.field_objmap[1] = r", "Ctest expected"},
        {"P.PropertiesSerializer.RegisterProperty(nil, {})", "class expected"},
        {"r.missing = 1", "no field 'missing'"},
        {"P.CPropertyIM.GetIMPlayerItem(r, 1)", "no form"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(ScriptError(script), HasSubstr(message)) << script;
    EXPECT_EQ(RunScript<Bytes>("return r:SaveToString()"), before);
    // The node holds itself twice, so its tree has no end and saving has to give up with an error.
    EXPECT_THAT(ScriptError("node = P.CTrieNode(); node.SonNodes.a, node.SonNodes.b = node, node; node:SaveToString()"),
                HasSubstr("Save Property to String Error"));
    // Empties the map so that the node no longer holds itself.
    RunScript("node.SonNodes = {}");
}

TEST_F(RecordScripts, TablesCanBeReplacedButNeverMisdescribeAField) {
    // Two rows claim index 1 and the later one counts, so the image has field_array1 (12, then
    // header 17 for two elements) and field_status (42). The row declares two elements of the
    // array, and a load therefore resets two and leaves the third at 3. A row with an unknown
    // name, another type or more elements than the field has makes both saving and loading answer
    // -5.
    RunScript(R"(
        local Serializer, Info = P.PropertiesSerializer, P.PropertyFieldInfo
        local record = P.Ctest2()
        record.field_array1 = {1, 2, 3}
        Serializer.RegisterProperty(P.Ctest2, {
            Info("field_status", 5, 2), Info("missing", 1, 1), Info("field_array1", 1, 4, {"uint16"}, {1}, 2)})
        local define = Serializer.SerializableDefine[P.Ctest2]
        assert(define.MaxIndex == 5 and #define.fieldDic == 2 and define:GetFieldInfo(3) == nil)
        assert(record:SaveToString() == "\6\6\0\0\12\17\1\2\42\0")
        assert(record:LoadFromString("\6\0\0\0") and record.field_array1[1] == 0 and record.field_array1[2] == 3)

        for _, wrong in ipairs({Info("missing", 1, 1), Info("field_status", 1, 5, {"int8", "int8"}, {1, 1}),
                                Info("field_array1", 1, 4, {"uint16"}, {1}, 102)}) do
            Serializer.RegisterProperty(P.Ctest2, {wrong})
            assert(Serializer.SaveToString(record, Quill.ByteBuffer(64)) == -5)
            assert(Serializer.LoadFromString(record, "\6\2\0\0\13\0") == -5)
        end
    )");
}

TEST_F(RecordScripts, StandaloneMapsLoadWithAndWithoutARecord) {
    // The image is a bare map: tag 5, header 86 (64 + 2 * 8 + 6), key "a", then an object of two
    // bytes. Here trailing bytes are an error, unlike after a record, and a wrong tag or a
    // trailing byte leaves the old entries in place. ReadMap with a record refuses index 1, a
    // number, and 14, no field; without one it answers a map, or nil on failure. Objects cannot be
    // keys.
    RunScript(R"(
        local player, image = P.CAsyncPlayerData(), "\5\86\1a\2\0\0\9\7"
        player.FriendTag.old = P.CTagInfo()
        assert(player:LoadFriendTagFromString("\6\0") == -5 and player.FriendTag.old)
        assert(player:LoadFriendTagFromString(image) == #image)
        assert(player.FriendTag.a.PlayerId == 7 and not player.FriendTag.old)
        assert(player:LoadFriendTagFromString(image .. "\0") == -4 and player.FriendTag.a)
        assert(player:LoadFriendTagFromString("\5\150\1\1b\0\0\0\9") == -1 and #player.FriendTag == 1)

        local ReadMap = P.PropertiesSerializer.ReadMap
        assert(ReadMap(r, 1, image) == -5 and ReadMap(r, 14, image) == -5)
        assert(ReadMap("string", P.CTagInfo, image).a.PlayerId == 7)
        assert(ReadMap("int8", P.VARBINARY, "\5\74\1\1x")[-1].Data == "x")
        assert(#ReadMap("int8", "int8", "\5\9") == 0 and ReadMap("int8", "int8", "\5\9\0") == nil)
        assert(ReadMap(P.CTagInfo, "int8", "\5\73\0\0") == nil)
    )");
}

TEST_F(RecordScripts, ContactsAndGroupsAreLookedUpByEitherFormOfKey) {
    // A double cannot hold (1 << 60) + 1 and would round it to 1 << 60, so this pair shows that
    // integer keys are not looked up as doubles. The float 2.5 finds key 2.
    RunScript(R"(
        local im, contact, group = P.CPropertyIM(), P.CCppIMPlayerItem(), P.CIMChatGroupItem()
        im.IMPlayers[2], im.IMPlayers[(1 << 60) + 1], im.ChatGroups["id"] = contact, contact, group
        assert(im:GetIMPlayerItem(2.5) == contact and im:GetIMPlayerItem(3.5) == nil)
        assert(im:GetIMPlayerItem((1 << 60) + 1) == contact and im:GetIMPlayerItem(1 << 60) == nil)
        assert(im:GetChatGroupItem("id") == group and im:GetChatGroupItem(P.VARBINARY("id")) == group)
        assert(im:GetChatGroupItem("id2") == nil and not pcall(im.GetChatGroupItem, im, nil))
    )");
}

TEST_F(RecordScripts, TheAgreedKindsOfMapBecomeTables) {
    Core::CLogMgr::EnableLog = true;
    const Testing::LogCapture log;
    // check wants exactly one entry in the table, under the same key. The map in Road is of a kind
    // that is not converted: it gives nil and the single error expected below, so the other maps
    // must have logged none.
    RunScript(R"(
        local Utility = Quill.Engine.Utility
        local function check(map, key, value)
            map[key] = value
            local copy = Utility.CSObjToLuaTable(map)
            assert(type(copy) == "table" and copy[key] == value and next(copy, key) == nil)
        end
        local im, units = P.CPropertyIM(), P.CGardenUnitProp()
        check(im.IMPlayers, -5, P.CCppIMPlayerItem())
        check(im.ChatGroups, "\0\255", P.CIMChatGroupItem())
        check(P.CTagInfo().LikedIds, 1 << 40, 1)
        check(P.CAsyncPlayerData().FriendTag, "tag", P.CTagInfo())
        check(units.Farm, 1, P.CGardenUnit_Farm())
        check(units.Grass, 2, P.CGardenUnit_Grass())
        check(units.Building, 3, P.CGardenUnit_Building())
        check(P.PropertiesSerializer.ReadMap("int8", "string", "\5\10"), 4, "four")
        assert(Utility.CSObjToLuaTable(units.Road) == nil)
    )");
    EXPECT_THAT(log.errors, ElementsAre("CSObjToLuaTable unknown dict type"));
}

} // namespace
} // namespace Quill::Records
