#pragma once

#include "engine/scene_object.h"

namespace Quill::UI {

// What windows ask of the scene and of the UI cameras: whether the last touch lay on the user interface, what it
// touched, and where an object stands in the tree of objects and panels. Main thread only.
class CUICommonDef {
public:
    using SceneObject = Plinth::SceneObject;

    // Casts again at the last event's place, which also moves the UI cameras' last hit.
    static bool IsOverUI();
    static SceneObject* SelectedUIWithRacast();
    // The object of the UI cameras' last hit, without casting again.
    static SceneObject* SelectedUI();

    // Whether `child` is `parent` or lies below it; false when either is null.
    static bool IsChild(const SceneObject* parent, const SceneObject* child);
    // The depth of the nearest panel at or above `t`; the smallest integer when there is none.
    static int GetNearestPanelDepth(const SceneObject* t);
};

} // namespace Quill::UI
