/*
 * Forwards each call of the script host to the resource singletons and keeps no state of its own:
 * bundle mode and the coroutine behaviour come from `CResourceMgr`, direct loads from
 * `CBundleMgr`, and loads by routine from `CLocalBundleLoader`.
 */
#pragma once

#include "core/lua.h"
#include "resources/local_bundle_loader.h"
#include "resources/resource_mgr.h"

namespace Quill::Resources {

// The resource services as the script host sees them.
class ScriptBundleSource final : public Core::IScriptBundleSource {
public:
    bool UseBundle() override { return CResourceMgr::Inst().UseBundle(); }
    Ref<Plinth::Bundle> SyncLoad(const std::string& path) override { return CBundleMgr::Inst().SyncLoad(path); }
    Routine LoadBundle(std::string path, Ref<Core::WaitForBundleLoad> wait) override {
        return CLocalBundleLoader::Inst().LoadBundle(std::move(path), std::move(wait));
    }
    Plinth::Behaviour* GetCoroutineInst() override { return CResourceMgr::Inst().GetCoroutineInst(); }
};

} // namespace Quill::Resources
