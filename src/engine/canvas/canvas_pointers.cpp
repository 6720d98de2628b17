/*
 * Registers one hit tester for all canvases, which finds the element at a point and passes events
 * on to its button.
 */
#include "engine/canvas/canvas_pointers.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/pointer_dispatcher.h"
#include "engine/scene_object.h"

namespace Plinth {
namespace {

class Tester final : public Object, public PointerTester {
    // An element that catches touches without a button keeps them from what lies behind.
    Object* HitTest(Vector2 point) override {
        CanvasElement* element = Canvas::ElementAt(point);
        if (!element)
            return nullptr;
        auto* button = element->Owner().GetComponent<Button>(SceneObject::Reach::Parents);
        // The element stands in for a missing or inactive button: it claims the point, and
        // OnPointer then ignores its events.
        return button && button->IsActiveAndEnabled() ? static_cast<Object*>(button) : element;
    }

    void OnPointer(const PointerEvent& event, Object& hit) override {
        if (auto* button = dynamic_cast<Button*>(&hit))
            button->OnPointer(event);
    }
};

} // namespace

void CanvasPointers::Register() {
    // The static's initializer runs once, so later calls add no second tester.
    [[maybe_unused]] static const bool registered = [] {
        PointerDispatcher::Register(*New<Tester>().Detach(), PointerDispatcher::CANVAS);
        return true;
    }();
}

} // namespace Plinth
