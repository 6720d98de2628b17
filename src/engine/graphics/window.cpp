#include "engine/graphics/window.h"

#include "engine/application.h"
#include "engine/graphics/gl_device.h"
#include "engine/graphics/gl_surface.h"
#include "engine/graphics/graphics.h"
#include "engine/screen.h"
#include "engine/window_input.h"

#include <GLES3/gl3.h>

namespace Plinth {
namespace {

// The device source owns it, so it goes just after the device; the frame's listeners then fall silent.
class Display : public Object {
public:
    virtual Ref<GraphicsDevice> MakeDevice() = 0;
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

protected:
    // Answers true once for each change of orientation, so that the player may shape the window freely.
    bool MustTurn() {
        const bool isLandscape = Screen::width > Screen::height;
        return std::exchange(m_Orientation, Screen::orientation) != Screen::orientation &&
               isLandscape != (Screen::orientation == ScreenOrientation::Landscape);
    }

private:
    ScreenOrientation m_Orientation = Screen::orientation;
};

class OffScreenDisplay final : public Display {
    Ref<GraphicsDevice> MakeDevice() override {
        m_Surface = GlSurface::OffScreen();
        return MakeGlDevice();
    }

    void BeginFrame() override {
        if (MustTurn())
            std::swap(Screen::width, Screen::height);
    }

    void EndFrame() override { Graphics::DrawTextures(); }

    Ref<GlSurface> m_Surface;
};

class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(const std::string& title)
        : m_Surface(GlSurface::OnDisplay(title, Screen::width, Screen::height)) {
        Measure();
    }

private:
    Ref<GraphicsDevice> MakeDevice() override { return MakeGlDevice(); }

    void BeginFrame() override {
        if (MustTurn())
            m_Surface->Resize(m_Size.height, m_Size.width);
        Screen::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Dispatch(event);
        WindowInput::Follow(m_Size.width, m_Size.height);
    }

    void EndFrame() override {
        Graphics::DrawTextures();
        if (SDL_GetWindowFlags(m_Surface->Native()) & SDL_WINDOW_MINIMIZED)
            return;
        Graphics::DrawWindow();
        SDL_GL_SwapWindow(m_Surface->Native());
        // A swap on a display hands the frame to the driver, but one on SDL's driver without a display may not; a
        // software driver then keeps the work of frame after frame, and a change to a texture waits for all of it.
        glFlush();
    }

    void Dispatch(const SDL_Event& event) {
        WindowInput::Take(event, m_Size.width, m_Size.height);
        if (event.type == SDL_QUIT)
            return Application::Quit();
        if (event.type == SDL_WINDOWEVENT)
            return DispatchWindowEvent(event.window.event);
    }

    void DispatchWindowEvent(Uint8 kind) {
        switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Measure();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocus(false);
        }
    }

    void Measure() {
        SDL_GetWindowSize(m_Surface->Native(), &m_Size.width, &m_Size.height);
        SDL_GL_GetDrawableSize(m_Surface->Native(), &Screen::width, &Screen::height);
    }

    Ref<GlSurface> m_Surface;
    // In the desktop's points, of which a dense display has fewer than pixels.
    PixelSize m_Size;
};

void Install(const Ref<Display>& display) {
    Graphics::SetDeviceSource([display] { return display->MakeDevice(); });
    Application::FrameBegan().Add({display.Get(), &Display::BeginFrame});
    Application::FrameEnded().Add({display.Get(), &Display::EndFrame});
    Application::ShutDown().Add([] { Graphics::SetDeviceSource(nullptr); });
}

} // namespace

void Window::Open(const std::string& title) {
    Install(New<WindowDisplay>(title));
}

void Window::OpenOffScreen() {
    Install(New<OffScreenDisplay>());
}

} // namespace Plinth
