#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace Vellum {

// Eases its object towards a place in its parent's space, faster the farther it is, and stops there. A scroll view on
// the object moves with it, so that its clip stays on the screen.
class ToolkitSpringPanel : public Plinth::Behaviour {
public:
    Plinth::Vector3 target;
    float strength = 10;
    // Told once the object has arrived; each `Begin` forgets it.
    Quill::Callback<void()> onFinished;

    // Starts, or redirects, the spring of `object`.
    static ToolkitSpringPanel* Begin(Plinth::SceneObject* object, Plinth::Vector3 position, float strength);
    void Stop() { SetEnabled(false); }

private:
    void OnUpdate() override;
};

} // namespace Vellum
