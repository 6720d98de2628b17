/*
 * Fetches optional packages from the server and cuts them into files below a local store. Start-up
 * reads each package's file list and a table of sizes, and marks as downloaded those whose list is
 * already stored. Downloads go through a queue and start one after another: a package's routine
 * gets numbered parts, splits them by the list's order and sizes, and stores the list itself last.
 * The package then reports to the manager, which starts the next one; a failure empties the queue.
 * A generation counter in each package ends routines that a cancel or restart has overtaken.
 */
#include "resources/resourced_download_mgr.h"

#include "base/files.h"
#include "base/numbers.h"
#include "core/client_version.h"
#include "core/common_defs.h"
#include "core/common_info.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/json.h"
#include "engine/paths.h"
#include "patch/package_builder.h"
#include "patch/server_url.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Resources {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view LIST_NAME = "/subpackage.package";

// Scripts may set the index of the file being parsed to anything.
bool NamesListed(const std::vector<std::pair<std::string, std::int32_t>>& listed, std::int32_t index) {
    // The comparison goes by value across signed and unsigned, so -1 does not turn into a huge
    // index. With three files 0 to 2 pass; 3, the index after the last file is stored, does not.
    return index >= 0 && std::cmp_less(index, listed.size());
}

// A text or a number, as the size list may give either.
std::optional<std::int64_t> SizeOf(const Script::FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value.content))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value.content))
        return ParseNumber<std::int64_t>(*text);
    return std::nullopt;
}

// A listed path begins with "/"; what follows must stay below the store, as a manifest's names must.
bool IsListedName(std::string_view key) {
    // Takes off one slash only: "/ui/a.png" is checked as "ui/a.png", but "//ui/a.png" as
    // "/ui/a.png".
    return IsSafeRelativeName(key.starts_with('/') ? key.substr(1) : key);
}

} // namespace

SubPackageInfo::SubPackageInfo(std::string name, std::int64_t size, SubPackageState state)
    : name(std::move(name)), size(size), subPackageState(state) {
    HOTFIX_CTOR(SubPackageInfo);
}

void SubPackageInfo::UpdateSize(std::int64_t newSize) {
    HOTFIX(SubPackageInfo, UpdateSize, newSize);
    // Only the first size counts. A package that is already sized or downloaded keeps what it has.
    if (subPackageState != SubPackageState::None)
        return;
    size = newSize;
    subPackageState = SubPackageState::Inited;
}

void SubPackageInfo::DownloadDone() {
    HOTFIX(SubPackageInfo, DownloadDone);
    subPackageState = SubPackageState::Downloaded;
    // Set to the full size, so that a package found complete at start-up, for which no bytes were
    // counted, also reads as finished.
    downloadFinishSize = size;
}

bool SubPackageInfo::ContainAsset(std::string path) const {
    HOTFIX(SubPackageInfo, ContainAsset, path);
    // Listed paths begin with a slash, so "ui/a.png" and "/ui/a.png" ask for the same file.
    if (!path.starts_with('/'))
        path.insert(0, "/");
    return assetNames.contains(path);
}

std::int64_t SubPackageInfo::DownloadFinishSize() const {
    HOTFIX(SubPackageInfo, DownloadFinishSize);
    // Without a running request, or once all files are stored, the counted bytes are the whole
    // answer.
    if (!m_WWW || m_WWW->IsDone() || !NamesListed(packageInfo, ParseIndex))
        return downloadFinishSize;
    const double next = static_cast<double>(packageInfo[static_cast<std::size_t>(ParseIndex)].second);
    // Estimates the running part by the next file alone, since how many files the part holds is
    // not known until it arrives. With 5000 bytes counted, a next file of 2000 and the request
    // half done, this gives 6000.
    return downloadFinishSize + static_cast<std::int64_t>(m_WWW->Progress() * next);
}

void SubPackageInfo::StartDownload() {
    HOTFIX(SubPackageInfo, StartDownload);
    // A package that was suspended may still have its routine; the new one starts from the first part, alone.
    Abandon();
    // A list that start-up has already read is used again; otherwise it has to come before the
    // first part, because parts can't be cut without it.
    if (!assetNames.empty()) {
        ParseIndex = 0;
        ResourcedDownloadMgr::RunOnMain(DownloadOne(0));
    } else {
        ResourcedDownloadMgr::RunOnMain(FetchListThenParts());
    }
    Core::EventManager::Broadcast(Core::EnumEventType::SubPackageDownloadBegin, name);
}

Routine SubPackageInfo::FetchListThenParts() {
    // Copied before the first wait. `Abandon` raises the member, so a difference after a wait
    // means that this routine was cancelled or replaced and must leave the package's state alone.
    const std::uint32_t generation = m_Generation;
    // The callback owns its share of this flag and of the package, so it does not depend on this
    // routine's frame. The flag stays false if the callback is never called.
    const auto parsed = std::make_shared<bool>(false);
    const Ref<SubPackageInfo> self(this);
    // What a yield waits for is made beforehand: g++ 12 destroys a lambda that is made in the yield twice.
    const Routine fetch = ResourcedDownloadMgr::DownloadFileData(
        ResourcedDownloadMgr::Inst().GetSubPackageBaseUrl() + name + std::string(LIST_NAME),
        [parsed, self](bool success, const Bytes& bytes) { *parsed = self->DownloadJsonDone(success, bytes); });
    co_yield fetch;
    if (generation != m_Generation)
        co_return;
    if (!*parsed) {
        DownloadFail();
        co_return;
    }
    ParseIndex = 0;
    const Routine parts = DownloadOne(0);
    co_yield parts;
}

Routine SubPackageInfo::DownLoadBaseJson() {
    HOTFIX_ROUTINE(SubPackageInfo, DownLoadBaseJson);
    ResourcedDownloadMgr& mgr = ResourcedDownloadMgr::Inst();
    const std::string list = name + std::string(LIST_NAME);
    // The list is stored only when its package is complete, so a local copy spares the request and
    // describes files that are in the store.
    if (mgr.LocalResourceIsExisted(list)) {
        DownloadJsonDone(true, ReadFile(mgr.GetLocalResourcePath(list)));
        co_return;
    }
    const Ref<SubPackageInfo> self(this);
    const Routine fetch = ResourcedDownloadMgr::DownloadFileData(
        mgr.GetSubPackageBaseUrl() + list,
        [self](bool success, const Bytes& bytes) { self->DownloadJsonDone(success, bytes); });
    co_yield fetch;
}

bool SubPackageInfo::DownloadJsonDone(bool success, const Bytes& bytes) {
    HOTFIX(SubPackageInfo, DownloadJsonDone, success, bytes);
    if (!success)
        return false;
    // The list is the server's and may be long; its length is enough to follow a download by.
    Core::CLogMgr::Log(fmt::format("DownloadJsonDone {} {} bytes", name, bytes.size()));
    // Collected apart and moved in only when every entry has passed, so a bad list leaves the
    // former one untouched.
    std::vector<std::pair<std::string, std::int32_t>> listed;
    try {
        const Script::FieldValue list = Plinth::ParseJson(WithoutByteOrderMark(bytes));
        const auto* elements = std::get_if<Script::FieldValue::List>(&list.content);
        if (!elements)
            throw FormatError("the file list is no array");
        for (const Script::FieldValue& element : *elements) {
            const Script::FieldValue* key = Plinth::FindMember(element, "Key");
            const Script::FieldValue* value = Plinth::FindMember(element, "Value");
            const auto* path = key ? std::get_if<std::string>(&key->content) : nullptr;
            // One bad entry refuses the whole list. Files are cut from the parts by order and
            // size, so leaving an entry out would shift every file after it.
            if (!path || !IsListedName(*path))
                throw FormatError("the file list names a file outside the store");
            // A missing value, an unreadable text and a negative number all end up below zero and
            // fail the one check. The upper bound keeps the cast to 32 bits exact: 2147483647
            // passes, 2147483648 does not.
            const std::int64_t fileSize = (value ? SizeOf(*value) : std::nullopt).value_or(-1);
            if (fileSize < 0 || fileSize > std::numeric_limits<std::int32_t>::max())
                throw FormatError("the file list gives " + *path + " no size");
            listed.emplace_back(*path, static_cast<std::int32_t>(fileSize));
        }
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(fmt::format("DownloadJsonDone {}: {}", name, error.what()));
        return false;
    }
    packageInfo = std::move(listed);
    assetNames.clear();
    for (const auto& [path, fileSize] : packageInfo)
        assetNames.insert(path);
    // The bytes are kept as they came, because `TakePart` stores them once the package is
    // complete.
    jsonSourceData = bytes;
    return true;
}

// Writes the file that is due from `data`, beginning at `start`. `ParseIndex` must name a listed
// file, which the callers check first, and it moves on only after a successful write.
bool SubPackageInfo::StoreListed(const Bytes& data, std::int64_t start) {
    const auto& [path, fileSize] = packageInfo[static_cast<std::size_t>(ParseIndex)];
    const std::string_view relative = path.starts_with('/') ? std::string_view(path).substr(1) : path;
    const std::string file = PathBelow(ResourcedDownloadMgr::Inst().FinalAssetPath(), relative).string();
    if (!WriteData(file, data, start, fileSize))
        return false;
    ++ParseIndex;
    return true;
}

Routine SubPackageInfo::DownloadOne(std::int32_t part) {
    HOTFIX_ROUTINE(SubPackageInfo, DownloadOne, part);
    const std::uint32_t generation = m_Generation;
    // One routine walks the parts, so that a long package does not nest a routine per part.
    Ref<Plinth::WebRequest> request;
    for (bool more = true; more; ++part) {
        // Each part that is of use brings at least one listed file, so past their number the parts bring nothing.
        if (std::cmp_greater(part, packageInfo.size())) {
            Core::CLogMgr::LogError(fmt::format("DownloadOne {}: part {} is more than the list needs", name, part));
            DownloadFail();
            co_return;
        }
        // The member lets `DownloadFinishSize` and `Abandon` reach the running request, while the
        // local reference keeps it alive when `Abandon` clears the member. The limit is worked out
        // anew for each part, since fewer files are due each time.
        request = m_WWW = Plinth::WebRequest::Get(PartUrl(part), {.maxBody = PartLimit()});
        co_yield request;
        // Must come before the member is cleared: after a restart `m_WWW` belongs to the new
        // routine.
        if (generation != m_Generation)
            co_return;
        m_WWW = nullptr;
        // False means done or failed; `TakePart` has reported either one by then.
        more = TakePart(*request);
    }
}

// The number follows the list's name directly: "/subpackage.package" is the list,
// "/subpackage.package0" the first part.
std::string SubPackageInfo::PartUrl(std::int32_t part) const {
    std::string url =
        fmt::format("{}{}{}{}", ResourcedDownloadMgr::Inst().GetSubPackageBaseUrl(), name, LIST_NAME, part);
    Core::CLogMgr::Log(fmt::format("DownloadOne {} {}", part, url));
    return url;
}

// The largest body a part can need: the header and every file still due. With files of 300 and 200
// bytes left, that is the header's length plus 500. The sum is 64 bits wide because the sizes
// together may exceed 32.
std::int64_t SubPackageInfo::PartLimit() const {
    auto limit = static_cast<std::int64_t>(Patch::PACKAGE_HEADER.size());
    // Scripts may have set the index below zero, which the cast would turn into a huge number.
    for (std::size_t index = static_cast<std::size_t>(std::max(ParseIndex, 0)); index < packageInfo.size(); ++index)
        limit += packageInfo[index].second;
    return limit;
}

// Stores the files of one part and returns true only if more listed files are due. A false return
// follows either a completed package or a failure, both already reported.
bool SubPackageInfo::TakePart(Plinth::WebRequest& request) {
    const Bytes body = request.TakeBody();
    const std::size_t header = Patch::PACKAGE_HEADER.size();
    if (request.Failed() || body.size() < header) {
        DownloadFail();
        return false;
    }
    const auto length = static_cast<std::int64_t>(body.size());
    // The header is left out because the listed sizes do not include it. The bytes are counted
    // before they are stored; a failure sets the count back to 0.
    downloadFinishSize += length - static_cast<std::int64_t>(header);
    auto at = static_cast<std::int64_t>(header);
    // A file never spans two parts. With files of 300 and 200 bytes due, 500 bytes after the
    // header store both, 300 store the first and leave the second to the next part, and 400 store
    // the first and then fail, as the 100 left are too few.
    while (at < length) {
        // Bytes beyond the listed files, or too few for the next one, mean that part and list disagree.
        if (!NamesListed(packageInfo, ParseIndex) ||
            length - at < packageInfo[static_cast<std::size_t>(ParseIndex)].second) {
            DownloadFail();
            return false;
        }
        // Read before `StoreListed`, which moves `ParseIndex` to the next file.
        const std::int32_t fileSize = packageInfo[static_cast<std::size_t>(ParseIndex)].second;
        if (!StoreListed(body, at)) {
            DownloadFail();
            return false;
        }
        at += fileSize;
    }
    // An empty file takes no bytes, so one that is due where a part ends is stored with that part.
    while (NamesListed(packageInfo, ParseIndex) && packageInfo[static_cast<std::size_t>(ParseIndex)].second == 0) {
        // Here `at` equals the body's length. `WriteData` accepts that start for a count of 0, so
        // the empty file is created.
        if (!StoreListed(body, at)) {
            DownloadFail();
            return false;
        }
    }
    if (NamesListed(packageInfo, ParseIndex))
        return true;

    ResourcedDownloadMgr& mgr = ResourcedDownloadMgr::Inst();
    // Written after all the files, because start-up takes this list as proof of a complete
    // package. If the game stops earlier, the list is missing and the package is not taken for
    // complete.
    if (!WriteData(mgr.GetLocalResourcePath(name + std::string(LIST_NAME)), jsonSourceData, 0,
                   static_cast<std::int64_t>(jsonSourceData.size()))) {
        DownloadFail();
        return false;
    }
    // Comes before the report, so that listeners to the manager's broadcast already find the
    // package downloaded.
    DownloadDone();
    mgr.CurrectPackageParseDone(name);
    return false;
}

bool SubPackageInfo::WriteData(const std::string& path, const Bytes& data, std::int64_t start, std::int64_t count) {
    HOTFIX_STATIC(SubPackageInfo, WriteData, path, data, start, count);
    Core::CLogMgr::Log(fmt::format("WriteData {} {} {}", path, start, count));
    try {
        // The start is checked against the size first, so the subtraction after it cannot wrap
        // around. Of 10 bytes, start 8 with count 2 passes and count 3 does not; start 10 passes
        // only with count 0.
        if (start < 0 || count < 0 || std::cmp_greater(start, data.size()) ||
            std::cmp_greater(count, data.size() - static_cast<std::size_t>(start)))
            throw std::out_of_range("the bytes to write are not all there");
        WriteFileAtomically(path,
                            ByteView(data).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
        return true;
    } catch (const std::exception& error) {
        Core::CLogMgr::Log(fmt::format("WriteData:{}", error.what()));
        return false;
    }
}

void SubPackageInfo::DownloadFail() {
    HOTFIX(SubPackageInfo, DownloadFail);
    if (ResourcedDownloadMgr::s_ShowOKMessageByName)
        ResourcedDownloadMgr::s_ShowOKMessageByName("SUB_PACKAGE_DOWNLOAD_FAIL");
    // Empties the manager's whole queue, so packages that waited behind this one have to be
    // requested again.
    ResourcedDownloadMgr::Inst().DownloadFail(name);
    downloadFinishSize = 0;
}

void SubPackageInfo::Cancel() {
    HOTFIX(SubPackageInfo, Cancel);
    Abandon();
}

// Ends whatever runs for this package without telling the manager, so it serves a restart as well
// as a cancel.
void SubPackageInfo::Abandon() {
    downloadFinishSize = 0;
    // Raised before the request is disposed of, so that a routine woken by that already finds
    // itself overtaken.
    ++m_Generation;
    // The member is emptied first, so a second call does not dispose of the same request again.
    if (const Ref<Plinth::WebRequest> request = std::exchange(m_WWW, nullptr)) {
        try {
            request->Dispose();
        } catch (const std::exception& error) {
            Core::CLogMgr::LogError(fmt::format("SubPackageInfo cancel {}", error.what()));
        }
    }
}

ResourcedDownloadMgr& ResourcedDownloadMgr::Inst() {
    static ResourcedDownloadMgr& inst = *new ResourcedDownloadMgr;
    return inst;
}

ResourcedDownloadMgr::ResourcedDownloadMgr()
    : LOCAL_SUBPACKAGE_DIR(Plinth::Paths::PersistentData() + "/subpackage/"),
      SubPackageVersionPath(Plinth::Paths::PersistentData() + "/SPVersion.txt") {
    HOTFIX_CTOR(ResourcedDownloadMgr);
}

std::string ResourcedDownloadMgr::FinalAssetPath() const {
    HOTFIX(ResourcedDownloadMgr, FinalAssetPath);
    // The files get a directory of their own, apart from the lists, which lie under their
    // packages' names beside it.
    return LOCAL_SUBPACKAGE_DIR + "FinalAssetPath/";
}

Routine ResourcedDownloadMgr::StartUp() {
    HOTFIX_ROUTINE(ResourcedDownloadMgr, StartUp);
    // The table is filled below, so a later call finds it and ends at once.
    if (!SubPackageName2Info.empty())
        co_return;
    fileheader = Bytes(Patch::PACKAGE_HEADER);
    fileheaderLength = static_cast<std::int32_t>(fileheader.size());

    // The store was filled for one client; another one's files may not fit it.
    const std::string current = Core::CClientVersion::g_VersionInfo();
    std::string version = ReadFileIfPresent(SubPackageVersionPath).value_or("");
    if (version != current) {
        // Takes the stored lists along with the files, so no package counts as downloaded any
        // more. On a first run there is no version file, so this branch runs too and finds nothing
        // to remove. The new version is written only afterwards; if the game stops in between, the
        // next start clears again.
        fs::remove_all(LOCAL_SUBPACKAGE_DIR);
        version.clear();
    }
    if (version.empty())
        WriteFileAtomically(SubPackageVersionPath, current);

    for (const std::string& name : SubPackageNames) {
        const Ref<SubPackageInfo> info = New<SubPackageInfo>(name, 0, SubPackageState::None);
        // Registered before its list is read, so a package whose list can't be had is still known;
        // `StartDownload` then fetches the list itself.
        SubPackageName2Info.insert_or_assign(name, info);
        const Routine fetch = info->DownLoadBaseJson();
        co_yield fetch;
    }

    // The table of sizes that comes with the game is tried first, and the server is asked only if
    // that fails.
    const auto packaged = Plinth::WebRequest::Get(
        fmt::format("{}{}/base", Core::CommonInfo::WWW_PREFIX, Plinth::Paths::StreamingAssets()));
    co_yield packaged;
    if (!packaged->Failed()) {
        LoadBaseJsonEnd(true, packaged->Body());
        co_return;
    }
    const Routine fetch = DownloadFileData(GetSubPackageBaseUrl() + "base", [](bool success, const Bytes& bytes) {
        Inst().LoadBaseJsonEnd(success, bytes);
    });
    co_yield fetch;
}

void ResourcedDownloadMgr::LoadBaseJsonEnd(bool success, const Bytes& bytes) {
    HOTFIX(ResourcedDownloadMgr, LoadBaseJsonEnd, success, bytes);
    if (!success) {
        Core::CLogMgr::Log("LoadBaseJsonEnd Fail");
        return;
    }
    Script::FieldValue sizes;
    try {
        sizes = Plinth::ParseJson(WithoutByteOrderMark(bytes));
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(fmt::format("LoadBaseJsonEnd {}", error.what()));
        return;
    }
    for (const auto& [name, info] : SubPackageName2Info) {
        // A package that the table does not name keeps its size of 0, but its stored list is still
        // looked for.
        const Script::FieldValue* member = Plinth::FindMember(sizes, name);
        if (const std::optional<std::int64_t> packageSize = member ? SizeOf(*member) : std::nullopt)
            info->UpdateSize(*packageSize);
        // Has to follow `UpdateSize`, which ignores a package marked as downloaded; in the other
        // order the package would keep a size of 0.
        CheckSubPackageDownloadState(name);
    }
}

std::string ResourcedDownloadMgr::GetLocalResourcePath(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, GetLocalResourcePath, name);
    return PathBelow(LOCAL_SUBPACKAGE_DIR, name);
}

bool ResourcedDownloadMgr::LocalResourceIsExisted(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, LocalResourceIsExisted, name);
    return fs::is_regular_file(GetLocalResourcePath(name));
}

void ResourcedDownloadMgr::CheckSubPackageDownloadState(const std::string& name) {
    HOTFIX(ResourcedDownloadMgr, CheckSubPackageDownloadState, name);
    if (SubPackageInfo* info = Info(name); info && LocalResourceIsExisted(name + std::string(LIST_NAME)))
        info->DownloadDone();
}

bool ResourcedDownloadMgr::SubPackageIsOK(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, SubPackageIsOK, name);
    return true;
}

bool ResourcedDownloadMgr::AllSubPackageIsOK() const {
    HOTFIX(ResourcedDownloadMgr, AllSubPackageIsOK);
    return std::ranges::all_of(SubPackageName2Info, [this](const auto& entry) { return SubPackageIsOK(entry.first); });
}

bool ResourcedDownloadMgr::AssetIsInSubPackage(const std::string& path) const {
    HOTFIX(ResourcedDownloadMgr, AssetIsInSubPackage, path);
    return false;
}

void ResourcedDownloadMgr::StartDownLoad() {
    HOTFIX(ResourcedDownloadMgr, StartDownLoad);
}

std::int64_t ResourcedDownloadMgr::GetSubPackageSize(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, GetSubPackageSize, name);
    // "all" is a reserved name: it adds up the packages that are not OK yet.
    if (name == "all") {
        std::int64_t total = 0;
        for (const auto& [each, info] : SubPackageName2Info)
            total += SubPackageIsOK(each) ? 0 : info->size;
        return total;
    }
    const SubPackageInfo* info = Info(name);
    return info ? info->size : 0;
}

std::string ResourcedDownloadMgr::GetSubPackageSizeString(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, GetSubPackageSizeString, name);
    return Core::CommonDefs::HumanReadableFilesize(static_cast<double>(GetSubPackageSize(name)));
}

// `action` runs only when the package is OK already. The end of a download is told by the
// `SubPackageDownloadDone` event instead.
void ResourcedDownloadMgr::RequestDownloadPackage(const std::string& name, Action action) {
    HOTFIX(ResourcedDownloadMgr, RequestDownloadPackage, name, action);
    if (name == "all") {
        for (const std::string& each : SubPackageNames)
            RequestDownloadPackage(each, nullptr);
        return;
    }
    if (SubPackageIsOK(name)) {
        if (action)
            action();
        return;
    }
    SubPackageInfo* info = Info(name);
    if (!info) {
        Core::CLogMgr::LogError("RequestDownloadPackage: no package " + name);
        return;
    }
    // A package that is waiting or running is not queued twice.
    if (std::ranges::find(m_DownloadQueue, name) != m_DownloadQueue.end())
        return;
    m_DownloadQueue.push_back(name);
    // Only a package that enters an empty queue starts here. If a and then b are requested, a
    // starts at once and b waits until `CurrectPackageParseDone` takes a off the head.
    if (m_DownloadQueue.size() == 1)
        info->StartDownload();
}

void ResourcedDownloadMgr::SuspendDownload() {
    HOTFIX(ResourcedDownloadMgr, SuspendDownload);
    Core::CLogMgr::Log("SuspendDownload");
    if (!m_DownloadQueue.empty())
        m_DownloadQueue.pop_front();
}

void ResourcedDownloadMgr::CancelDownload() {
    HOTFIX(ResourcedDownloadMgr, CancelDownload);
    // Goes through all packages and not just the queue, because a suspended one may still be
    // running outside it.
    for (const auto& [name, info] : SubPackageName2Info)
        info->Cancel();
    m_DownloadQueue.clear();
    Core::EventManager::Broadcast(Core::EnumEventType::SubPackageDownloadDone, std::string("all"));
}

std::int64_t ResourcedDownloadMgr::GetDownloadTotlaSize() const {
    HOTFIX(ResourcedDownloadMgr, GetDownloadTotlaSize);
    std::int64_t total = 0;
    for (const std::string& name : m_DownloadQueue)
        total += GetSubPackageSize(name);
    return total;
}

std::int64_t ResourcedDownloadMgr::GetDownloadFinishSize(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, GetDownloadFinishSize, name);
    const SubPackageInfo* info = Info(name);
    return info ? info->DownloadFinishSize() : 0;
}

void ResourcedDownloadMgr::DownloadFail(const std::string& name) {
    HOTFIX(ResourcedDownloadMgr, DownloadFail, name);
    Core::EventManager::Broadcast(Core::EnumEventType::SubPackageDownloadFail);
    m_DownloadQueue.clear();
}

void ResourcedDownloadMgr::CurrectPackageParseDone(const std::string& name) {
    HOTFIX(ResourcedDownloadMgr, CurrectPackageParseDone, name);
    Core::CLogMgr::Log("CurrectPackageParseDone " + name);
    Core::EventManager::Broadcast(Core::EnumEventType::SubPackageDownloadDone, name);
    // A package that was suspended may finish with nothing queued, or with another at the head.
    const std::string head = m_DownloadQueue.empty() ? std::string() : m_DownloadQueue.front();
    // `head` is a copy, so it can still be compared after its entry is gone.
    if (!m_DownloadQueue.empty())
        m_DownloadQueue.pop_front();
    if (head != name) {
        Core::CLogMgr::LogError(fmt::format("CurrectPackageParseDone ERR:{},{}", name, head));
        DownloadFail(name);
    } else if (m_DownloadQueue.empty()) {
        Core::EventManager::Broadcast(Core::EnumEventType::SubPackageDownloadDone, std::string("all"));
    } else if (SubPackageInfo* next = Info(m_DownloadQueue.front())) {
        // The next package gets a routine of its own on the main behaviour, so a long queue does
        // not nest routines.
        next->StartDownload();
    }
}

std::string ResourcedDownloadMgr::GetSubPackageBaseUrl() const {
    HOTFIX(ResourcedDownloadMgr, GetSubPackageBaseUrl);
    // The client's version is part of the address, so different versions read different
    // directories, in step with the store that `StartUp` empties on a change of version.
    return Patch::ServerUrlFromSetting("update.cdn",
                                       fmt::format("packages_{}/android/", Core::CClientVersion::g_VersionInfo()));
}

SubPackageInfo* ResourcedDownloadMgr::Info(const std::string& name) const {
    const auto found = SubPackageName2Info.find(name);
    return found != SubPackageName2Info.end() ? found->second.Get() : nullptr;
}

// An empty address ends this without a call back, so a caller that needs an answer must assume
// failure beforehand, as `FetchListThenParts` does.
Routine ResourcedDownloadMgr::DownloadFileData(std::string url, Callback<void(bool, const Bytes&)> callback) {
    if (url.empty())
        co_return;
    const auto request = Plinth::WebRequest::Get(url);
    co_yield request;
    // Only a full answer is the file: 204 and its kind bring none. A file that is read has no status.
    if (request->Failed() || (request->StatusCode() != 0 && request->StatusCode() != 200)) {
        Core::CLogMgr::LogError(
            fmt::format("DownloadFileData {}: {}", url,
                        request->Failed() ? request->Error() : fmt::format("status {}", request->StatusCode())));
        if (callback)
            callback(false, {});
        co_return;
    }
    // `request` is held until the callback returns, so the body it is handed stays valid for the
    // whole call but must be copied to be kept.
    if (callback)
        callback(true, request->Body());
}

void ResourcedDownloadMgr::RunOnMain(Routine routine) {
    // Without a behaviour the routine is never started; the log entry is then the only trace of
    // the request.
    if (Plinth::Behaviour* main = s_FindMain ? s_FindMain() : nullptr)
        main->StartRoutine(std::move(routine));
    else
        Core::CLogMgr::LogError("the optional packages have no behaviour to download on");
}

} // namespace Quill::Resources
