/*
 * Prepares drawing for a run: reads the size from the settings, opens a window or an off-screen
 * target, and hooks the screenshot to the quitting event.
 */
#include "app/display.h"

#include "base/files.h"
#include "base/settings.h"
#include "engine/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"

#include <fmt/core.h>

namespace Quill::App {
namespace {

using namespace Plinth;

// A failure is caught here, so it never leaves the quitting handler; it is printed and turned into
// exit code 1.
void SaveScreenshot(const std::filesystem::path& file) try {
    WriteFileAtomically(std::filesystem::absolute(file), Graphics::CaptureScreen().EncodePng());
} catch (const std::exception& error) {
    fmt::print(stderr, "quill: no screenshot: {}\n", error.what());
    Application::Quit(1);
}

} // namespace

void OpenDisplay(const Options& options) {
    const std::int64_t width = Settings::Integer("screen.width");
    const std::int64_t height = Settings::Integer("screen.height");
    // Checked while still 64 bits wide: once cast to int, 4294967297 would pass as 1.
    Picture::CheckSize(width, height);
    Screen::width = static_cast<int>(width);
    Screen::height = static_cast<int>(height);

    if (options.headless)
        Window::OpenOffScreen();
    else
        Window::Open(Settings::Text("screen.title"));
    // The path is copied into the handler, which runs long after this call.
    if (!options.screenshot.empty())
        Application::Quitting().Add([file = options.screenshot] { SaveScreenshot(file); });
}

} // namespace Quill::App
