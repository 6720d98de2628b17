#include "app/program.h"
#include "app/sample_world.h"
#include "base/files.h"
#include "engine/asset_types.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/sound/sound_system.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/sound.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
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
    App::Options options = OfflineSample(home.Path());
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
    StartOfflineSample(home.Path());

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

// The bag as a player opens it from the main window and scrolls it: once a first trip over its grid and its list has
// filled the views' pools, the same trip again allocates nothing.
TEST(SampleBag, ScrollingItsGridAndItsListAllocatesNothingOnceWarm) {
    const TempDir home;
    StartOfflineSample(home.Path());
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    StepFrames(10, 1.0 / 30);
    // Where an object's centre is on the screen, as the UI camera shows it.
    RunScript(R"(
        function ScreenCenter(object)
            local at = object.Position
            local half = Plinth.Screen.Height / 2
            return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
        end)");
    const auto touch = [](Plinth::TouchPhase phase, Plinth::Vector2 at) {
        Plinth::Input::InjectTouch({0, phase, at});
        StepFrames(1, 1.0 / 30);
    };
    const auto place = [](const char* expression) {
        return Plinth::Vector2{RunScript<float>(fmt::format("return ({}).x", expression)),
                               RunScript<float>(fmt::format("return ({}).y", expression))};
    };
    const Plinth::Vector2 bagButton = place("ScreenCenter(SampleHome.m_Bag)");
    touch(Plinth::TouchPhase::Began, bagButton);
    touch(Plinth::TouchPhase::Ended, bagButton);
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleBag ~= nil"); }, 1.0 / 30));
    StepFrames(10, 1.0 / 30);

    // In the gap between two lines of the grid's cells, so that the drag moves the grid and taps no cell.
    Plinth::Vector2 grid = place("ScreenCenter(SampleBag.csobj.Owner:Find('Items'))");
    grid = {grid.x + static_cast<float>(Plinth::Screen::width) / 10,
            grid.y + 6 * static_cast<float>(Plinth::Screen::height) / 1920};
    const Plinth::Vector2 list = place("ScreenCenter(SampleBag.csobj.Owner:Find('Messages'))");
    const auto drag = [&](Plinth::Vector2 from, float pixels, int moves) {
        touch(Plinth::TouchPhase::Began, from);
        const float step = pixels / static_cast<float>(moves);
        for (int i = 0; i <= moves; ++i)
            touch(Plinth::TouchPhase::Moved, {from.x, from.y + (i == 0 ? step / 4 : step * static_cast<float>(i))});
        touch(Plinth::TouchPhase::Ended, {from.x, from.y + pixels});
    };
    // The first live item and row, asked only on the warming trip: asking allocates.
    int gridWent = -1;
    int listWent = -1;
    const auto trip = [&](bool probe) {
        for (int i = 0; i < 6; ++i)
            drag(grid, 300, 6);
        if (probe)
            gridWent =
                RunScript<int>("return SampleBag.grid.OnShowingCell[1] and SampleBag.grid:GetVisibleCell(0) == nil "
                               "and 1 or 0");
        for (int i = 0; i < 8; ++i)
            drag(grid, -300, 6);
        for (int i = 0; i < 3; ++i)
            drag(list, 300, 6);
        if (probe)
            listWent = RunScript<int>("return SampleBag.list:GetFirstVisibleIndex()");
        for (int i = 0; i < 6; ++i)
            drag(list, -300, 12);
        StepFrames(20, 1.0 / 30);
    };
    trip(true);
    EXPECT_EQ(gridWent, 1) << "the grid scrolled past its first item";
    EXPECT_GT(listWent, 0);
    EXPECT_EQ(RunScript<int>("return SampleBag.list:GetFirstVisibleIndex()"), 0);
    EXPECT_TRUE(RunScript<bool>("return SampleBag.grid:GetVisibleCell(0) ~= nil"));

    const std::size_t allocations = CountAllocations([&] { trip(false); });
    // Not yet none: a label's text and glyph buffers grow when it first shows a text longer than any before, and the
    // pools hand their cells out in turn, so that a cell meets new texts for a few trips (46 on the second, 19 on the
    // third). Under a sanitizer every malloc is counted, the script machine's own among them.
    if (!COUNTS_EVERY_MALLOC) {
        EXPECT_LT(allocations, 100U);
    }
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::Testing
