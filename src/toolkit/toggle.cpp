#include "toolkit/toggle.h"

#include "script/hotfix.h"
#include "toolkit/widget.h"

#include <algorithm>

namespace Vellum {
namespace {

std::vector<Handle<ToolkitToggle>>& Running() {
    static auto& toggles = *new std::vector<Handle<ToolkitToggle>>;
    return toggles;
}

} // namespace

ToolkitToggle* ToolkitToggle::GetActiveToggle(int group) {
    for (const Handle<ToolkitToggle>& each : Running()) {
        if (each && each->group == group && each->m_Value)
            return each.Get();
    }
    return nullptr;
}

void ToolkitToggle::Set(bool state, bool notify) {
    HOTFIX(ToolkitToggle, Set, state, notify);
    if (state == m_Value)
        return;
    // Radio buttons: the others of the group go off first, so that listeners see one toggle on at a time.
    if (state && group != 0) {
        const std::vector<Handle<ToolkitToggle>> others = Running();
        for (const Handle<ToolkitToggle>& other : others) {
            if (other && other.Get() != this && other->group == group)
                other->Set(false, notify);
        }
    }
    m_Value = state;
    if (ToolkitWidget* sprite = activeSprite.Get())
        sprite->SetAlpha(state ? 1.0F : 0.0F);
    if (!notify)
        return;
    const Handle<ToolkitToggle> outer = s_Current;
    s_Current = this;
    onChange();
    s_Current = outer;
}

void ToolkitToggle::OnClick() {
    HOTFIX(ToolkitToggle, OnClick);
    if (!IsActiveAndEnabled())
        return;
    // The one that is on in a group stays on, unless the group may have none on.
    if (m_Value && group != 0 && !optionCanBeNone)
        return;
    Set(!m_Value);
}

void ToolkitToggle::OnCreate() {
    m_Value = !startsActive;
    Set(startsActive, false);
}

void ToolkitToggle::OnEnable() {
    Running().emplace_back(this);
}

void ToolkitToggle::OnDisable() {
    std::erase(Running(), this);
}

} // namespace Vellum
