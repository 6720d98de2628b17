/*
 * Checks state machine descriptions as they are handed over and turns their names into indices and
 * hashes, so that playing them needs no string comparisons. Setting parameters and setting layers
 * both end in the same compile step, which rebuilds the whole table and raises the version, so the
 * two may come in either order. The lookups then read that table by layer, state and transition
 * positions, which mirror those in the layers. Override controllers hold no machine of their own:
 * they ask the controller they wrap, possibly another override, and swap clips by name on the way
 * back. Refused input throws and leaves what was set before in force.
 */
#include "engine/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Plinth {
namespace {

// The message is formatted by the caller before the test is looked at, even when the test holds,
// so its arguments must be valid in both cases.
void Require(bool holds, std::string_view what) {
    if (!holds)
        throw std::invalid_argument(fmt::format("an animator controller {}", what));
}

void RequireName(const std::string& name, std::string_view what) {
    Require(name.size() <= AnimatorController::MAX_NAME_BYTES,
            fmt::format("has {} longer than {} bytes", what, AnimatorController::MAX_NAME_BYTES));
}

bool IsFlag(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

bool TestsAFlag(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
}

void RequireTransition(const AnimatorStateTransition& transition) {
    RequireName(transition.destination, "a destination");
    Require(transition.conditions.size() <= AnimatorController::MAX_CONDITIONS,
            fmt::format("has a transition of more than {} conditions", AnimatorController::MAX_CONDITIONS));
    // Zero is allowed for both times, and the offset may be negative as it need only be finite.
    // NaN has to be kept out here, since every later comparison with it would be false.
    Require(std::isfinite(transition.exitTime) && transition.exitTime >= 0 && std::isfinite(transition.duration) &&
                transition.duration >= 0 && std::isfinite(transition.offset),
            "has a transition whose times are negative or no finite numbers");
    // Without either, nothing would hold the transition back and it could be taken at once on
    // entering the state.
    Require(transition.hasExitTime || !transition.conditions.empty(),
            "has a transition without conditions or an exit time");
    for (const AnimatorCondition& condition : transition.conditions) {
        RequireName(condition.parameter, "a parameter name");
        Require(std::isfinite(condition.threshold), "has a condition whose threshold is no finite number");
    }
}

} // namespace

int AnimatorStringToHash(std::string_view name) {
    // 32-bit FNV-1a over the UTF-8 bytes.
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed: 0xC3 would
        // otherwise become 0xFFFFFFC3 and flip the upper 24 bits, giving another hash than on
        // platforms with unsigned char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    // The product wraps modulo 2^32 in unsigned arithmetic, which is well defined; the bits are
    // then kept as they are, so about half of the hashes are negative ints.
    return std::bit_cast<int>(hash);
}

void AnimatorController::SetParameters(std::vector<AnimatorControllerParameter> parameters) {
    // Checked first because the search for duplicates below is quadratic: 256 parameters need at
    // most 32640 name comparisons.
    Require(parameters.size() <= MAX_PARAMETERS, fmt::format("has more than {} parameters", MAX_PARAMETERS));
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorControllerParameter& parameter = parameters[i];
        RequireName(parameter.name, "a parameter name");
        Require(!parameter.name.empty(), "has a parameter without a name");
        Require(std::isfinite(parameter.defaultFloat), "has a parameter whose value is no finite number");
        // Looks only at the parameters before this one, so a pair of equal names is found at the
        // second of them.
        Require(std::none_of(parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(i),
                             [&](const AnimatorControllerParameter& other) { return other.name == parameter.name; }),
                fmt::format("has two parameters named \"{}\"", parameter.name));
    }
    m_Parameters = std::move(parameters);
    // Compiled conditions hold positions in the parameter list, so a new list makes them stale
    // even if only its order changed.
    Compile();
}

void AnimatorController::SetLayers(std::vector<AnimatorControllerLayer> layers) {
    Require(layers.size() <= MAX_LAYERS, fmt::format("has more than {} layers", MAX_LAYERS));
    for (const AnimatorControllerLayer& layer : layers) {
        RequireName(layer.name, "a layer name");
        RequireName(layer.defaultState, "a default state");
        Require(layer.states.size() <= MAX_STATES, fmt::format("has a layer of more than {} states", MAX_STATES));
        Require(layer.anyStateTransitions.size() <= MAX_TRANSITIONS,
                fmt::format("has more than {} transitions from any state", MAX_TRANSITIONS));
        std::ranges::for_each(layer.anyStateTransitions, RequireTransition);
        for (const AnimatorState& state : layer.states) {
            RequireName(state.name, "a state name");
            RequireName(state.tag, "a tag");
            // Only finiteness is asked for, so zero and negative speeds pass.
            Require(std::isfinite(state.speed), "has a state whose speed is no finite number");
            Require(state.transitions.size() <= MAX_TRANSITIONS,
                    fmt::format("has a state of more than {} transitions", MAX_TRANSITIONS));
            std::ranges::for_each(state.transitions, RequireTransition);
        }
    }
    // Compile reads the member, so the new layers must be in place before the names can be
    // resolved; the old ones are kept for the way back.
    std::vector<AnimatorControllerLayer> kept = std::exchange(m_Layers, std::move(layers));
    try {
        Compile();
    } catch (const std::exception&) {
        // Restoring the layers is enough: Compile replaces the table and raises the version only
        // as its last steps, so after a throw both still belong to the old layers.
        m_Layers = std::move(kept);
        throw;
    }
}

// Resolves every name once, so that an animator's frame compares numbers only.
void AnimatorController::Compile() {
    // Built aside and moved into place at the end, so a throw halfway leaves the table in use
    // untouched.
    std::vector<CompiledLayer> compiled;
    const auto compile = [&](const AnimatorControllerLayer& layer, const AnimatorStateTransition& transition) {
        CompiledTransition made{StateIndex(layer, transition.destination), {}};
        Require(made.destination >= 0, fmt::format("has a transition to \"{}\", which is no state of \"{}\"",
                                                   transition.destination, layer.name));
        // Parameters may be set after the layers, so one that is missing or of another kind is no error here: its
        // condition never holds.
        for (const AnimatorCondition& condition : transition.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            // Both sides must agree: If on a Trigger suits (true and true), Greater on an Int
            // suits (false and false), while If on a Float or Less on a Bool does not.
            const bool suits = parameter >= 0 && IsFlag(m_Parameters[static_cast<std::size_t>(parameter)].type) ==
                                                     TestsAFlag(condition.mode);
            // The -1 is stored rather than skipped, so that entry i still belongs to condition i.
            // Setting the parameters later compiles again and can turn it into a real index.
            made.parameters.push_back(suits ? parameter : -1);
        }
        return made;
    };
    for (const AnimatorControllerLayer& layer : m_Layers) {
        CompiledLayer& out = compiled.emplace_back();
        // An empty layer is valid and has no default state. With states Idle and Run, the default
        // is 0 unless the layer names Run, which gives 1.
        out.defaultState = layer.states.empty() ? -1 : 0;
        if (!layer.defaultState.empty()) {
            out.defaultState = StateIndex(layer, layer.defaultState);
            Require(out.defaultState >= 0,
                    fmt::format("starts \"{}\" at \"{}\", which is no state of it", layer.name, layer.defaultState));
        }
        for (const AnimatorState& state : layer.states) {
            // The lookup returns the first state of that name, so a duplicate finds an earlier
            // index than its own: in Walk, Run, Walk the last one gets 0 instead of 2. The state
            // must be a reference into the vector, not a copy, for the pointer difference to be
            // its index.
            Require(StateIndex(layer, state.name) == static_cast<int>(&state - layer.states.data()),
                    fmt::format("has two states named \"{}\" in \"{}\"", state.name, layer.name));
            // The layer's name is part of the text, so states of the same name in differently
            // named layers are told apart by this hash but not by the short one.
            out.fullPathHashes.push_back(AnimatorStringToHash(fmt::format("{}.{}", layer.name, state.name)));
            out.shortNameHashes.push_back(AnimatorStringToHash(state.name));
            // One entry is added even for a state without transitions, which keeps the positions
            // here equal to the state indices.
            auto& transitions = out.byState.emplace_back();
            for (const AnimatorStateTransition& transition : state.transitions)
                transitions.push_back(compile(layer, transition));
        }
        for (const AnimatorStateTransition& transition : layer.anyStateTransitions)
            out.any.push_back(compile(layer, transition));
    }
    m_Compiled = std::move(compiled);
    // Raised on each successful compile, even if the same data was set again, so whoever remembers
    // the number can tell that its indices may be out of date.
    ++m_Version;
}

int AnimatorController::StateIndex(const AnimatorControllerLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimatorState::name);
    return found != layer.states.end() ? static_cast<int>(found - layer.states.begin()) : -1;
}

std::vector<Ref<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorControllerLayer& layer : m_Layers) {
        for (const AnimatorState& state : layer.states) {
            // States without a clip are skipped, and a clip shared by several states stays at the
            // place of its first use.
            if (state.motion && std::ranges::find(clips, state.motion) == clips.end())
                clips.push_back(state.motion);
        }
    }
    return clips;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name, &AnimatorControllerParameter::name);
    return found != m_Parameters.end() ? static_cast<int>(found - m_Parameters.begin()) : -1;
}

// A layer index out of range is answered with -1 here, unlike in the lookups of compiled
// transitions, which rely on valid indices.
int AnimatorController::StateIndex(std::size_t layer, std::string_view name) const {
    return layer < m_Layers.size() ? StateIndex(m_Layers[layer], name) : -1;
}

// Any negative state selects the any-state transitions. The other indices are not checked, so they
// must come from the current layers, and the returned reference lasts only until the next compile.
const AnimatorController::CompiledTransition& AnimatorController::Compiled(std::size_t layer, int state,
                                                                           std::size_t transition) const {
    const CompiledLayer& compiled = m_Compiled[layer];
    return state < 0 ? compiled.any[transition] : compiled.byState[static_cast<std::size_t>(state)][transition];
}

int AnimatorController::Destination(std::size_t layer, int state, std::size_t transition) const {
    return Compiled(layer, state, transition).destination;
}

const std::vector<int>& AnimatorController::ConditionParameters(std::size_t layer, int state,
                                                                std::size_t transition) const {
    return Compiled(layer, state, transition).parameters;
}

void AnimatorOverrideController::SetController(Ref<RuntimeAnimatorController> controller) {
    int depth = 0;
    // Walks down from the new controller before anything is stored. As each link is checked when
    // it is made, no loop can form, and the recursion in Machine and Resolve comes to an end. A
    // null controller skips the walk and detaches the current one.
    for (const RuntimeAnimatorController* link = controller.Get(); link; ++depth) {
        // The depth counts the links already passed, so a chain of 16 controllers is accepted and
        // a seventeenth is refused.
        if (link == this || depth >= MAX_CHAIN)
            throw std::invalid_argument("an override controller would lead back to itself or too far");
        const auto* over = dynamic_cast<const AnimatorOverrideController*>(link);
        // A controller that is no override ends the chain.
        link = over ? over->m_Controller.Get() : nullptr;
    }
    m_Controller = std::move(controller);
}

void AnimatorOverrideController::SetOverrides(std::vector<Override> overrides) {
    if (overrides.size() > MAX_OVERRIDES)
        throw std::invalid_argument(fmt::format("an override controller has more than {} overrides", MAX_OVERRIDES));
    for (const Override& each : overrides) {
        if (each.original.size() > AnimatorController::MAX_NAME_BYTES)
            throw std::invalid_argument(fmt::format("an override controller names a clip longer than {} bytes",
                                                    AnimatorController::MAX_NAME_BYTES));
    }
    // Reached only when all entries have passed, so a refused list leaves the old one in place.
    m_Overrides = std::move(overrides);
}

// The first entry of that name wins, and an entry whose clip is null reads as not replaced, so
// Resolve falls back to the clip itself.
AnimationClip* AnimatorOverrideController::Get(std::string_view original) const {
    const auto found = std::ranges::find(m_Overrides, original, &Override::original);
    return found != m_Overrides.end() ? found->clip.Get() : nullptr;
}

void AnimatorOverrideController::Set(const std::string& original, Ref<AnimationClip> clip) {
    const auto found = std::ranges::find(m_Overrides, original, &Override::original);
    if (!clip) {
        if (found != m_Overrides.end())
            m_Overrides.erase(found);
    } else if (found != m_Overrides.end()) {
        found->clip = std::move(clip);
    } else {
        // The limit concerns new names only; replacing or removing an entry still works when the
        // list is full.
        if (m_Overrides.size() >= MAX_OVERRIDES)
            throw std::length_error(fmt::format("an override controller holds at most {} overrides", MAX_OVERRIDES));
        m_Overrides.push_back({original, std::move(clip)});
    }
}

std::vector<Ref<AnimationClip>> AnimatorOverrideController::animationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    if (!m_Controller)
        return clips;
    for (const Ref<AnimationClip>& clip : m_Controller->animationClips()) {
        Ref<AnimationClip> played = Resolve(clip.Get());
        // Compared after the replacement, since two different clips may be replaced by the same
        // one.
        if (std::ranges::find(clips, played) == clips.end())
            clips.push_back(std::move(played));
    }
    return clips;
}

// Passes through any overrides in between to the real state machine; null when the chain ends in
// an override without a controller.
const AnimatorController* AnimatorOverrideController::Machine() const {
    return m_Controller ? m_Controller->Machine() : nullptr;
}

AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* clip) const {
    // The wrapped controller replaces first, and the name looked up below is that of its result.
    // If it turns Walk into a clip named Limp, an override here has to name Limp; one for Walk
    // would not match.
    if (m_Controller)
        clip = m_Controller->Resolve(clip);
    if (!clip)
        return nullptr;
    AnimationClip* replaced = Get(clip->Name());
    return replaced ? replaced : clip;
}

} // namespace Plinth
