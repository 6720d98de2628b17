#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Vellum {

using Plinth::SceneObject;
using Quill::Handle;

class ToolkitWidget;

// Shows a value from 0 to 1 as the part of its foreground widget that is drawn, filled from one side, with an
// optional thumb at the edge of that part. Any widget can be the foreground: only its draw region changes, except
// for a filled sprite, which is given the value as its fill amount.
class ToolkitProgressBar : public Plinth::Behaviour {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<ToolkitWidget> foregroundWidget;
    Handle<ToolkitWidget> backgroundWidget;
    // Placed at the edge of the filled part.
    Handle<SceneObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // With 2 or more, the value moves in that many even steps from 0 to 1.
    int numberOfSteps = 0;
    // Told when the value changes.
    Quill::Event<> onChange;

    float Value() const { return m_Value; }
    void SetValue(float value);
    // The foreground's, or the background's without one.
    float Alpha() const;
    // Of both widgets.
    void SetAlpha(float alpha);

    // Shows the value as it is.
    virtual void ForceUpdate();

protected:
    // Draws the foreground from `from` to `to` of the way along the fill direction, and puts the thumb at `thumbAt`.
    void Show(float from, float to, float thumbAt);
    bool IsHorizontal() const;
    // The widget that spans the whole way: the background, or the foreground without one.
    ToolkitWidget* Track() const;

    void OnStart() override;

private:
    float m_Value = 1;
};

} // namespace Vellum
