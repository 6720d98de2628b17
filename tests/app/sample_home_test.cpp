#include "app/program.h"
#include "app/sample_world.h"
#include "base/files.h"
#include "engine/asset_types.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/sound/sound_system.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/sound.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;

TEST(SampleContent, HoldsEachFontOnceAsItIs) {
    std::map<std::string, int> copies;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SampleContent())) {
        if (entry.path().extension() != ".assetbundle")
            continue;
        const Ref<Plinth::Bundle> bundle = Plinth::Bundle::LoadFromMemory(ReadFile(entry.path()));
        for (const std::string& name : bundle->AssetNames()) {
            if (Plinth::AssetType::OfFile(name).name != "font")
                continue;
            ++copies[name];
            // Kept as it is, the font makes the bundle larger than itself.
            EXPECT_GE(entry.file_size(), bundle->ReadBytes(name).size()) << name;
        }
    }
    EXPECT_THAT(copies, testing::ElementsAre(testing::Pair("assets/res/ui/font/default.ttf", 1)));
}

// The sample, offline, in this process, with its sounds going to the loopback device: headless, or in a window on
// SDL's driver that needs no display, which draws the screen in every frame as a player's does. The
// player enters the world from the login window, and the main window is what stays on the screen.
void ExpectSteadyHomeFramesToAllocateNothing(bool inWindow) {
    const TempDir home;
    Plinth::Clock::StepByHand();
    Options options = OfflineSample(home.Path());
    options.headless = !inWindow;
    if (inWindow)
        setenv("SDL_VIDEODRIVER", "offscreen", true);
    StartProgram(options);
    const Listener listener;

    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
    RunScript("SampleLogin:Enter()");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleHome ~= nil"); }, 1.0 / 30));
    // Let the main window's fades and first draws settle.
    StepFrames(60, 1.0 / 30);
    const char* musicPlaying = R"(
        for _, instance in pairs(RuntimeManager.Instance.event2Instance) do
            if instance and instance.Path == SoundManager.s_LoginMusic then
                return instance.State ~= Plinth.PlaybackState.STOPPED
            end
        end
        return false)";
    ASSERT_TRUE(RunScript<bool>(musicPlaying));

    const std::size_t allocations = CountAllocations([] { StepFrames(300, 1.0 / 30); });
    // Under a sanitizer every malloc is counted, and the software GL driver allocates in each frame it draws.
    if (!inWindow || !COUNTS_EVERY_MALLOC) {
        EXPECT_EQ(allocations, 0U);
    }
    EXPECT_TRUE(RunScript<bool>(musicPlaying));
    if (inWindow) {
        const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
        EXPECT_TRUE(
            std::ranges::any_of(screen.Pixels(), [](Plinth::Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; }));
    }
    Plinth::Application::Shutdown();
}

// From the login window to the main window as a player goes: the waiting overlay of the launch is gone once the login
// window is up, a tap on its button changes the level behind the loading screen, and the main window comes after.
TEST(SampleHome, TheLoginButtonEntersTheWorldBehindTheLoadingScreen) {
    const TempDir home;
    Plinth::Clock::StepByHand();
    Options options = OfflineSample(home.Path());
    options.headless = true;
    StartProgram(options);

    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
    StepFrames(2, 1.0 / 30);
    EXPECT_EQ(RunScript<std::string>(R"(
        local overlay = Quill.UI.CUIManager.UIMainCamera.Owner:Find("WaitingWnd")
        return overlay and tostring(overlay.ActiveSelf) or "missing")"),
              "false")
        << "the launch's waiting overlay is hidden";
    RunScript(R"(
        changes = {}
        for _, kind in ipairs({ "StartUnloadScene", "StartLoadScene", "LoadingSceneFinished" }) do
            EventManager.AddListener(EnumEventType[kind], function(name) changes[#changes + 1] = kind .. " " .. tostring(name) end)
        end
        local at = SampleLogin.button.Position
        local half = Plinth.Screen.Height / 2
        tap = Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
        Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Began, position = tap }))");
    StepFrames(1, 1.0 / 30);
    RunScript("Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Ended, position = tap })");
    StepFrames(1, 1.0 / 30);
    EXPECT_TRUE(RunScript<bool>("return Quill.UI.CLoadingWnd.Inst.Owner.ActiveSelf")) << "the loading screen is up";
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleHome ~= nil"); }, 1.0 / 30));
    EXPECT_EQ(RunScript<std::string>("return table.concat(changes, ' | ')"),
              "StartUnloadScene Login | StartLoadScene World | LoadingSceneFinished nil");
    EXPECT_FALSE(RunScript<bool>("return Quill.UI.CLoadingWnd.Inst.Owner.ActiveSelf"));
    EXPECT_FALSE(RunScript<bool>("return Quill.UI.CUIManager.IsLoaded(Quill.UI.CUIResources.LoginWnd)"));
    Plinth::Application::Shutdown();
}

TEST(SampleHome, SteadyFramesWithMusicPlayingAllocateNothing) {
    ExpectSteadyHomeFramesToAllocateNothing(false);
}

TEST(SampleHome, SteadyFramesThatDrawTheHomeScreenAllocateNothing) {
    ExpectSteadyHomeFramesToAllocateNothing(true);
}

} // namespace
} // namespace Quill::Testing
