#include "core/lua_behaviour.h"

#include "base/scope_exit.h"
#include "core/lua.h"
#include "core/utility.h"
#include "engine/clock.h"
#include "script/convert.h"

#include <fmt/format.h>

namespace Quill::Core {
namespace {

constexpr std::string_view ENTRY_NAMES[] = {"Awake",    "Start",     "Update",           "OnDestroy",
                                            "OnEnable", "OnDisable", "AnimationAction1", "AnimationAction2"};

constexpr std::string_view TRACEBACK = "\nstack traceback:";
constexpr std::string_view TAIL_CALLS = "\n\t(...tail calls...)";
// Where a traceback says a function was defined.
constexpr std::string_view PLACE_OF =
    "local info = debug.getinfo(..., 'S') return info.short_src .. ':' .. info.linedefined";

} // namespace

std::string NameScriptMethod(std::string_view failure, const Script::Function& function, std::string_view className,
                             std::string_view method) {
    const std::string name = className.empty() ? std::string(method) : fmt::format("{}:{}", className, method);
    std::string place;
    try {
        if (function)
            place = Lua::LuaEnv().Load(PLACE_OF, "traceback_place").Call<std::string>(function);
    } catch (const Script::Error&) {
        // The error goes on with its frame unnamed.
    }
    const std::string unnamed = fmt::format("in function <{}>", place);
    if (!place.empty() && Contains(failure, unnamed))
        return ReplaceAll(failure, unnamed, fmt::format("in method '{}' <{}>", name, place));
    std::string named(failure);
    // A function whose last act was a tail call has left its frame to the function it called: the traceback says so
    // where compiled code's frames, or its end, follow the tail calls.
    for (std::size_t at = named.find(TAIL_CALLS); at != std::string::npos; at = named.find(TAIL_CALLS, at + 1)) {
        const std::size_t end = at + TAIL_CALLS.size();
        if (end == named.size() || named.compare(end, 5, "\n\t[C]") == 0) {
            const std::string where = place.empty() ? "" : fmt::format(" <{}>", place);
            return named.insert(end, fmt::format("\n\tin method '{}'{}", name, where));
        }
    }
    // The call failed outside the function: the traceback, if any, has no frame of it.
    if (!Contains(named, TRACEBACK))
        named += TRACEBACK;
    return named + fmt::format("\n\tin method '{}'", name);
}

Script::Table NewScriptInstance(const std::string& className, const Script::Value& csobj,
                                const std::vector<Injection>& injections) {
    const std::string chunkName = className + "_new";
    const auto result =
        Lua::LuaEnv().Run<Script::Value>(ReplaceAll(LuaBehaviour::NewLuaClassFormat, "{0}", className), chunkName);
    if (result.GetType() != Script::Type::Table)
        throw Script::Error(chunkName + " returned no table");
    auto instance = result.As<Script::Table>();
    instance.Set("csobj", csobj);
    // From a copy, since the instance's metatable may change the list.
    for (const auto& [name, value] : std::vector(injections))
        instance.Set("m_" + name, value);
    return instance;
}

void RunGestureHandler(const Plinth::Gesture* gesture, const Script::Table& instance, std::string_view className,
                       const GestureHandlers& handlers, Script::Table& table) {
    if (Lua::LuaEnv().IsDisposed())
        return;
    if (!table)
        table = Script::Table::Create();
    Utility::Gesture2LuaTable(gesture, table);
    if (!gesture || !gesture->luaFuncName)
        return;
    const std::string& name = *gesture->luaFuncName;
    if (const auto found = handlers.find(name); found != handlers.end() && found->second)
        return found->second(instance, table);
    if (!instance)
        return;
    if (const auto handler = instance.Get<Script::Function>(name))
        CallScriptMethod(handler, instance, className, name, table);
}

void LuaBehaviour::CreateLuaEnv() {
    if (m_ScriptEnv)
        return;
    const Script::Table instance = NewScriptInstance(luaClassName, Script::Value::From(this), injections);
    m_ScriptEnv = instance;
    static_assert(std::size(ENTRY_NAMES) == ENTRY_COUNT);
    for (std::size_t entry = 0; entry < ENTRY_COUNT; ++entry)
        m_Entries[entry] = instance.Get<Script::Function>(ENTRY_NAMES[entry]);
}

Script::Table LuaBehaviour::GetLuaObj() {
    CreateLuaEnv();
    return m_ScriptEnv;
}

void LuaBehaviour::OnCreate() {
    gestureLua = Script::Table::Create();
    CreateLuaEnv();
    Forward(AWAKE);
}

void LuaBehaviour::OnUpdate() {
    Forward(UPDATE);
    const double now = Plinth::Clock::Time();
    if (now - s_LastGCTime > GCInterval && !Lua::LuaEnv().IsDisposed()) {
        Lua::LuaEnv().Tick();
        s_LastGCTime = now;
    }
}

void LuaBehaviour::OnDestroy() {
    const ScopeExit release([this] { OnDiscard(); });
    Forward(DESTROY);
}

// The instance and the behaviour hold each other, so neither would be collected without this.
void LuaBehaviour::OnDiscard() {
    m_Entries = {};
    injections.clear();
    m_ScriptEnv = nullptr;
}

void LuaBehaviour::Forward(Entry entry) const {
    // At shutdown the machine may go before the scene does.
    if (m_Entries[entry] && !Lua::LuaEnv().IsDisposed())
        CallScriptMethod(m_Entries[entry], m_ScriptEnv, luaClassName, ENTRY_NAMES[entry]);
}

template <class... Args>
void LuaBehaviour::Tell(std::string_view name, const Args&... args) const {
    if (!m_ScriptEnv || Lua::LuaEnv().IsDisposed())
        return;
    if (const auto handler = m_ScriptEnv.Get<Script::Function>(name))
        CallScriptMethod(handler, m_ScriptEnv, luaClassName, name, args...);
}

void LuaBehaviour::OnPress(bool isPressed) {
    Tell("OnPress", isPressed);
}

void LuaBehaviour::OnClick() {
    Tell("OnClick");
}

void LuaBehaviour::OnDoubleClick() {
    Tell("OnDoubleClick");
}

void LuaBehaviour::OnHover(bool isOver) {
    Tell("OnHover", isOver);
}

void LuaBehaviour::OnSelect(bool selected) {
    Tell("OnSelect", selected);
}

void LuaBehaviour::OnScroll(float delta) {
    Tell("OnScroll", delta);
}

void LuaBehaviour::OnPan(Plinth::Vector2 delta) {
    Tell("OnPan", delta);
}

void LuaBehaviour::OnDragStart() {
    Tell("OnDragStart");
}

void LuaBehaviour::OnDrag(Plinth::Vector2 delta) {
    Tell("OnDrag", delta);
}

void LuaBehaviour::OnDragOver(Plinth::SceneObject* dragged) {
    Tell("OnDragOver", dragged);
}

void LuaBehaviour::OnDragOut(Plinth::SceneObject* dragged) {
    Tell("OnDragOut", dragged);
}

void LuaBehaviour::OnDragEnd() {
    Tell("OnDragEnd");
}

void LuaBehaviour::OnDrop(Plinth::SceneObject* dragged) {
    Tell("OnDrop", dragged);
}

void LuaBehaviour::OnKey(Plinth::Key key) {
    Tell("OnKey", key);
}

void LuaBehaviour::OnTooltip(bool show) {
    Tell("OnTooltip", show);
}

void LuaBehaviour::OnSubmit() {
    Tell("OnSubmit");
}

} // namespace Quill::Core
