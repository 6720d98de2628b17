/*
 * Runs a controller's state machine on one object: each update moves the clips of the layers'
 * states on, calls the events they passed, takes transitions and then writes the poses. Parameter
 * setters only store a value in m_Values, which TryTransitions tests during a later step. Update
 * takes the layers in order through Step and Advance, and Sample writes them once they have all
 * moved. What an event calls may replace the controller or destroy the animator in the middle of
 * this, so Restart counts m_Restarts up and the stepping code gives up when that count has
 * changed.
 */
#include "engine/animator.h"

#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Plinth {
namespace {

using Type = AnimatorControllerParameterType;

// Brings a time into one lap. fmod keeps the sign of its first argument, so with a length of 2,
// -0.5 stays -0.5 and the length is added to give 1.5. The length must be above zero.
float Wrapped(float time, float length) {
    const float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

// Does not limit t, so callers keep it within 0 to 1.
Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

// Bool access also reaches a trigger, as both are stored as bool. It does not work the other way
// round: SetTrigger on a plain Bool is refused, and so is Float access to an Int.
bool Suits(Type declared, Type asked) {
    const auto flag = [](Type type) { return type == Type::Bool || type == Type::Trigger; };
    return declared == asked || (asked == Type::Bool && flag(declared));
}

} // namespace

// Accepts the state's full path or its short name, compared by hash.
bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int hash = AnimatorStringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

// Starts the machine afresh even when the same controller is set again, so parameters go back to
// their defaults and the layers to their default states.
void Animator::SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller) {
    HOTFIX(Animator, SetRuntimeAnimatorController, controller);
    m_Controller = std::move(controller);
    Restart();
}

const AnimatorController* Animator::Machine() const {
    return m_Controller ? m_Controller->Machine() : nullptr;
}

// Names the state machine and its revision, so that Update can notice both a different machine and
// one edited in place. Without a machine it is {0, 0}.
std::pair<std::uint64_t, std::uint64_t> Animator::MachineStamp() const {
    const AnimatorController* machine = Machine();
    if (!machine)
        return {0, 0};
    return {Handle<const AnimatorController>(machine).Id(), machine->Version()};
}

// Rebuilds everything derived from the machine. The clears drop the Layer and Playing objects that
// a caller up the stack may refer to, so code that has called events must compare m_Restarts
// before it touches them again.
void Animator::Restart() {
    ++m_Restarts;
    m_Bindings.clear();
    m_Values.clear();
    m_ParameterHashes.clear();
    m_Layers.clear();
    // Taken before the early return, so that an animator without a machine also matches its stamp
    // and Update does not restart it every frame.
    m_Stamp = MachineStamp();
    const AnimatorController* machine = Machine();
    if (!machine)
        return;
    // m_ParameterHashes and m_Values are filled side by side in the machine's own parameter order,
    // so one index serves all three.
    for (const AnimatorControllerParameter& parameter : machine->parameters()) {
        m_ParameterHashes.push_back(AnimatorStringToHash(parameter.name));
        switch (parameter.type) {
        case Type::Float:
            m_Values.emplace_back(parameter.defaultFloat);
            break;
        case Type::Int:
            m_Values.emplace_back(parameter.defaultInt);
            break;
        // Triggers share the bool alternative with Bool parameters, which lets Read<bool> and the
        // If and IfNot conditions treat both alike.
        case Type::Bool:
        case Type::Trigger:
            m_Values.emplace_back(parameter.defaultBool);
            break;
        }
    }
    m_Layers.resize(machine->layers().size());
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
        Enter(m_Layers[i], i, machine->DefaultState(i), 0);
    SetWantsUpdate(true);
}

// Forgets which objects the clips' paths led to; BindingOf looks them up again at the next use.
// Needed after children are added, renamed or moved, since a path that once found nothing is not
// tried again by itself. States and parameters stay as they are.
void Animator::Rebind() {
    HOTFIX(Animator, Rebind);
    m_Bindings.clear();
}

// Turns a parameter's hash into its index in m_Values, or -1 with a warning when there is none or
// its kind does not suit. The name serves the message only; callers that have just the hash pass
// an empty one. If two parameters had the same hash, the first would be found.
int Animator::Slot(int id, Type type, std::string_view name) const {
    const AnimatorController* machine = Machine();
    const auto found = std::ranges::find(m_ParameterHashes, id);
    if (machine && found != m_ParameterHashes.end()) {
        const auto index = static_cast<std::size_t>(found - m_ParameterHashes.begin());
        if (Suits(machine->parameters()[index].type, type))
            return static_cast<int>(index);
    }
    Log::Warning(name.empty() ? fmt::format("The animator of \"{}\" has no such parameter ({})", Owner().Path(), id)
                              : fmt::format("The animator of \"{}\" has no parameter \"{}\" of that kind",
                                            Owner().Path(), name));
    return -1;
}

// A write to an unknown or unsuitable parameter is dropped after Slot's warning. T must be the
// type the slot was filled with in Restart, since the assignment would otherwise change the
// variant's alternative and later reads would throw.
template <class T>
void Animator::Write(int id, Type type, std::string_view name, T value) {
    const int slot = Slot(id, type, name);
    if (slot >= 0)
        m_Values[static_cast<std::size_t>(slot)] = value;
}

// Gives zero or false when Slot finds nothing. The get cannot meet another alternative as long as
// T goes with the type asked for: float for Float, int for Int, bool for Bool.
template <class T>
T Animator::Read(int id, Type type, std::string_view name) const {
    const int slot = Slot(id, type, name);
    return slot >= 0 ? std::get<T>(m_Values[static_cast<std::size_t>(slot)]) : T{};
}

void Animator::SetFloat(const std::string& name, float value) {
    HOTFIX(Animator, SetFloat, name, value);
    // A NaN let in here would fail Greater, Less and Equals and pass NotEqual for as long as it
    // stayed, so it raises instead of reaching the conditions.
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("the animator parameter \"{}\" cannot be {}", name, value));
    Write(AnimatorStringToHash(name), Type::Float, name, value);
}
void Animator::SetFloat(int id, float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("an animator parameter cannot be {}", value));
    Write(id, Type::Float, {}, value);
}
void Animator::SetInteger(const std::string& name, int value) {
    HOTFIX(Animator, SetInteger, name, value);
    Write(AnimatorStringToHash(name), Type::Int, name, value);
}
void Animator::SetInteger(int id, int value) {
    Write(id, Type::Int, {}, value);
}
void Animator::SetBool(const std::string& name, bool value) {
    HOTFIX(Animator, SetBool, name, value);
    Write(AnimatorStringToHash(name), Type::Bool, name, value);
}
void Animator::SetBool(int id, bool value) {
    Write(id, Type::Bool, {}, value);
}
// The trigger stays set over any number of updates until a transition that tests it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
    HOTFIX(Animator, SetTrigger, name);
    Write(AnimatorStringToHash(name), Type::Trigger, name, true);
}
void Animator::SetTrigger(int id) {
    Write(id, Type::Trigger, {}, true);
}
void Animator::ResetTrigger(const std::string& name) {
    HOTFIX(Animator, ResetTrigger, name);
    Write(AnimatorStringToHash(name), Type::Trigger, name, false);
}
void Animator::ResetTrigger(int id) {
    Write(id, Type::Trigger, {}, false);
}
float Animator::GetFloat(const std::string& name) const {
    return Read<float>(AnimatorStringToHash(name), Type::Float, name);
}
float Animator::GetFloat(int id) const {
    return Read<float>(id, Type::Float, {});
}
int Animator::GetInteger(const std::string& name) const {
    return Read<int>(AnimatorStringToHash(name), Type::Int, name);
}
int Animator::GetInteger(int id) const {
    return Read<int>(id, Type::Int, {});
}
bool Animator::GetBool(const std::string& name) const {
    return Read<bool>(AnimatorStringToHash(name), Type::Bool, name);
}
bool Animator::GetBool(int id) const {
    return Read<bool>(id, Type::Bool, {});
}

int Animator::layerCount() const {
    return static_cast<int>(m_Layers.size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* machine = Machine();
    return machine && layer >= 0 && layer < layerCount() ? machine->layers()[static_cast<std::size_t>(layer)].name
                                                         : std::string();
}

// A layer out of range gives an empty info rather than raising; without a machine there are no
// layers, so every index is out of range.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    return Info(static_cast<std::size_t>(layer), m_Layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer))
        return {};
    return Info(static_cast<std::size_t>(layer), m_Layers[static_cast<std::size_t>(layer)].next);
}

// A duration above zero is the mark of a running blend. Enter and the end of a blend set it back
// to zero, and a transition without a duration leaves it there.
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_Layers[static_cast<std::size_t>(layer)].duration > 0;
}

// Compares full paths only, whereas Play also accepts a state's short name.
bool Animator::HasState(int layer, int fullPathHash) const {
    const AnimatorController* machine = Machine();
    if (!machine || layer < 0 || layer >= layerCount())
        return false;
    const auto index = static_cast<std::size_t>(layer);
    for (std::size_t state = 0; state < machine->layers()[index].states.size(); ++state) {
        if (machine->FullPathHash(index, state) == fullPathHash)
            return true;
    }
    return false;
}

// Enters the first state whose full path or short name matches, even if the layer is in it
// already, and drops a running blend. The pose is not written here but at the next update. An
// unknown state, a layer out of range or a time that is not finite changes nothing and gives
// false.
bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    HOTFIX(Animator, Play, stateName, layer, normalizedTime);
    const AnimatorController* machine = Machine();
    if (!machine || layer < 0 || layer >= layerCount() || !std::isfinite(normalizedTime))
        return false;
    const auto index = static_cast<std::size_t>(layer);
    const int hash = AnimatorStringToHash(stateName);
    for (std::size_t state = 0; state < machine->layers()[index].states.size(); ++state) {
        if (machine->FullPathHash(index, state) == hash || machine->ShortNameHash(index, state) == hash) {
            Enter(m_Layers[index], index, static_cast<int>(state), normalizedTime);
            SetWantsUpdate(true);
            return true;
        }
    }
    return false;
}

// Puts the layer into one state with no blend. The state is marked fresh, so an event at the very
// time it starts from is called too. A state without a clip keeps time and laps at zero.
void Animator::Enter(Layer& layer, std::size_t index, int state, float normalizedTime) {
    layer.current = {state, 0, 0, true};
    layer.next = {};
    layer.duration = 0;
    layer.elapsed = 0;
    if (AnimationClip* clip = ClipOf(index, state))
        SetNormalized(layer.current, *clip, normalizedTime);
}

// Splits a normalized time into whole laps and a time within the clip. With a looping clip of
// length 4, 2.25 gives 2 laps and time 1, and -0.25 gives no laps and time 3.
void Animator::SetNormalized(Playing& playing, const AnimationClip& clip, float normalized) {
    const float whole = std::floor(normalized);
    playing.laps = Quill::Saturate<int>(std::clamp(whole, 0.0F, 1e6F));
    playing.time = (normalized - whole) * clip.Length();
    // A clip that does not loop has no laps to count: 1.5 puts it at its end, where Normalized
    // gives 1.
    if (clip.wrapMode != WrapMode::Loop && normalized >= 1) {
        playing.laps = 0;
        playing.time = clip.Length();
    }
}

// Asks the controller at every call instead of keeping the clip, so a clip replaced by an override
// takes effect without a restart. Null for a layer that stands in no state. m_Controller is set
// wherever Machine gave a result.
AnimationClip* Animator::ClipOf(std::size_t layer, int state) const {
    const AnimatorController* machine = Machine();
    if (!machine || state < 0)
        return nullptr;
    AnimationClip* clip = machine->layers()[layer].states[static_cast<std::size_t>(state)].motion.Get();
    return m_Controller->Resolve(clip);
}

// Whole laps plus the part of the current one: 2 laps and time 1 in a clip of length 4 give 2.25.
// The test for length avoids a division by zero.
float Animator::Normalized(const Playing& playing, const AnimationClip* clip) {
    if (!clip || clip->Length() <= 0)
        return static_cast<float>(playing.laps);
    return static_cast<float>(playing.laps) + playing.time / clip->Length();
}

AnimatorStateInfo Animator::Info(std::size_t layer, const Playing& playing) const {
    const AnimatorController* machine = Machine();
    if (!machine || playing.state < 0)
        return {};
    const auto state = static_cast<std::size_t>(playing.state);
    const AnimationClip* clip = ClipOf(layer, playing.state);
    const AnimatorState& described = machine->layers()[layer].states[state];
    return {machine->FullPathHash(layer, state),
            machine->ShortNameHash(layer, state),
            Normalized(playing, clip),
            clip ? clip->Length() : 0,
            described.speed,
            clip && clip->wrapMode == WrapMode::Loop,
            AnimatorStringToHash(described.tag)};
}

// Does not restart the machine, so the layers go on from the states and times they stand in.
void Animator::OnEnable() {
    SetWantsUpdate(true);
}

void Animator::OnUpdate() {
    Update(Clock::DeltaTime());
    // An animator without a controller would be updated for nothing. Restart asks for updates
    // again once there is a machine.
    if (!m_Controller && IsAlive())
        SetWantsUpdate(false);
}

void Animator::Update(float deltaTime) {
    HOTFIX(Animator, Update, deltaTime);
    if (!std::isfinite(deltaTime))
        return;
    // A state machine changed in place, or another one behind an override, starts afresh, since its states may no
    // longer be those the layers stand in. Clips that an override replaces are looked up as they play.
    if (MachineStamp() != m_Stamp)
        Restart();
    // Keeps this object's memory in place while events run, since one of them may destroy the
    // animator and drop the last other reference.
    const Ref<Animator> self = this;
    // A negative speed gives a negative delta, which plays the clips backwards; a speed that is
    // not finite stands for zero.
    const float delta = deltaTime * (std::isfinite(speed) ? speed : 0);
    const std::uint64_t restarts = m_Restarts;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        if (!Step(i, delta) || !IsAlive() || IsBeingDestroyed())
            return;
        // What an event called gave this animator another controller, which has started where it should.
        if (m_Restarts != restarts)
            return;
    }
    // Written only after every layer has moved, so events see the object before this frame's
    // poses. Later layers overwrite earlier ones where both key the same thing.
    for (std::size_t i = 0; i < m_Layers.size(); ++i)
        Sample(i);
}

// Moves one layer on. While a blend runs, both states move and no transition is tested, so a blend
// is not cut short by another rule; tests begin again on the update after it ends. False tells
// Update to stop.
bool Animator::Step(std::size_t index, float delta) {
    // Taken before the time moves, so that Holds can tell whether a lap ended during this step.
    const float before = Normalized(m_Layers[index].current, ClipOf(index, m_Layers[index].current.state));
    const std::uint64_t restarts = m_Restarts;
    if (!Advance(index, m_Layers[index].current, delta) || m_Restarts != restarts)
        return false;
    // Looked at only after the events of the first state, as one of them may have called Play and
    // ended the blend.
    Layer& layer = m_Layers[index];
    if (layer.duration > 0) {
        if (!Advance(index, layer.next, delta) || m_Restarts != restarts)
            return false;
        Layer& blending = m_Layers[index];
        // Counts the size of the step, so that a blend also finishes when playing backwards. With
        // a duration of 0.25 and steps of 0.1 it ends on the third, at 0.3.
        blending.elapsed += std::abs(delta);
        if (blending.elapsed >= blending.duration) {
            blending.current = blending.next;
            blending.next = {};
            blending.duration = 0;
            blending.elapsed = 0;
        }
        return true;
    }
    TryTransitions(index, before);
    return true;
}

// Moves one state on and calls the events its clip passed. False when the animator died or started afresh.
bool Animator::Advance(std::size_t layer, Playing& playing, float delta) {
    // Holds the clip through the event calls, which may take it out of the controller.
    const Ref<AnimationClip> clip = ClipOf(layer, playing.state);
    const AnimatorController* machine = Machine();
    if (!clip || !machine || playing.state < 0)
        return true;
    const float stateSpeed = machine->layers()[layer].states[static_cast<std::size_t>(playing.state)].speed;
    const float length = clip->Length();
    const bool loops = clip->wrapMode == WrapMode::Loop && length > 0;
    const float from = playing.time;
    // A speed so great that the time runs out of numbers holds the state where it stands.
    const float moved = from + delta * stateSpeed;
    const float to = std::isfinite(moved) ? moved : from;
    // Cleared as it is read, so the event at the starting time is due in the first step only.
    const bool fresh = std::exchange(playing.fresh, false);
    if (loops) {
        // With a length of 2, a step from 1.5 to 2.5 gives one lap and time 0.5; one to -0.5 gives
        // a lap of -1 and time 1.5. The lap count itself does not go below zero.
        const float laps = std::floor(to / length);
        playing.laps = Quill::Saturate<int>(std::clamp(static_cast<float>(playing.laps) + laps, 0.0F, 1e6F));
        playing.time = to - laps * length;
    } else {
        playing.time = std::clamp(to, 0.0F, length);
    }
    // A looping clip passes its time before wrapping, from which MoveRoot counts the laps that
    // ended on the way. This comes before the events, so they see the object already moved.
    if (applyRootMotion)
        MoveRoot(layer, *clip, from, loops ? to : playing.time);
    if (clip->Events().empty())
        return true;
    // Taken while the calls run, so that an animator stepped again by what an event calls gets room of its own; the
    // clip's events are held, so that a call that changes them leaves the others in place.
    const auto held = clip->SharedEvents();
    std::vector<const AnimationEvent*> events = std::move(m_Passed);
    if (loops)
        clip->EventsPassed(from, to, fresh, true, events);
    else
        clip->EventsPassed(std::clamp(from, 0.0F, length), playing.time, fresh, false, events);
    const std::uint64_t restarts = m_Restarts;
    // Checked again before each call, since the one before may have destroyed the animator or
    // given it another controller. An event without a receiver is logged and the rest still run.
    for (const AnimationEvent* event : events) {
        if (!IsAlive() || IsBeingDestroyed() || m_Restarts != restarts)
            return false;
        if (!event->functionName.empty() && !Scene::SendMessageNow(Owner(), event->functionName, event->Argument()))
            Log::Error(fmt::format("The animation event \"{}\" of \"{}\" has no receiver on \"{}\"",
                                   event->functionName, clip->Name(), Owner().Path()));
    }
    // Gives the room back for the next step. The early return above skips this, which costs no
    // more than a new allocation later.
    m_Passed = std::move(events);
    return IsAlive() && !IsBeingDestroyed() && m_Restarts == restarts;
}

// Whether a transition may be taken now: its exit time, if it has one, must be reached and all of
// its conditions must hold. A state below zero picks from the layer's any-state transitions. With
// neither exit time nor conditions it is open at once.
bool Animator::Holds(std::size_t layer, int state, std::size_t transition, float before, float after) const {
    const AnimatorController& machine = *Machine();
    const AnimatorControllerLayer& described = machine.layers()[layer];
    const AnimatorStateTransition& rule =
        state < 0 ? described.anyStateTransitions[transition]
                  : described.states[static_cast<std::size_t>(state)].transitions[transition];
    if (rule.hasExitTime) {
        // Below one lap, the exit time comes round on every lap of a looping clip: the rest of each lap is open, and
        // so is a frame that finished a lap on the way.
        const AnimationClip* clip = state >= 0 ? ClipOf(layer, state) : nullptr;
        const bool loops = clip && clip->wrapMode == WrapMode::Loop;
        // With an exit time of 0.75 on a looping clip, a step from 1.7 to 1.8 is open, one from
        // 2.1 to 2.2 is closed, and one from 1.9 to 2.1 is open because a lap ended. From 1
        // upwards the exit time counts total laps, so 2.5 opens once and stays open.
        const bool lapEnded = std::floor(after) > std::floor(before);
        if (after < rule.exitTime ||
            (loops && rule.exitTime < 1 && after - std::floor(after) < rule.exitTime && !lapEnded))
            return false;
    }
    const std::vector<int>& parameters = machine.ConditionParameters(layer, state, transition);
    for (std::size_t i = 0; i < rule.conditions.size(); ++i) {
        // A condition with no parameter behind it can't be met, so the whole transition stays
        // closed.
        if (parameters[i] < 0)
            return false;
        const AnimatorCondition& condition = rule.conditions[i];
        const Value& value = m_Values[static_cast<std::size_t>(parameters[i])];
        // Ints are compared as floats, which is exact up to 16777216; 16777217 would be rounded
        // down to it.
        const float number = std::holds_alternative<float>(value) ? std::get<float>(value)
                             : std::holds_alternative<int>(value) ? static_cast<float>(std::get<int>(value))
                                                                  : 0;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = std::get<bool>(value);
            break;
        case AnimatorConditionMode::IfNot:
            holds = !std::get<bool>(value);
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == condition.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != condition.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Takes at most one transition per step: any-state ones first, then those of the current state,
// each in the order of the controller. Order therefore decides when several are open.
void Animator::TryTransitions(std::size_t index, float before) {
    const AnimatorController& machine = *Machine();
    Layer& layer = m_Layers[index];
    const AnimatorControllerLayer& described = machine.layers()[index];
    const float after = Normalized(layer.current, ClipOf(index, layer.current.state));
    const auto take = [&](int from, std::size_t transition) {
        const AnimatorStateTransition& rule =
            from < 0 ? described.anyStateTransitions[transition]
                     : described.states[static_cast<std::size_t>(from)].transitions[transition];
        const int destination = machine.Destination(index, from, transition);
        // Without this, an any-state transition whose condition stays true would enter its own
        // destination again on every step.
        if (from < 0 && !rule.canTransitionToSelf && destination == layer.current.state)
            return false;
        if (!Holds(index, from, transition, before, after))
            return false;
        const std::vector<int>& parameters = machine.ConditionParameters(index, from, transition);
        // Triggers are used up only once the transition is certain to be taken; one that was
        // refused above leaves them set for other transitions and later steps.
        for (const int parameter : parameters) {
            if (machine.parameters()[static_cast<std::size_t>(parameter)].type == Type::Trigger)
                m_Values[static_cast<std::size_t>(parameter)] = false;
        }
        // Fresh, so an event lying exactly at the offset is called on the first step of the new
        // state.
        Playing entered{destination, 0, 0, true};
        if (AnimationClip* clip = ClipOf(index, destination))
            SetNormalized(entered, *clip, rule.offset);
        // With a duration both states go on playing, and the new one starts at weight zero.
        // Without one the switch is complete at once and this update already samples the new
        // state.
        if (rule.duration > 0) {
            layer.next = entered;
            layer.duration = rule.duration;
            layer.elapsed = 0;
        } else {
            layer.current = entered;
        }
        return true;
    };
    for (std::size_t i = 0; i < described.anyStateTransitions.size(); ++i) {
        if (take(-1, i))
            return;
    }
    if (layer.current.state < 0)
        return;
    const auto& transitions = described.states[static_cast<std::size_t>(layer.current.state)].transitions;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (take(layer.current.state, i))
            return;
    }
}

// The time may stem from a longer clip that an override has since replaced, so it is limited to
// this one's length.
float Animator::ClipTime(const AnimationClip& clip, const Playing& playing) {
    return std::clamp(playing.time, 0.0F, clip.Length());
}

// Writes the current state in full and then the next one over it by the share of the blend that
// has passed: 0.1 of 0.25 seconds gives a weight of 0.4. The order matters, as the second Apply
// blends from what the first has just written.
void Animator::Sample(std::size_t index) {
    const Layer& layer = m_Layers[index];
    if (AnimationClip* clip = ClipOf(index, layer.current.state))
        Apply(*clip, ClipTime(*clip, layer.current), 1);
    if (layer.duration > 0) {
        if (AnimationClip* clip = ClipOf(index, layer.next.state))
            Apply(*clip, ClipTime(*clip, layer.next), std::clamp(layer.elapsed / layer.duration, 0.0F, 1.0F));
    }
}

// Sets what the clip keys at that time; below a weight of one, part of the way from what is there already.
void Animator::Apply(AnimationClip& clip, float time, float weight) {
    // The binding's tracks and curves run parallel to the clip's, so the same index is used for
    // both.
    const Binding& binding = BindingOf(clip);
    const std::vector<TransformTrack>& tracks = clip.TransformTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& bound = binding.tracks[i];
        // With root motion the animation's own object is moved by MoveRoot in steps; writing the
        // track's absolute placement here would put it back to where the clip was authored.
        if (bound.root && applyRootMotion)
            continue;
        SceneObject* target = bound.target.Get();
        if (!target)
            continue;
        const TransformTrack& track = tracks[i];
        // A part without keys is left as it stands rather than set to a default.
        if (!track.positions.empty()) {
            const Vector3 position = track.PositionAt(time);
            target->SetLocalPosition(weight >= 1 ? position : Lerp(target->LocalPosition(), position, weight));
        }
        if (!track.rotations.empty()) {
            const Quaternion rotation = track.RotationAt(time);
            target->SetLocalRotation(weight >= 1 ? rotation
                                                 : Quaternion::Slerp(target->LocalRotation(), rotation, weight));
        }
        if (!track.scales.empty()) {
            const Vector3 scale = track.ScaleAt(time);
            target->SetLocalScale(weight >= 1 ? scale : Lerp(target->LocalScale(), scale, weight));
        }
    }
    // A property has no getter to blend from, so a clip coming in takes it over half-way through.
    if (weight < 0.5F)
        return;
    const std::vector<AnimationCurve>& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const Curve& bound = binding.curves[i];
        SceneObject* target = bound.target.Get();
        if (target && bound.set && !curves[i].keys.empty())
            bound.set(*target, curves[i].Evaluate(time));
    }
}

// Adds to the object's own placement what the root track moved between two times, instead of
// setting it. For a looping clip `to` is the time before wrapping, so it may lie past the end or
// below zero.
void Animator::MoveRoot(std::size_t /*layer*/, AnimationClip& clip, float from, float to) {
    const Binding& binding = BindingOf(clip);
    const std::vector<TransformTrack>& tracks = clip.TransformTracks();
    SceneObject& self = Owner();
    const float length = clip.Length();
    const bool loops = clip.wrapMode == WrapMode::Loop && length > 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!binding.tracks[i].root)
            continue;
        const TransformTrack& track = tracks[i];
        // A lap that ends on the way adds the whole lap's move.
        const float laps = loops ? std::floor(to / length) - std::floor(from / length) : 0;
        const float start = loops ? Wrapped(from, length) : from;
        const float end = loops ? Wrapped(to, length) : to;
        if (!track.positions.empty()) {
            const Vector3 lap = track.PositionAt(length) - track.PositionAt(0);
            // With a length of 2 and a track moving 1 per second, a step from 1.5 to 2.5 runs from
            // 1.5 to 0.5 in the lap, which is -1, plus one lap of 2, and so moves 1.
            const Vector3 moved = track.PositionAt(end) - track.PositionAt(start) + lap * laps;
            // Turned by the object's rotation, so the clip's forward follows the way the object
            // faces. Done before the rotation below, so this step's move uses the heading it began
            // with.
            self.SetLocalPosition(self.LocalPosition() + self.LocalRotation() * moved);
        }
        if (!track.rotations.empty() && laps == 0) {
            // The turn from start to end, seen from the start, so that it can be added to whatever
            // rotation the object has now.
            const Quaternion turned = track.RotationAt(start).Inverse() * track.RotationAt(end);
            // Brought back to unit length, as rounding errors would otherwise build up over many
            // frames.
            self.SetLocalRotation((self.LocalRotation() * turned).Normalized());
        }
    }
}

// Finds the clip's targets once and keeps them, since looking up paths and property names every
// frame would be wasteful. The reference is good until the bindings are cleared.
Animator::Binding& Animator::BindingOf(AnimationClip& clip) {
    for (Binding& binding : m_Bindings) {
        if (binding.clip.Get() == &clip)
            return binding;
    }
    Binding& made = m_Bindings.emplace_back();
    made.clip = &clip;
    SceneObject& root = Owner();
    bool missed = false;
    for (const TransformTrack& track : clip.TransformTracks()) {
        SceneObject* target = root.Find(track.path);
        missed = missed || !target;
        // Pushed even when the target is missing, to keep the indices in step with the clip's
        // tracks; Apply skips the null. An empty path marks the track that MoveRoot uses.
        made.tracks.push_back({target, track.path.empty()});
    }
    for (const AnimationCurve& curve : clip.Curves()) {
        SceneObject* target = root.Find(curve.path);
        const AnimatedProperties::Setter set = AnimatedProperties::Find(curve.property);
        missed = missed || !target || !set;
        made.curves.push_back({target, set});
    }
    // Warned of here because a binding is made once, so the message comes once per clip until the
    // next Rebind or Restart, not every frame.
    if (missed)
        Log::Warning(
            fmt::format("The animation clip \"{}\" moves parts that \"{}\" does not have", clip.Name(), root.Path()));
    return made;
}

} // namespace Plinth
