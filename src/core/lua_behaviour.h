#pragma once

#include "base/text.h"
#include "engine/animation.h"
#include "engine/behaviour.h"
#include "engine/gestures.h"
#include "engine/scene_object.h"
#include "script/value.h"
#include "toolkit/touch_handler.h"

#include <array>
#include <unordered_map>

namespace Quill::Core {

// An object of a template that the script instance gets as its field "m_" + `name`.
struct Injection {
    std::string name;
    Handle<Plinth::SceneObject> value;
};

// A description of one script value, for the scripts' own inspectors.
struct LuaValueInfo : Object {
    NullableText name;
    NullableText valueType;
    NullableText valueStr;
    bool isValue = false;
};

} // namespace Quill::Core

namespace Quill::Core {

// A new instance of the global script class `className` ("return {0}:new()" with the name spliced in, run under
// the chunk name `className` + "_new"), given `csobj` and, for every injection in order, the field "m_" + its name.
// Raises when the class's `new` gives no table.
Script::Table NewScriptInstance(const std::string& className, const Script::Value& csobj,
                                const std::vector<Injection>& injections);

// Calls `function` of a script class's instance as compiled code calls the class's method `method`, the instance
// first. A traceback names a function that compiled code called by its place alone; the error that this raises names
// it by class and method instead ("in method 'QuestLogWnd:Init' <sample/quest_log_wnd:36>").
template <class R = void, class... Args>
R CallScriptMethod(const Script::Function& function, const Script::Table& instance, std::string_view className,
                   std::string_view method, const Args&... args);
// The text of a script error raised by `function`, with the frame of `function` named `className:method`, or
// `method` alone when there is no class.
std::string NameScriptMethod(std::string_view failure, const Script::Function& function, std::string_view className,
                             std::string_view method);

template <class R, class... Args>
R CallScriptMethod(const Script::Function& function, const Script::Table& instance, std::string_view className,
                   std::string_view method, const Args&... args) {
    try {
        return function.Call<R>(instance, args...);
    } catch (const Script::Error& failure) {
        throw Script::Error(NameScriptMethod(failure.what(), function, className, method));
    }
}

using GestureHandlers = std::unordered_map<std::string, Callback<void(Script::Table, Script::Table)>>;

// Refills `table` from the gesture (made first if there is none), then calls the handler that the gesture names with
// `instance` and the table: the one of that name in `handlers`, else the instance's function of that name, as the
// method of `className` (see `CallScriptMethod`).
void RunGestureHandler(const Plinth::Gesture* gesture, const Script::Table& instance, std::string_view className,
                       const GestureHandlers& handlers, Script::Table& table);

// Lets an instance of a global script class stand in for a compiled behaviour. The instance finds the behaviour in
// its field "csobj". Its functions "Awake", "Start", "Update", "OnEnable", "OnDisable", "OnDestroy",
// "AnimationAction1" and "AnimationAction2" are all optional, and are looked up once, when it is made. What the UI
// cameras tell its object reaches the instance's function of the notification's name ("OnClick", "OnPress", ...),
// looked up when it comes, with the instance first. A gesture over its object runs the handler that the gesture
// names, looked up when it comes too.
class LuaBehaviour : public Plinth::Behaviour, public Vellum::TouchHandler, public Plinth::GestureReceiver {
public:
    // In seconds of game time.
    static constexpr float GCInterval = 1;
    static constexpr std::string_view NewLuaClassFormat = "return {0}:new()";

    // Makes the instance unless there is one. Raises when the class's `new` gives no table.
    void CreateLuaEnv();
    Script::Table GetLuaObj();

    void AnimationAction1() { Forward(ANIMATION_ACTION_1); }
    void AnimationAction2() { Forward(ANIMATION_ACTION_2); }
    // Null without an animation or such a clip in it.
    static Plinth::AnimationState* GetAnimationState(Plinth::Animation* animation, const std::string& name) {
        return animation ? animation->GetState(name) : nullptr;
    }

    // What the gestures over its object come through.
    void GestureCallbackForLua(const Plinth::Gesture* gesture) {
        RunGestureHandler(gesture, m_ScriptEnv, luaClassName, luaFuncName2luaGestureCallback, gestureLua);
    }

    std::string luaClassName;
    std::vector<Injection> injections;
    GestureHandlers luaFuncName2luaGestureCallback;
    // One table for every gesture, made with the behaviour.
    Script::Table gestureLua;

private:
    void OnGesture(Plinth::Gesture& gesture) override { GestureCallbackForLua(&gesture); }

    enum Entry { AWAKE, START, UPDATE, DESTROY, ENABLE, DISABLE, ANIMATION_ACTION_1, ANIMATION_ACTION_2, ENTRY_COUNT };

    void OnCreate() override;
    void OnStart() override { Forward(START); }
    void OnUpdate() override;
    void OnEnable() override { Forward(ENABLE); }
    void OnDisable() override { Forward(DISABLE); }
    void OnDestroy() override;
    void OnDiscard() override;

    void Forward(Entry entry) const;
    template <class... Args>
    void Tell(std::string_view name, const Args&... args) const;

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnSelect(bool selected) override;
    void OnScroll(float delta) override;
    void OnPan(Plinth::Vector2 delta) override;
    void OnDragStart() override;
    void OnDrag(Plinth::Vector2 delta) override;
    void OnDragOver(Plinth::SceneObject* dragged) override;
    void OnDragOut(Plinth::SceneObject* dragged) override;
    void OnDragEnd() override;
    void OnDrop(Plinth::SceneObject* dragged) override;
    void OnKey(Plinth::Key key) override;
    void OnTooltip(bool show) override;
    void OnSubmit() override;

    static inline double s_LastGCTime = 0;

    Script::Table m_ScriptEnv;
    std::array<Script::Function, ENTRY_COUNT> m_Entries;
};

} // namespace Quill::Core
