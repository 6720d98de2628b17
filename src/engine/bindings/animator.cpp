/*
 * Registers the animator's types with the script layer: the data that a controller is made of, the
 * controllers themselves, and the component that runs them. The data nests from the inside out,
 * with conditions in transitions, transitions in states, and states in layers, and is registered
 * in that order. A base class is named as the second template argument and registered before the
 * classes derived from it.
 */
#include "engine/animator.h"

#include "engine/bindings/bindings.h"
#include "script/bind.h"

namespace Plinth {

using namespace Quill::Script;

void BindAnimator() {
    using ParameterType = AnimatorControllerParameterType;
    using Mode = AnimatorConditionMode;
    // Scripts see the full names, while the short aliases above serve only this function.
    Enum<ParameterType>("Plinth.AnimatorControllerParameterType", {{"Float", ParameterType::Float},
                                                                   {"Int", ParameterType::Int},
                                                                   {"Bool", ParameterType::Bool},
                                                                   {"Trigger", ParameterType::Trigger}});
    // Names and enumerators are paired one by one, so a new mode needs its own line here before
    // scripts can name it.
    Enum<Mode>("Plinth.AnimatorConditionMode", {{"If", Mode::If},
                                                {"IfNot", Mode::IfNot},
                                                {"Greater", Mode::Greater},
                                                {"Less", Mode::Less},
                                                {"Equals", Mode::Equals},
                                                {"NotEqual", Mode::NotEqual}});

    // A parameter has all three defaults side by side, whatever its type is. There is no separate
    // default for a trigger.
    Class<AnimatorControllerParameter>("Plinth.AnimatorControllerParameter")
        .Constructor<>()
        .Stored("name", &AnimatorControllerParameter::name)
        .Stored("type", &AnimatorControllerParameter::type)
        .Stored("defaultFloat", &AnimatorControllerParameter::defaultFloat)
        .Stored("defaultInt", &AnimatorControllerParameter::defaultInt)
        .Stored("defaultBool", &AnimatorControllerParameter::defaultBool);
    // One condition has one mode and one threshold, so a range such as above 0.1 and below 0.5
    // takes two conditions.
    Class<AnimatorCondition>("Plinth.AnimatorCondition")
        .Constructor<>()
        .Stored("mode", &AnimatorCondition::mode)
        .Stored("parameter", &AnimatorCondition::parameter)
        .Stored("threshold", &AnimatorCondition::threshold);
    // Whether there is an exit time is a flag apart from the time itself, so an exit time of 0 can
    // be told from none.
    Class<AnimatorStateTransition>("Plinth.AnimatorStateTransition")
        .Constructor<>()
        .Stored("destination", &AnimatorStateTransition::destination)
        .Stored("conditions", &AnimatorStateTransition::conditions)
        .Stored("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Stored("exitTime", &AnimatorStateTransition::exitTime)
        .Stored("duration", &AnimatorStateTransition::duration)
        .Stored("offset", &AnimatorStateTransition::offset)
        .Stored("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    // These are the transitions that belong to one state. Those that belong to no single state are
    // held by the layer, under "anyStateTransitions".
    Class<AnimatorState>("Plinth.AnimatorState")
        .Constructor<>()
        .Stored("name", &AnimatorState::name)
        .Stored("motion", &AnimatorState::motion)
        .Stored("speed", &AnimatorState::speed)
        .Stored("tag", &AnimatorState::tag)
        .Stored("transitions", &AnimatorState::transitions);
    // The default state is an entry of its own beside the list of states, so it does not follow
    // from their order.
    Class<AnimatorControllerLayer>("Plinth.AnimatorControllerLayer")
        .Constructor<>()
        .Stored("name", &AnimatorControllerLayer::name)
        .Stored("defaultState", &AnimatorControllerLayer::defaultState)
        .Stored("states", &AnimatorControllerLayer::states)
        .Stored("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);

    // What the two kinds of controller below have in common. It has no constructor entry, and its
    // name and clips have getters only. Both derived classes enter "name" again, this time with a
    // setter.
    Class<RuntimeAnimatorController, Asset>("Plinth.RuntimeAnimatorController")
        .Property("name", &Entity::Name)
        .Property("animationClips", &RuntimeAnimatorController::animationClips);
    // Parameters and layers are replaced through setters, so the controller's own code sees each
    // new list. Keep that route when adding to this entry, or a change from a script would go past
    // it.
    Class<AnimatorController, RuntimeAnimatorController>("Plinth.AnimatorController")
        .Constructor<>()
        .Stored("name", &Entity::Name, &Entity::SetName)
        .Stored("parameters", &AnimatorController::parameters, &AnimatorController::SetParameters)
        .Stored("layers", &AnimatorController::layers, &AnimatorController::SetLayers);
    // A type nested in C++, but known to scripts as "AnimationClipOverride", which a search for
    // the C++ name will not find.
    Class<AnimatorOverrideController::Override>("Plinth.AnimationClipOverride")
        .Constructor<>()
        .Stored("original", &AnimatorOverrideController::Override::original)
        .Stored("clip", &AnimatorOverrideController::Override::clip);
    // Can be made empty or around a given controller. That argument has the base type, so the
    // signature accepts another override controller as well as a plain one. The indexer gives
    // scripts bracket access by way of `Get` and `Set`, next to the whole list under "overrides".
    Class<AnimatorOverrideController, RuntimeAnimatorController>("Plinth.AnimatorOverrideController")
        .Constructor<>()
        .Constructor<Ref<RuntimeAnimatorController>>()
        .Stored("name", &Entity::Name, &Entity::SetName)
        .Stored("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController,
                &AnimatorOverrideController::SetController)
        .Stored("overrides", &AnimatorOverrideController::overrides, &AnimatorOverrideController::SetOverrides)
        .Property("overridesCount", &AnimatorOverrideController::overridesCount)
        .Indexer(&AnimatorOverrideController::Get, &AnimatorOverrideController::Set);
    // Whether it is valid can be read but not set, unlike whether it is human.
    Class<Avatar, Asset>("Plinth.Avatar")
        .Constructor<>()
        .Stored("name", &Entity::Name, &Entity::SetName)
        .Stored("isHuman", &Avatar::isHuman)
        .Property("isValid", &Avatar::isValid);

    // A report on a state: there is no constructor entry, and the names are present only as
    // hashes, so scripts compare by `IsName` and `IsTag` in place of reading a string.
    Class<AnimatorStateInfo>("Plinth.AnimatorStateInfo")
        .Field("fullPathHash", &AnimatorStateInfo::fullPathHash)
        .Field("shortNameHash", &AnimatorStateInfo::shortNameHash)
        .Field("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .Field("length", &AnimatorStateInfo::length)
        .Field("speed", &AnimatorStateInfo::speed)
        .Field("loop", &AnimatorStateInfo::loop)
        .Field("tagHash", &AnimatorStateInfo::tagHash)
        .Method("IsName", &AnimatorStateInfo::IsName)
        .Method("IsTag", &AnimatorStateInfo::IsTag);

    // The parameter accessors come in pairs under one name, the first taking a string and the
    // second an int, as in `SetFloat`. For `SetInteger` the pair of ints is the parameter and then
    // its value. `Pick` must spell out the parameter types, because a bare address of an
    // overloaded function does not say which one is meant. `Play`, `Update` and the others without
    // `Pick` rely on having a single overload: adding a second one in C++ means naming the wanted
    // one here. The layer and parameter counts have getters only.
    Class<Animator, Behaviour>("Plinth.Animator")
        .Constructor<>()
        .Static("StringToHash", &Animator::StringToHash)
        .Stored("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                &Animator::SetRuntimeAnimatorController)
        .Stored("avatar", &Animator::avatar)
        .Stored("applyRootMotion", &Animator::applyRootMotion)
        .Stored("speed", &Animator::speed)
        .Property("layerCount", &Animator::layerCount)
        .Property("parameterCount", &Animator::parameterCount)
        .Method("SetFloat", Pick<const std::string&, float>(&Animator::SetFloat))
        .Method("SetFloat", Pick<int, float>(&Animator::SetFloat))
        .Method("SetInteger", Pick<const std::string&, int>(&Animator::SetInteger))
        .Method("SetInteger", Pick<int, int>(&Animator::SetInteger))
        .Method("SetBool", Pick<const std::string&, bool>(&Animator::SetBool))
        .Method("SetBool", Pick<int, bool>(&Animator::SetBool))
        .Method("SetTrigger", Pick<const std::string&>(&Animator::SetTrigger))
        .Method("SetTrigger", Pick<int>(&Animator::SetTrigger))
        .Method("ResetTrigger", Pick<const std::string&>(&Animator::ResetTrigger))
        .Method("ResetTrigger", Pick<int>(&Animator::ResetTrigger))
        .Method("GetFloat", Pick<const std::string&>(&Animator::GetFloat))
        .Method("GetFloat", Pick<int>(&Animator::GetFloat))
        .Method("GetInteger", Pick<const std::string&>(&Animator::GetInteger))
        .Method("GetInteger", Pick<int>(&Animator::GetInteger))
        .Method("GetBool", Pick<const std::string&>(&Animator::GetBool))
        .Method("GetBool", Pick<int>(&Animator::GetBool))
        .Method("GetLayerName", &Animator::GetLayerName)
        .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
        .Method("GetNextAnimatorStateInfo", &Animator::GetNextAnimatorStateInfo)
        .Method("IsInTransition", &Animator::IsInTransition)
        .Method("HasState", &Animator::HasState)
        .Method("Play", &Animator::Play)
        .Method("Update", &Animator::Update)
        .Method("Rebind", &Animator::Rebind);
}

} // namespace Plinth
