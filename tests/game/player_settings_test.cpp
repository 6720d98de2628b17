#include "engine/paths.h"
#include "engine/preferences.h"
#include "game/bindings/bindings.h"
#include "game/player_settings.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill {
namespace {

namespace Preferences = Plinth::Preferences;

class StoredSettings : public testing::Test {
protected:
    StoredSettings() { Plinth::Paths::SetHome(home.Path()); }

    Testing::TempDir home;
};

TEST_F(StoredSettings, EveryReadDecodesWhatIsInTheStoreNow) {
    EXPECT_TRUE(PlayerSettings::IsNewPlayer() && PlayerSettings::DisplayWorldChannel());
    EXPECT_FALSE(PlayerSettings::AgreeToUserAgreement());
    for (const int stored : {5, -3, 1, 0}) {
        Preferences::SetInt("WorldChannelEnabled", stored);
        Preferences::SetInt("NewPlayer", stored);
        EXPECT_EQ(PlayerSettings::DisplayWorldChannel(), stored > 0);
        EXPECT_EQ(PlayerSettings::IsNewPlayer(), stored <= 0);
    }
    Preferences::SetFloat("Volume", 3);
    EXPECT_EQ(PlayerSettings::VolumeSetting(), 3);
}

TEST_F(StoredSettings, WritesAreEncodedAndThenAnnouncedToTheirListeners) {
    std::vector<float> volumes;
    int switches = 0;
    PlayerSettings::VolumeSettingChanged().Add([&] { volumes.push_back(Preferences::GetFloat("MusicVolume", -1)); });
    PlayerSettings::SoundSettingChanged().Add([&] { ++switches; });
    Game::BindGame();
    Testing::RunScript(R"(
        for _, volume in ipairs({ 1.7, -0.2, 0.5, 0 / 0 }) do PlayerSettings.MusicVolumeSetting = volume end
        PlayerSettings.DialogEnabled = false
        PlayerSettings.IsNewPlayer = false
        PlayerSettings.UsingLoginCover = "1|Snow|True"
        assert(PlayerSettings.FPSLimit == 30)
        hotfix(PlayerSettings, "HighFrameRateEnabled", function() return false end)
        assert(PlayerSettings.FPSLimit == 15))");
    EXPECT_THAT(volumes, testing::ElementsAre(1, 0, 0.5, 0));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Preferences::GetInt("NewPlayer"), 1);
    EXPECT_EQ(Preferences::GetString("Key_LoginCover"), "1|Snow|True");
}

} // namespace
} // namespace Quill
