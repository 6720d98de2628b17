/*
 * Moves an object part of the way to its target each frame, puts it exactly there once it is
 * close, then switches itself off and tells its callback.
 */
#include "toolkit/spring_panel.h"

#include "engine/clock.h"
#include "script/hotfix.h"
#include "toolkit/scroll_view.h"

namespace Vellum {
namespace {

// Nearer than this, it has arrived.
constexpr float ARRIVED = 0.01F;

} // namespace

ToolkitSpringPanel* ToolkitSpringPanel::Begin(Plinth::SceneObject* object, Plinth::Vector3 position, float strength) {
    HOTFIX_STATIC(ToolkitSpringPanel, Begin, object, position, strength);
    if (!object)
        return nullptr;
    auto* spring = object->GetComponent<ToolkitSpringPanel>();
    if (!spring)
        spring = object->AddComponent<ToolkitSpringPanel>().Get();
    spring->target = position;
    spring->strength = strength;
    // A callback set for the earlier target must not be told about this one.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void ToolkitSpringPanel::OnUpdate() {
    Plinth::SceneObject& object = Owner();
    const Plinth::Vector3 before = object.LocalPosition();
    Plinth::Vector3 after = VellumMath::SpringLerp(before, target, strength, Plinth::Clock::DeltaTime());
    const bool arrived = (after - target).Length() < ARRIVED;
    if (arrived)
        after = target;
    // Going through the scroll view shifts the clip back by the same step and refreshes its bars.
    if (auto* scrollView = object.GetComponent<ToolkitScrollView>())
        scrollView->MoveRelative(after - before);
    else
        object.SetLocalPosition(after);
    if (!arrived)
        return;
    SetEnabled(false);
    // The spring is already off and the callback copied, so the callback can call Begin, which
    // clears the field, without undoing itself.
    if (const Quill::Callback<void()> finished = onFinished)
        finished();
}

} // namespace Vellum
