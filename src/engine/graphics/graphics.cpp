#include "engine/graphics/graphics.h"

#include "engine/graphics/null_device.h"
#include "engine/graphics/render_pass.h"
#include "engine/graphics/view.h"
#include "engine/screen.h"

namespace Plinth {
namespace {

struct State {
    Callback<Ref<GraphicsDevice>()> source;
    Ref<GraphicsDevice> device;
};

State& Current() {
    static State& state = *new State;
    return state;
}

void DrawScreenViews(RenderPass& pass) {
    pass.Clear(Color{0, 0, 0, 1});
    for (View* view : View::Running()) {
        if (!view->TargetTexture())
            view->Draw(pass);
    }
}

} // namespace

GraphicsDevice& Graphics::Device() {
    State& state = Current();
    if (!state.device)
        state.device = state.source ? state.source() : New<NullDevice>();
    return *state.device;
}

void Graphics::SetDeviceSource(Callback<Ref<GraphicsDevice>()> source) {
    // The old source may own what the old device needs.
    Current().device = nullptr;
    Current().source = std::move(source);
}

void Graphics::DrawTextures() {
    for (View* view : View::Running()) {
        if (RenderTexture* target = view->TargetTexture(); target && target->IsAlive()) {
            RenderPass pass(*target);
            view->Draw(pass);
        }
    }
}

void Graphics::DrawWindow() {
    RenderPass pass({Screen::width, Screen::height});
    DrawScreenViews(pass);
}

Picture Graphics::CaptureScreen() {
    DrawTextures();
    RenderTexture screen(Screen::width, Screen::height, true);
    RenderPass pass(screen);
    DrawScreenViews(pass);
    return screen.ReadBack();
}

} // namespace Plinth
