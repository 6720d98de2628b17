#pragma once

#include "engine/animator_controller.h"

#include <variant>

namespace Plinth {

// Where a layer of an animator stands in one state.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Whole laps and the share of the current one.
    float normalizedTime = 0;
    float length = 0;
    float speed = 0;
    bool loop = false;
    int tagHash = 0;

    // Whether `name` is the state's name or its full path.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const { return AnimatorStringToHash(tag) == tagHash; }
};

// Runs a controller's state machines on its object's tree on the engine's scaled time: each frame the states move
// on, the clips' events that they passed are called on the components of this object, the transitions whose
// conditions hold are taken (the triggers they test are spent), and the clips are sampled, blending two states while
// a transition lasts. Each clip is bound to the objects it moves once for this tree, when first played, so a frame
// walks no paths; `Rebind` binds again after the tree has been rebuilt. A parameter that the controller lacks is
// logged and left alone.
class Animator final : public Behaviour {
public:
    static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    Ref<Avatar> avatar;
    // Whether the clips' moves of this object itself carry it along instead of placing it.
    bool applyRootMotion = false;
    float speed = 1;

    RuntimeAnimatorController* runtimeAnimatorController() const { return m_Controller.Get(); }
    // Starts every layer afresh at its default state, with the controller's parameter values.
    void SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller);

    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    int parameterCount() const { return static_cast<int>(m_Values.size()); }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    // Of the state that plays, or the one being left while a transition lasts.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Of the state being entered while a transition lasts; all zero otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int fullPathHash) const;
    // Jumps to the state of that name (or full path) at a share of its length; false when there is none.
    bool Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);

    // Moves the state machines on by `deltaTime` seconds (times `speed`) and samples them.
    void Update(float deltaTime);
    void Rebind();

private:
    using Value = std::variant<float, int, bool>;

    struct Track {
        Handle<SceneObject> target;
        bool root;
    };
    struct Curve {
        Handle<SceneObject> target;
        AnimatedProperties::Setter set;
    };
    // A clip's tracks and curves, each with the object it moves here; null where the tree has none.
    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<Track> tracks;
        std::vector<Curve> curves;
    };
    struct Playing {
        int state = -1;
        // Within the current lap.
        float time = 0;
        int laps = 0;
        // Just entered: an event at the very time it starts from is due as well.
        bool fresh = false;
    };
    // While a transition lasts, `duration` is above zero and `next` blends in over it.
    struct Layer {
        Playing current;
        Playing next;
        float elapsed = 0;
        float duration = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;

    const AnimatorController* Machine() const;
    // Which state machine plays, and how it stood when this animator started it.
    std::pair<std::uint64_t, std::uint64_t> MachineStamp() const;
    void Restart();
    void Enter(Layer& layer, std::size_t index, int state, float normalizedTime);
    static void SetNormalized(Playing& playing, const AnimationClip& clip, float normalized);
    // False once the animator has been destroyed, or has started afresh, by what an event called.
    bool Step(std::size_t index, float delta);
    bool Advance(std::size_t layer, Playing& playing, float delta);
    void TryTransitions(std::size_t index, float before);
    bool Holds(std::size_t layer, int state, std::size_t transition, float before, float after) const;
    void Sample(std::size_t index);
    void Apply(AnimationClip& clip, float time, float weight);
    void MoveRoot(std::size_t layer, AnimationClip& clip, float from, float to);

    AnimationClip* ClipOf(std::size_t layer, int state) const;
    static float Normalized(const Playing& playing, const AnimationClip* clip);
    static float ClipTime(const AnimationClip& clip, const Playing& playing);
    AnimatorStateInfo Info(std::size_t layer, const Playing& playing) const;
    Binding& BindingOf(AnimationClip& clip);

    // The index of the parameter with that hash if it is of a kind that suits, else -1, which is logged.
    int Slot(int id, AnimatorControllerParameterType type, std::string_view name) const;
    template <class T>
    void Write(int id, AnimatorControllerParameterType type, std::string_view name, T value);
    template <class T>
    T Read(int id, AnimatorControllerParameterType type, std::string_view name) const;

    Ref<RuntimeAnimatorController> m_Controller;
    std::pair<std::uint64_t, std::uint64_t> m_Stamp;
    std::vector<Value> m_Values;
    std::vector<int> m_ParameterHashes;
    std::vector<Layer> m_Layers;
    std::vector<Binding> m_Bindings;
    // Counts the fresh starts, by which a frame sees that an event changed the controller under it.
    std::uint64_t m_Restarts = 0;
    std::vector<const AnimationEvent*> m_Passed;
};

} // namespace Plinth
