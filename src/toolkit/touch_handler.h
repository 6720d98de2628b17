#pragma once

#include "base/function_ref.h"
#include "engine/input.h"
#include "engine/scene_object.h"

namespace Vellum {

using Plinth::SceneObject;
using Plinth::Vector2;
using Quill::Handle;
using Quill::Ref;

// What a behaviour hears of the pointers and keys that the UI cameras give its object. A behaviour implements the
// ones it cares for; every running behaviour on the object that is a handler hears each notification, in the order of
// the object's components. Drags are in screen pixels; the object given to drag over, drag out and drop is the one
// being dragged.
class TouchHandler {
public:
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnPan(Vector2 /*delta*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(SceneObject* /*dragged*/) {}
    virtual void OnKey(Plinth::Key /*key*/) {}
    virtual void OnTooltip(bool /*show*/) {}
    virtual void OnSubmit() {}

    // Tells every running handler on `target`; one that fails is logged and the others still hear it. Null does
    // nothing.
    static void Notify(SceneObject* target, Quill::FunctionRef<void(TouchHandler&)> notify);

protected:
    ~TouchHandler() = default;
};

} // namespace Vellum
