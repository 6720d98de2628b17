#pragma once

#include "base/text.h"
#include "core/waitable.h"
#include "engine/bundle.h"

#include <vector>

namespace Quill::Resources {

// A place that bundles come from. A path names the same bundle in every such place.
class IBundleLoader : public Object {
public:
    // An engine routine that sets the `Bundle` of `ret` if it can. It leaves readiness to its caller.
    virtual Routine LoadBundle(std::string path, Ref<Core::WaitForBundleLoad> ret) = 0;
    virtual Ref<Plinth::Bundle> SyncLoadBundle(const std::string& path) = 0;
};

// Opens each bundle once for all who want it at the same time, and no more than 32 bundles at once.
class CBundleMgr final : public Object {
public:
    static inline int MAX_BUNDLE_IN_USE_COUNT = 32;

    static CBundleMgr& Inst();

    // Loaders are asked in the order of their registration, `CLocalBundleLoader` first.
    void RegisterLoader(IBundleLoader& loader);

    // Each call needs one `Release`, unless `neverRelease` says that none will come: such a bundle does not count
    // against the limit. The waitable gets ready with or without a bundle.
    Ref<Core::WaitForBundleLoad> Load(const std::string& path, bool neverRelease);
    // The last one unloads the bundle, keeping the assets that were read from it.
    void Release(Core::WaitForBundleLoad& r);

    // A bundle of the caller's own, or null.
    Ref<Plinth::Bundle> SyncLoad(const std::string& path);

private:
    class WaitForBundleLoadInternal final : public Core::WaitForBundleLoad {
    public:
        using Core::WaitForBundleLoad::WaitForBundleLoad;
        bool IsReady() override { return Ready; }

        bool Ready = false;
        // Its users: one for each `Load` that no `Release` has matched yet.
        int RefCount = 1;
        bool holdsSlot = false;
    };

    CBundleMgr();

    Routine Open(Ref<WaitForBundleLoadInternal> ret, bool neverRelease);
    void Close(WaitForBundleLoadInternal& load);

    std::vector<Ref<IBundleLoader>> m_Loaders;
    TextMap<Ref<WaitForBundleLoadInternal>> m_Cache;
    int m_BundleInUseCount = 0;
};

} // namespace Quill::Resources
