/*
 * Checks the helpers that scripts reach as CommonDefs: portrait and scene names, identifier
 * conversion, object serialization and two-dimensional arrays. Some checks call the compiled
 * functions directly, and others run Lua against the bound names. Names are read from design
 * tables and identifiers pass through global script functions, so a test puts those in place
 * before it makes the call.
 */
#include "data/properties/varbinary.h"
#include "device/bindings/bindings.h"
#include "game/bindings/bindings.h"
#include "game/game_common_defs.h"
#include "records/bindings/bindings.h"
#include "support/design_data.h"
#include "support/scripting.h"

namespace Quill::Game {
namespace {

TEST(GameCommonDefs, PortraitsNeedARowOfTheClassTableUnlessGivenAsEnumerations) {
    Testing::LoadDesignTables(R"({ Class_Class = { [3] = { Name = "Archer" } } })");
    // The integer overload looks for a row, so 3 gives a name and 4 gives none. The enumeration
    // overload does without the row, so the same 4 still gives hplayer_4.
    EXPECT_EQ(GameCommonDefs::GetPortraitName(std::int16_t{3}, 1), "hplayer_3");
    EXPECT_EQ(GameCommonDefs::GetPortraitName(std::int16_t{4}, 1), std::nullopt);
    EXPECT_EQ(GameCommonDefs::GetPortraitName(Records::EnumPlayerClass(4), Records::EnumGender(0)), "hplayer_4");

    Game::BindGame();
    Testing::RunScript(R"(
        assert(CommonDefs.GetPortraitName(3, 0) == "hplayer_3" and CommonDefs.GetPortraitName(9, 0) == nil))");
}

TEST(GameCommonDefs, SceneNamesComeFromTheirTableOrStandForTheApp) {
    Game::BindGame();
    Testing::RunScript(ReadFile(QUILL_SAMPLE_DIR "/scripts/sample/message_mgr.lua"));
    // The sample file's text becomes the body of a function that is called at once, so the table
    // it returns can sit as a named field inside the larger literal. Doubled braces further down
    // are format escapes for single ones.
    const auto table = [](const char* name) {
        return fmt::format("{} = (function() {} end)()", name,
                           ReadFile(fmt::format("{}/design/{}.lua", QUILL_SAMPLE_DIR, name)));
    };
    Testing::LoadDesignTables(fmt::format(R"({{ {}, {},
        RandomMap_Public = {{ [17000005] = {{ Name = "Wilds" }} }},
        RandomMap_Private = {{ [17100005] = {{ Name = "Cave" }}, [16100001] = {{ Name = "Unused" }} }} }})",
                                          table("PublicMap_ext_PublicMap"), table("Message_Message")));
    // Having a row is not enough: 16100001 stands in RandomMap_Private but yields an empty name,
    // while 17100005 in the same table is found. Ids without a row also yield an empty name, not
    // an error.
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {16000001, "墨香镇"},
        {16000064, "详细内容请在手机上查看。"},
        {16000063, "详细内容请在手机上查看。"},
        {17000005, "Wilds"},
        {17100005, "Cave"},
        {16100001, ""},
        {16009999, ""},
        {17000006, ""},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(GameCommonDefs::GetSceneNameById(id), name) << id;

    Testing::LoadDesignTables(R"({ PublicMap_ext_PublicMap = { [5] = { Name = "Dock" } } })");
    EXPECT_EQ(GameCommonDefs::GetSceneNameById(6), "");
    EXPECT_EQ(GameCommonDefs::GetSceneNameById(5), "Dock");
    // With that row there, its name is matched as it stands, even when it is empty.
    Testing::LoadDesignTables(R"({ PublicMap_ext_PublicMap = { [5] = { Name = "" }, [16000063] = { Name = "" } } })");
    // Id 5 has an empty name, equal to that of row 16000063, and id 6 has no row and so an empty
    // name too; both therefore match. No message table is loaded here, so the message name itself
    // comes back as the text.
    EXPECT_EQ(GameCommonDefs::GetSceneNameById(5), "IM_DETAIL_ON_APP");
    EXPECT_EQ(GameCommonDefs::GetSceneNameById(6), "IM_DETAIL_ON_APP");
}

TEST(GameCommonDefs, IdentifiersCrossAsRecordBytes) {
    Records::BindRecords();
    Device::BindDevice();
    Game::BindGame();
    // The script function returns its bytes as separate numbers. Each is cut to an integer and
    // then to its low eight bits: 1.9 becomes 1, 257 becomes 1 and -1 becomes 255. Returning
    // nothing gives nil, and the way back accepts a record or a plain string.
    Testing::RunScript(R"(
        function ReadableStringToUUID(text) if text == "" then return end return 1.9, 257, -1 end
        function UUIDToReadableString(bytes) return "#" .. #bytes end
        local id = CommonDefs.ReadableStringToUuid("x")
        assert(id.Data == "\1\1\255" and CommonDefs.ReadableStringToUuid("") == nil)
        assert(CommonDefs.UuidToReadableString(id) == "#3" and CommonDefs.UuidToReadableString("ab") == "#2")

        hotfix(NativeUtility, "GetNetworkInfo", function() return EnumNetworkType.Wifi end)
        assert(CommonDefs.IsInWifiNetwork == true)
        hotfix(NativeUtility, "GetNetworkInfo", function() return EnumNetworkType.Mobile4G end)
        assert(CommonDefs.IsInWifiNetwork == false))");
}

TEST(GameCommonDefs, ObjectsBecomeSerializedStreams) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes; a plain literal converted to a string would stop
    // at the first one.
    const std::string header = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;
    const std::string boxed = "\x04\x01\0\0\0"s;
    // The text case splits its literal after \x02 because "a" and "b" are hex digits and would
    // otherwise join the escape. Numbers are stored low byte first, so -2 is fe followed by seven
    // ff bytes.
    const std::pair<Script::Value, std::string> cases[] = {
        {Script::Value::From("ab"), header + "\x06\x01\0\0\0\x02"
                                             "ab\x0b"s},
        {Script::Value::From(New<ByteBuffer>("\x01\x02")), header + "\x0f\x01\0\0\0\x02\0\0\0\x02\x01\x02\x0b"s},
        {Script::Value::From(std::int64_t{-2}),
         header + boxed + "\x0cSystem.Int64\x01\0\0\0\x07m_value\x00\x09\xfe\xff\xff\xff\xff\xff\xff\xff\x0b"s},
        {Script::Value::From(true), header + boxed + "\x0eSystem.Boolean\x01\0\0\0\x07m_value\x00\x01\x01\x0b"s},
        {Script::Value::From(0.5),
         header + boxed + "\x0dSystem.Double\x01\0\0\0\x07m_value\x00\x06\0\0\0\0\0\0\xe0\x3f\x0b"s},
    };
    for (const auto& [value, stream] : cases)
        EXPECT_EQ(GameCommonDefs::ObjectToByteArray(value), stream) << value.ToString();
    EXPECT_EQ(GameCommonDefs::ObjectToByteArray(Script::Value()), std::nullopt);

    Game::BindGame();
    // Grids count from zero and start out filled: 0 for integers, false for booleans, nil for
    // strings. Zero rows are allowed, but a negative size or a million by a million raises an
    // error.
    Testing::RunScript(R"(
        assert(not pcall(CommonDefs.ObjectToByteArray, {}))
        local grid = CommonDefs.Create2DIntArray(2, 3)
        assert(#grid == 2 and #grid[1] == 3 and grid[1][2] == 0)
        grid[1][2] = 7
        assert(grid[1][2] == 7)
        assert(CommonDefs.Create2DStringArray(1, 1)[0][0] == nil and CommonDefs.Create2DBoolArray(1, 2)[0][1] == false)
        assert(#CommonDefs.Create2DFloatArray(0, 5) == 0)
        assert(not pcall(CommonDefs.Create2DUintArray, -1, 2) and not pcall(CommonDefs.Create2DIntArray, 1e6, 1e6)))");
}

} // namespace
} // namespace Quill::Game
