#include "core/log_mgr.h"
#include "core/utility.h"
#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/patch_mgr.h"
#include "patch/wait_for_bundle_load_patch.h"
#include "script/hotfix.h"

// What the loaders ask: where a file is, and the bundle that its bytes make.
namespace Quill::Patch {

EnumFilePatchStatus PatchMgr::GetFilePatchStatus(std::string_view path) const {
    HOTFIX(PatchMgr, GetFilePatchStatus, path);
    const auto found = m_PatchedDict.find(path);
    if (found == m_PatchedDict.end())
        return EnumFilePatchStatus::NotPatched;
    return found->second ? EnumFilePatchStatus::Deleted : EnumFilePatchStatus::Patched;
}

void PatchMgr::GenPatchedDict(TextMap<bool>& table) const {
    HOTFIX(PatchMgr, GenPatchedDict, Script::Out(table));
    // Once the version says that the store is patched, a lost list is damage: the files that it lists would not
    // count, and no check would ever fetch them again.
    if (!ExpectsPatchedList() && !std::filesystem::exists(m_Store.PathOf(CHECKSUM_FILENAME)))
        return;
    for (const auto& [name, entry] : ReadStoredList())
        table.emplace(name, entry.IsDeleted());
}

const std::string& PatchMgr::PatchPath() const {
    HOTFIX(PatchMgr, PatchPath);
    return LOCAL_PATCH_DIR;
}

const std::string& PatchMgr::SyncLoadPath() const {
    HOTFIX(PatchMgr, SyncLoadPath);
    return SYNCLOAD_PATH;
}

const std::string& PatchMgr::MediaPath() const {
    HOTFIX(PatchMgr, MediaPath);
    return MEDIA_PATH;
}

Ref<Plinth::Bundle> PatchMgr::LoadABFromMemory(Bytes bytes, const std::string& name) {
    HOTFIX_STATIC(PatchMgr, LoadABFromMemory, bytes, name);
    return Core::Utility::LoadABFromMemory(std::move(bytes), name);
}

Routine PatchMgr::LoadABFromMemoryAsync(Bytes bytes, std::string name, Ref<WaitForBundleLoadPatch> wait) {
    HOTFIX_STATIC_ROUTINE(PatchMgr, LoadABFromMemoryAsync, bytes, name, wait);
    Ref<Plinth::BundleLoad> load;
    try {
        load = Plinth::Bundle::LoadFromMemoryAsync(std::move(bytes));
    } catch (const std::exception& error) {
        // The wait is completed all the same, since its owner waits for nothing else.
        Core::CLogMgr::LogError(name + " load failed by www msg: " + error.what());
    }
    if (load)
        co_yield load;
    wait->bundle = load ? load->Result() : nullptr;
    wait->Done = true;
}

Ref<Plinth::Bundle> PatchMgr::AssetBundleFromWWW(Plinth::WebRequest& request) {
    HOTFIX_STATIC(PatchMgr, AssetBundleFromWWW, request);
    return Core::Utility::AssetBundleFromWWW(request);
}

Routine PatchMgr::AssetBundleFromWWWAsync(Ref<Plinth::WebRequest> request, Ref<WaitForBundleLoadPatch> wait) {
    HOTFIX_STATIC_ROUTINE(PatchMgr, AssetBundleFromWWWAsync, request, wait);
    if (request->Failed()) {
        // This logs the failure, and gives null.
        wait->bundle = AssetBundleFromWWW(*request);
        wait->Done = true;
    } else {
        co_yield LoadABFromMemoryAsync(request->Body(), request->Url(), wait);
    }
}

} // namespace Quill::Patch
