#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/null_device.h"
#include "engine/graphics/view.h"
#include "engine/screen.h"

#include <algorithm>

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

// The views of one target, in order of depth, into its one order.
void DrawViewsOf(std::span<const Handle<View>> views, const RenderTexture* target, RenderPass& pass) {
    static auto& order = *new DrawOrder;
    order.Begin(pass);
    for (const Handle<View>& view : views) {
        if (view->TargetTexture() != target)
            continue;
        // A camera with effects is drawn whole where it stands among the views: what came before is drawn first.
        if (auto* camera = dynamic_cast<Camera*>(view.Get()); camera && Graphics::HasImageEffects(*camera)) {
            order.Finish();
            Graphics::DrawThroughEffects(*camera, pass);
            order.Begin(pass);
            continue;
        }
        view->Submit(order);
    }
    order.Finish();
}

void DrawScreenViews(RenderPass& pass) {
    pass.Clear(Color{0, 0, 0, 1});
    DrawViewsOf(View::Running(), nullptr, pass);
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
    const std::span<const Handle<View>> views = View::Running();
    for (auto view = views.begin(); view != views.end(); ++view) {
        RenderTexture* target = (*view)->TargetTexture();
        const auto sameTarget = [&](const Handle<View>& other) { return other->TargetTexture() == target; };
        // A target is drawn once, when its first view comes up.
        if (!target || !target->IsAlive() || std::any_of(views.begin(), view, sameTarget))
            continue;
        RenderPass pass(*target);
        DrawViewsOf(views, target, pass);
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
