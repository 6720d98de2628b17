#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "toolkit/touch_handler.h"

namespace Vellum {

class ToolkitWidget;

// A switch that a click turns on and off. Toggles of the same group above 0 are radio buttons: turning one on turns
// the others off, and unless `optionCanBeNone` a click cannot turn the one that is on off again. `activeSprite`, if
// any, is shown while it is on.
class ToolkitToggle final : public Plinth::Behaviour, public TouchHandler {
public:
    // The toggle that is changing while `onChange` runs.
    static ToolkitToggle* Current() { return s_Current.Get(); }
    // The toggle of `group` that is on, if any.
    static ToolkitToggle* GetActiveToggle(int group);

    int group = 0;
    Handle<ToolkitWidget> activeSprite;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Quill::Event<> onChange;

    bool Value() const { return m_Value; }
    void SetValue(bool value) { Set(value, true); }
    // With `notify` false the change is silent.
    void Set(bool state, bool notify = true);

    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static inline Handle<ToolkitToggle> s_Current;

    bool m_Value = false;
};

} // namespace Vellum
