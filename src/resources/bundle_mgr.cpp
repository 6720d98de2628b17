/*
 * Shares bundles between their users by path and counts those users. The first Load of a path
 * caches a waitable and starts Open, which waits for a free slot and then asks the loaders in
 * turn; later calls only raise the count. Release lowers it, and the last one drops the cache
 * entry and closes the bundle.
 */
#include "resources/bundle_mgr.h"

#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "resources/local_bundle_loader.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"

namespace Quill::Resources {

CBundleMgr& CBundleMgr::Inst() {
    // Allocated and never deleted, so it outlives the destructors of other statics at exit.
    static CBundleMgr& inst = *new CBundleMgr;
    return inst;
}

CBundleMgr::CBundleMgr() {
    HOTFIX_CTOR(CBundleMgr);
    RegisterLoader(CLocalBundleLoader::Inst());
}

void CBundleMgr::RegisterLoader(IBundleLoader& loader) {
    HOTFIX(CBundleMgr, RegisterLoader, loader);
    m_Loaders.emplace_back(&loader);
}

Ref<Core::WaitForBundleLoad> CBundleMgr::Load(const std::string& path, bool neverRelease) {
    HOTFIX(CBundleMgr, Load, path, neverRelease);
    if (const auto shared = m_Cache.find(path); shared != m_Cache.end()) {
        ++shared->second->RefCount;
        return shared->second;
    }
    const auto load = New<WaitForBundleLoadInternal>(path);
    // Cached before the routine starts, so that a Load of the same path made meanwhile joins this
    // one.
    m_Cache.emplace(path, load);
    if (Plinth::Behaviour* host = CResourceMgr::Inst().GetCoroutineInst())
        host->StartRoutine(Open(load, neverRelease));
    return load;
}

Routine CBundleMgr::Open(Ref<WaitForBundleLoadInternal> ret, bool neverRelease) {
    // However this ends, nobody is left waiting, and a bundle whose users have gone meanwhile is not left open.
    const ScopeExit finish([&] {
        ret->Ready = true;
        if (ret->RefCount == 0)
            Close(*ret);
    });
    if (!neverRelease) {
        // No yield lies between the last check and the increment, so two waiting routines cannot
        // take the same slot.
        while (m_BundleInUseCount >= MAX_BUNDLE_IN_USE_COUNT)
            co_yield nullptr;
        ++m_BundleInUseCount;
        ret->holdsSlot = true;
    }
    // Goes by index because a loader registered during a yield may move the vector's storage.
    for (std::size_t i = 0; i < m_Loaders.size() && !ret->Bundle; ++i)
        co_yield m_Loaders[i]->LoadBundle(ret->Path, ret);
    // A failed load keeps its slot and cache entry until its last Release.
    if (!ret->Bundle)
        Core::CLogMgr::LogError("Load Bundle(" + ret->Path + ") failed !!!");
}

void CBundleMgr::Release(Core::WaitForBundleLoad& r) {
    HOTFIX(CBundleMgr, Release, r);
    const auto found = m_Cache.find(r.Path);
    if (found == m_Cache.end() || found->second.Get() != &r)
        throw std::invalid_argument("the bundle \"" + r.Path + "\" is released more often than it was loaded");
    // Holds the load alive past the erase below.
    const Ref<WaitForBundleLoadInternal> load = found->second;
    if (--load->RefCount > 0)
        return;
    m_Cache.erase(found);
    Close(*load);
}

void CBundleMgr::Close(WaitForBundleLoadInternal& load) {
    // May run twice for one load: when released during loading, and again as Open ends. The
    // exchanges make sure that bundle and slot are each given up once.
    if (const Ref<Plinth::Bundle> bundle = std::exchange(load.Bundle, nullptr))
        bundle->Unload(false);
    if (std::exchange(load.holdsSlot, false))
        --m_BundleInUseCount;
}

Ref<Plinth::Bundle> CBundleMgr::SyncLoad(const std::string& path) {
    HOTFIX(CBundleMgr, SyncLoad, path);
    // Iterates over a copy, since a loader may register another while it runs.
    for (const Ref<IBundleLoader>& loader : std::vector(m_Loaders)) {
        if (Ref<Plinth::Bundle> bundle = loader->SyncLoadBundle(path))
            return bundle;
    }
    return nullptr;
}

} // namespace Quill::Resources
