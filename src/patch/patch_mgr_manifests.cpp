/*
 * Loads the manifests that an update check compares and turns them into a download plan. Those of
 * the package and the servers arrive as bundles through `LoadManifest`, while the list of patched
 * files is read from the store. The results gather in `m_Work` and a failed load is noted in
 * `m_Error`, so the loads have to be done before `GenPatchList` merges them. Once the files are in
 * place, `UpdateLocalChecksumInfo` stores how the newest build differs from the package.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/patch_mgr.h"
#include "patch/patched_list.h"
#include "patch/plugin_common_info.h"
#include "patch/resource_checksum_data.h"
#include "patch/wait_for_bundle_load_patch.h"
#include "script/hotfix.h"

#include <algorithm>

// The four manifests of a check, and the plan that follows from them.
namespace Quill::Patch {

// Ends in one of the two actions: `onFailure` covers a request without a response, a missing
// bundle and a manifest that cannot be read. What the actions themselves raise goes on to the
// caller.
Routine PatchMgr::LoadChecksumAssetFromURL(std::string url, ManifestAction onSuccess, Action onFailure) {
    HOTFIX_ROUTINE(PatchMgr, LoadChecksumAssetFromURL, url, onSuccess, onFailure);
    co_yield Fetch(url);
    const Ref<WaitForBundleLoadPatch> wait = New<WaitForBundleLoadPatch>();
    // `response` stays in scope for the `else if` below, so it is taken once for both ways of
    // loading. Without one, neither branch runs and the wait keeps no bundle.
    if (const Ref<Plinth::WebRequest> response = TakeResponse(); response && s_AsyncLoad) {
        co_yield AssetBundleFromWWWAsync(response, wait);
        // A replacement that ended or raised without completing the wait has left nobody to complete it.
        if (wait->Done)
            co_yield wait;
        else
            Core::CLogMgr::LogError(url + " was not made into a bundle");
    } else if (response) {
        wait->bundle = AssetBundleFromWWW(*response);
    }

    Ref<CResourceCheckSumData> asset;
    Manifest manifest;
    const auto read = [&] {
        asset = CResourceCheckSumData::TakeFrom(*wait->bundle);
        manifest = ParseChecksumAsset(asset.Get());
    };
    // The bundle is tested first because `read` dereferences it.
    if (wait->bundle && Core::LogFailureOf(read))
        onSuccess(manifest, asset->packageMetaInfo);
    else
        onFailure();
}

// Tries the addresses in order until one gives a manifest. When all fail this raises nothing by
// itself, so the caller has to look at `isLoaded`.
Routine PatchMgr::LoadManifest(Urls urls, Ref<LoadedManifest> loaded) {
    *loaded = {};
    const ManifestAction keep = [loaded](const Manifest& files, PackageMetaInfo limits) {
        loaded->files = files;
        loaded->limits = limits;
        loaded->isLoaded = true;
    };
    const Action goOn = [] {};
    // `unique` removes neighbours only: {A, A} becomes {A}, which spares a second request to an
    // address that has just failed, but {A, B, A} stays as it is.
    urls.erase(std::unique(urls.begin(), urls.end()), urls.end());
    for (const std::string& url : urls)
        Core::CLogMgr::Log(url);
    for (const std::string& url : urls) {
        if (!loaded->isLoaded)
            co_yield LoadChecksumAssetFromURL(url, keep, goOn);
    }
}

Routine PatchMgr::LoadPackagedManifest(Ref<LoadedManifest> loaded) {
    return LoadManifest({PluginCommonInfo::PackagedUrl(CHECKSUM_BUNDLE_NAME)}, std::move(loaded));
}

Routine PatchMgr::LoadLocalChecksumFile(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, LoadLocalChecksumFile, owner);
    // Without it every file counts as missing, and the update makes a whole game.
    co_yield LoadPackagedManifest(m_Work.packaged);
    // Emptied before the test, so that a client without patches is judged by its package alone and
    // not by the list of an earlier check.
    m_Work.patchedList = {};
    if (!m_Error && ExpectsPatchedList())
        Attempt([&] { m_Work.patchedList = ReadStoredList(); });
}

// A list that is lost or damaged fails this check only. The next one starts from the packaged game, and finds by their
// checksums the stored files that it need not fetch again.
Manifest PatchMgr::ReadStoredList() const try {
    const std::filesystem::path list = m_Store.PathOf(CHECKSUM_FILENAME);
    if (!std::filesystem::exists(list))
        throw FormatError("the list of patched files is missing");
    return ParseChecksumFile(list);
} catch (const FormatError&) {
    // Only a `FormatError` discards the list; other failures pass by and leave it in the store.
    m_Store.RemoveList();
    throw;
}

// For dropped files that cannot wait for the commit: the list must never call a missing file patched.
void PatchMgr::DropFromList(std::span<const std::string> names) {
    bool changed = false;
    for (const std::string& name : names) {
        if (m_Work.newest.contains(name))
            throw FormatError('"' + name + "\" is in the way of another file of its build");
        if (m_Work.patchedList.contains(name)) {
            // The name is marked as deleted rather than erased, since an erased one would let the
            // package's entry show through the merge below.
            m_Work.patchedList.insert_or_assign(name, CheckSumData::DeletionOf(name));
            changed = true;
        }
    }
    if (changed)
        m_Store.WriteList(
            DifferenceOf(m_Work.packaged->files, MergeManifests(m_Work.packaged->files, m_Work.patchedList)));
}

// Needs `m_RemoteVersion`. The patch manifest is emptied first because content 7.0 returns after
// the release manifest, and `GenPatchList` then merges nothing over it; content 7.3 loads both.
Routine PatchMgr::DownloadRemoteChecksumFileCoroutine(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, DownloadRemoteChecksumFileCoroutine, owner);
    *m_Work.patch = {};
    co_yield LoadManifest(RemoteUrls(Origin::Release, CHECKSUM_BUNDLE_NAME), m_Work.release);
    m_Error |= !m_Work.release->isLoaded;
    if (m_Error || m_RemoteVersion.content.patch <= 0)
        co_return;
    co_yield LoadManifest(RemoteUrls(Origin::Patch, CHECKSUM_BUNDLE_NAME), m_Work.patch);
    m_Error |= !m_Work.patch->isLoaded;
}

Manifest PatchMgr::ParseChecksumAsset(const CResourceCheckSumData* asset) const {
    HOTFIX(PatchMgr, ParseChecksumAsset, asset);
    return asset ? ManifestOf(asset->GlobalData) : Manifest();
}

Manifest PatchMgr::ParseChecksumFile(const std::string& path) const {
    HOTFIX(PatchMgr, ParseChecksumFile, path);
    return ManifestOf(ReadPatchedList(ReadFile(path)));
}

Manifest PatchMgr::MergeChecksumInfo(const Manifest& base, const Manifest& patch) const {
    HOTFIX(PatchMgr, MergeChecksumInfo, base, patch);
    return MergeManifests(base, patch);
}

void PatchMgr::BuildPackageInfo(const Manifest& manifest, PackageMetaInfo limits, bool isPatch,
                                PackageLayout& layout) const {
    HOTFIX(PatchMgr, BuildPackageInfo, manifest, limits, isPatch, layout);
    layout.Add(manifest, limits, isPatch, m_RemoteVersion.content.game);
}

// Compares two merged states: the package with the stored list over it, and the release with the
// patch over it. The same two remote manifests also fill the layout, which tells the plan how the
// files are packed.
void PatchMgr::GenPatchList() {
    HOTFIX(PatchMgr, GenPatchList);
    Attempt([&] {
        m_Work.newest = MergeChecksumInfo(m_Work.release->files, m_Work.patch->files);
        const Manifest installed = MergeChecksumInfo(m_Work.packaged->files, m_Work.patchedList);
        const Ref<PackageLayout> layout = New<PackageLayout>();
        BuildPackageInfo(m_Work.release->files, m_Work.release->limits, false, *layout);
        BuildPackageInfo(m_Work.patch->files, m_Work.patch->limits, true, *layout);
        m_Work.plan = DownloadPlan::Make(installed, m_Work.newest, *layout, m_Store);
        m_NeedDownloadTotalSize = m_Work.plan.totalSize;
        m_DownloadedSize = m_CurrentDownloadSize = 0;
    });
}

// Has to come before the version is written: a version that expects a list, with none in the
// store, makes `ReadStoredList` fail.
void PatchMgr::UpdateLocalChecksumInfo() {
    HOTFIX(PatchMgr, UpdateLocalChecksumInfo);
    // Outside a check this would write an empty list over the true one.
    if (!m_Work.release->isLoaded)
        throw std::logic_error("there is no update whose list could be written");
    m_Store.WriteList(DifferenceOf(m_Work.packaged->files, m_Work.newest));
}

} // namespace Quill::Patch
