/*
 * Tests PlayerSettings against the preference store beneath it: what survives a killed process,
 * how stored numbers are read, and how writes are encoded before listeners hear of them. Each test
 * has its own home folder. Values are set on one side and checked on the other, through the store
 * or through the settings.
 */
#include "engine/paths.h"
#include "engine/preferences.h"
#include "game/bindings/bindings.h"
#include "game/player_settings.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quill::Game {
namespace {

namespace Preferences = Plinth::Preferences;

class StoredSettings : public testing::Test {
protected:
    // Members are constructed before this body runs, so the folder already exists when it becomes
    // the home.
    StoredSettings() { Plinth::Paths::SetHome(home.Path()); }

    Testing::TempDir home;
};

TEST_F(StoredSettings, ChangesOutliveAKillOnceAFrameHasEnded) {
    // The child sends one byte through this pipe after its last frames, and the parent blocks
    // until it arrives. Without it the kill could come before the save.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t player = fork();
    if (player == 0) {
        PlayerSettings::SetVolumeSetting(0.25F);
        PlayerSettings::SetIsNewPlayer(false);
        Testing::StepFrames();
        // Changes within the interval after a save reach the disc once it is over.
        for (int i = 0; i < 100; ++i)
            PlayerSettings::SetMusicVolumeSetting(static_cast<float>(i) / 100);
        Testing::StepFrames(4);
        write(ready[1], "!", 1);
        // Keeps the child from ending normally, so no exit handler can do the saving; SIGKILL
        // cannot be caught either.
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);

    // The child's changes never reached this process's memory, so they must be read from the disc.
    // The last music volume set was 99 / 100.
    Preferences::Reload();
    EXPECT_EQ(PlayerSettings::VolumeSetting(), 0.25F);
    EXPECT_FALSE(PlayerSettings::IsNewPlayer());
    EXPECT_EQ(PlayerSettings::MusicVolumeSetting(), 0.99F);
}

TEST_F(StoredSettings, EveryReadDecodesWhatIsInTheStoreNow) {
    EXPECT_TRUE(PlayerSettings::IsNewPlayer() && PlayerSettings::DisplayWorldChannel());
    EXPECT_FALSE(PlayerSettings::AgreeToUserAgreement());
    // Any number above 0 counts as on. NewPlayer is stored inverted: 1 means no longer new, and 0
    // or -3 means new.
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
    // Reads the store inside the callback, so the test fails if listeners are told before the
    // value is written.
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
    // Writing limits the volume to 0 to 1, so 1.7 gives 1 and -0.2 gives 0; the NaN from 0 / 0 is
    // stored as 0.
    EXPECT_THAT(volumes, testing::ElementsAre(1, 0, 0.5, 0));
    // Only DialogEnabled announces itself here; IsNewPlayer and UsingLoginCover do not.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Preferences::GetInt("NewPlayer"), 1);
    EXPECT_EQ(Preferences::GetString("Key_LoginCover"), "1|Snow|True");
}

} // namespace
} // namespace Quill::Game
