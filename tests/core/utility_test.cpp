/*
 * Exercises the Utility helpers, partly from C++ and partly through their script bindings: map
 * units, flat arrays, text splitting, cooldown text, small codecs, conversion of script values,
 * folder listing and bundle loading. The fixture binds the core, publishes Utility as a script
 * global and captures the log, because several helpers report failure by an empty result plus a
 * logged error instead of an exception. The bundle tests also step frames, since downloads and
 * routines make progress only while frames pass.
 */
#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/common_defs.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "core/utility.h"
#include "engine/behaviour.h"
#include "engine/bundle.h"
#include "engine/web_request.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Core {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class Utilities : public testing::Test {
protected:
    Utilities() {
        BindCore();
        RunScript("Utility = Quill.Engine.Utility");
    }

    // As a member it is built before the constructor's body, so it also captures what binding
    // logs. The tests compare its errors in the order they were logged.
    LogCapture log;
};

TEST_F(Utilities, MapUnitsTruncateTowardZero) {
    // One grid cell or world unit is 64 pixels, and the world's x and z become the map's x and y.
    // A grid position converts to its cell's centre, so row -1 gives -64 + 32 = -32. Near zero the
    // two offset helpers differ: for -1 one keeps the signed remainder -1, the other gives 63. The
    // last line multiplies in 32 bits, so 2^25 x 64 wraps to -2^31.
    RunScript(R"(
        local CPos, Vector3 = Quill.Engine.CPos, Plinth.Vector3
        assert(Utility.WorldPos2PixelPos({ -0.01, 5, 1.5 }) == CPos(0, 96))
        assert(Utility.PixelPos2WorldPos(32, -128) == Vector3(0.5, 0, -2))
        assert(Utility.PixelPos2Vector3(CPos(16, 64)) == Vector3(0.25, 0, 1))
        assert(Utility.GridPos2WorldPos(3, 4) == Vector3(3, 0, 4))
        assert(Utility.GridPos2PixelPos(CPos(0, -1)) == CPos(32, -32))
        assert(Utility.PixelPos2GridPos(CPos(-63, 130)) == CPos(0, 2))
        assert(Utility.Pixel2Grid(-1) == 0 and Utility.Pixel2Grid(-16.0) == -0.25 and Utility.Grid2Pixel(0.5) == 32)
        assert(Utility.GetPixelOffset(-1) == -1 and Utility.GetOfsInGrid(-1) == 63)
        assert(Utility.GetPixelOfGrid(1 << 25, 1) == 1 - (1 << 31))
    )");
}

TEST_F(Utilities, FlatArraysHoldWholeElementsOnly) {
    // Five floats make two Vector2, one Vector3 or one Rect; the floats left over are dropped. The
    // bytes below behave alike, four to a colour. The collection that comes back to the script
    // counts from 0, unlike a Lua table.
    const std::vector<float> five{1, 2, 3, 4, 5};
    EXPECT_THAT(Utility::Vector2Array2FloatArray(Utility::FloatArray2Vector2Array(five)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Utility::FloatArray2Vector3Array(five), ElementsAre(Plinth::Vector3{1, 2, 3}));
    EXPECT_THAT(Utility::FloatArray2RectArray(five), ElementsAre(Plinth::Rect{1, 2, 3, 4}));
    EXPECT_THAT(Utility::FloatArray2RectArray({1, 2, 3}), testing::IsEmpty());
    RunScript(R"(
        local colours = Utility.ByteArray2Color32Array("\1\2\3\255\5")
        assert(#colours == 1 and colours[0].b == 3 and Utility.Color32Array2ByteArray(colours) == "\1\2\3\255")
    )");
}

TEST_F(Utilities, BreakStringKeepsWholeThenSplitsEvenlyThenGreedily) {
    // The limit counts bytes in the encoding, UTF-8 when none is given, and the result always has
    // as many pieces as asked for. Text within the limit stays whole in the first piece. Otherwise
    // the characters are shared out evenly, rounded up: 7 over 3 pieces gives 3, 3 and 1. If a
    // piece of that split is too big, pieces are filled in turn: "一二a" takes 7 bytes of 6, so the
    // cut falls after "一二". What does not fit at the end is lost.
    const struct {
        const char* text;
        int parts, limit;
        NullableText encoding;
        const char* broken;
    } CASES[] = {
        {"abcd", 3, 4, {}, "abcd||"},
        {"", 2, 0, {}, "|"},
        {"abcdefg", 3, 6, {}, "abc|def|g"},
        {"abc", 6, 1, {}, "a|b|c|||"},
        {"一二abcd", 2, 6, {}, "一二|abcd"},
        {"abcdefg", 2, 3, {}, "abc|def"},
        {"a😀b", 3, 3, {}, "a||"},
        {"😀😀😀", 2, 8, {}, "😀😀|😀"},
        {"一二三", 2, 6, "GB2312", "一二三|"},
        {"a😀", 2, 2, "GB2312", "a😀|"},
        {"abc", 2, 4, "UTF-16", "ab|c"},
        {"ab", 2, -1, {}, "|"},
    };
    // Joining with bars makes the empty pieces visible, so the number of pieces is checked along
    // with their text.
    for (const auto& [text, parts, limit, encoding, broken] : CASES)
        EXPECT_EQ(fmt::to_string(fmt::join(Utility::BreakString(text, parts, limit, encoding), "|")), broken);
    EXPECT_THROW(Utility::BreakString("a", 0, 1), std::invalid_argument);
    EXPECT_THROW(Utility::BreakString("a", INT32_MAX, 1), std::invalid_argument);
    EXPECT_THROW(Utility::BreakString("a", 1, 1, "no such"), std::invalid_argument);
}

TEST_F(Utilities, CoolDownShowsTenthsOnlyWithoutMinutes) {
    // Tenths are dropped as soon as there are minutes, so 60,500 ms is a bare minute, but an hour
    // without minutes keeps them. 5.25 s rounds up to 5.3, a whole second shows no ".0", and zero,
    // negative and NaN times give no text.
    const std::pair<float, const char*> CASES[] = {
        {90'500, "1分钟30秒"},
        {60'500, "1分钟"},
        {5'300, "5.3秒"},
        {5'250, "5.3秒"},
        {500, "0.5秒"},
        {7'000, "7秒"},
        {3'600'000, "1小时"},
        {3'661'000, "1小时1分钟1秒"},
        {0, ""},
        {-61'500, ""},
        {NAN, ""},
        {3'601'500, "1小时1.5秒"},
    };
    for (const auto& [milliseconds, text] : CASES)
        EXPECT_EQ(Utility::CalcCDTimeLeft(milliseconds), text) << milliseconds;

    // After the language's name the lines alternate between key and translation. In each pattern
    // {0} is the text built so far and {1} the new number, so "1 min " is passed into the pattern
    // for seconds.
    LineReader language("en\n{0}{1}分钟\n{0}{1} min \n{0}{1}秒\n{0}{1} s\n");
    LocalString::Init(&language);
    EXPECT_EQ(Utility::CalcCDTimeLeft(61'000), "1 min 1 s");
}

TEST_F(Utilities, SmallCodecs) {
    // INTSTRING packs the first four characters with the first one highest, so 'ÿ' in front sets
    // the sign bit. XOR adds each plain byte to the running key: 0x70 ^ 0x20 = 0x50, the key
    // becomes 0x90, 0x01 ^ 0x90 = 0x91, and the key ends at 0x91. The last argument says whether
    // the input is plain, which decides the byte to add. XOR4Utf8 keeps the result within seven
    // bits, so 0x91 becomes 0x11. A count beyond the input raises.
    RunScript(R"(
        assert(Utility.INTSTRING("ABCDE") == 0x41424344 and not pcall(Utility.INTSTRING, "一二三"))
        assert(Utility.INTSTRING("ÿabc") < 0 and Utility.STRINGINT(Utility.INTSTRING("ÿabc")) == "ÿabc")
        assert(Utility.Md5Sum("a") == "0cc175b9c0f1b6a831c399e269772661")
        assert(Utility.GetRandomURLParam():find("^%l%l%l%l=%l%l%l%l$"))
        assert(Utility.GetRandomURLParam() ~= Utility.GetRandomURLParam())

        local scrambled, key = Utility.XOR(2, "\x70\x01ignored", 0x20, true)
        assert(scrambled == "\x50\x91" and key == 0x91)
        assert(Utility.XOR(2, scrambled, 0x20, false) == "\x70\x01")
        assert(Utility.XOR4Utf8(2, "\x70\x01", 0x20, true) == "\x50\x11" and not pcall(Utility.XOR, 3, "ab", 0, true))
    )");
}

TEST_F(Utilities, UntypedCollectionsBecomeTextAndTables) {
    using Script::Value;
    OrderedMap<std::string, Value> map;
    map["big"] = Value::From(INT64_MAX);
    map["list"] = Value::From(std::vector{Value::From(true), Value::From("a\"b"), Value::From(std::vector<Value>())});
    SetGlobal("map", map);
    // Quotes inside a text are not escaped, and list elements are numbered from 1 in the output.
    EXPECT_EQ(Utility::CSObjToString(Value::From(map)),
              "{\n[\"big\"]=9223372036854775807,\n[\"list\"]={\n[1]=true,\n[2]=\"a\"b\",\n[3]={\n},\n},\n}");
    // Numbers inside a map become doubles, so INT64_MAX turns into 2^63, while a bare 7 stays an
    // integer. Conversion goes into a list held by a map, but not into a list inside that list. A
    // map that contains itself has to raise instead of recursing without end.
    RunScript(R"(
        assert(Utility.IsDictionary(map) and Utility.IsList(map.list) and not Utility.IsList(map))
        assert(not Utility.IsList({}) and not Utility.IsList(Quill.Engine.Lua.paths) and not Utility.IsDictionary(nil))
        local copy = Utility.CSObjToLuaTable(map)
        assert(copy.big == 2.0 ^ 63 and type(copy.list) == "table" and copy.list[1] == true)
        assert(copy.list[3] == map.list[2], "a list's elements stay as they are")
        assert(math.type(Utility.CSObjToLuaTable(7)) == "integer")

        map.self = map
        assert(not pcall(Utility.CSObjToString, map) and not pcall(Utility.CSObjToLuaTable, map))
        map.self = nil
    )");
}

TEST_F(Utilities, TypedCollectionsAreRefused) {
    CLogMgr::EnableLog = true;
    SetGlobal("list", std::vector{1});
    SetGlobal("map", std::map<int, int>{{1, 2}});
    // The two refusals differ: a typed list raises, while a typed map given to CSObjToLuaTable
    // returns nil and logs an error.
    RunScript(R"(
        assert(not pcall(Utility.CSObjToString, list) and not pcall(Utility.CSObjToString, map))
        assert(not pcall(Utility.CSObjToLuaTable, list) and Utility.CSObjToLuaTable(map) == nil)
    )");
    EXPECT_THAT(log.errors, ElementsAre("CSObjToLuaTable unknown dict type"));
}

TEST_F(Utilities, FoldersAreListedDepthFirstWithoutFollowingLinks) {
    const TempDir root;
    for (const char* file : {"a/inner/file", "b/file", "file"})
        WriteFileAtomically(root / file, "");
    // The link leads back to the root, so following it would never end. It is listed as a folder
    // but not entered.
    std::filesystem::create_directory_symlink(root.Path(), root / "b/up");
    SetGlobal("root", root.Path().string() + "/");
    // A table that is passed in is appended to and returned paths keep the given prefix. Without a
    // table the call returns a new one holding the four folders.
    RunScript(R"(
        local folders = { "kept" }
        Utility.GetDirsInDirRec(root, folders)
        assert(table.concat(folders, " ") == ("kept @a/ @a/inner/ @b/ @b/up/"):gsub("@", root))
        assert(#Utility.GetDirsInDirRec(root) == 4)
    )");
}

TEST_F(Utilities, BundlesComeFromMemoryOrLogWhyNot) {
    const Bytes packed = Plinth::WriteBundle({{"a.txt", "text"}});
    EXPECT_TRUE(Utility::LoadABFromMemory(packed, "good")->Contains("a.txt"));
    EXPECT_FALSE(Utility::LoadABFromMemory("junk", "bad"));
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("bad load failed by www msg: ")));

    const auto host = Plinth::SceneObject::Create("Host").AddComponent<Plinth::Behaviour>();
    // Done means that loading is over, not that it worked: junk sets it too and leaves Bundle
    // empty. Starting the routine alone does not finish it.
    for (const Bytes& bytes : {packed, Bytes("junk")}) {
        const auto wait = New<WaitForBundleLoadUtility>("path");
        host->StartRoutine(Utility::LoadABFromMemoryAsync(bytes, "late", wait));
        EXPECT_FALSE(wait->Done);
        StepFrames();
        EXPECT_TRUE(wait->Done);
        EXPECT_EQ(static_cast<bool>(wait->Bundle), bytes == packed);
    }
    EXPECT_THAT(log.errors.back(), testing::StartsWith("late load failed by www msg: "));
}

TEST_F(Utilities, BundlesComeFromDownloadsPlainOrScrambled) {
    const TempDir folder;
    const Bytes packed = Plinth::WriteBundle({{"a.txt", "text"}});
    WriteFileAtomically(folder / "plain", packed);
    WriteFileAtomically(folder / "scrambled", CommonDefs::EncryptBytes(packed));
    WriteFileAtomically(folder / "tiny", "x");
    const auto fetch = [&](const char* name) {
        const auto download = Plinth::WebRequest::Get(folder / name);
        EXPECT_TRUE(StepUntil([&] { return download->IsDone(); }));
        return download;
    };
    const auto host = Plinth::SceneObject::Create("Host").AddComponent<Plinth::Behaviour>();
    const auto loadLater = [&](const char* name) {
        const auto wait = New<WaitForBundleLoadUtility>(name);
        const auto routine = host->StartRoutine(Utility::AssetBundleFromWWWAsync(fetch(name), wait));
        // Waits for the routine and not for Done, because a failed download ends the routine with
        // Done still false.
        EXPECT_TRUE(StepUntil([&] { return routine->IsDone(); }));
        return wait;
    };

    const auto plain = fetch("plain");
    // The plain path hands out the bundle the download itself owns, not a second one.
    EXPECT_EQ(Utility::AssetBundleFromWWW(*plain), plain->AsBundle());
    EXPECT_TRUE(loadLater("plain")->Bundle->Contains("a.txt"));
    EXPECT_TRUE(Utility::DecryptAssetBundleFromWWW(*fetch("scrambled"))->Contains("a.txt"));
    EXPECT_THAT(log.errors, testing::IsEmpty());

    EXPECT_FALSE(Utility::AssetBundleFromWWW(*fetch("scrambled")));
    // A single byte is too short to hold the marker; here that ends in a logged error and no
    // bundle, not in an exception.
    EXPECT_FALSE(Utility::DecryptAssetBundleFromWWW(*fetch("tiny")));
    EXPECT_FALSE(loadLater("missing")->Done);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("/scrambled load failed by www msg: "),
                                        HasSubstr("/tiny load failed by www msg: "),
                                        HasSubstr("/missing load failed by www msg: ")));
}

} // namespace
} // namespace Quill::Core
