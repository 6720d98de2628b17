/*
 * Pins down the fixed definitions of the game: quality colours, id ranges, named constants and the
 * province and city records. Compiled functions are checked directly, while constants and records
 * are read through the script bindings. Class ids differ from the other id tests in that they
 * depend on the loaded design table instead of a fixed range. The colour dictionary can be changed
 * from scripts, and compiled lookups see the change.
 */
#include "game/bindings/bindings.h"
#include "game/constants.h"
#include "game/id_partition.h"
#include "game/quality_color.h"
#include "support/design_data.h"
#include "support/scripting.h"
#include "toolkit/vellum_text_script.h"

namespace Quill::Game {
namespace {

using enum QualityColor::EnumQualityType;

// Reads six hex digits from offset 0 with the text parser, so expected colours can be written the
// way markup writes them.
Plinth::Color Hex(std::string_view text) {
    return Vellum::TextScript::ParseColor24(text, 0);
}

TEST(QualityColor, LongNamesTakeTheDarkColourOnlyWhereThereIsOne) {
    struct Case {
        QualityColor::EnumQualityType quality;
        std::int32_t words;
        std::string_view colour;
    };
    const auto check = [](std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(QualityColor::GetRGBValue(c.quality, c.words), Hex(c.colour))
                << static_cast<int>(c.quality) << " with " << c.words << " words";
    };
    // These checks must run before the script below adds dark entries. Until then even long names
    // keep the plain colour, as Blue does with 4 words. Dark alone and the unknown value 99 both
    // fall back to white.
    check({{Blue, 3, "3F95DD"},
           {Green, 10, "9DE7A4"},
           {Dark, 0, "FFFFFF"},
           {static_cast<QualityColor::EnumQualityType>(99), 0, "FFFFFF"},
           {Blue, 4, "3F95DD"},
           {Red, 5, "E71111"},
           {Purple, 6, "BC70DA"},
           {Orange, 9, "FF7800"}});
    EXPECT_EQ(QualityColor::GetRGBValue(Yellow), Hex("FDF0B6"));

    Game::BindGame();
    // A dark entry is stored under the quality combined with the Dark bit. Borrowing the yellow
    // and green values makes it plain in the next check which entry was used.
    Testing::RunScript(R"(
        local Q = QualityColor.EnumQualityType
        QualityColor.rgbDict[Q.Blue | Q.Dark] = QualityColor.GetRGBValue(Q.Yellow)
        QualityColor.rgbDict[Q.Orange | Q.Dark] = QualityColor.GetRGBValue(Q.Green))");
    // The switch point depends on the quality: Blue turns dark at 4 words and Orange at 6. Purple
    // has no dark entry, so 6 words leave it unchanged.
    check({{Blue, 3, "3F95DD"},
           {Blue, 4, "FDF0B6"},
           {Orange, 5, "FF7800"},
           {Orange, 6, "9DE7A4"},
           {Purple, 6, "BC70DA"}});
}

TEST(Definitions, IdentifierRangesAndQualityWords) {
    // Both ends of a range belong to it, as 21000000 and 21999999 show for items. The horse range
    // starts at 43999999 and runs to the largest 32-bit value.
    const std::pair<bool (*)(std::uint32_t), std::uint32_t> in[] = {
        {IdPartition::IdIsItem, 21000000},  {IdPartition::IdIsItem, 21999999},  {IdPartition::IdIsEquip, 23000000},
        {IdPartition::IdIsEquip, 24999999}, {IdPartition::IdIsHorse, 43999999}, {IdPartition::IdIsHorse, 0xFFFFFFFF},
    };
    const std::pair<bool (*)(std::uint32_t), std::uint32_t> out[] = {
        {IdPartition::IdIsItem, 20999999},  {IdPartition::IdIsItem, 22000000},  {IdPartition::IdIsEquip, 22999999},
        {IdPartition::IdIsEquip, 25000000}, {IdPartition::IdIsHorse, 43999998},
    };
    for (const auto& [test, id] : in)
        EXPECT_TRUE(test(id)) << id;
    for (const auto& [test, id] : out)
        EXPECT_FALSE(test(id)) << id;

    Game::BindGame();
    // Numbers other than 0 and 1, such as 7 and -1, come out as "good". The last two lines show
    // that this constant can be overwritten by scripts.
    Testing::RunScript(R"(
        assert(ClientQuality.IntToString(0) == ClientQuality.Bad and ClientQuality.Bad == "bad")
        assert(ClientQuality.IntToString(1) == "normal")
        assert(ClientQuality.IntToString(7) == "good" and ClientQuality.IntToString(-1) == "good")
        assert(ChannelDefine.APPSTORE == "app_store" and ChannelDefine.VELMORA_GAMEROOM == "velmora_gameroom")
        assert(Constants.DefaultNPCPortrait == "hnpc_b" and Constants.MaxEmotionNum == 20)
        assert(Constants.IMThresholdForDisplayTime == 120000.0 and Constants.StandardSceneHeight == 1920)
        assert(Constants.PinchFaceUrlPrefix:match("^http://[^/]+/audioquessel/$"))
        assert(Constants.PinchFaceShareChinese:sub(1, 11) == "#MirraTarn#")
        Constants.FriendPopupMenuPersonalSpaceImageName = "space"
        assert(Constants.FriendPopupMenuPersonalSpaceImageName == "space"))");
}

TEST(Definitions, ClassIdsAreTheRowsOfTheClassTable) {
    // With no table loaded the answer is false, not an error. Negative ids are looked up like
    // others, so -2 matches its row.
    EXPECT_FALSE(IdPartition::IdIsClassId(3));
    Testing::LoadDesignTables(R"({ Class_Class = { [3] = { Name = "Archer" }, [-2] = { Name = "Ghost" } } })");
    EXPECT_TRUE(IdPartition::IdIsClassId(3));
    EXPECT_TRUE(IdPartition::IdIsClassId(-2));
    EXPECT_FALSE(IdPartition::IdIsClassId(4));
}

TEST(Definitions, TheSampleHasItsClassesInTheClassTable) {
    const Bytes classes = ReadFile(QUILL_SAMPLE_DIR "/design/Class_Class.lua");
    // The file's text is wrapped in a function called on the spot, which makes its returned table
    // the value of Class_Class.
    Testing::LoadDesignTables("{ Class_Class = (function() " + classes + " end)() }");
    EXPECT_TRUE(IdPartition::IdIsClassId(1));
    EXPECT_TRUE(IdPartition::IdIsClassId(3));
    EXPECT_FALSE(IdPartition::IdIsClassId(0));
}

TEST(Definitions, ProvincesHoldTheirCities) {
    Game::BindGame();
    // The friendly name follows divisionName and is nil until that is set. Children are indexed
    // from 0, while # gives their count, so the single city is at children[0].
    Testing::RunScript(R"(
        local province = CChinaDivision_Province()
        province.divisionName = "浙江省"
        province.divisionCode = "330000"
        local city = CChinaDivision_City()
        city.divisionName = "杭州市"
        city.parentId = province.divisionCode
        province.children:Add(city)
        assert(province.friendlyName == "浙江省" and #province.children == 1)
        assert(province.children[0].friendlyName == "杭州市" and province.children[0].parentId == "330000")
        assert(CChinaDivision_City().friendlyName == nil))");
}

} // namespace
} // namespace Quill::Game
