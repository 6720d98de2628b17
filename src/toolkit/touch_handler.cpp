#include "toolkit/touch_handler.h"

#include "engine/behaviour.h"
#include "engine/frame.h"

namespace Vellum {

void TouchHandler::Notify(SceneObject* target, Quill::FunctionRef<void(TouchHandler&)> notify) {
    if (!target)
        return;
    // From a copy, since a handler may add or destroy components, or the object itself. One list serves call after
    // call, so that a drag allocates nothing; a call made from a handler finds it taken and makes its own.
    static std::vector<Ref<Plinth::Component>> spare;
    std::vector<Ref<Plinth::Component>> components = std::move(spare);
    components.assign(target->Components().begin(), target->Components().end());
    for (const Ref<Plinth::Component>& each : components) {
        auto* behaviour = dynamic_cast<Plinth::Behaviour*>(each.Get());
        auto* handler = dynamic_cast<TouchHandler*>(each.Get());
        if (handler && behaviour && behaviour->IsAlive() && behaviour->IsActiveAndEnabled())
            Plinth::Frame::Guard([&] { notify(*handler); });
    }
    components.clear();
    spare = std::move(components);
}

} // namespace Vellum
