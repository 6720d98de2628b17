#include "data/properties/varbinary.h"
#include "device/bindings/bindings.h"
#include "game/bindings/bindings.h"
#include "game/game_common_defs.h"
#include "records/bindings/bindings.h"
#include "support/design_data.h"
#include "support/scripting.h"

namespace Quill {
namespace {

TEST(GameCommonDefs, PortraitsNeedARowOfTheClassTableUnlessGivenAsEnumerations) {
    Testing::LoadDesignTables(R"({ Class_Class = { [3] = { Name = "Archer" } } })");
    EXPECT_EQ(GameCommonDefs::GetPortraitName(std::int16_t{3}, 1), "hplayer_3");
    EXPECT_EQ(GameCommonDefs::GetPortraitName(std::int16_t{4}, 1), std::nullopt);
    EXPECT_EQ(GameCommonDefs::GetPortraitName(Game::EnumPlayerClass(4), Game::EnumGender(0)), "hplayer_4");

    Game::BindGame();
    Testing::RunScript(R"(
        assert(CommonDefs.GetPortraitName(3, 0) == "hplayer_3" and CommonDefs.GetPortraitName(9, 0) == nil))");
}

TEST(GameCommonDefs, IdentifiersCrossAsRecordBytes) {
    BindRecords();
    BindDevice();
    Game::BindGame();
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

} // namespace
} // namespace Quill
