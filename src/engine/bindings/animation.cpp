/*
 * Registers the animation types with the script layer, each under its "Plinth." name. It runs no
 * animation: each entry ties a name to a C++ member, or to a getter with or without a setter. The
 * value types come first, then the clip that is built from them, and last the state and the
 * component that play it.
 */
#include "engine/animation.h"

#include "engine/bindings/bindings.h"
#include "script/bind.h"

namespace Plinth {

using namespace Quill::Script;

void BindAnimation() {
    // Each name is paired with its enumerator, so reordering the enum in C++ does not mix them up.
    Enum<WrapMode>("Plinth.WrapMode",
                   {{"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}, {"ClampForever", WrapMode::ClampForever}});

    // The one type here whose constructor takes arguments: two floats.
    Class<Keyframe>("Plinth.Keyframe")
        .Constructor<float, float>()
        .Stored("time", &Keyframe::time)
        .Stored("value", &Keyframe::value);
    // The strings are what scripts go by. Renaming a C++ member leaves scripts alone as long as
    // its string stays.
    Class<AnimationCurve>("Plinth.AnimationCurve")
        .Constructor<>()
        .Stored("path", &AnimationCurve::path)
        .Stored("property", &AnimationCurve::property)
        .Stored("keys", &AnimationCurve::keys)
        .Method("Evaluate", &AnimationCurve::Evaluate);
    Class<AnimationEvent>("Plinth.AnimationEvent")
        .Constructor<>()
        .Stored("time", &AnimationEvent::time)
        .Stored("functionName", &AnimationEvent::functionName)
        .Stored("stringParameter", &AnimationEvent::stringParameter)
        .Stored("floatParameter", &AnimationEvent::floatParameter)
        .Stored("intParameter", &AnimationEvent::intParameter);

    // Position, rotation and scale each have their own list of times beside the list of values, so
    // the three need not share their keys.
    Class<TransformTrack>("Plinth.TransformTrack")
        .Constructor<>()
        .Stored("path", &TransformTrack::path)
        .Stored("positionTimes", &TransformTrack::positionTimes)
        .Stored("positions", &TransformTrack::positions)
        .Stored("rotationTimes", &TransformTrack::rotationTimes)
        .Stored("rotations", &TransformTrack::rotations)
        .Stored("scaleTimes", &TransformTrack::scaleTimes)
        .Stored("scales", &TransformTrack::scales)
        .Method("PositionAt", &TransformTrack::PositionAt)
        .Method("RotationAt", &TransformTrack::RotationAt)
        .Method("ScaleAt", &TransformTrack::ScaleAt);

    // Length, curves, events and tracks are written through setters, so that the clip's own code
    // sees each assignment. Binding the members directly would bypass it.
    Class<AnimationClip, Asset>("Plinth.AnimationClip")
        .Constructor<>()
        .Stored("name", &Entity::Name, &Entity::SetName)
        .Stored("length", &AnimationClip::Length, &AnimationClip::SetLength)
        .Stored("wrapMode", &AnimationClip::wrapMode)
        .Stored("curves", &AnimationClip::Curves, &AnimationClip::SetCurves)
        .Stored("events", &AnimationClip::Events, &AnimationClip::SetEvents)
        .Stored("tracks", &AnimationClip::TransformTracks, &AnimationClip::SetTransformTracks)
        .Method("AddEvent", &AnimationClip::AddEvent);

    // No constructor is registered, and name, clip and length have no setter. Normalized time and
    // enabled go through a pair of functions, while speed and time are bound without one.
    Class<AnimationState>("Plinth.AnimationState")
        .Property("name", &AnimationState::Name)
        .Property("clip", &AnimationState::Clip)
        .Property("length", &AnimationState::Length)
        .Field("wrapMode", &AnimationState::wrapMode)
        .Field("speed", &AnimationState::speed)
        .Field("time", &AnimationState::time)
        .Property("normalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime)
        .Property("enabled", &AnimationState::Enabled, &AnimationState::SetEnabled);

    // `Play` and `Stop` are each entered twice under one name, with no argument and with a string.
    // `Pick` names the overload by its parameters, since the address of an overloaded function is
    // ambiguous by itself. "isPlaying" and "IsPlaying" are separate entries that differ only in
    // case: a property of the whole component and a method.
    Class<Animation, Behaviour>("Plinth.Animation")
        .Stored("clip", &Animation::Clip, &Animation::SetClip)
        .Stored("clips", &Animation::Clips, &Animation::SetClips)
        .Stored("playAutomatically", &Animation::playAutomatically)
        .Property("isPlaying", &Animation::isPlaying)
        .Method("AddClip", &Animation::AddClip)
        .Method("RemoveClip", &Animation::RemoveClip)
        .Method("GetClip", &Animation::GetClip)
        .Method("GetState", &Animation::GetState)
        .Method("GetClipCount", &Animation::GetClipCount)
        .Method("Play", Pick<>(&Animation::Play))
        .Method("Play", Pick<const std::string&>(&Animation::Play))
        .Method("Stop", Pick<>(&Animation::Stop))
        .Method("Stop", Pick<const std::string&>(&Animation::Stop))
        .Method("IsPlaying", &Animation::IsPlaying)
        .Method("Sample", &Animation::Sample);
}

} // namespace Plinth
