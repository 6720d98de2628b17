/*
 * Declares the patch manager to scripts, together with the enums and small helper classes that go
 * with it. `BindPatchMgr` registers the enums through `BindStates`, then the helpers, then
 * `PatchMgr` itself. The quoted names are the contract with scripts: a C++ member may be renamed
 * freely as long as its string stays, while a changed string breaks the scripts that use it.
 */
#include "patch/patch_mgr.h"

#include "core/utility.h"
#include "engine/behaviour.h"
#include "engine/web_request.h"
#include "patch/bindings/bindings.h"
#include "patch/file_names.h"
#include "patch/plugin_common_info.h"
#include "patch/resource_checksum_data.h"
#include "patch/wait_for_bundle_load_patch.h"
#include "script/bind.h"

namespace Quill::Patch {

using namespace Script;

namespace {

// Each table pairs a script name with the C++ enumerator, so the numbers follow the C++ enum by
// themselves. A new enumerator stays without a name in scripts until it is added here.
void BindStates() {
    using Status = EnumPatchStatus;
    Enum<Status>("Quill.Engine.EnumPatchStatus", {{"CheckVersion", Status::CheckVersion},
                                                  {"CheckPatchList", Status::CheckPatchList},
                                                  {"ConfirmDownloadPatch", Status::ConfirmDownloadPatch},
                                                  {"DownloadPatch", Status::DownloadPatch},
                                                  {"Done", Status::Done}});
    using Result = EnumPatchResult;
    // Kept apart from the status: that one names the step the patcher is at, this one how it
    // ended. There is one success, and each failure has its own name, so that a script can tell a
    // failed download from a list that did not parse or a need to reinstall.
    Enum<Result>("Quill.Engine.EnumPatchResult", {{"Succeeded", Result::Succeeded},
                                                  {"FailedDownloadRemoteVersion", Result::FailedDownloadRemoteVersion},
                                                  {"FailedNeedReinstall", Result::FailedNeedReinstall},
                                                  {"FailedDownloadPatchList", Result::FailedDownloadPatchList},
                                                  {"FailedParsePatchList", Result::FailedParsePatchList},
                                                  {"FailedDownloadPatch", Result::FailedDownloadPatch},
                                                  {"FailedUnknown", Result::FailedUnknown}});
    using File = EnumFilePatchStatus;
    Enum<File>("Quill.Engine.EnumFilePatchStatus",
               {{"NotPatched", File::NotPatched}, {"Patched", File::Patched}, {"Deleted", File::Deleted}});
    using CopyStatus = EnumCopySyncLoadFileStatus;
    // Copying has the same split as patching: `Done` says only that it is over, and the result
    // enum below tells whether it succeeded.
    Enum<CopyStatus>("Quill.Engine.EnumCopySyncLoadFileStatus",
                     {{"CopyFile", CopyStatus::CopyFile}, {"Done", CopyStatus::Done}});
    using CopyResult = EnumCopySyncLoadFileResult;
    Enum<CopyResult>("Quill.Engine.EnumCopySyncLoadFileResult",
                     {{"Succeeded", CopyResult::Succeeded}, {"Failed", CopyResult::Failed}});
}

} // namespace

void BindPatchMgr() {
    using std::int32_t, std::uint64_t;

    // The enums come first, ahead of the class whose properties and fields carry states and
    // results.
    BindStates();
    // Adds to `Core::Utility` a function that is not a member of it; scripts see it as a static
    // one of that class. No name is passed for the class here, and `BindPatch` calls `BindCore`
    // before this function.
    Class<Core::Utility>().Static("GetBuildConfigWithDefaultValue", GetBuildConfigWithDefaultValue);
    // Both prefixes are bound by address, unlike the constants of `PatchMgr` below, which are
    // handed over as values.
    Class<PluginCommonInfo>("Quill.Engine.PluginCommonInfo")
        .StaticField("WWW_PREFIX", &PluginCommonInfo::WWW_PREFIX)
        .StaticField("WWW_LOCAL_PREFIX", &PluginCommonInfo::WWW_LOCAL_PREFIX);
    // Declared with `Plinth::AsyncOperation` as its base. Its constructor takes nothing, so
    // `bundle` and `Done` are filled in after it is made.
    Class<WaitForBundleLoadPatch, Plinth::AsyncOperation>("Quill.Engine.WaitForBundleLoadPatch")
        .Constructor<>()
        .Field("bundle", &WaitForBundleLoadPatch::bundle)
        .Field("Done", &WaitForBundleLoadPatch::Done);

    // What replacements of GenPatchedDict fill in.
    CrossTypes<TextMap<bool>>();
    // Members given with one function have a getter alone; `StartUpdateTime` and `EndUpdateTime`
    // also pass a setter. `Pick` names the parameter types where a method is overloaded, as the
    // address of an overloaded function is ambiguous by itself: `UpdateVersion` is bound in the
    // form that takes an `Owner`. `CalculateChecksum` is declared twice under one name, once for a
    // whole view and once with two more integers, and both forms have two `uint64_t` references as
    // their last parameters. The single steps of an update are bound beside `StartUp`, so scripts
    // can reach each of those by itself.
    Class<PatchMgr>("Quill.Engine.PatchMgr")
        .StaticProperty("Inst", &PatchMgr::Inst)
        .StaticProperty("DevPatchTest", &PatchMgr::DevPatchTest)
        .Constant("VERSION_FILENAME", VERSION_FILENAME)
        .Constant("CHECKSUM_FILENAME", CHECKSUM_FILENAME)
        .Constant("CHECKSUM_BUNDLE_NAME", CHECKSUM_BUNDLE_NAME)
        .Constant("CODE_BUNDLE_PATH", CODE_BUNDLE_PATH)
        .Constant("PACKAGE_HEADER", PACKAGE_HEADER)
        .Field("LOCAL_PATCH_DIR", &PatchMgr::LOCAL_PATCH_DIR)
        .Field("GAME_CACHE_PATH", &PatchMgr::GAME_CACHE_PATH)
        .Field("LOCALDATA_PATH", &PatchMgr::LOCALDATA_PATH)
        .Field("SYNCLOAD_PATH", &PatchMgr::SYNCLOAD_PATH)
        .Field("MEDIA_PATH", &PatchMgr::MEDIA_PATH)
        .Field("REMOTE_VERSION_URL", &PatchMgr::REMOTE_VERSION_URL)
        .Field("BACKUP_REMOTE_VERSION_URL", &PatchMgr::BACKUP_REMOTE_VERSION_URL)
        .Field("REMOTE_VERSION_URL_INNER", &PatchMgr::REMOTE_VERSION_URL_INNER)
        .Field("region", &PatchMgr::region)
        .Field("QAFlag", &PatchMgr::QAFlag)
        .Field("CopySyncLoadFileStatus", &PatchMgr::CopySyncLoadFileStatus)
        .Field("CopySyncLoadFileResult", &PatchMgr::CopySyncLoadFileResult)
        .Field("CopySyncLoadFileProgress", &PatchMgr::CopySyncLoadFileProgress)
        .Field("CopySyncLoadNoSpace", &PatchMgr::CopySyncLoadNoSpace)
        .Field("StartGameTime", &PatchMgr::StartGameTime)
        .Field("IsUpdateSucceeded", &PatchMgr::IsUpdateSucceeded)
        .Property("PatchPath", &PatchMgr::PatchPath)
        .Property("SyncLoadPath", &PatchMgr::SyncLoadPath)
        .Property("MediaPath", &PatchMgr::MediaPath)
        .Property("Status", &PatchMgr::Status)
        .Property("Result", &PatchMgr::Result)
        .Property("NoSpaceLeft", &PatchMgr::NoSpaceLeft)
        .Property("NeedDownloadSize", &PatchMgr::NeedDownloadSize)
        .Property("DownloadedSize", &PatchMgr::DownloadedSize)
        .Property("StartUpdateTime", &PatchMgr::StartUpdateTime, &PatchMgr::SetStartUpdateTime)
        .Property("EndUpdateTime", &PatchMgr::EndUpdateTime, &PatchMgr::SetEndUpdateTime)
        .Property("EngineVersion", &PatchMgr::EngineVersion)
        .Property("GameVersion", &PatchMgr::GameVersion)
        .Property("PatchVersion", &PatchMgr::PatchVersion)
        .Method("GetFilePatchStatus", &PatchMgr::GetFilePatchStatus)
        .Method("LoadBuildConfig", &PatchMgr::LoadBuildConfig)
        .Method("GetBuildConfig", &PatchMgr::GetBuildConfig)
        .Method("StartUp", &PatchMgr::StartUp)
        .Method("ConfirmDownloadPatch", &PatchMgr::ConfirmDownloadPatch)
        .Method("Skip", &PatchMgr::Skip)
        .Method("CheckVersion", &PatchMgr::CheckVersion)
        .Method("UpdateVersion", Pick<PatchMgr::Owner>(&PatchMgr::UpdateVersion))
        .Method("RemoveGameCacheIfNeeded", &PatchMgr::RemoveGameCacheIfNeeded)
        .Method("NeedCopySyncLoadResource", &PatchMgr::NeedCopySyncLoadResource)
        .Method("CopySyncLoadResource", &PatchMgr::CopySyncLoadResource)
        .Method("LoadLocalVersion", &PatchMgr::LoadLocalVersion)
        .Method("GetRemoteVersionURL", &PatchMgr::GetRemoteVersionURL)
        .Method("DownloadRemoteVersionCoroutine", &PatchMgr::DownloadRemoteVersionCoroutine)
        .Method("ParseVersion", &PatchMgr::ParseVersion)
        .Method("LoadLocalChecksumFile", &PatchMgr::LoadLocalChecksumFile)
        .Method("DownloadRemoteChecksumFileCoroutine", &PatchMgr::DownloadRemoteChecksumFileCoroutine)
        .Method("LoadChecksumAssetFromURL", &PatchMgr::LoadChecksumAssetFromURL)
        .Method("ParseChecksumAsset", &PatchMgr::ParseChecksumAsset)
        .Method("ParseChecksumFile", &PatchMgr::ParseChecksumFile)
        .Method("MergeChecksumInfo", &PatchMgr::MergeChecksumInfo)
        .Method("BuildPackageInfo", &PatchMgr::BuildPackageInfo)
        .Method("GenPatchList", &PatchMgr::GenPatchList)
        .Method("DownloadPatchCoroutine", &PatchMgr::DownloadPatchCoroutine)
        .Method("DownloadFile", &PatchMgr::DownloadFile)
        .Method("UpdateLocalChecksumInfo", &PatchMgr::UpdateLocalChecksumInfo)
        .Method("WriteAllBytes", &PatchMgr::WriteAllBytes)
        .Method("ReadFileLines", &PatchMgr::ReadFileLines)
        .Method("CreateDirIfNotExist", &PatchMgr::CreateDirIfNotExist)
        .Method("SetFileNoBackup", &PatchMgr::SetFileNoBackup)
        .Method("AddFile", &PatchMgr::AddFile)
        .Method("RemoveFile", &PatchMgr::RemoveFile)
        .Method("RemoveDir", &PatchMgr::RemoveDir)
        .Static("LoadABFromMemory", &PatchMgr::LoadABFromMemory)
        .Static("LoadABFromMemoryAsync", &PatchMgr::LoadABFromMemoryAsync)
        .Static("AssetBundleFromWWW", &PatchMgr::AssetBundleFromWWW)
        .Static("AssetBundleFromWWWAsync", &PatchMgr::AssetBundleFromWWWAsync)
        .Static("CalculateChecksum", Pick<ByteView, uint64_t&, uint64_t&>(&PatchMgr::CalculateChecksum))
        .Static("CalculateChecksum",
                Pick<ByteView, int32_t, int32_t, uint64_t&, uint64_t&>(&PatchMgr::CalculateChecksum));
}

} // namespace Quill::Patch
