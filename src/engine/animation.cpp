/*
 * Plays keyframed clips on a tree of scene objects. The clip's setters check and order their data
 * up front, so that sampling can search key times without further tests. Each frame, `OnUpdate`
 * moves the enabled states through `Advance`, which poses the objects first and then sends the
 * events passed on the way. Those calls may change or destroy the animation, so states, clips and
 * event lists are held by reference meanwhile. The component gives up its updates when nothing
 * plays, and enabling a state asks for them again.
 */
#include "engine/animation.h"

#include "base/numbers.h"
#include "engine/clock.h"
#include "engine/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Plinth {
namespace {

// `what` completes the sentence "an animation clip ...", so it starts with a verb. Callers that
// format it do so even when the condition holds.
void Require(bool holds, std::string_view what) {
    if (!holds)
        throw std::invalid_argument(fmt::format("an animation clip {}", what));
}

// Both ends of the range are allowed; infinity and NaN are refused.
void RequireTime(float time, std::string_view what) {
    Require(std::isfinite(time) && time >= 0 && time <= AnimationClip::MAX_LENGTH,
            fmt::format("has {} outside 0 to {} seconds", what, AnimationClip::MAX_LENGTH));
}

// The limit counts bytes, so a letter outside ASCII uses up more than one in UTF-8.
void RequireName(const std::string& name, std::string_view what) {
    Require(name.size() <= AnimationClip::MAX_NAME_BYTES,
            fmt::format("has {} longer than {} bytes", what, AnimationClip::MAX_NAME_BYTES));
}

struct NamedSetter {
    std::string name;
    AnimatedProperties::Setter set;
};

// Reads the whole vector, changes one axis and writes it back, so the other two keep their present
// values. Separate curves for x and y of one object therefore add up instead of undoing each
// other.
template <Vector3 (SceneObject::*Get)() const, void (SceneObject::*Set)(Vector3), float Vector3::*Axis>
void SetAxis(SceneObject& target, float value) {
    Vector3 vector = (target.*Get)();
    vector.*Axis = value;
    (target.*Set)(vector);
}

template <Vector3 (SceneObject::*Get)() const, void (SceneObject::*Set)(Vector3)>
void AddVector(std::vector<NamedSetter>& setters, std::string_view name) {
    setters.push_back({fmt::format("{}.x", name), SetAxis<Get, Set, &Vector3::x>});
    setters.push_back({fmt::format("{}.y", name), SetAxis<Get, Set, &Vector3::y>});
    setters.push_back({fmt::format("{}.z", name), SetAxis<Get, Set, &Vector3::z>});
}

// Built on first use and never deleted, so `Register` can be called from the start-up code of
// another source file, whatever the order of initialisation.
std::vector<NamedSetter>& Setters() {
    static auto& setters = *[] {
        auto* made = new std::vector<NamedSetter>;
        AddVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(*made, "localPosition");
        AddVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(*made, "localScale");
        AddVector<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>(*made, "localEulerAngles");
        return made;
    }();
    return setters;
}

// Where `time` falls among sorted key times: the key before it, the one after and how far between; both the same
// before the first key and after the last.
struct Between {
    std::size_t before;
    std::size_t after;
    // 0 at `before`, rising towards 1 at `after`.
    float t;
};

// The times must be sorted and not empty: an empty list would give index 0, which does not exist,
// so callers test for it first. With times 0, 1 and 3, the time 2 gives the keys 1 and 2 and a `t`
// of 0.5. A time exactly on a key takes that key with a `t` of 0.
Between Locate(const std::vector<float>& times, float time) {
    const auto after = std::ranges::upper_bound(times, time);
    if (after == times.begin())
        return {0, 0, 0};
    if (after == times.end())
        return {times.size() - 1, times.size() - 1, 0};
    const auto index = static_cast<std::size_t>(after - times.begin());
    const float span = times[index] - times[index - 1];
    return {index - 1, index, span > 0 ? (time - times[index - 1]) / span : 0};
}

// `none` is the answer of a track without keys. Outside the keys both indexes are equal, so the
// difference is zero and the end value holds.
Vector3 Lerp(const std::vector<float>& times, const std::vector<Vector3>& values, float time, Vector3 none) {
    if (values.empty())
        return none;
    const Between at = Locate(times, time);
    return values[at.before] + (values[at.after] - values[at.before]) * at.t;
}

// Times and values are separate lists, so unordered keys are refused rather than sorted, which
// would part them from their values. Times must rise strictly: two equal ones are refused too.
// Equal list lengths let `Locate` index both.
void RequireKeys(const std::vector<float>& times, std::size_t values, std::string_view what) {
    Require(times.size() == values, fmt::format("has a track whose {} times and values differ in number", what));
    Require(times.size() <= AnimationClip::MAX_KEYS,
            fmt::format("has a track of more than {} {} keys", AnimationClip::MAX_KEYS, what));
    for (std::size_t i = 0; i < times.size(); ++i) {
        RequireTime(times[i], "a key");
        Require(i == 0 || times[i] > times[i - 1], fmt::format("has {} keys out of order", what));
    }
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// `fmod` keeps the sign of the time, so a negative rest is moved up by one length: -0.5 with
// length 2 becomes 1.5. The length must be above 0.
float Wrapped(float time, float length) {
    const float wrapped = std::fmod(time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

} // namespace

// A name that is already known gets the new setter in place of the old one, the built-in
// properties included.
void AnimatedProperties::Register(std::string_view name, Setter set) {
    std::vector<NamedSetter>& setters = Setters();
    const auto found = std::ranges::find(setters, name, &NamedSetter::name);
    if (found != setters.end())
        found->set = set;
    else
        setters.push_back({std::string(name), set});
}

AnimatedProperties::Setter AnimatedProperties::Find(std::string_view name) {
    const std::vector<NamedSetter>& setters = Setters();
    const auto found = std::ranges::find(setters, name, &NamedSetter::name);
    return found != setters.end() ? found->set : nullptr;
}

// Interpolates in a straight line and holds the end values outside the keys. With the value 10 at
// 0 and 20 at 2 seconds, the time 0.5 gives 10 + 10 * 0.25 = 12.5. The keys must be sorted, as
// `SetCurves` leaves them.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end())
        return keys.back().value;
    const Keyframe& before = *(after - 1);
    // Never 0, even if keys share a time: `before` is not later than `time`, and `after` is
    // strictly later.
    const float span = after->time - before.time;
    return before.value + (after->value - before.value) * ((time - before.time) / span);
}

Vector3 TransformTrack::PositionAt(float time) const {
    return Lerp(positionTimes, positions, time, {});
}

Quaternion TransformTrack::RotationAt(float time) const {
    if (rotations.empty())
        return {};
    const Between at = Locate(rotationTimes, time);
    // On the end keys the stored rotation is returned as it is, with no interpolation.
    return at.before == at.after ? rotations[at.before]
                                 : Quaternion::Slerp(rotations[at.before], rotations[at.after], at.t);
}

Vector3 TransformTrack::ScaleAt(float time) const {
    // Without keys the scale is 1 on each axis; zeros would flatten the object.
    return Lerp(scaleTimes, scales, time, {1, 1, 1});
}

// An event carries one argument at most: text comes before a fraction and a fraction before an
// integer. With the text "a" and the integer 3 set, only "a" is sent.
MessageArgument AnimationEvent::Argument() const {
    if (stringParameter)
        return *stringParameter;
    if (floatParameter)
        return *floatParameter;
    if (intParameter)
        return *intParameter;
    return {};
}

// Not compared with the keys or events, so the clip's setters may run in any order.
void AnimationClip::SetLength(float seconds) {
    RequireTime(seconds, "a length");
    m_Length = seconds;
}

void AnimationClip::SetCurves(std::vector<AnimationCurve> curves) {
    Require(curves.size() <= MAX_CURVES, fmt::format("has more than {} curves", MAX_CURVES));
    for (AnimationCurve& curve : curves) {
        RequireName(curve.path, "a path");
        RequireName(curve.property, "a property name");
        Require(curve.keys.size() <= MAX_KEYS, fmt::format("has a curve of more than {} keys", MAX_KEYS));
        for (const Keyframe& key : curve.keys) {
            RequireTime(key.time, "a key");
            Require(std::isfinite(key.value), "has a key whose value is no finite number");
        }
        // Keys with equal times keep the order given, which makes a step: from that moment on, the
        // last of them counts.
        std::ranges::stable_sort(curve.keys, {}, &Keyframe::time);
    }
    // Stored only after all the checks, so a refused list leaves the clip as it was.
    m_Curves = std::move(curves);
    // The new curves may miss other targets, so one more warning is allowed.
    m_MissReported = false;
}

void AnimationClip::SetTransformTracks(std::vector<TransformTrack> tracks) {
    Require(tracks.size() <= MAX_TRACKS, fmt::format("has more than {} tracks", MAX_TRACKS));
    for (TransformTrack& track : tracks) {
        RequireName(track.path, "a path");
        RequireKeys(track.positionTimes, track.positions.size(), "position");
        RequireKeys(track.rotationTimes, track.rotations.size(), "rotation");
        RequireKeys(track.scaleTimes, track.scales.size(), "scale");
        Require(std::ranges::all_of(track.positions, Finite) && std::ranges::all_of(track.scales, Finite),
                "has a track whose value is no finite number");
        for (Quaternion& rotation : track.rotations) {
            // This is the squared length, which is enough to find zero, NaN and infinity before
            // the division. A rotation of 0, 0, 0, 2 gives 4 here and is stored as 0, 0, 0, 1.
            const float length =
                rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
            Require(std::isfinite(length) && length > 0, "has a rotation of no length or no finite number");
            rotation = rotation.Normalized();
        }
    }
    m_Tracks = std::move(tracks);
    m_MissReported = false;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    Require(events.size() <= MAX_EVENTS, fmt::format("has more than {} events", MAX_EVENTS));
    for (const AnimationEvent& event : events) {
        RequireTime(event.time, "an event");
        RequireName(event.functionName, "a function name");
        if (event.stringParameter)
            RequireName(*event.stringParameter, "an event's text");
        Require(!event.floatParameter || std::isfinite(*event.floatParameter),
                "has an event whose number is not finite");
    }
    // Events at the same time keep the order given, which is the order they fire in when the clip
    // runs forward.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    // A new list takes the place of the old one, which is never altered: `FireEvents` may still be
    // walking through it.
    m_Events = std::make_shared<const std::vector<AnimationEvent>>(std::move(events));
}

// Copies, checks and sorts the whole list again, so many events are better set at once. If the
// check throws, the old list stays.
void AnimationClip::AddEvent(AnimationEvent event) {
    std::vector<AnimationEvent> events = *m_Events;
    events.push_back(std::move(event));
    SetEvents(std::move(events));
}

void AnimationClip::SampleOn(SceneObject& root, float time) const {
    // Curves are applied before tracks, so where both drive the same value of an object, the track
    // wins.
    for (const AnimationCurve& curve : m_Curves) {
        SceneObject* target = root.Find(curve.path);
        const AnimatedProperties::Setter set = AnimatedProperties::Find(curve.property);
        // A curve without keys is skipped silently; evaluating it would write 0 to the property.
        if (target && set && !curve.keys.empty()) {
            set(*target, curve.Evaluate(time));
        } else if ((!target || !set) && !std::exchange(m_MissReported, true)) {
            Log::Warning(fmt::format("The animation clip \"{}\" finds no {} \"{}\" below \"{}\"", Name(),
                                     target ? "property" : "object", target ? curve.property : curve.path,
                                     root.Path()));
        }
    }
    for (const TransformTrack& track : m_Tracks) {
        SceneObject* target = root.Find(track.path);
        if (!target) {
            // Shares its flag with the curves above: a clip warns once, not every frame, until its
            // curves or tracks are set anew.
            if (!std::exchange(m_MissReported, true))
                Log::Warning(fmt::format("The animation clip \"{}\" finds no object \"{}\" below \"{}\"", Name(),
                                         track.path, root.Path()));
            continue;
        }
        // A channel without keys leaves the object's own value alone.
        if (!track.positions.empty())
            target->SetLocalPosition(track.PositionAt(time));
        if (!track.rotations.empty())
            target->SetLocalRotation(track.RotationAt(time));
        if (!track.scales.empty())
            target->SetLocalScale(track.ScaleAt(time));
    }
}

// The wrap mode is copied, so a later change on the clip does not reach this state. The clip must
// not be null, which `AddClip` checks beforehand.
AnimationState::AnimationState(Animation& animation, Ref<AnimationClip> clip, std::string name)
    : wrapMode(clip->wrapMode), m_Animation(&animation), m_Clip(std::move(clip)), m_Name(std::move(name)) {}

float AnimationState::NormalizedTime() const {
    return Length() > 0 ? time / Length() : 0;
}

void AnimationState::SetNormalizedTime(float normalized) {
    time = normalized * Length();
}

// Leaves the time alone, so a paused state goes on from where it stood. Only enabling wakes the
// animation; `OnUpdate` finds out by itself when nothing plays.
void AnimationState::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (enabled) {
        if (Animation* animation = m_Animation.Get())
            animation->WakeUp();
    }
}

void Animation::SetClip(AnimationClip* clip) {
    m_Clip = clip;
    // `Play` without a name needs a state for this clip, so one is added if no state holds it
    // under some name. The state of the previous clip stays, and null only clears the default.
    if (clip && std::ranges::none_of(m_States, [&](const Ref<AnimationState>& state) { return state->Clip() == clip; }))
        AddClip(clip, clip->Name());
}

std::vector<Ref<AnimationClip>> Animation::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    clips.reserve(m_States.size());
    for (const Ref<AnimationState>& state : m_States)
        clips.emplace_back(state->Clip());
    return clips;
}

// Adds to the states present rather than clearing them. Null entries are skipped, and of two clips
// with one name the later stays.
void Animation::SetClips(const std::vector<Ref<AnimationClip>>& clips) {
    for (const Ref<AnimationClip>& clip : clips) {
        if (clip)
            AddClip(clip.Get(), clip->Name());
    }
}

void Animation::AddClip(AnimationClip* clip, const std::string& name) {
    if (!clip)
        throw std::invalid_argument("no clip to add");
    const auto found = std::ranges::find(m_States, name, &AnimationState::Name);
    // The limit applies to new names only; replacing works in a full list too.
    if (found == m_States.end() && m_States.size() >= MAX_CLIPS)
        throw std::length_error(fmt::format("an animation holds at most {} clips", MAX_CLIPS));
    Ref<AnimationState> state = New<AnimationState>(*this, clip, name);
    // Keeps the place in the list, and with it the order of sampling, but the fresh state has none
    // of the old one's time or settings.
    if (found != m_States.end())
        *found = std::move(state);
    else
        m_States.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(m_States, [&](const Ref<AnimationState>& state) { return state->Name() == name; });
}

// The pointer does not keep the state alive: it can end when the clip is removed or replaced under
// that name.
AnimationState* Animation::GetState(const std::string& name) const {
    const auto found = std::ranges::find(m_States, name, &AnimationState::Name);
    return found != m_States.end() ? found->Get() : nullptr;
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    const AnimationState* state = GetState(name);
    return state ? state->Clip() : nullptr;
}

bool Animation::Play() {
    if (!m_Clip)
        return false;
    // Looks for the clip itself, since its state may bear another name than the clip.
    const auto found =
        std::ranges::find_if(m_States, [&](const Ref<AnimationState>& state) { return state->Clip() == m_Clip.Get(); });
    return found != m_States.end() && Play((*found)->Name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* played = GetState(name);
    if (!played)
        return false;
    for (const Ref<AnimationState>& state : m_States) {
        if (state.Get() != played)
            state->m_Enabled = false;
    }
    // A state that is already playing runs on; to start it over, stop it first.
    if (!played->m_Enabled)
        StartPlaying(*played);
    return true;
}

void Animation::StartPlaying(AnimationState& state) {
    // Played backwards, a clip begins at its end.
    state.time = state.speed < 0 ? state.Length() : 0;
    // Lets an event that lies exactly on the starting point fire, which `EventsPassed` otherwise
    // leaves out.
    state.m_Fresh = true;
    state.SetEnabled(true);
}

// Only the states go back to the start; the objects keep the pose last sampled.
void Animation::Stop() {
    for (const Ref<AnimationState>& state : m_States) {
        state->m_Enabled = false;
        state->time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = GetState(name)) {
        state->m_Enabled = false;
        state->time = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* state = GetState(name);
    return state && state->m_Enabled;
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(m_States, &AnimationState::m_Enabled);
}

// Applies the enabled states at their present times, without moving them or firing events.
void Animation::Sample() {
    for (const Ref<AnimationState>& state : m_States) {
        if (state->m_Enabled)
            state->Clip()->SampleOn(Owner(), state->time);
    }
}

void Animation::OnEnable() {
    if (playAutomatically)
        Play();
    // Needed even when `Play` starts nothing, as a state may have been enabled by hand. The next
    // `OnUpdate` gives up the updates if none plays.
    WakeUp();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::WakeUp() {
    SetWantsUpdate(true);
}

void Animation::OnUpdate() {
    // Keeps this object in memory while an event's receiver destroys it.
    const Ref<Animation> self = this;
    const float delta = Clock::DeltaTime();
    bool playing = false;
    // Events may add, remove and play clips: the list is read afresh each time round.
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        const Ref<AnimationState> state = m_States[i];
        if (!state->m_Enabled)
            continue;
        // False means that an event has destroyed the component, so nothing more of it is touched.
        if (!Advance(*state, delta))
            return;
        playing = playing || state->m_Enabled;
    }
    // Asked again over all states, since an event may have started one that the loop had already
    // passed.
    if (!playing && !isPlaying())
        SetWantsUpdate(false);
}

bool Animation::Advance(AnimationState& state, float delta) {
    const Ref<AnimationClip> clip = state.m_Clip;
    const float length = clip->Length();
    // Scripts set these freely; a state that is not a number stands at its start.
    if (!std::isfinite(state.time) || !std::isfinite(state.speed)) {
        state.time = 0;
        state.speed = 0;
    }
    const float from = state.time;
    const float to = from + delta * state.speed;
    const bool fresh = std::exchange(state.m_Fresh, false);
    const bool forward = state.speed >= 0;
    // Only `Once` comes to an end. Other modes stay enabled, and those that do not loop stand at
    // the clamped time: at length 2, a step to 2.3 holds at 2.
    const bool ended = state.wrapMode == WrapMode::Once && (forward ? to >= length : to <= 0);
    if (state.wrapMode == WrapMode::Loop && length > 0) {
        state.time = to;
        clip->SampleOn(Owner(), Wrapped(to, length));
    } else {
        state.time = std::clamp(to, 0.0F, length);
        clip->SampleOn(Owner(), state.time);
    }
    // Done before the events fire, so that a receiver can play the same clip again without its new
    // start being wiped out here.
    if (ended) {
        state.m_Enabled = false;
        state.time = 0;
    }
    if (state.wrapMode == WrapMode::Loop && length > 0) {
        // Kept within one lap, so that a clip looping for hours keeps its precision.
        if (!ended)
            state.time = Wrapped(to, length);
        return FireEvents(*clip, from, to, fresh, true);
    }
    // Both ends are clamped, so a state resting at its end has no way left to cover and does not
    // repeat the event there.
    return FireEvents(*clip, std::clamp(from, 0.0F, length), std::clamp(to, 0.0F, length), fresh, false);
}

// The events whose times lie on the way from `from` to `to`, repeated every length when the clip loops; the start
// itself only when the clip has just begun there. A looping way of a whole length or more passes each event once.
void AnimationClip::EventsPassed(float from, float to, bool fresh, bool loops,
                                 std::vector<const AnimationEvent*>& out) const {
    // The pointers in `out` lead into the current event list, so the caller has to hold that list
    // while using them.
    out.clear();
    const std::vector<AnimationEvent>& events = *m_Events;
    if (events.empty() || (from == to && !fresh))
        return;
    const float length = loops ? m_Length : 0;
    const bool forward = to >= from;
    // The start is left out and the end counts, so an event on the border of two frames fires
    // once: at 1 second it belongs to the step from 0 to 1, not to that from 1 to 2.
    const auto due = [&](float at) {
        return forward ? (at > from || (fresh && at == from)) && at <= to
                       : (at < from || (fresh && at == from)) && at >= to;
    };
    if (length > 0 && std::abs(to - from) >= length) {
        std::vector<std::pair<float, const AnimationEvent*>> passed;
        // Starting from where the clip stood, in the direction it moves.
        const float start = Wrapped(from, length);
        for (const AnimationEvent& event : events) {
            // How far the clip travels before it meets the event. Standing at 1.5 in a length of
            // 2, an event at 0.25 lies 0.75 ahead going forward and 1.25 going backward. Sorting
            // by this gives the order of passing.
            const float ahead = forward ? Wrapped(event.time - start, length) : Wrapped(start - event.time, length);
            // One where the clip stands was passed already, unless it has just begun.
            passed.emplace_back(ahead == 0 && !fresh ? length : ahead, &event);
        }
        std::ranges::stable_sort(passed, {}, &std::pair<float, const AnimationEvent*>::first);
        for (const auto& each : passed)
            out.push_back(each.second);
    } else {
        constexpr float LAP_LIMIT = 1e15F;
        const auto lapOf = [&](float time) {
            // The quotient is limited before it becomes an integer, as converting a float too
            // large for the type is undefined.
            return length > 0 ? Quill::Saturate<long>(std::clamp(std::floor(time / length), -LAP_LIMIT, LAP_LIMIT))
                              : 0L;
        };
        // A frame fires the events of the laps it ends with only, however fast the clip runs.
        constexpr long MAX_LAPS = 64;
        // The times here are not wrapped: at length 2, a step from 1.9 to 2.3 touches laps 0 and
        // 1, and an event at 0.1 is due in lap 1 as 2.1.
        long first = lapOf(std::min(from, to));
        long last = lapOf(std::max(from, to));
        if (forward)
            first = std::max(first, last - MAX_LAPS);
        else
            last = std::min(last, first + MAX_LAPS);
        // Backwards, both the laps and the events within each are walked in reverse, so `out`
        // keeps the order in which they are passed.
        for (long k = forward ? first : last; forward ? k <= last : k >= first; k += forward ? 1 : -1) {
            const float offset = static_cast<float>(k) * length;
            const auto add = [&](const AnimationEvent& event) {
                if (due(event.time + offset))
                    out.push_back(&event);
            };
            if (forward)
                std::ranges::for_each(events, add);
            else
                std::ranges::for_each(events.rbegin(), events.rend(), add);
        }
    }
}

bool Animation::FireEvents(const AnimationClip& clip, float from, float to, bool fresh, bool loops) {
    // The events are held, so that they stay while the calls change the animation or the clip.
    const auto held = clip.SharedEvents();
    std::vector<const AnimationEvent*> passed;
    clip.EventsPassed(from, to, fresh, loops, passed);
    for (const AnimationEvent* event : passed) {
        // Tested before each message, because the one before it may have destroyed the component.
        // The remaining events are then dropped.
        if (!IsAlive() || IsBeingDestroyed())
            return false;
        // An event without a function name is skipped silently. A missing receiver is logged, and
        // the next events still fire.
        if (!event->functionName.empty() && !Scene::SendMessageNow(Owner(), event->functionName, event->Argument()))
            Log::Error(fmt::format("The animation event \"{}\" of \"{}\" has no receiver on \"{}\"",
                                   event->functionName, clip.Name(), Owner().Path()));
    }
    return IsAlive() && !IsBeingDestroyed();
}

} // namespace Plinth
