#include "app/program.h"
#include "engine/application.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
// The window's video stays up until the process ends, since Mesa leaks its tables when its driver is unloaded. The
// desktop bus connection that SDL opens for a real window is therefore never closed either, and what the bus library
// keeps for it is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// As in the tests: the leak checker of g++ 12 can crash at exit while it follows the thread-local data of the
// drivers loaded at run time.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) try {
    Quill::App::Options options;
    CLI::App commandLine("The client of an online role-playing game.", "quill");
    commandLine.add_option("--content", options.content, "The packed game (default: the sample)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_option("--home", options.home, "Where to write (default: the XDG folders)")->option_text("DIR");
    commandLine.add_option("--set", options.settings, "Override a setting")->option_text("KEY=VALUE");
    commandLine.add_flag("--headless", options.headless, "Run without a display and a sound device");
    commandLine.add_option("--script", options.script, "Run a Lua file after the launch, and exit with it")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    commandLine.add_flag("--during-launch", options.scriptDuringLaunch, "Start the script at the first frame")
        ->needs("--script");
    commandLine.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->option_text("FILE");
    // Wide enough for the longest option with what it needs, so that each description stays on its option's line.
    commandLine.get_formatter()->column_width(36);
    CLI11_PARSE(commandLine, argc, argv);

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int received) { Plinth::Application::Quit(128 + received); });
    Quill::App::StartProgram(options);
    return Plinth::Application::Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "quill: {}\n", error.what());
    return 1;
}
