/*
 * Serves script sources by name from a map in memory, whose keys are lower-case asset names.
 * `LoadBundleData` and `LoadBundleDataAsync` both empty the map, fetch the bundle through
 * `m_Source` and hand it to `TakeScripts`, which fills the map anew. `Loader` only reads the map,
 * so a load has to finish before names are found in it.
 */
#include "base/scope_exit.h"
#include "core/lua.h"
#include "engine/behaviour.h"
#include "engine/bundle.h"

namespace Quill::Core {

// Searched from first to last, so the order decides which of two scripts of the same name wins.
// `Loader` joins folder and name as they stand, hence the closing slashes.
const std::array<std::string_view, 37> Lua::paths = {
    "",
    "module/",
    "objects/",
    "CommonDefs_Enums/",
    "Extend/",
    "Login/",
    "message/",
    "randomname/",
    "bddluafuncs/",
    "AllFormulas/",
    "common/",
    "rpc/",
    "tools/",
    "tools/HttpApi_OpenResty/",
    "objects/player/",
    "objects/character/",
    "Extend/DynamicExt/",
    "common/Memory/",
    "common/md5/",
    "common/Properties/",
    "common/PatternCOR/",
    "common/CTestSuiteRpcCall/",
    "common/Benchmark/",
    "common/List/",
    "common/design/",
    "common/SuperList/",
    "common/TestVynScript/",
    "common/Queue/",
    "common/Random/",
    "tools/HttpApi_OpenResty/app/",
    "common/TestVynScript/folder/",
    "tools/HttpApi_OpenResty/app/service/",
    "tools/HttpApi_OpenResty/app/lib/",
    "common/TestVynScript/folder/folder1/",
    "common/TestVynScript/folder/folder2/",
    "common/TestVynScript/folder/folder1/folder3/",
    "common/TestVynScript/folder/folder1/folder4/",
};

NullableText Lua::Loader(std::string_view name) {
    // The client runs no flow charts, but scripts that it shares with the server require them.
    if (Contains(name, "Flowchart") || Contains(name, "flowchart"))
        return "";
    const Lua& host = Inst();
    if (!host.m_Source || !host.m_Source->UseBundle())
        return std::nullopt;

    for (const std::string_view folder : paths) {
        const std::string key = ToLower(std::string(folder).append(name));
        // "Foo" under "rpc/" is tried as "rpc/foo", then as "rpc/foo.lua", before the next folder
        // has its turn.
        auto script = host.m_BundleData.find(key);
        if (script == host.m_BundleData.end())
            script = host.m_BundleData.find(key + ".lua");
        if (script != host.m_BundleData.end())
            return script->second;
    }
    return std::nullopt;
}

void Lua::LoadBundleData() {
    m_BundleData.clear();
    if (const Ref<Plinth::Bundle> bundle = m_Source ? m_Source->SyncLoad(std::string(BUNDLE_PATH)) : nullptr)
        TakeScripts(*bundle);
}

Ref<WaitForBundleLoad> Lua::LoadBundleDataAsync() {
    // Checked before the map is emptied, so that this error leaves the scripts of an earlier load
    // in place.
    Plinth::Behaviour* routineHost = m_Source ? m_Source->GetCoroutineInst() : nullptr;
    if (!routineHost)
        throw std::logic_error("there is no behaviour on which to load the scripts");
    m_BundleData.clear();
    const auto wait = New<WaitForCodeLoad>(std::string(BUNDLE_PATH));
    routineHost->StartRoutine(LoadBundle(wait));
    return wait;
}

// `wait` is taken by value because the routine outlives the call that starts it. `Ready` is set as
// the routine's scope ends, thus after `TakeScripts` has filled the map.
Routine Lua::LoadBundle(Ref<WaitForCodeLoad> wait) {
    // Whoever waits must go on even if the bundle is damaged or this routine is stopped.
    const ScopeExit finish([&] { wait->Ready = true; });
    const Routine load = m_Source->LoadBundle(wait->Path, wait);
    co_yield load.GetBody();
    if (const Ref<Plinth::Bundle> bundle = wait->Bundle)
        TakeScripts(*bundle);
}

void Lua::TakeScripts(Plinth::Bundle& bundle) {
    const ScopeExit unload([&] { bundle.Unload(true); });
    // Collected apart and moved over at the end, so an exception midway leaves `m_BundleData`
    // untouched. Of names that differ only in case, the first is kept.
    TextMap<Bytes> scripts;
    for (const std::string& name : bundle.AssetNames()) {
        if (const auto text = bundle.LoadAsset<Plinth::TextAsset>(name))
            scripts.try_emplace(ToLower(name), text->Content());
    }
    m_BundleData = std::move(scripts);
}

} // namespace Quill::Core
