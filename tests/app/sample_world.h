#pragma once

#include "app/program.h"
#include "engine/graphics/graphics.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace Quill::Testing {

// The content that the build packed from the sample.
inline std::filesystem::path SampleContent() {
    return std::filesystem::path(QUILL_SAMPLE_SITE).parent_path().parent_path() / "bin/content";
}

// The sample's content with a home of its own, offline: no update server, no game server, nothing asked.
inline App::Options OfflineSample(const std::filesystem::path& home) {
    App::Options options;
    options.content = SampleContent();
    options.home = home;
    options.settings = {"update.server=", "game.server=", "update.ask=false"};
    return options;
}

// The sample, offline and off screen, started in this process with its time stepped by hand.
inline void StartOfflineSample(const std::filesystem::path& home) {
    Plinth::Clock::StepByHand();
    App::Options options = OfflineSample(home);
    options.headless = true;
    StartProgram(options);
}

// From the login window to the main window, as a player enters.
inline void EnterHome() {
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
    RunScript("SampleLogin:Enter()");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleHome ~= nil"); }, 1.0 / 30));
}

// The sample, offline, in this process, in a window on SDL's driver that needs no display, which draws the screen in
// every frame as a player's does. Time steps by hand, so a frame's pose stays put between two captures of the screen.
// A test enters the world as a player does; what it then needs in place is the derived fixture's.
class SampleOnScreen : public testing::Test {
protected:
    SampleOnScreen() {
        Plinth::Clock::StepByHand();
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        StartProgram(OfflineSample(home.Path()));
    }
    ~SampleOnScreen() override { Plinth::Application::Shutdown(); }

    // From the login window into the world, until the world is ready. `holdBack` keeps the world's waiting figure
    // back until a test shows it.
    static void EnterWorld(bool holdBack) {
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleLogin ~= nil"); }, 1.0 / 30));
        RunScript(holdBack ? "SampleWorld.holdBack = true; SampleLogin:Enter()" : "SampleLogin:Enter()");
        ASSERT_TRUE(StepUntil(
            [] {
                return RunScript<bool>("return SampleHome ~= nil and SampleWorld.current ~= nil and "
                                       "SampleWorld.current:IsReady()");
            },
            1.0 / 30));
    }

    // How many pixels differ between two captures of one size, beyond what rounding leaves.
    static int Changed(const Plinth::Picture& before, const Plinth::Picture& after) {
        int changed = 0;
        for (int y = 0; y < before.Height(); ++y) {
            for (int x = 0; x < before.Width(); ++x) {
                const Plinth::Pixel a = before.At(x, y);
                const Plinth::Pixel b = after.At(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12 ? 1 : 0;
            }
        }
        return changed;
    }

    const TempDir home;
};

} // namespace Quill::Testing
