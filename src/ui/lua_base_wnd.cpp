/*
 * Drives a window through a script instance. CreateLuaEnv makes the instance and looks its
 * functions up into m_Entries; the window's callbacks then go through Forward, which picks a
 * function by its Entry index and skips one that the script lacks. OnDiscard drops the instance,
 * the functions and the click delegate together, after which Forward finds nothing to call.
 * ScriptClassAround stands apart and tells which script class a scene object belongs to.
 */
#include "ui/lua_base_wnd.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "core/lua.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "script/convert.h"
#include "script/hotfix.h"

namespace Quill::UI {
namespace {

// Indexed by Entry, so the order must match the enum: ENABLE is 4 and must find "OnEnable" here.
// The static_assert below compares only the counts, so two swapped names would still compile.
constexpr std::string_view ENTRY_NAMES[] = {
    "Awake", "Init", "Start", "Update", "OnEnable", "OnDisable", "OnDestroy", "AnimationAction1", "AnimationAction2"};

} // namespace

void LuaBaseWnd::CreateLuaEnv() {
    if (m_ScriptEnv || !luaClassName || luaClassName->empty())
        return;
    const Script::Table instance = Core::NewScriptInstance(*luaClassName, Script::Value::From(this), injections);
    // Set only once the instance exists. When making it raises, the field stays null and a later
    // GetLuaObj tries again.
    m_ScriptEnv = instance;
    static_assert(std::size(ENTRY_NAMES) == ENTRY_COUNT);
    for (std::size_t entry = 0; entry < ENTRY_COUNT; ++entry)
        m_Entries[entry] = instance.Get<Script::Function>(ENTRY_NAMES[entry]);
    if (const auto onOK = instance.Get<Script::Function>("OnClickButtonOK")) {
        m_LuaOnClickButtonOK = [onOK, className = *luaClassName](Script::Table self, SceneObject* button) {
            Core::CallScriptMethod(onOK, self, className, "OnClickButtonOK", button);
        };
    }
}

Script::Table LuaBaseWnd::GetLuaObj() {
    // A class that cannot make an instance is logged, and the caller gets none.
    Plinth::Frame::Guard([this] { CreateLuaEnv(); });
    return m_ScriptEnv;
}

void LuaBaseWnd::OnCreate() {
    CBaseWidget::OnCreate();
    gestureLua = Script::Table::Create();
    CreateLuaEnv();
    Forward(AWAKE);
}

void LuaBaseWnd::Init() {
    HOTFIX(LuaBaseWnd, Init);
    // The window manager goes on with the show whatever the script does.
    Plinth::Frame::Guard([this] { Forward(INIT); });
    if (!m_LuaOnClickButtonOK || TypeOfWnd != WndType::DialogWithBgModal)
        return;
    if (SceneObject* ok = Bg() ? Bg()->Find("ContentContainer/button_ok") : nullptr) {
        Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(*ok);
        // Drops the handlers already on the button, so that the script's function replaces them
        // instead of running beside them.
        relay->onClick.Clear();
        relay->SetLuaClick(m_ScriptEnv, m_LuaOnClickButtonOK);
    }
}

void LuaBaseWnd::OnUpdate() {
    Forward(UPDATE);
    const double now = Plinth::Clock::Time();
    // The first window to update after the interval does the work for all; the others then see the
    // new time and skip it.
    if (now - s_LastGCTime > GCInterval && !Core::Lua::LuaEnv().IsDisposed()) {
        Core::Lua::LuaEnv().Tick();
        s_LastGCTime = now;
    }
}

void LuaBaseWnd::OnEnable() {
    CBaseWnd::OnEnable();
    Forward(ENABLE);
}

void LuaBaseWnd::OnDisable() {
    CBaseWnd::OnDisable();
    Forward(DISABLE);
}

void LuaBaseWnd::OnDestroy() {
    // Runs on every way out, a raise included, and only after the script's OnDestroy, which still
    // needs the instance.
    const ScopeExit release([this] { OnDiscard(); });
    CBaseWidget::OnDestroy();
    Forward(DESTROY);
}

// The instance and the window hold each other, so neither would be collected without this.
void LuaBaseWnd::OnDiscard() {
    m_LuaOnClickButtonOK = nullptr;
    m_Entries = {};
    injections.clear();
    m_ScriptEnv = nullptr;
}

void LuaBaseWnd::Forward(Entry entry) const {
    // At shutdown the machine may go before the scene does.
    if (m_Entries[entry] && !Core::Lua::LuaEnv().IsDisposed())
        Core::CallScriptMethod(m_Entries[entry], m_ScriptEnv, luaClassName.value_or(""), ENTRY_NAMES[entry]);
}

std::string ScriptClassAround(Plinth::SceneObject& object) {
    // The nearest named class wins, starting at the object itself. On one object a window goes
    // before a behaviour, and a component without a class name is passed over.
    for (Plinth::SceneObject* at = &object; at; at = at->Parent()) {
        if (const auto* wnd = at->GetComponent<LuaBaseWnd>(); wnd && wnd->luaClassName && !wnd->luaClassName->empty())
            return *wnd->luaClassName;
        if (const auto* behaviour = at->GetComponent<Core::LuaBehaviour>();
            behaviour && !behaviour->luaClassName.empty())
            return behaviour->luaClassName;
    }
    return {};
}

} // namespace Quill::UI
