#pragma once

#include "base/callback.h"
#include "base/date_time.h"
#include "base/routine.h"
#include "engine/transfer.h"
#include "patch/build_config.h"
#include "patch/download_plan.h"

namespace Plinth {
class Behaviour;
class Bundle;
class RunningRoutine;
class WebRequest;
} // namespace Plinth

namespace Quill::Patch {
class CResourceCheckSumData;
}

namespace Quill::Patch {

class WaitForBundleLoadPatch;

enum class EnumPatchStatus { CheckVersion, CheckPatchList, ConfirmDownloadPatch, DownloadPatch, Done };
enum class EnumPatchResult {
    Succeeded,
    FailedDownloadRemoteVersion,
    FailedNeedReinstall,
    FailedDownloadPatchList,
    FailedParsePatchList,
    FailedDownloadPatch,
    FailedUnknown,
};
enum class EnumFilePatchStatus { NotPatched, Patched, Deleted };
enum class EnumCopySyncLoadFileStatus { CopyFile, Done };
enum class EnumCopySyncLoadFileResult { Succeeded, Failed };

// The patcher: brings the installed game up to the newest published one, and then tells the loaders which files
// come from the patch store.
//
// Its routines are engine routines, and one of them runs at a time. They never raise at their caller, who polls a
// status until it is `Done` and then reads the result. The folders and addresses are fixed when it is first used.
class PatchMgr : public Object {
public:
    using Owner = Handle<Plinth::Behaviour>;
    using ManifestAction = Callback<void(const Manifest&, PackageMetaInfo)>;

    static PatchMgr& Inst();

    // The lookup. Every file is `NotPatched` until a check has succeeded. Paths are a manifest's, compared exactly.
    EnumFilePatchStatus GetFilePatchStatus(std::string_view path) const;
    const std::string& PatchPath() const;
    const std::string& SyncLoadPath() const;
    const std::string& MediaPath() const;

    // The check. Starting one ends the one that is running.
    Routine LoadBuildConfig();
    Routine StartUp(Owner owner);
    EnumPatchStatus Status() const;
    // That of the last check that finished.
    EnumPatchResult Result() const;
    // Whether that check ran out of room on the disc.
    bool NoSpaceLeft() const;
    std::int32_t NeedDownloadSize() const;
    std::int32_t DownloadedSize() const;
    void ConfirmDownloadPatch();
    // Declines the download. The result, the lookup and the store stay as they are.
    void Skip();
    static bool DevPatchTest();
    // Empty for a key that is not there.
    std::string GetBuildConfig(std::string_view key) const;

    // Setting the start or the end of an update also sets `IsUpdateSucceeded`.
    DateTime StartUpdateTime() const;
    void SetStartUpdateTime(DateTime time);
    DateTime EndUpdateTime() const;
    void SetEndUpdateTime(DateTime time);

    // Versions. The engine's is -1 in a development build.
    std::int32_t EngineVersion() const;
    std::string GameVersion() const;
    std::int32_t PatchVersion() const;
    // Whether the installed release is the newest one known. `UpdateVersion` asks again, and changes no file.
    bool CheckVersion() const;
    Routine UpdateVersion(Owner owner);
    void RemoveGameCacheIfNeeded();

    // The copy of packaged files that are later read without waiting. It runs once for each build of the client.
    bool NeedCopySyncLoadResource() const;
    Routine CopySyncLoadResource(Owner owner);

    // The steps of the check.
    void LoadLocalVersion();
    std::string GetRemoteVersionURL(bool backup) const;
    Routine DownloadRemoteVersionCoroutine();
    bool ParseVersion(std::string_view text, std::int32_t& engine, std::int32_t& game, std::int32_t& patch) const;
    Routine LoadLocalChecksumFile(Owner owner);
    Routine DownloadRemoteChecksumFileCoroutine(Owner owner);
    Routine LoadChecksumAssetFromURL(std::string url, ManifestAction onSuccess, Action onFailure);
    Manifest ParseChecksumAsset(const CResourceCheckSumData* asset) const;
    Manifest ParseChecksumFile(const std::string& path) const;
    Manifest MergeChecksumInfo(const Manifest& base, const Manifest& patch) const;
    void BuildPackageInfo(const Manifest& manifest, PackageMetaInfo limits, bool isPatch, PackageLayout& layout) const;
    void GenPatchList();
    Routine DownloadPatchCoroutine(Owner owner);
    Routine DownloadFile(std::vector<std::string> urls);
    void UpdateLocalChecksumInfo();

    // Bytes that are no bundle are logged, and give null.
    static Ref<Plinth::Bundle> LoadABFromMemory(Bytes bytes, const std::string& name);
    static Routine LoadABFromMemoryAsync(Bytes bytes, std::string name, Ref<WaitForBundleLoadPatch> wait);
    static Ref<Plinth::Bundle> AssetBundleFromWWW(Plinth::WebRequest& request);
    static Routine AssetBundleFromWWWAsync(Ref<Plinth::WebRequest> request, Ref<WaitForBundleLoadPatch> wait);

    static void CalculateChecksum(ByteView data, std::uint64_t& checksum1, std::uint64_t& checksum2);
    static void CalculateChecksum(ByteView data, std::int32_t start, std::int32_t count, std::uint64_t& checksum1,
                                  std::uint64_t& checksum2);

    // Replaces the file whole or not at all, and raises when it cannot.
    void WriteAllBytes(const std::string& path, ByteView data, std::int32_t start, std::int32_t count);
    // Nothing when the file cannot be read.
    std::optional<std::vector<std::string>> ReadFileLines(const std::string& path) const;
    void CreateDirIfNotExist(const std::string& path);
    void SetFileNoBackup(const std::string& path);
    // These three stay below the persistent data folder, and ignore every error.
    void AddFile(const std::string& name, std::string_view text);
    void RemoveFile(const std::string& name);
    void RemoveDir(const std::string& name);

    // Each ends in a slash.
    const std::string LOCAL_PATCH_DIR;
    const std::string GAME_CACHE_PATH;
    const std::string LOCALDATA_PATH;
    const std::string SYNCLOAD_PATH;
    const std::string MEDIA_PATH;
    // Empty where no server is set. {0} is the engine version.
    const std::string REMOTE_VERSION_URL;
    const std::string BACKUP_REMOTE_VERSION_URL;
    const std::string REMOTE_VERSION_URL_INNER;
    // Follows the name of the CDN's patch folder.
    std::string region;
    // This is a test device, which asks the internal server for the version.
    const bool QAFlag;

    // The launcher's `AsyncLoad`: whether a manifest's bundle is opened over several frames.
    static inline bool s_AsyncLoad = true;

    EnumCopySyncLoadFileStatus CopySyncLoadFileStatus{};
    EnumCopySyncLoadFileResult CopySyncLoadFileResult{};
    float CopySyncLoadFileProgress = 0;
    // Whether the last copy failed for want of room on the disc.
    bool CopySyncLoadNoSpace = false;
    DateTime StartGameTime;
    bool IsUpdateSucceeded = false;

private:
    struct LoadedManifest : Object {
        Manifest files;
        PackageMetaInfo limits;
        bool isLoaded = false;
    };

    // What lives only as long as a check.
    struct Work {
        Ref<LoadedManifest> packaged = New<LoadedManifest>();
        Manifest patchedList;
        Ref<LoadedManifest> release = New<LoadedManifest>();
        Ref<LoadedManifest> patch = New<LoadedManifest>();
        Manifest newest;
        DownloadPlan plan;
    };

    enum class Origin { Release, Patch };

    // The primary server's, then the backup's.
    using Urls = std::vector<std::string>;
    static constexpr bool PRIMARY_THEN_BACKUP[] = {false, true};

    PatchMgr();

    Routine Check(Owner owner);
    Routine Update(Owner owner);
    void Commit();
    void UpdateVersion();
    void GenPatchedDict(TextMap<bool>& table) const;
    void FinishWell();
    void FinishUnpatched();
    void Finish(EnumPatchResult result);
    void EndWork();

    // A failure is logged and sets `m_Error`.
    bool Attempt(FunctionRef<void()> work);
    Routine Attempt(Routine step);

    // Leaves the request in `m_WWW`. Taking it gives null when it failed.
    Routine Fetch(std::string url, Plinth::Receiving how = {});
    Ref<Plinth::WebRequest> TakeResponse();
    // From the first address that has it.
    Routine LoadManifest(Urls urls, Ref<LoadedManifest> loaded);
    Routine LoadPackagedManifest(Ref<LoadedManifest> loaded);
    Routine DownloadItem(Urls urls, std::int64_t size, Callback<void(Plinth::WebRequest&)> apply);
    Routine DownloadPackage(Urls urls, PlannedPackage package);
    // Where a package is received. Beside the store, so that it can never take the name of a patched file.
    std::filesystem::path DownloadPath() const;
    // Tidies up after a check that was cut off.
    void ResumeInterrupted();
    void NoteCause(std::error_code cause);
    Routine CopyPackagedFiles();
    Routine NotingLackOfSpace(Routine copy);
    bool ExpectsPatchedList() const;
    Manifest ReadStoredList() const;
    void StoreFile(const std::string& name, ByteView content);
    // `unpack` hands the verified files of one package to the function that it is given.
    using KeepFile = FunctionRef<void(const std::string& name, ByteView content)>;
    void StorePackage(FunctionRef<void(KeepFile)> unpack);
    void MakeWayInStore(const std::string& name);
    void DropFromList(std::span<const std::string> names);
    Urls RemoteUrls(Origin origin, std::string_view name) const;
    void Write(const std::filesystem::path& path, ByteView bytes);

    const PatchStore m_Store;
    BuildConfig m_BuildConfig;
    // Whether each file of the list is a deletion.
    TextMap<bool> m_PatchedDict;

    EnumPatchStatus m_Status{};
    EnumPatchResult m_Result{};
    std::int32_t m_LocalEngineVersion = 0;
    ContentVersion m_LocalVersion;
    VersionLine m_RemoteVersion;
    DateTime m_StartUpdateTime;
    DateTime m_EndUpdateTime;

    Handle<Plinth::RunningRoutine> m_RunningCheck;
    Work m_Work;
    Ref<Plinth::WebRequest> m_WWW;
    std::int64_t m_NeedDownloadTotalSize = 0;
    std::int64_t m_DownloadedSize = 0;
    std::int32_t m_CurrentDownloadSize = 0;
    // How `DownloadFile` takes the item that it fetches.
    std::function<Plinth::Receiving()> m_Receiving;
    bool m_Error = false;
    bool m_NoSpace = false;
    bool m_DownloadConfirmed = false;
};

// Scripts find it on `Utility`.
std::string GetBuildConfigWithDefaultValue(std::string_view key, std::string defaultValue);

} // namespace Quill::Patch
