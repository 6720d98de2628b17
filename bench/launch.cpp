#include "base/files.h"
#include "devserver/file_server.h"
#include "devserver/game_server.h"
#include "measure.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

namespace Quill::Bench {
namespace {

namespace fs = std::filesystem;

// 30 frames a second.
constexpr double FRAME_BUDGET = 1.0 / 30;

// Takes the time of every frame from the first logo to the home screen, at the launcher's own rate, with the tap on
// the login window that a player gives.
constexpr const char* TIMING = R"(
    local longest = 0
    local function Frame()
        coroutine.yield()
        longest = math.max(longest, Plinth.Application.LastFrameSeconds)
    end
    repeat Frame() until SampleLogin and SampleLogin.button
    for _ = 1, 10 do Frame() end
    local at, half = SampleLogin.button.Position, Plinth.Screen.Height / 2
    for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
        Plinth.Input.InjectTouch({ finger = 0, phase = phase,
                                   position = Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half) })
        Frame()
    end
    repeat Frame() until SampleHome
    coroutine.yield()
    longest = math.max(longest, Plinth.Application.LastFrameSeconds)
    print(("longest frame %.6f"):format(longest))
)";

// The client on the sample as the build packed it, against servers of this process that publish the sample's patch.
// It opens its window as a player's does, on SDL's driver that needs no display, so that every frame draws the
// screen; `--headless` would skip that.
double LongestLaunchFrame(const fs::path& site, const fs::path& dir) {
    WriteFileAtomically(dir / "timing.lua", TIMING);
    const DevServer::FileServer files(site);
    const DevServer::GameServer game;
    const Testing::Outcome outcome = Testing::RunProgram(
        "quill", fmt::format("--during-launch --home {0}/home --script {0}/timing.lua --set update.ask=false "
                             "--set update.server={1} --set update.cdn={1} --set game.server={2}",
                             dir.string(), files.Url(), game.Address()));
    const std::size_t at = outcome.output.find("longest frame ");
    double seconds = 0;
    if (outcome.exitCode != 0 || at == std::string::npos)
        throw std::runtime_error("the launch failed: " + outcome.output);
    const char* number = outcome.output.data() + at + std::string_view("longest frame ").size();
    std::from_chars(number, outcome.output.data() + outcome.output.size(), seconds);
    return seconds;
}

// Every start but the first: that one also installs the patch and copies files out of the package, and the frames in
// which it syncs them to the disc last as long as the disc makes them.
void Launch(benchmark::State& state) {
    const fs::path site = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "sample/site";
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    const Testing::TempDir dir;
    double longest = 0;
    try {
        LongestLaunchFrame(site, dir.Path());
        for (auto _ : state)
            longest = std::max(longest, LongestLaunchFrame(site, dir.Path()));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    state.counters["seconds"] = longest;
}

void FrameAtThirtyFramesASecond(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FRAME_BUDGET);
    state.counters["seconds"] = FRAME_BUDGET;
}

const Measure g_Launch("launch.frame", Launch, FrameAtThirtyFramesASecond);

} // namespace
} // namespace Quill::Bench
