#include "core/bindings/bindings.h"
#include "core/code_patch_mgr.h"
#include "core/lua.h"
#include "core/lua_behaviour.h"
#include "core/table_view_data_source.h"
#include "script/bind.h"

namespace Quill::Core {
namespace {

using namespace Script;

void BindHost() {
    Class<Machine>("Quill.Script.Machine")
        .Property("Globals", &Machine::Globals)
        .Method("Tick", &Machine::Tick)
        .Method("CollectGarbage", &Machine::CollectGarbage);
    Class<Lua>("Quill.Engine.Lua")
        .StaticProperty("Inst", &Lua::Inst)
        .StaticProperty("LuaEnv", &Lua::LuaEnv)
        .StaticProperty("EmptyTable", &Lua::EmptyTable)
        .StaticProperty("lookupTabl3", &Lua::lookupTabl3)
        .StaticField("paths", &Lua::paths)
        .Static("Loader", &Lua::Loader)
        .Static("DoFile", &Lua::DoFile)
        .Static("LuaLoadString", &Lua::LuaLoadString)
        .Static("LookupGrow3", &Lua::LookupGrow3)
        .Static("CheckTaskFinish", &Lua::CheckTaskFinish)
        .Static("RegisterFunc", [](Machine& machine, std::string_view name,
                                   const Function& function) { machine.Globals().Set(name, function); })
        .Static("RegisterGlobalBool", &Lua::RegisterGlobalBool)
        .Field("LuaGetFormulaFunc", &Lua::LuaGetFormulaFunc)
        .Method("LoadBundleData", &Lua::LoadBundleData)
        .Method("LoadBundleDataAsync", &Lua::LoadBundleDataAsync)
        .Method("LoadAllScripts", &Lua::LoadAllScripts)
        .Method("AddLoader", &Lua::AddLoader)
        .Method("VynDoFile", &Lua::VynDoFile)
        .Method("GetFuncByName", &Lua::GetFuncByName)
        .Method("GetTblByName", &Lua::GetTblByName)
        .Method("GetFormulaFunc", &Lua::GetFormulaFunc);
    Class<Lua::WaitForCodeLoad, WaitForBundleLoad>("Quill.Engine.Lua.WaitForCodeLoad")
        .Field("Ready", &Lua::WaitForCodeLoad::Ready);

    Class<CodePatchMgr>("Quill.Engine.CodePatchMgr")
        .StaticProperty("Inst", &CodePatchMgr::Inst)
        .StaticField("RetryList", &CodePatchMgr::RetryList)
        .StaticField("CurrentPatchId", &CodePatchMgr::CurrentPatchId)
        .StaticField("CurrenServerGroupId", &CodePatchMgr::CurrenServerGroupId)
        .Static("ApplyPatch", &CodePatchMgr::ApplyPatch)
        .Static("RetryPatch", &CodePatchMgr::RetryPatch)
        .Static("Decoder", &CodePatchMgr::Decoder);
}

void BindScriptBackedClasses() {
    Class<Injection>("Injection").Constructor<>().Stored("name", &Injection::name).Stored("value", &Injection::value);
    Class<LuaBehaviour, Plinth::Behaviour>("Quill.Engine.LuaBehaviour")
        .Constant("GCInterval", LuaBehaviour::GCInterval)
        .Constant("NewLuaClassFormat", LuaBehaviour::NewLuaClassFormat)
        .Stored("luaClassName", &LuaBehaviour::luaClassName)
        .Stored("injections", &LuaBehaviour::injections)
        .Method("CreateLuaEnv", &LuaBehaviour::CreateLuaEnv)
        .Method("GetLuaObj", &LuaBehaviour::GetLuaObj)
        .Method("AnimationAction1", &LuaBehaviour::AnimationAction1)
        .Method("AnimationAction2", &LuaBehaviour::AnimationAction2)
        .Static("GetAnimationState", &LuaBehaviour::GetAnimationState)
        .Method("__GestureCallbackForLua", &LuaBehaviour::GestureCallbackForLua)
        .Field("luaFuncName2luaGestureCallback", &LuaBehaviour::luaFuncName2luaGestureCallback)
        .Field("gestureLua", &LuaBehaviour::gestureLua);

    using Source = LuaSimpleTableViewDataSource;
    Class<Source>("LuaSimpleTableViewDataSource")
        .Constructor<>()
        .Field("LuaNumberOfRows", &Source::LuaNumberOfRows)
        .Field("LuaCellForRowAtIndex", &Source::LuaCellForRowAtIndex)
        .Method("NumberOfRows", &Source::NumberOfRows)
        .Method("CellForRowAtIndex", &Source::CellForRowAtIndex)
        .Method("OnRowSelected", &Source::OnRowSelected);

    Class<LuaValueInfo>("LuaValueInfo")
        .Constructor<>()
        .Field("name", &LuaValueInfo::name)
        .Field("valueType", &LuaValueInfo::valueType)
        .Field("valueStr", &LuaValueInfo::valueStr)
        .Field("isValue", &LuaValueInfo::isValue);
}

} // namespace

void BindScriptHost() {
    BindHost();
    BindScriptBackedClasses();
}

} // namespace Quill::Core
