#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Vellum {

class ToolkitScrollView;

// Brings one of its object's children to the middle of the scroll view's clip, by the scroll view's spring: the
// nearest one when a drag ends, or the one asked for. A drag longer than `nextPageThreshold` moves on to the next
// child in its direction even when the nearest is the one already in the middle. Disabled, it centres only when asked.
class ToolkitCenterOnChild : public Plinth::Behaviour {
public:
    float springStrength = 8;
    // In the scroll view's units; 0 never pages.
    float nextPageThreshold = 0;
    // Told which child it centres on.
    Quill::Callback<void(Plinth::SceneObject*)> onCenter;

    Plinth::SceneObject* CenteredObject() const { return m_Centered.Get(); }
    // The scroll view at or above its object.
    ToolkitScrollView* ScrollView() const;

    void Recenter();
    void CenterOn(Plinth::SceneObject* target);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDragFinished();

    mutable Quill::Handle<ToolkitScrollView> m_ScrollView;
    Quill::Handle<Plinth::SceneObject> m_Centered;
};

} // namespace Vellum
