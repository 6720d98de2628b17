#pragma once

#include "resources/bundle_mgr.h"

namespace Plinth {
class WebRequest;
}

namespace Quill::Resources {

// Reads a bundle from the first store that is responsible for it: the patch store, the web bundles, the optional
// packages, the packed game. A synchronous load knows the patch store and the sync-load store only.
class CLocalBundleLoader : public IBundleLoader {
public:
    // With `s_USEGC`, unused assets are unloaded whenever more than `GC_BUNDLE_COUNT` loads have gone by.
    static inline int GC_BUNDLE_COUNT = 64;
    static inline bool s_USEGC = false;
    // Whether a request gives up its bytes as soon as the bundle is made, whoever else still holds it.
    static inline bool s_DestroyWWW = false;

    static CLocalBundleLoader& Inst();

    Routine LoadBundle(std::string path, Ref<Core::WaitForBundleLoad> ret) override;
    Ref<Plinth::Bundle> SyncLoadBundle(const std::string& path) override;
    virtual Ref<Plinth::Bundle> AssetBundleFromWWW(Plinth::WebRequest& request);

protected:
    CLocalBundleLoader();

private:
    Routine Fetch(std::string url, Ref<Core::WaitForBundleLoad> ret);

    int m_CurCount = 0;
};

// The file from which `path` is read without waiting; empty when a patch has deleted it.
std::string SyncLoadFileOf(const std::string& path);
// The bundle that a patch left, or else the packed game's; none when a patch has deleted it or there is none.
std::optional<Bytes> ReadPatchedOrPacked(const std::string& path);

} // namespace Quill::Resources
