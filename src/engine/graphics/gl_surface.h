#pragma once

#include "base/object.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Plinth {

// An SDL window whose OpenGL ES 3 context is current while it lives.
class GlSurface final : public Quill::Object {
public:
    // These raise with the reason. `OnDisplay` shrinks a size that the display cannot hold, keeping its shape.
    static Quill::Ref<GlSurface> OnDisplay(const std::string& title, int width, int height);
    static Quill::Ref<GlSurface> OffScreen();

    SDL_Window* Native() const { return m_Window.get(); }
    // Shrinks likewise.
    void Resize(int width, int height);

private:
    GlSurface(const std::string& title, SDL_Point size, Uint32 flags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> m_Context{nullptr, SDL_GL_DeleteContext};
};

} // namespace Plinth
