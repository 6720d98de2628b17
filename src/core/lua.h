#pragma once

#include "base/text.h"
#include "core/waitable.h"
#include "script/machine.h"

#include <array>

namespace Plinth {
class Behaviour;
class Bundle;
} // namespace Plinth

namespace Quill::Core {

// What the script host needs of the resource services, which lie on a higher floor.
class IScriptBundleSource : public Object {
public:
    // Whether resources are served from bundles at all.
    virtual bool UseBundle() = 0;
    // Null when the bundle cannot be loaded.
    virtual Ref<Plinth::Bundle> SyncLoad(const std::string& path) = 0;
    // An engine routine that sets the waitable's `Bundle` if it can.
    virtual Routine LoadBundle(std::string path, Ref<WaitForBundleLoad> wait) = 0;
    // The behaviour on which engine routines are started, or null.
    virtual Plinth::Behaviour* GetCoroutineInst() = 0;
};

// The script host: keeps the game's scripts in memory, serves them to `require`, and starts "main.lua".
// Script errors are raised to the caller unless an operation says otherwise. Main thread only.
class Lua : public Object {
public:
    using NativeFunction = int (*)(lua_State*);

    // Ready when the load has ended, with or without scripts.
    class WaitForCodeLoad final : public WaitForBundleLoad {
    public:
        using WaitForBundleLoad::WaitForBundleLoad;
        bool IsReady() override { return Ready; }

        bool Ready = false;
    };

    static constexpr std::string_view BUNDLE_PATH = "assets/res/syncload/lua.assetbundle";
    // The folders of the bundle in which `Loader` looks, in order.
    static const std::array<std::string_view, 37> paths;

    static Lua& Inst();
    static Script::Machine& LuaEnv() { return Script::Machine::Inst(); }
    // Shared by everyone who needs an empty table, so nobody may fill it.
    static const Script::Table& EmptyTable() { return Inst().m_EmptyTable; }
    // Tables of numbers that scripts provide for `LookupGrow3`.
    static const Script::Table& lookupTabl3() { return Inst().m_LookupTable; }

    // Without a source there are no bundles, and `require` searches the file system only.
    void SetBundleSource(Ref<IScriptBundleSource> source) { m_Source = std::move(source); }
    void LoadBundleData();
    Ref<WaitForBundleLoad> LoadBundleDataAsync();

    // The bundle's script of that name, whatever its case and with or without ".lua".
    static NullableText Loader(std::string_view name);
    void AddLoader();
    void LoadAllScripts();

    // No results for a script that `Loader` does not find.
    static Script::Variadic<> DoFile(std::string_view fileName, std::string_view chunkName,
                                     const Script::Table& environment = {});
    // Runs the first file that is an entry of package.path followed by `fileName`. Its errors are logged.
    void VynDoFile(std::string_view fileName);
    static Script::Function LuaLoadString(std::string_view chunk);

    // Null when the global is missing or of another type.
    Script::Function GetFuncByName(std::string_view name) const;
    Script::Table GetTblByName(std::string_view name) const;
    Script::Function GetFormulaFunc(std::string_view table, const Script::Value& id, std::string_view column) const;

    static double LookupGrow3(std::uint32_t k1, std::string_view k2);
    // Tasks are the scripts' affair, so compiled code knows of none that is finished.
    static bool CheckTaskFinish(std::uint32_t /*taskId*/) { return false; }

    static void RegisterFunc(Script::Machine& machine, std::string_view name, NativeFunction function);
    static void RegisterGlobalBool(Script::Machine& machine, std::string_view name, bool value);

    // The scripts' "GetFormulaFunc", as "main.lua" left it.
    Script::Function LuaGetFormulaFunc;

private:
    Lua() = default;

    Routine LoadBundle(Ref<WaitForCodeLoad> wait);
    void TakeScripts(Plinth::Bundle& bundle);

    Script::Table m_EmptyTable = Script::Table::Create();
    Script::Table m_LookupTable = Script::Table::Create();
    Ref<IScriptBundleSource> m_Source;
    // By name in lower case.
    TextMap<Bytes> m_BundleData;
};

} // namespace Quill::Core
