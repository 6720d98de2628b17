#pragma once

#include "base/text.h"
#include "core/lua_behaviour.h"
#include "script/value.h"
#include "toolkit/input_relay.h"
#include "ui/base_wnd.h"
#include "ui/script_class.h"

#include <array>
#include <string>
#include <vector>

namespace Quill::UI {

// A window whose behaviour is an instance of a global script class, made when the window object is created and kept
// until it is destroyed, so a cached window keeps its instance. The instance finds the window in its field "csobj"
// and each injection in "m_" + its name. Its functions "Awake", "Init", "Start", "Update", "OnEnable", "OnDisable",
// "OnDestroy", "AnimationAction1" and "AnimationAction2" are optional and looked up once, when it is made; "Init"
// runs on every show. On a `DialogWithBgModal` window its "OnClickButtonOK" takes over the frame's OK button. A
// gesture handed to the window runs the handler that it names, as on a script-backed behaviour. A script error is
// logged and the window goes on; a class whose `new` gives no table leaves a plain window.
class LuaBaseWnd : public CBaseWnd, public Plinth::GestureReceiver {
public:
    static constexpr float GCInterval = Core::LuaBehaviour::GCInterval;
    static constexpr std::string_view NewLuaClassFormat = Core::LuaBehaviour::NewLuaClassFormat;

    // Makes the instance unless there is one or no class is named. Raises when the class's `new` gives no table.
    void CreateLuaEnv();
    // Null when there is no instance and none can be made.
    Script::Table GetLuaObj();

    void AnimationAction1() { Forward(ANIMATION_ACTION_1); }
    void AnimationAction2() { Forward(ANIMATION_ACTION_2); }

    // In game time; shared by every script window, so that they sweep the machine at most once a second together.
    static double LastGCTime() { return s_LastGCTime; }

    void Init() override;
    void GestureCallbackForLua(const Plinth::Gesture* gesture) {
        Core::RunGestureHandler(gesture, m_ScriptEnv, luaClassName.value_or(""), luaFuncName2luaGestureCallback,
                                gestureLua);
    }

    // Null or empty makes no script object.
    NullableText luaClassName;
    std::vector<Core::Injection> injections;
    Core::GestureHandlers luaFuncName2luaGestureCallback;
    Script::Table gestureLua;

protected:
    void OnCreate() override;
    void OnStart() override { Forward(START); }
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDiscard() override;

private:
    enum Entry {
        AWAKE,
        INIT,
        START,
        UPDATE,
        ENABLE,
        DISABLE,
        DESTROY,
        ANIMATION_ACTION_1,
        ANIMATION_ACTION_2,
        ENTRY_COUNT
    };

    void Forward(Entry entry) const;
    void OnGesture(Plinth::Gesture& gesture) override { GestureCallbackForLua(&gesture); }

    static inline double s_LastGCTime = 0;

    Script::Table m_ScriptEnv;
    std::array<Script::Function, ENTRY_COUNT> m_Entries;
    Vellum::ToolkitInputRelay::VoidLuaDelegate m_LuaOnClickButtonOK;
};

} // namespace Quill::UI
