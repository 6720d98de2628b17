/*
 * Decides when a behaviour's callbacks run. `Refresh` compares what the behaviour should be with
 * what it was last told, and calls it back on a change; `Retire` goes through it for the final
 * one. `Roster` keeps a list per phase, to which running behaviours are added at once, but from
 * which they are dropped only at the end of a pass.
 */
#include "engine/behaviour.h"

#include "engine/frame.h"
#include "engine/log.h"

#include <fmt/core.h>

namespace Plinth {

// The running behaviours that want one phase of the frame, in the order in which they were enabled.
class Roster {
public:
    using Phase = Behaviour::Phase;

    // The listed flag prevents duplicates: a behaviour disabled and enabled again before the next
    // sweep keeps its one entry and its place.
    static void Enrol(Behaviour& behaviour, Phase phase) {
        if (behaviour.m_Wants[phase] && !std::exchange(behaviour.m_Listed[phase], true))
            Members(phase).emplace_back(&behaviour);
    }

    // One that has yet to start goes on the start list alone, so no update can come before
    // `OnStart`.
    static void EnrolForNextPhases(Behaviour& behaviour) {
        if (behaviour.m_Wants[Behaviour::START]) {
            Enrol(behaviour, Behaviour::START);
        } else {
            Enrol(behaviour, Behaviour::UPDATE);
            Enrol(behaviour, Behaviour::LATE_UPDATE);
        }
    }

    static void Start() {
        Run(Behaviour::START, [](Behaviour& behaviour) {
            // Cleared and enrolled before the call, so a failing `OnStart` is not repeated and
            // does not keep the behaviour from its updates.
            behaviour.m_Wants[Behaviour::START] = false;
            EnrolForNextPhases(behaviour);
            behaviour.OnStart();
        });
    }
    static void Update() {
        Run(Behaviour::UPDATE, [](Behaviour& behaviour) { behaviour.OnUpdate(); });
    }
    static void LateUpdate() {
        Run(Behaviour::LATE_UPDATE, [](Behaviour& behaviour) { behaviour.OnLateUpdate(); });
    }

private:
    static std::vector<Handle<Behaviour>>& Members(Phase phase) {
        static auto* members = new std::vector<Handle<Behaviour>>[Behaviour::PHASE_COUNT];
        return members[phase];
    }

    static void Run(Phase phase, void (*call)(Behaviour&)) {
        std::vector<Handle<Behaviour>>& members = Members(phase);
        const auto isDue = [phase](const Behaviour& member) { return member.m_Running && member.m_Wants[phase]; };
        // Callbacks only ever append, and those that they add take their turn in this pass.
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The locked reference keeps the member alive through its own call, even if the
            // callback destroys it.
            if (const Ref<Behaviour> member = members[i].Lock(); member && isDue(*member))
                Frame::Guard([&] { call(*member); });
        }
        // Sweeps after the loop, as erasing within it would shift the indices. The assignment also
        // clears the listed flag of each living member that is dropped, so that it can enrol
        // again.
        std::erase_if(members, [&](const Handle<Behaviour>& member) {
            return !member || !(member->m_Listed[phase] = isDue(*member));
        });
    }
};

void Behaviour::SetWantsUpdate(bool wants) {
    // Turning updates off only clears the flag; the sweep removes the entry. Before the start or
    // while not running, turning them on needs no entry either, since enrolment follows later.
    m_Wants[UPDATE] = wants;
    if (wants && m_Running && !m_Wants[START])
        Roster::Enrol(*this, UPDATE);
}

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled)
        return;
    MarkChanged();
    Refresh();
}

// Each callback may change everything, so the state is read afresh after it.
void Behaviour::Refresh() {
    // Holds the behaviour, since a callback may let go of the last other reference.
    const Ref<Behaviour> refreshed = this;
    if (!m_Created && !m_Retired && OwnerIsActive()) {
        // Set before the call, so that a nested `Refresh` does not create it twice.
        m_Created = true;
        Frame::Guard([this] { OnCreate(); });
    }
    // Disabling alone stops no routine; only an inactive owner does.
    if (!OwnerIsActive())
        StopRoutines(false);

    const bool running = m_Enabled && !m_Retired && OwnerIsActive();
    // If `OnCreate` changed the state, the nested `Refresh` has already dealt with it, and nothing
    // is left to do here.
    if (std::exchange(m_Running, running) == running)
        return;
    if (running)
        Roster::EnrolForNextPhases(*this);
    Frame::Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::Retire() {
    if (std::exchange(m_Retired, true))
        return;
    // With the retired flag set, this can only switch off: `OnDisable` comes before `OnDestroy`,
    // and `OnCreate` is no longer called.
    Refresh();
    StopAllRoutines();
    Frame::Guard([this] { m_Created ? OnDestroy() : OnDiscard(); });
}

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine, RoutineOptions options) {
    Ref<RunningRoutine> running = New<RunningRoutine>(this, std::move(routine), options);
    if (m_Retired || (!options.whileInactive && !OwnerIsActive())) {
        Log::Error(fmt::format("A routine was not started, because \"{}\" is {}", Name(),
                               m_Retired ? "destroyed" : "inactive"));
        // The caller gets a stopped routine, not null.
        running->Stop();
        return running;
    }
    // Clears out finished entries only when the list is about to grow, so most starts skip the
    // search.
    if (m_Routines.size() == m_Routines.capacity())
        std::erase_if(m_Routines, [](const Handle<RunningRoutine>& known) { return !known || known->IsDone(); });
    // Listed before its first step, so that it is found if that step stops all routines or retires
    // the behaviour.
    m_Routines.emplace_back(running);
    running->Begin();
    return running;
}

void Behaviour::StopAllRoutines() {
    StopRoutines(true);
}

// The list is settled before any routine stops, since what a routine held may call back as it goes.
void Behaviour::StopRoutines(bool evenWhileInactive) {
    std::vector<Ref<RunningRoutine>> stopping;
    std::erase_if(m_Routines, [&](const Handle<RunningRoutine>& routine) {
        Ref<RunningRoutine> running = routine.Lock();
        // Spared when the owner turned inactive: a routine that asked to go on and is not done.
        if (running && !evenWhileInactive && running->WhileInactive() && !running->IsDone())
            return false;
        if (running)
            stopping.push_back(std::move(running));
        return true;
    });
    for (const Ref<RunningRoutine>& running : stopping)
        running->Stop();
}

void Frame::StartBehaviours() {
    Roster::Start();
}

void Frame::UpdateBehaviours() {
    Roster::Update();
}

void Frame::LateUpdateBehaviours() {
    Roster::LateUpdate();
}

} // namespace Plinth
