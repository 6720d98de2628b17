#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth {

// What a clip does when its time runs past its end: stop, start again, or hold its last values.
enum class WrapMode { Once = 1, Loop = 2, ClampForever = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
};

// One property of one object below the animation's, keyed over time and straight between the keys.
struct AnimationCurve {
    // From the animation's object; empty for that object itself.
    std::string path;
    // A name that `AnimatedProperties` knows, such as "localPosition.x".
    std::string property;
    // In order of time.
    std::vector<Keyframe> keys;

    // The first key's value before it, the last one's after it.
    float Evaluate(float time) const;
};

// One object's placement keyed over time, as models bring their clips: positions and scales straight between keys,
// rotations along the shorter arc. Each of the three has its own times, and may have no keys at all.
struct TransformTrack {
    // From the animation's object; empty for that object itself.
    std::string path;
    std::vector<float> positionTimes;
    std::vector<Vector3> positions;
    std::vector<float> rotationTimes;
    std::vector<Quaternion> rotations;
    std::vector<float> scaleTimes;
    std::vector<Vector3> scales;

    Vector3 PositionAt(float time) const;
    Quaternion RotationAt(float time) const;
    Vector3 ScaleAt(float time) const;
};

// A method that the animation calls on the components of its object when its time passes `time`, with the first
// argument that is set, if any.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::optional<std::string> stringParameter;
    std::optional<double> floatParameter;
    std::optional<std::int64_t> intParameter;

    MessageArgument Argument() const;
};

// Curves and events over a length of time, shared by every animation that plays it. Its parts are checked as they
// are set: times and values are finite, times lie within [0, MAX_LENGTH], and the counts stay below their limits, so
// a damaged file is refused rather than played.
class AnimationClip final : public Asset {
public:
    static constexpr float MAX_LENGTH = 3600;
    static constexpr std::size_t MAX_CURVES = 512;
    static constexpr std::size_t MAX_TRACKS = 512;
    static constexpr std::size_t MAX_KEYS = 4096;
    static constexpr std::size_t MAX_EVENTS = 256;
    static constexpr std::size_t MAX_NAME_BYTES = 1024;
    // A clip file is refused before it is read when it is larger; the counts above fit well inside.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;

    WrapMode wrapMode = WrapMode::Once;

    float Length() const { return m_Length; }
    void SetLength(float seconds);
    const std::vector<AnimationCurve>& Curves() const { return m_Curves; }
    // Sorts each curve's keys by time.
    void SetCurves(std::vector<AnimationCurve> curves);
    const std::vector<TransformTrack>& TransformTracks() const { return m_Tracks; }
    // Keys must come in order of time, one value to each time; rotations are brought to unit length.
    void SetTransformTracks(std::vector<TransformTrack> tracks);
    const std::vector<AnimationEvent>& Events() const { return *m_Events; }
    // Held while events are called, so that a call that changes them leaves the others in place.
    std::shared_ptr<const std::vector<AnimationEvent>> SharedEvents() const { return m_Events; }
    // Sorts them by time.
    void SetEvents(std::vector<AnimationEvent> events);
    void AddEvent(AnimationEvent event);
    // The events whose times lie on the way from `from` to `to`, in the order they are passed, repeated every length
    // when the clip loops; the start itself only when the clip has just begun there. Into `out`, which is emptied
    // first, so that a caller can keep its room from frame to frame.
    void EventsPassed(float from, float to, bool fresh, bool loops, std::vector<const AnimationEvent*>& out) const;

    // Sets the properties of the curves' targets and the placements of the tracks' below `root` at that time. A
    // target or property that is not there is skipped, and logged once for the clip.
    void SampleOn(SceneObject& root, float time) const;

private:
    float m_Length = 0;
    std::vector<AnimationCurve> m_Curves;
    std::vector<TransformTrack> m_Tracks;
    std::shared_ptr<const std::vector<AnimationEvent>> m_Events = std::make_shared<std::vector<AnimationEvent>>();
    mutable bool m_MissReported = false;
};

class Animation;

// One clip in one animation, under a name: where it stands and how fast it moves.
class AnimationState final : public Object {
public:
    AnimationState(Animation& animation, Ref<AnimationClip> clip, std::string name);

    const std::string& Name() const { return m_Name; }
    AnimationClip* Clip() const { return m_Clip.Get(); }
    float Length() const { return m_Clip->Length(); }

    WrapMode wrapMode;
    float speed = 1;
    float time = 0;
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);

    // Playing; enabling it plays it from where it stands.
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

private:
    friend class Animation;

    Handle<Animation> m_Animation;
    Ref<AnimationClip> m_Clip;
    std::string m_Name;
    bool m_Enabled = false;
    // Just started: an event at the very time it starts from is due as well.
    bool m_Fresh = false;
};

// Plays clips on its object and the objects below it, by name, on the engine's scaled time: each frame after the
// behaviours' updates begin, the playing clips move on, set their curves' properties and call the events that they
// passed, each once, however long the frame. A clip played once stops at its end, holding its last values. Playing
// a clip stops the others. With `playAutomatically`, enabling the animation plays its default clip.
class Animation final : public Behaviour {
public:
    static constexpr std::size_t MAX_CLIPS = 256;

    bool playAutomatically = true;

    // The default clip, which is also added under its own name.
    AnimationClip* Clip() const { return m_Clip.Get(); }
    void SetClip(AnimationClip* clip);
    // Each under its own name, replacing a clip of the same name.
    std::vector<Ref<AnimationClip>> Clips() const;
    void SetClips(const std::vector<Ref<AnimationClip>>& clips);

    // Replaces the clip of that name, which stops it. Raises past MAX_CLIPS.
    void AddClip(AnimationClip* clip, const std::string& name);
    void RemoveClip(const std::string& name);
    AnimationClip* GetClip(const std::string& name) const;
    AnimationState* GetState(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(m_States.size()); }

    // From the start, unless it is playing already; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops and rewinds.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Sets the properties of every playing clip where it stands.
    void Sample();

private:
    friend class AnimationState;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void StartPlaying(AnimationState& state);
    // False once the animation has been destroyed by what an event called.
    bool Advance(AnimationState& state, float delta);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool fresh, bool loops);
    void WakeUp();

    Ref<AnimationClip> m_Clip;
    std::vector<Ref<AnimationState>> m_States;
};

// The properties that clips can key, by name. The engine knows "localPosition", "localScale" and
// "localEulerAngles", each as ".x", ".y" and ".z"; higher floors register their own. Main thread only.
namespace AnimatedProperties {

using Setter = void (*)(SceneObject& target, float value);

// A name registered again takes the newer setter.
void Register(std::string_view name, Setter set);
// Null for a name that nobody registered.
Setter Find(std::string_view name);

} // namespace AnimatedProperties
} // namespace Plinth
