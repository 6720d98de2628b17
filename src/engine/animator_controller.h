#pragma once

#include "engine/animation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plinth {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A named value of the state machine, with the value each animator starts from. A trigger is a bool that the
// transition it lets through turns off again.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// `If` and `IfNot` test a bool or a trigger; the others compare a number with `threshold`.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A way from one state to another, taken when all its conditions hold and, with `hasExitTime`, once the state has
// played to `exitTime` (a share of its length; below 1 it is met again on every loop). Over `duration` seconds the
// two states are blended. At least a condition or an exit time is needed.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    // Where the destination starts, as a share of its length.
    float offset = 0;
    // Only for the layer's any-state transitions: whether one may restart the state that is playing.
    bool canTransitionToSelf = true;
};

// A clip played at a speed, with the ways out of it in order of priority.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> motion;
    float speed = 1;
    std::string tag;
    std::vector<AnimatorStateTransition> transitions;
};

// One state machine. The default state is the first unless one is named; the any-state transitions are tried before
// those of the state that is playing.
struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// What an animator plays: a controller, or a controller with some of its clips replaced.
class RuntimeAnimatorController : public Asset {
public:
    // Each clip that a state plays, once, in order of the states.
    virtual std::vector<Ref<AnimationClip>> animationClips() const = 0;
    // The state machine; null for an override without one.
    virtual const class AnimatorController* Machine() const = 0;
    // What plays in place of `clip`.
    virtual AnimationClip* Resolve(AnimationClip* clip) const { return clip; }
};

// Layers of states and the parameters that their transitions test. Everything is checked as it is set, since the
// asset comes from files: counts and names are bounded, every destination is a state of the layer, and numbers are
// finite. A condition on a parameter that is missing, or whose kind does not suit the test, never holds.
class AnimatorController final : public RuntimeAnimatorController {
public:
    static constexpr std::size_t MAX_LAYERS = 16;
    static constexpr std::size_t MAX_STATES = 256;
    static constexpr std::size_t MAX_TRANSITIONS = 64;
    static constexpr std::size_t MAX_CONDITIONS = 16;
    static constexpr std::size_t MAX_PARAMETERS = 256;
    static constexpr std::size_t MAX_NAME_BYTES = 256;
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

    const std::vector<AnimatorControllerParameter>& parameters() const { return m_Parameters; }
    void SetParameters(std::vector<AnimatorControllerParameter> parameters);
    const std::vector<AnimatorControllerLayer>& layers() const { return m_Layers; }
    void SetLayers(std::vector<AnimatorControllerLayer> layers);

    std::vector<Ref<AnimationClip>> animationClips() const override;
    const AnimatorController* Machine() const override { return this; }
    // Changes whenever the layers or the parameters do.
    std::uint64_t Version() const { return m_Version; }

    // -1 when there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::size_t layer, std::string_view name) const;
    int DefaultState(std::size_t layer) const { return m_Compiled[layer].defaultState; }
    // The hash of "Layer.State", and of the state's name alone.
    int FullPathHash(std::size_t layer, std::size_t state) const { return m_Compiled[layer].fullPathHashes[state]; }
    int ShortNameHash(std::size_t layer, std::size_t state) const { return m_Compiled[layer].shortNameHashes[state]; }
    // The destination of a transition of a state, or of an any-state transition with `state` -1.
    int Destination(std::size_t layer, int state, std::size_t transition) const;
    // For each condition of the same transition, its parameter's index, or -1 when it can never hold.
    const std::vector<int>& ConditionParameters(std::size_t layer, int state, std::size_t transition) const;

private:
    struct CompiledTransition {
        int destination;
        std::vector<int> parameters;
    };
    struct CompiledLayer {
        int defaultState = -1;
        std::vector<int> fullPathHashes;
        std::vector<int> shortNameHashes;
        std::vector<CompiledTransition> any;
        std::vector<std::vector<CompiledTransition>> byState;
    };

    static int StateIndex(const AnimatorControllerLayer& layer, std::string_view name);
    void Compile();
    const CompiledTransition& Compiled(std::size_t layer, int state, std::size_t transition) const;

    std::vector<AnimatorControllerParameter> m_Parameters;
    std::vector<AnimatorControllerLayer> m_Layers;
    std::vector<CompiledLayer> m_Compiled;
    std::uint64_t m_Version = 0;
};

// Plays a controller's states with other clips: each override names the clip it replaces by that clip's name.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    struct Override {
        std::string original;
        Ref<AnimationClip> clip;
    };
    static constexpr std::size_t MAX_OVERRIDES = 256;

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(Ref<RuntimeAnimatorController> controller) { SetController(controller); }

    // Another override may stand here; a chain that leads back to this one is refused.
    RuntimeAnimatorController* runtimeAnimatorController() const { return m_Controller.Get(); }
    void SetController(Ref<RuntimeAnimatorController> controller);
    const std::vector<Override>& overrides() const { return m_Overrides; }
    void SetOverrides(std::vector<Override> overrides);

    // The clip that plays for the clip of that name; null when there is no such clip or it is not replaced.
    AnimationClip* Get(std::string_view original) const;
    // Null takes the override away.
    void Set(const std::string& original, Ref<AnimationClip> clip);
    int overridesCount() const { return static_cast<int>(m_Overrides.size()); }

    std::vector<Ref<AnimationClip>> animationClips() const override;
    const AnimatorController* Machine() const override;
    AnimationClip* Resolve(AnimationClip* clip) const override;

private:
    static constexpr int MAX_CHAIN = 16;

    Ref<RuntimeAnimatorController> m_Controller;
    std::vector<Override> m_Overrides;
};

// The description of a model's skeleton that its animator is given. Clips here are bound to nodes by path, so the
// avatar only tells whether the skeleton is a humanoid one.
class Avatar final : public Asset {
public:
    bool isHuman = false;
    bool isValid() const { return true; }
};

// A stable 32-bit hash of a name, the same on every machine and in every run.
int AnimatorStringToHash(std::string_view name);

} // namespace Plinth
