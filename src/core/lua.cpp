#include "core/lua.h"

#include "base/files.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/lua_natives.h"
#include "script/convert.h"
#include "script/native.h"

#include <fmt/core.h>

namespace Quill::Core {
namespace {

using Script::Function;
using Script::Table;

template <class T, class Key>
T FieldOfType(const Table& table, const Key& key, Script::Type type) {
    const Script::Value value = table.Get(key);
    return value.GetType() == type ? value.As<T>() : T();
}

// False when there is no such file to read.
bool TryRunFile(const std::string& path) {
    const Script::Scope scope;
    const int status = luaL_loadfilex(scope.stack.State(), RequireWholePath(path).c_str(), "t");
    if (status == LUA_ERRFILE)
        return false;
    if (status != LUA_OK)
        throw Script::Error(std::string(scope.stack.ToText(scope.First())));
    scope.Call(0);
    return true;
}

} // namespace

Lua& Lua::Inst() {
    static Lua& inst = *new Lua;
    return inst;
}

void Lua::AddLoader() {
    LuaEnv().AddLoader(&Loader);
}

void Lua::LoadAllScripts() {
    RegisterScriptGlobals(LuaEnv());
    AddLoader();
    CLogMgr::Log("turn to main.lua");
    LuaEnv().Run<void>("require 'main.lua'", "main.lua");
    LuaGetFormulaFunc = GetFuncByName("GetFormulaFunc");
    EventManager::AddLuaEvents(GetTblByName("UIEvents"));
}

Script::Variadic<> Lua::DoFile(std::string_view fileName, std::string_view chunkName, const Table& environment) {
    const NullableText source = Loader(fileName);
    return source ? LuaEnv().Run(WellFormed(*source), chunkName, environment) : Script::Variadic<>();
}

void Lua::VynDoFile(std::string_view fileName) try {
    const auto searchPath = GetTblByName("package").Get<std::string>("path");
    for (const std::string_view entry : Split(searchPath, ';')) {
        if (TryRunFile(std::string(entry).append(fileName)))
            return;
    }
} catch (const Script::Error& error) {
    CLogMgr::LogError(error.what());
}

Function Lua::LuaLoadString(std::string_view chunk) {
    return LuaEnv().Load(chunk);
}

Function Lua::GetFuncByName(std::string_view name) const {
    return FieldOfType<Function>(LuaEnv().Globals(), name, Script::Type::Function);
}

Table Lua::GetTblByName(std::string_view name) const {
    return FieldOfType<Table>(LuaEnv().Globals(), name, Script::Type::Table);
}

Function Lua::GetFormulaFunc(std::string_view table, const Script::Value& id, std::string_view column) const {
    if (!LuaGetFormulaFunc)
        throw Script::Error("the scripts have defined no \"GetFormulaFunc\"");
    return LuaGetFormulaFunc.Call<Function>(table, id, column);
}

double Lua::LookupGrow3(std::uint32_t k1, std::string_view k2) {
    CLogMgr::Log(fmt::format("k1 === {}", k1));
    CLogMgr::Log(fmt::format("k2 === {}", k2));
    CLogMgr::Log("lookupGrow3");
    const auto row = FieldOfType<Table>(lookupTabl3(), k1, Script::Type::Table);
    return row ? row.Get<std::optional<double>>(k2).value_or(0) : 0;
}

void Lua::RegisterFunc(Script::Machine& machine, std::string_view name, NativeFunction function) {
    const Script::Scope scope;
    lua_pushcfunction(scope.stack.State(), function);
    machine.Globals().Set(name, Script::Value(scope.stack, scope.First()));
}

void Lua::RegisterGlobalBool(Script::Machine& machine, std::string_view name, bool value) {
    machine.Globals().Set(name, value);
}

} // namespace Quill::Core
