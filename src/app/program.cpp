/*
 * Turns the command line into a game that is ready for its first frame. Paths come before settings
 * because the settings file lies below the content path, and the hooks are wired before the start
 * scene loads. A driving script is attached last, once the scene has been asked for.
 */
#include "app/program.h"

#include "app/display.h"
#include "app/script_driver.h"
#include "app/wiring.h"
#include "base/files.h"
#include "base/settings.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/sound/sound_output.h"
#include "engine/sound/sound_system.h"

#include <fmt/core.h>

namespace Quill::App {

void StartProgram(const Options& options) {
    if (!options.content.empty())
        Plinth::Paths::SetContent(options.content);
    if (!options.home.empty())
        Plinth::Paths::SetHome(options.home);
    // A missing settings file counts as an empty one.
    Settings::Apply(ReadFileIfPresent(Plinth::Paths::StreamingAssets() + "/settings.conf").value_or(""));
    if (options.headless)
        Settings::Set("update.ask", "false");
    // These follow the file and the headless default, so that the command line has the last word.
    for (const std::string& setting : options.settings)
        Settings::Apply(setting);

    Wire();
    OpenDisplay(options);
    // Without a device, or headless, the game runs silently and no device is opened.
    if (!options.headless)
        Plinth::SoundSystem::Inst().SetOutputSource([] {
            Ref<Plinth::SoundOutput> device = Plinth::OpenSoundDevice();
            // The engine's log is usually quiet by then; a player without sound learns why, once.
            if (!device && !Plinth::Log::Enabled())
                fmt::print(stderr, "quill: there is no sound device, so the game is silent\n");
            return device;
        });
    const std::string startScene = Settings::Text("scene.start");
    // With a driving script, a start scene that does not load is no error.
    if (!Plinth::Scene::Load(startScene) && options.script.empty())
        throw std::runtime_error(Plinth::Paths::StreamingAssets() + " has no built-in scene \"" + startScene + '"');
    if (!options.script.empty())
        DriveWithScript(options.script, options.scriptDuringLaunch);
}

} // namespace Quill::App
