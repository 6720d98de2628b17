/*
 * Carries out the download plan: `DownloadPatchCoroutine` takes the packages one by one and then
 * the code bundle, each through `DownloadItem`, `DownloadFile` and `Fetch`. The response comes
 * back through `m_WWW`, while `m_Receiving` tells the fetch how to take the body. Both are single
 * members, so only one item can be under way at a time. A failed item sets `m_Error`, and no later
 * item is then started.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/make_way.h"
#include "patch/package_download.h"
#include "patch/patch_mgr.h"
#include "patch/server_url.h"
#include "script/hotfix.h"

#include <fmt/core.h>

// Fetching what the plan asks for, and putting it into the store.
namespace Quill::Patch {
namespace {

// Addresses after the first get one try, so a primary and a backup make at most four requests.
constexpr int TRIES_OF_PRIMARY = 3;
// Waited after every failed try, the last included: four failures add two seconds.
constexpr double SECONDS_BETWEEN_TRIES = 0.5;

} // namespace

PatchMgr::Urls PatchMgr::RemoteUrls(Origin origin, std::string_view name) const {
    const bool ofPatch = origin == Origin::Patch;
    const std::string key = ofPatch ? "patch_url" : "game_url";
    const std::string folder =
        ofPatch ? m_RemoteVersion.content.PatchFolder() : m_RemoteVersion.content.ReleaseFolder();
    std::string defaultBase = fmt::format("{}{}/", REMOTE_PATCH_FOLDER, region);
    if (!ofPatch)
        defaultBase += fmt::format("{}/", REMOTE_GAME_FOLDER);

    Urls urls;
    for (const bool backup : PRIMARY_THEN_BACKUP) {
        // Each address has its own key, such as `patch_url` and `backup_patch_url`. One that is
        // not configured falls back to the common CDN setting, so both may turn out the same.
        const std::string configured = GetBuildConfig(backup ? "backup_" + key : key);
        const std::string base =
            configured.empty() ? ServerUrlFromSetting("update.cdn", defaultBase) : ServerUrl(configured);
        // An empty base still takes its place in the list, because `DownloadFile` knows the
        // primary by its position and skips empty addresses. No separators are added here, so base
        // and folder must bring their own slashes.
        urls.push_back(base.empty() ? base : fmt::format("{}{}{}", base, folder, name));
    }
    return urls;
}

Routine PatchMgr::Fetch(std::string url, Plinth::Receiving how) {
    // Cleared first, so that an empty address leaves no earlier response to be taken for this one.
    m_WWW = nullptr;
    if (url.empty())
        co_return;
    const Ref<Plinth::WebRequest> request = m_WWW = Plinth::WebRequest::Get(url, std::move(how));
    co_yield request;
    if (request->Failed()) {
        Core::CLogMgr::LogWarning(fmt::format("{} failed: {}", url, request->Error()));
        // A full disc noted here is what ends the tries in `DownloadFile`.
        NoteCause(request->Cause());
    }
    co_yield nullptr;
    // A launcher that starts over may have fetched something else meanwhile.
    m_WWW = request;
}

Ref<Plinth::WebRequest> PatchMgr::TakeResponse() {
    // The exchange lets a response be taken once, and also ends its share in `DownloadedSize`.
    const Ref<Plinth::WebRequest> request = std::exchange(m_WWW, nullptr);
    return request && request->IsDone() && !request->Failed() ? request : nullptr;
}

Routine PatchMgr::DownloadFile(std::vector<std::string> urls) {
    HOTFIX_ROUTINE(PatchMgr, DownloadFile, urls);
    for (std::size_t i = 0; i < urls.size(); ++i) {
        // No server can mend a full disc.
        for (int tries = i == 0 ? TRIES_OF_PRIMARY : 1; tries > 0 && !urls[i].empty() && !m_NoSpace; --tries) {
            Plinth::Receiving how;
            // Asked anew for each try, because a sink that has taken part of a failed response
            // cannot start over.
            if (m_Receiving)
                how = m_Receiving();
            co_yield Fetch(urls[i], std::move(how));
            // Puts a good response back for `DownloadItem` to take, and leaves null after a failed
            // one.
            m_WWW = TakeResponse();
            if (m_WWW)
                co_return;
            co_yield New<Plinth::WaitForSeconds>(SECONDS_BETWEEN_TRIES);
        }
    }
    m_WWW = nullptr;
    m_Error = true;
}

// No item may be longer than the plan says.
Routine PatchMgr::DownloadItem(Urls urls, std::int64_t size, Callback<void(Plinth::WebRequest&)> apply) {
    m_CurrentDownloadSize = Saturate<std::int32_t>(static_cast<double>(size));
    // `DownloadPackage` has already set its own way with a sink; other items get a plain limit,
    // which is 1 for a size of 0.
    if (!m_Receiving)
        m_Receiving = [limit = std::max<std::int64_t>(size, 1)] { return Plinth::Receiving{.maxBody = limit}; };
    co_yield DownloadFile(urls);
    // Cleared on success and failure alike, or the next item would be received with this one's
    // limit and sink.
    m_Receiving = nullptr;
    const Ref<Plinth::WebRequest> response = TakeResponse();
    // A script may stand in for `DownloadFile` and leave neither a response nor an error.
    m_Error |= !response;
    // The planned size is added only once `apply` has gone through. The response has left `m_WWW`
    // by then, so its bytes are not counted twice.
    if (!m_Error && Attempt([&] { apply(*response); }))
        m_DownloadedSize += size;
}

std::filesystem::path PatchMgr::DownloadPath() const {
    // The folder ends in a slash, so `parent_path` takes off only that slash, and `+=` appends
    // without a separator: `data/patch/` becomes `data/patch.download`.
    return std::filesystem::path(LOCAL_PATCH_DIR).parent_path() += ".download";
}

Routine PatchMgr::DownloadPackage(Urls urls, PlannedPackage package) {
    const std::filesystem::path file = DownloadPath();
    // Each call makes a new `PackageDownload`, which starts the file afresh for every try.
    m_Receiving = [file, package] {
        return Plinth::Receiving{.maxBody = package.bodySize, .sink = std::make_shared<PackageDownload>(file, package)};
    };
    const Callback<void(Plinth::WebRequest&)> unpack = [this, package](Plinth::WebRequest& response) {
        StorePackage([&](KeepFile keep) {
            // A response that did not come through our sink has its package in the body, and is
            // unpacked from there.
            if (const auto download = std::dynamic_pointer_cast<PackageDownload>(response.Sink()))
                download->Unpack(keep);
            else
                package.Unpack(response.Body(), keep);
        });
    };
    co_yield DownloadItem(std::move(urls), package.bodySize, unpack);
    std::error_code ignored;
    // Reached after success and failure, but not when the check is stopped; `ResumeInterrupted`
    // removes the file then.
    RemoveLargeFile(file, ignored);
}

void PatchMgr::MakeWayInStore(const std::string& name) {
    MakeWayFor(LOCAL_PATCH_DIR, name, [this](std::span<const std::string> inTheWay) { DropFromList(inTheWay); });
}

void PatchMgr::StoreFile(const std::string& name, ByteView content) {
    MakeWayInStore(name);
    Write(m_Store.PathOf(name), content);
}

// The files of a package are written first and then synced, renamed and made to last together.
void PatchMgr::StorePackage(FunctionRef<void(KeepFile)> unpack) {
    // A script that stands in for the writing of files is given each of them.
    if (Script::Detail::g_Slot<PatchMgr, "WriteAllBytes">.IsSet())
        return unpack([this](const std::string& name, ByteView content) { StoreFile(name, content); });

    FileBatch batch;
    try {
        unpack([&](const std::string& name, ByteView content) {
            MakeWayInStore(name);
            batch.Write(m_Store.PathOf(name), content);
        });
    } catch (const std::exception&) {
        // The files that were verified before the fault stay, so that a later check need not fetch them again.
        batch.Commit();
        // Raised again so that `DownloadItem` counts the package as failed, although some of its
        // files stay.
        throw;
    }
    batch.Commit();
}

Routine PatchMgr::DownloadPatchCoroutine(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, DownloadPatchCoroutine, owner);
    // A copy, because the plan goes when the check ends and a script may run this beside it.
    const DownloadPlan plan = m_Work.plan;
    const auto store = [this](const std::string& name, ByteView content) { StoreFile(name, content); };
    m_DownloadedSize = 0;

    for (const auto& planned : plan.packages) {
        const std::string& name = planned.first;
        const bool ofPatch = name.starts_with("patch-");
        // The prefix of the name picks the server folder. A name with neither prefix fails the
        // download before anything is requested for it.
        m_Error |= !ofPatch && !name.starts_with("release-");
        if (m_Error)
            co_return;
        co_yield DownloadPackage(RemoteUrls(ofPatch ? Origin::Patch : Origin::Release, name), planned.second);
    }

    if (plan.code && !m_Error) {
        // The patch's bundle takes precedence when its manifest names one; otherwise the release's
        // is fetched.
        const bool ofPatch = m_Work.patch->files.contains(CODE_BUNDLE_PATH);
        const Urls urls = RemoteUrls(ofPatch ? Origin::Patch : Origin::Release, CODE_BUNDLE_FILENAME);
        const Callback<void(Plinth::WebRequest&)> keep = [store, entry = *plan.code](Plinth::WebRequest& response) {
            // Must come before the store, so that a bundle that fails raises without replacing the
            // stored one.
            entry.Verify(response.Body());
            store(entry.filename, response.Body());
        };
        co_yield DownloadItem(urls, plan.code->filesize, keep);
    }
}

std::int32_t PatchMgr::NeedDownloadSize() const {
    HOTFIX(PatchMgr, NeedDownloadSize);
    // Held in 64 bits but reported in 32: a larger total shows as 2147483647.
    return Saturate<std::int32_t>(static_cast<double>(m_NeedDownloadTotalSize));
}

std::int32_t PatchMgr::DownloadedSize() const {
    HOTFIX(PatchMgr, DownloadedSize);
    // Finished items plus the share of the current one: with 1000 bytes done and a 400-byte item
    // at 0.5, the sum is 1200. The cap below keeps it from passing the total.
    const double current = m_WWW ? static_cast<double>(m_WWW->Progress()) * m_CurrentDownloadSize : 0;
    return std::min(Saturate<std::int32_t>(static_cast<double>(m_DownloadedSize) + current), NeedDownloadSize());
}

DateTime PatchMgr::StartUpdateTime() const {
    HOTFIX(PatchMgr, StartUpdateTime);
    return m_StartUpdateTime;
}

void PatchMgr::SetStartUpdateTime(DateTime time) {
    HOTFIX(PatchMgr, SetStartUpdateTime, time);
    m_StartUpdateTime = time;
    IsUpdateSucceeded = false;
}

DateTime PatchMgr::EndUpdateTime() const {
    HOTFIX(PatchMgr, EndUpdateTime);
    return m_EndUpdateTime;
}

void PatchMgr::SetEndUpdateTime(DateTime time) {
    HOTFIX(PatchMgr, SetEndUpdateTime, time);
    m_EndUpdateTime = time;
    // Set before the commit; `Update` takes it back when that fails.
    IsUpdateSucceeded = true;
}

} // namespace Quill::Patch
