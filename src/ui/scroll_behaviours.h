#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "toolkit/touch_handler.h"

namespace Vellum {
class ToolkitCenterOnChild;
class ToolkitPanel;
class ToolkitScrollView;
} // namespace Vellum

namespace Quill::UI {

// Centres a list on one of its entries only when that leaves no empty space past either end; otherwise it springs the
// list to the end nearer the entry. Beside the toolkit's centre-on-child component, which it keeps from centring by
// itself.
class QuillCenterOnChild final : public Plinth::Behaviour {
public:
    // Whose children are the entries.
    Handle<Plinth::SceneObject> m_Root;
    Handle<Vellum::ToolkitCenterOnChild> m_CenterOnChild;
    Handle<Vellum::ToolkitPanel> m_Panel;

    void CenterOnChild(Plinth::SceneObject* target);

private:
    void OnStart() override;
};

// Stands its children evenly on a circle, the first at the top and on clockwise; two stand left and right. With
// `Rotate` each is turned to face outwards.
class UIRotTable final : public Plinth::Behaviour {
public:
    float Radius = 0;
    bool Rotate = false;

    void Reposition();
};

// Hands the touches on its object to a horizontal and a vertical scroll view at once, each pan only along its own
// axis, so that one surface scrolls both ways.
class UIXYTwoDragScrollView final : public Plinth::Behaviour, public Vellum::TouchHandler {
public:
    Handle<Vellum::ToolkitScrollView> XScrollView;
    // May be left unset.
    Handle<Vellum::ToolkitScrollView> YScrollView;

    // A release always goes on, so that neither view is left pressed.
    void OnPress(bool pressed) override;
    void OnDrag(Plinth::Vector2 delta) override;
    void OnScroll(float delta) override;
    void OnPan(Plinth::Vector2 delta) override;
};

} // namespace Quill::UI
