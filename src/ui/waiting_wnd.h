#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Quill::UI {

// Asks the waiting overlay to show (118, with or without its dimmed background) and to hide (119). Main thread only.
class WaitingMgr final : public Object {
public:
    static WaitingMgr& Inst();

    void ShowWaiting(bool bg);
    void HideWaiting();

private:
    WaitingMgr() = default;
};

// The waiting overlay: a spinner over the dimmed background `BG`, shown on 118 and hidden on 119 for as long as the
// window lives.
class WaitingWnd final : public Plinth::Behaviour {
public:
    void OnShowWaiting(bool showBG);
    void OnWaitingEnd();

    Handle<Plinth::SceneObject> BG;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Action m_RemoveShow;
    Action m_RemoveEnd;
};

} // namespace Quill::UI
