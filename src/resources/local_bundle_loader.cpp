/*
 * Loads bundles, either by web request without blocking or straight from a file. `LoadBundle`
 * downloads a web bundle that is still to come, asks `UrlOf` where the bundle lies, and lets
 * `Fetch` open it into the waitable's `Bundle`. `SyncLoadBundle` takes a shorter way:
 * `SyncLoadFileOf` names a file, which is read into memory and opened. The patch status is looked
 * at before the other stores, so a patched or deleted bundle hides what they hold.
 */
#include "resources/local_bundle_loader.h"

#include "base/files.h"
#include "base/numbers.h"
#include "core/common_info.h"
#include "core/log_mgr.h"
#include "core/switch_mgr.h"
#include "core/utility.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "patch/patch_mgr.h"
#include "resources/resource_mgr.h"
#include "resources/resourced_download_mgr.h"
#include "resources/web_bundle_mgr.h"
#include "script/hotfix.h"

namespace Quill::Resources {
namespace {

// Nothing for a bundle that a patch has deleted.
NullableText UrlOf(const std::string& path) {
    const Patch::EnumFilePatchStatus status = Patch::PatchMgr::Inst().GetFilePatchStatus(path);
    if (status == Patch::EnumFilePatchStatus::Deleted)
        return std::nullopt;
    // This root, like the others joined without a slash, has to end with its own separator.
    if (status == Patch::EnumFilePatchStatus::Patched)
        return Core::CommonInfo::WWW_LOCAL_PREFIX + Patch::PatchMgr::Inst().PatchPath() + path;

    if (WebBundleMgr& web = WebBundleMgr::Inst(); web.IsWebBundle(path)) {
        // Asking removes a cached file of the wrong size, which must not be opened.
        web.HasDownloaded(path);
        const std::string url = Core::CommonInfo::WWW_LOCAL_PREFIX + web.GetLocalPath(path);
        Core::CLogMgr::Log(url);
        return url;
    }
    if (const ResourcedDownloadMgr& packages = ResourcedDownloadMgr::Inst(); packages.AssetIsInSubPackage(path))
        return Core::CommonInfo::WWW_LOCAL_PREFIX + packages.FinalAssetPath() + path;
    return Core::CommonInfo::WWW_PREFIX + Plinth::Paths::StreamingAssets() + "/" + path;
}

} // namespace

CLocalBundleLoader& CLocalBundleLoader::Inst() {
    // Never deleted, so the loader stays usable while other statics are destroyed at exit.
    static CLocalBundleLoader& inst = *new CLocalBundleLoader;
    return inst;
}

CLocalBundleLoader::CLocalBundleLoader() {
    HOTFIX_CTOR(CLocalBundleLoader);
}

// The arguments are taken by value because the coroutine reads them after it has been suspended.
Routine CLocalBundleLoader::LoadBundle(std::string path, Ref<Core::WaitForBundleLoad> ret) {
    HOTFIX_ROUTINE(CLocalBundleLoader, LoadBundle, path, ret);
    // Counts bundles that turn out to be deleted too. Without `s_USEGC` nothing resets the count,
    // so it has to survive overflow.
    m_CurCount = WrappingAdd(m_CurCount, 1);
    // Must run before `UrlOf`, which gives a web bundle's local path whether or not the file is
    // there.
    if (WebBundleMgr& web = WebBundleMgr::Inst();
        Patch::PatchMgr::Inst().GetFilePatchStatus(path) == Patch::EnumFilePatchStatus::NotPatched &&
        web.IsWebBundle(path) && !web.HasDownloaded(path)) {
        const Routine fetch = web.DownloadBundleFromWeb(path);
        co_yield fetch;
    }
    if (const NullableText url = UrlOf(path))
        co_yield Fetch(*url, ret);

    // With the limit at 64, the 65th load triggers the unloading and the count starts again at 0.
    if (s_USEGC && m_CurCount > GC_BUNDLE_COUNT) {
        m_CurCount = 0;
        CResourceMgr::Inst().UnloadUnusedResource(true);
    }
    co_yield nullptr;
}

Routine CLocalBundleLoader::Fetch(std::string url, Ref<Core::WaitForBundleLoad> ret) {
    const auto request = Plinth::WebRequest::Get(url);
    co_yield request;
    if (Core::CSwitchMgr::SafeBundleLoadEnabled())
        co_yield nullptr;

    if (Core::Utility::AsyncLoad) {
        // Opened through a waitable of its own; `ret` gets the bundle only after the wait for that
        // one.
        const auto opened = New<Core::WaitForBundleLoadUtility>(ret->Path);
        co_yield Core::Utility::AssetBundleFromWWWAsync(request, opened);
        co_yield nullptr;
        ret->Bundle = opened->Bundle;
    } else {
        ret->Bundle = AssetBundleFromWWW(*request);
    }
    if (s_DestroyWWW)
        request->Dispose();
}

Ref<Plinth::Bundle> CLocalBundleLoader::SyncLoadBundle(const std::string& path) {
    HOTFIX(CLocalBundleLoader, SyncLoadBundle, path);
    const std::string file = SyncLoadFileOf(path);
    std::optional<Bytes> bytes;
    Core::LogFailureOf([&] { bytes = ReadFileIfPresent(file); });
    return bytes ? Core::Utility::LoadABFromMemory(std::move(*bytes), file) : nullptr;
}

Ref<Plinth::Bundle> CLocalBundleLoader::AssetBundleFromWWW(Plinth::WebRequest& request) {
    HOTFIX(CLocalBundleLoader, AssetBundleFromWWW, request);
    return Core::Utility::AssetBundleFromWWW(request);
}

std::string SyncLoadFileOf(const std::string& path) {
    const Patch::PatchMgr& patcher = Patch::PatchMgr::Inst();
    const Patch::EnumFilePatchStatus status = patcher.GetFilePatchStatus(path);
    if (status == Patch::EnumFilePatchStatus::Deleted)
        return {};
    return (status == Patch::EnumFilePatchStatus::Patched ? patcher.PatchPath() : patcher.SyncLoadPath()) + path;
}

std::optional<Bytes> ReadPatchedOrPacked(const std::string& path) {
    const Patch::PatchMgr& patcher = Patch::PatchMgr::Inst();
    switch (patcher.GetFilePatchStatus(path)) {
    case Patch::EnumFilePatchStatus::Deleted:
        return std::nullopt;
    case Patch::EnumFilePatchStatus::Patched:
        return ReadFileIfPresent(patcher.PatchPath() + path);
    // Here the unpatched file comes from the packed game, where `SyncLoadFileOf` would use
    // `SyncLoadPath`.
    default:
        return ReadFileIfPresent(Plinth::Paths::StreamingAssets() + "/" + path);
    }
}

} // namespace Quill::Resources
