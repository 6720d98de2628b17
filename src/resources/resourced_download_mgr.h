#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "engine/web_request.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Plinth {
class Behaviour;
}

namespace Quill::Resources {

enum class SubPackageState { None = 0, Inited = 1, Downloading = 2, Downloaded = 3 };

// One optional package: its size, the files that it lists and how far its download has come. A package is fetched
// as numbered parts, each the package header and then whole files back to back in the order of the list; its list
// is written to the store last, and marks it complete.
class SubPackageInfo final : public Object {
public:
    SubPackageInfo(std::string name, std::int64_t size, SubPackageState state);

    std::int64_t Size() const { return size; }
    SubPackageState GetSubPackageState() const { return subPackageState; }
    void UpdateSize(std::int64_t size);
    void DownloadDone();
    bool ContainAsset(std::string path) const;
    std::int64_t DownloadFinishSize() const;

    void StartDownload();
    Routine DownLoadBaseJson();
    // False when the list did not come or is not one.
    bool DownloadJsonDone(bool success, const Bytes& bytes);
    Routine DownloadOne(std::int32_t part);
    void DownloadFail();
    void Cancel();
    void Suspend() {}
    void SetFileNoBackup(const std::string&) {}

    // Writes the bytes whole under a temporary name and renames them, so that a cut never leaves a short file.
    static bool WriteData(const std::string& path, const Bytes& data, std::int64_t start, std::int64_t count);

    const std::string name;
    std::int64_t size = 0;
    std::int64_t downloadFinishSize = 0;
    SubPackageState subPackageState = SubPackageState::None;
    std::vector<std::pair<std::string, std::int32_t>> packageInfo;
    std::set<std::string> assetNames;
    Bytes jsonSourceData;
    Ref<Plinth::WebRequest> m_WWW;
    std::int32_t ParseIndex = 0;

private:
    Routine FetchListThenParts();
    std::string PartUrl(std::int32_t part) const;
    // Stores the files of a part; true when more parts are due.
    bool TakePart(Plinth::WebRequest& request);
    bool StoreListed(const Bytes& data, std::int64_t start);
    // The most that the next part may hold: the header and every file that is still due.
    std::int64_t PartLimit() const;
    // Stops the routine that is running, so that it stores nothing further.
    void Abandon();

    // Counts cancels, so that a routine whose request was disposed of stores nothing further.
    std::uint32_t m_Generation = 0;
};

// The store of the optional resource packages. The feature is dormant: every package counts as present and no bundle
// is read from the store, until scripts replace `SubPackageIsOK` and `AssetIsInSubPackage`. Only the head of the
// queue downloads; events 337, 336 and 338 tell of its beginning, its end and a failure.
class ResourcedDownloadMgr final : public Object {
public:
    static ResourcedDownloadMgr& Inst();

    // Where the packages' files are. Like `LOCAL_SUBPACKAGE_DIR` it ends in a slash.
    std::string FinalAssetPath() const;
    std::int32_t FileheaderLength() const { return fileheaderLength; }
    const std::deque<std::string>& DownloadQueue() const { return m_DownloadQueue; }

    Routine StartUp();
    void LoadBaseJsonEnd(bool success, const Bytes& bytes);
    std::string GetLocalResourcePath(const std::string& name) const;
    bool LocalResourceIsExisted(const std::string& name) const;
    void CheckSubPackageDownloadState(const std::string& name);

    bool SubPackageIsOK(const std::string& name) const;
    bool AllSubPackageIsOK() const;
    bool AssetIsInSubPackage(const std::string& path) const;
    void StartDownLoad();

    std::int64_t GetSubPackageSize(const std::string& name) const;
    std::string GetSubPackageSizeString(const std::string& name) const;
    void RequestDownloadPackage(const std::string& name, Action action);
    void SuspendDownload();
    void CancelDownload();
    std::int64_t GetDownloadTotlaSize() const;
    std::int64_t GetDownloadFinishSize(const std::string& name) const;
    bool IsDownloading() const { return !m_DownloadQueue.empty(); }
    void DownloadFail(const std::string& name);
    void CurrectPackageParseDone(const std::string& name);
    std::string GetSubPackageBaseUrl() const;

    // Null for a name that is not a package.
    SubPackageInfo* Info(const std::string& name) const;

    // What the higher floors lend the store: the behaviour that runs its downloads, and the OK box that shows the
    // catalogue text of a name.
    static inline Callback<Plinth::Behaviour*()> s_FindMain;
    static inline std::function<void(const std::string& messageName)> s_ShowOKMessageByName;

    // Downloads fetch a whole body, and call back with it when the request succeeded, else with false.
    static Routine DownloadFileData(std::string url, Callback<void(bool, const Bytes&)> callback);
    // Runs a routine on the main behaviour; without one it does not run.
    static void RunOnMain(Routine routine);

    const std::string LOCAL_SUBPACKAGE_DIR;
    const std::vector<std::string> SubPackageNames{"face", "largecard"};
    OrderedMap<std::string, Ref<SubPackageInfo>> SubPackageName2Info;
    const std::string SubPackageVersionPath;
    Bytes fileheader;
    std::int32_t fileheaderLength = 0;

private:
    ResourcedDownloadMgr();

    std::deque<std::string> m_DownloadQueue;
};

} // namespace Quill::Resources
