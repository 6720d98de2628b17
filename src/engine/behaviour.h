#pragma once

#include "engine/component.h"
#include "engine/running_routine.h"

#include <vector>

namespace Plinth {

// A component that the engine calls back. It is running while it is enabled and its owner is active.
// A callback that fails is logged, and disturbs nothing else.
class Behaviour : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }
    // Destroyed or discarded, though its memory may be held still.
    bool IsRetired() const { return m_Retired; }

    // Runs the routine's first step now. It ends with this behaviour, and, unless the options keep it going while the
    // owner is inactive, when the owner turns inactive; then it is not started on an inactive owner, which is logged.
    Ref<RunningRoutine> StartRoutine(Routine routine) { return StartRoutine(std::move(routine), {}); }
    Ref<RunningRoutine> StartRoutine(Routine routine, RoutineOptions options);
    void StopAllRoutines();

protected:
    // Takes the behaviour off the update list, or puts it back, for one that needs its update only now and then.
    void SetWantsUpdate(bool wants);

private:
    friend class Application;
    friend class Roster;

    // When the owner is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    // Unless overridden, these two take the behaviour off their list, so that it costs later frames nothing.
    virtual void OnUpdate() { m_Wants[UPDATE] = false; }
    virtual void OnLateUpdate() { m_Wants[LATE_UPDATE] = false; }
    virtual void OnDisable() {}
    // The first if it was created, else the second.
    virtual void OnDestroy() {}
    virtual void OnDiscard() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    void Refresh() final;
    void Retire() final;
    void StopRoutines(bool evenWhileInactive);

    enum Phase { START, UPDATE, LATE_UPDATE, PHASE_COUNT };

    std::vector<Handle<RunningRoutine>> m_Routines;
    bool m_Wants[PHASE_COUNT] = {true, true, true};
    bool m_Listed[PHASE_COUNT] = {};
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Retired = false;
};

} // namespace Plinth
