#include "app/script_driver.h"

#include "base/files.h"
#include "engine/application.h"
#include "script/machine.h"

#include <fmt/core.h>

namespace Quill {

using Plinth::Application;

void DriveWithScript(const std::filesystem::path& file) {
    const Routine script = Script::Machine::Inst().Load(ReadFile(file), file.string()).AsRoutine();
    Application::FrameEnded().Add([script] {
        try {
            if (!script.Step())
                Application::Quit(0);
        } catch (const std::exception& error) {
            // Not through the log, which the game switches off.
            fmt::print(stderr, "quill: {}\n", error.what());
            Application::Quit(1);
        }
    });
}

} // namespace Quill
