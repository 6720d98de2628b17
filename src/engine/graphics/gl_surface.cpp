#include "engine/graphics/gl_surface.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Plinth {
namespace {

constexpr std::string_view OFF_SCREEN_DRIVER = "offscreen";
constexpr int MIN_SIDE = 120;
// Leaves room for the title bar.
constexpr double DISPLAY_SHARE = 0.92;

void Require(bool succeeded, std::string_view what) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// Video is never shut down again.
void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start video");
}

SDL_Point FitToDisplay(int display, int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return {width, height};
    const double scale = std::min({1.0, DISPLAY_SHARE * usable.w / width, DISPLAY_SHARE * usable.h / height});
    return {static_cast<int>(width * scale), static_cast<int>(height * scale)};
}

} // namespace

GlSurface::GlSurface(const std::string& title, SDL_Point size, Uint32 flags) {
    constexpr std::pair<SDL_GLattr, int> ATTRIBUTES[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
    };
    for (const auto& [attribute, value] : ATTRIBUTES)
        SDL_GL_SetAttribute(attribute, value);
    // This count keeps the driver loaded to the end: Mesa leaks its global tables when it is unloaded.
    Require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL");

    m_Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | flags));
    Require(m_Window != nullptr, "open a window");
    m_Context.reset(SDL_GL_CreateContext(Native()));
    Require(m_Context != nullptr, "start OpenGL ES 3");
}

Quill::Ref<GlSurface> GlSurface::OnDisplay(const std::string& title, int width, int height) {
    StartVideo();
    // Left to itself, SDL falls back to a window that nobody can see or close.
    if (SDL_GetCurrentVideoDriver() == OFF_SCREEN_DRIVER && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("cannot open a window: there is no display");
    auto surface = Quill::Ref<GlSurface>::Adopt(
        new GlSurface(title, FitToDisplay(0, width, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(surface->Native(), MIN_SIDE, MIN_SIDE);
    SDL_GL_SetSwapInterval(1);
    // No key is text, so no input method should take Escape for itself.
    SDL_StopTextInput();
    return surface;
}

Quill::Ref<GlSurface> GlSurface::OffScreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFF_SCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);
    StartVideo();
    return Quill::Ref<GlSurface>::Adopt(new GlSurface({}, {1, 1}, SDL_WINDOW_HIDDEN));
}

void GlSurface::Resize(int width, int height) {
    const SDL_Point size = FitToDisplay(SDL_GetWindowDisplayIndex(Native()), width, height);
    SDL_SetWindowSize(Native(), size.x, size.y);
}

} // namespace Plinth
