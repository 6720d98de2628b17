/*
 * Loads a Lua file as a routine, steps it from a handler of the frame-end event, and turns its end
 * or failure into the exit code of the process.
 */
#include "app/script_driver.h"

#include "base/files.h"
#include "engine/application.h"
#include "launch/launch_ctrl.h"
#include "launch/launcher.h"
#include "script/convert.h"
#include "script/machine.h"

#include <fmt/core.h>

namespace Quill::App {
namespace {

using Plinth::Application;

// Not through the log, which the game switches off.
void Fail(const std::string& reason) {
    fmt::print(stderr, "quill: {}\n", reason);
    Application::Quit(1);
}

bool HasLaunched() {
    // Done by itself does not mean success, so the result is checked too.
    return Launch::Launcher::Inst().Status == Launch::EnumLauncherStatus::Done &&
           Launch::Launcher::Inst().Result == Launch::EnumLauncherResult::Succeeded;
}

} // namespace

void DriveWithScript(const std::filesystem::path& file, bool duringLaunch) {
    const Routine script = Script::Machine::Inst().Load(ReadFile(file), file.string()).AsRoutine();
    // A script that runs during the launch answers the launcher's questions itself.
    if (!duringLaunch)
        Launch::CLaunchPatchWnd::Stranded.Add(
            [](const std::string& message) { Fail("the launch has failed: " + message); });
    // Whether there is a launcher is settled here, once. `mayRun` lives in the handler and stays
    // true after it has first become so.
    Application::FrameEnded().Add([script, mayRun = duringLaunch || !Launch::CLaunchCtrl::Inst()]() mutable {
        mayRun = mayRun || HasLaunched();
        // An error raised by the step ends the app with code 1 and does not leave the frame
        // handler.
        try {
            if (mayRun && !script.Step())
                Application::Quit(0);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    });
}

} // namespace Quill::App
