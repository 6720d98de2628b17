/*
 * Keeps a disk cache of bundles fetched from the web and checks it against a table of sizes read
 * from the streaming assets. A request joins a queue keyed by path, and one routine takes the
 * paths in turn: it fetches, judges the result by the file on disk, then tells the callbacks. The
 * size table decides both what is stored and what counts as downloaded, so it should be parsed
 * before bundles are asked for; until then every path is treated as unlisted and no size is
 * checked.
 */
#include "resources/web_bundle_mgr.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/scope_exit.h"
#include "core/common_info.h"
#include "core/log_mgr.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "resources/resource_loaders.h"
#include "resources/resourced_download_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Resources {

WebBundleMgr& WebBundleMgr::Inst() {
    // Allocated once and never deleted, so the reference stays valid even for calls made while
    // statics are being destroyed.
    static WebBundleMgr& inst = *new WebBundleMgr;
    return inst;
}

WebBundleMgr::WebBundleMgr() : m_WebBundleLocalPathPrefix(Plinth::Paths::PersistentData() + "/webbundle/") {
    HOTFIX_CTOR(WebBundleMgr);
}

Routine WebBundleMgr::ParseWebBundleInfo() {
    HOTFIX_ROUTINE(WebBundleMgr, ParseWebBundleInfo);
    const std::string url =
        fmt::format("{}{}/{}", Core::CommonInfo::WWW_PREFIX, Plinth::Paths::StreamingAssets(), WebBundleInfoFileName);
    const auto request = Plinth::WebRequest::Get(url);
    Core::CLogMgr::Log("Web bundle info path: " + url);
    co_yield request;
    co_yield nullptr;
    if (request->Failed())
        co_return;

    // The pieces from `Split` are views into this string, so it has to outlive the loop.
    const std::string table(request->Text());
    for (const std::string_view entry : Split(table, LineSeparator.front())) {
        const std::vector<std::string_view> items = Split(entry, ItemSeparator.front());
        // For example, "a:10|b:x|a:12" leaves a single entry, a with 12: "b:x" has no number, and
        // the later a replaces the earlier.
        if (const auto size = items.size() == 2 ? ParseNumber<int>(items[1]) : std::nullopt)
            m_FileSize.insert_or_assign(items[0], *size);
    }
    Core::CLogMgr::Log(fmt::format("Web bundle info size: {}", m_FileSize.size()));
    if (!m_FileSize.empty())
        Core::CLogMgr::Log(
            fmt::format("Web bundle info random item: {}  {}", m_FileSize.begin()->first, m_FileSize.begin()->second));
}

std::string WebBundleMgr::GetCorrectPath(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetCorrectPath, path);
    constexpr std::string_view EXTENSION = Resources::CBundleResourceLoader::BUNDLE_FILE_EXT;
    // The extension is added only where it is missing, so a path that already carries it does not
    // get it twice.
    std::string correct = Resources::AssetPathOf(path);
    return correct.ends_with(EXTENSION) ? correct : correct.append(EXTENSION);
}

int WebBundleMgr::GetFileSize(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetFileSize, path);
    const auto listed = m_FileSize.find(path);
    return listed != m_FileSize.end() ? listed->second : -1;
}

bool WebBundleMgr::IsWebBundle(const std::string& path) const {
    HOTFIX(WebBundleMgr, IsWebBundle, path);
    return false;
}

std::string WebBundleMgr::GetLocalPath(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetLocalPath, path);
    return PathBelow(m_WebBundleLocalPathPrefix, path);
}

// Throws, like `GetLocalPath`, for a path that would leave the cache. For an unlisted path any
// regular file counts, since there is no size to compare.
bool WebBundleMgr::HasDownloaded(const std::string& path) {
    HOTFIX(WebBundleMgr, HasDownloaded, path);
    const std::filesystem::path file = GetLocalPath(path);
    if (!std::filesystem::is_regular_file(file))
        return false;
    if (!m_FileSize.contains(path) || std::cmp_equal(GetFileSize(path), std::filesystem::file_size(file)))
        return true;
    RemoveLargeFile(file);
    return false;
}

std::string WebBundleMgr::WebUrlPrefix() const {
    HOTFIX(WebBundleMgr, WebUrlPrefix);
    return ResourcedDownloadMgr::Inst().GetSubPackageBaseUrl() + "webbundle/";
}

Routine WebBundleMgr::DownloadBundleFromWeb(std::string path) {
    HOTFIX_ROUTINE(WebBundleMgr, DownloadBundleFromWeb, path);
    std::filesystem::path file;
    // A path that would leave the cache is not asked of the server either.
    try {
        file = GetLocalPath(path);
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(fmt::format("Web bundle {}: {}", path, error.what()));
        co_return;
    }
    const std::string url = WebUrlPrefix() + path;
    const int expected = GetFileSize(path);
    // A listed bundle can be no longer than the table says; one byte more is enough to see that it is.
    const auto request = Plinth::WebRequest::Get(url, {.maxBody = expected >= 0 ? std::int64_t{expected} + 1 : 0});
    Core::CLogMgr::Log("start download Web bundle: " + url);
    co_yield request;
    // A failed request may still hand back some bytes, or none, which must not be taken for the bundle.
    if (request->Failed()) {
        Core::CLogMgr::Log("download Web bundle error ：" + request->Error());
        co_return;
    }
    try {
        const Bytes& body = request->Body();
        if (expected >= 0 && std::cmp_not_equal(expected, body.size())) {
            Core::CLogMgr::Log(fmt::format("Web bundle size error, correct: {}, download: {}", expected, body.size()));
            // Any earlier copy goes too, so `HasDownloaded` then answers false for this path.
            RemoveFileDurably(file);
        } else {
            WriteFileAtomically(file, body);
        }
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(fmt::format("Web bundle {}: {}", path, error.what()));
        std::error_code ignored;
        if (!file.empty())
            RemoveLargeFile(file, ignored);
    }
    request->Dispose();
}

void WebBundleMgr::DownloadWebBundle(const std::string& path, Completion callback) {
    HOTFIX(WebBundleMgr, DownloadWebBundle, path, callback);
    if (const auto queued = m_DownloadWebBundleQueue.find(path); queued != m_DownloadWebBundleQueue.end()) {
        queued->second.push_back(std::move(callback));
        return;
    }
    m_DownloadWebBundleQueue.insert_or_assign(path, std::vector<Completion>{std::move(callback)});
    if (m_CurrentDownloadingPath)
        return;
    m_CurrentDownloadingPath = path;
    if (!m_Serving)
        ResourcedDownloadMgr::RunOnMain(DownloadLargeCardFromWeb());
}

Routine WebBundleMgr::DownloadLargeCardFromWeb() {
    m_Serving = true;
    // Clears the flag however the routine ends, since a flag left set would keep
    // `DownloadWebBundle` from starting another one.
    const auto served = ScopeExit([this] { m_Serving = false; });
    std::string path;
    while (m_CurrentDownloadingPath) {
        path = *m_CurrentDownloadingPath;
        const Routine fetch = DownloadBundleFromWeb(path);
        co_yield fetch;
        // A path that the cache refuses is answered as not downloaded, and the queue goes on past it.
        bool ok = false;
        try {
            // The fetch returns no result, so the disk decides: after a failed request, an earlier
            // cached file that still passes the check counts as downloaded.
            ok = HasDownloaded(path);
        } catch (const std::exception& error) {
            Core::CLogMgr::LogError(fmt::format("Web bundle {}: {}", path, error.what()));
        }
        std::vector<Completion> callbacks;
        if (const auto queued = m_DownloadWebBundleQueue.find(path); queued != m_DownloadWebBundleQueue.end()) {
            // The callbacks are taken out and the entry erased before any of them runs. One that
            // asks for the same path again then makes a new entry instead of growing the list
            // being walked.
            callbacks = std::move(queued->second);
            m_DownloadWebBundleQueue.erase(queued);
        }
        m_CurrentDownloadingPath.reset();
        // The next path is chosen before the callbacks run, so a request made by one of them just
        // queues up behind it.
        if (!m_DownloadWebBundleQueue.empty())
            m_CurrentDownloadingPath = m_DownloadWebBundleQueue.begin()->first;
        const std::optional<std::string> next = m_CurrentDownloadingPath;

        bool goOn = true;
        for (const Completion& callback : callbacks) {
            if (callback)
                goOn = callback(path, ok) && goOn;
        }
        // A callback that asked for a path while nothing was left has started the queue afresh.
        if (!goOn && m_CurrentDownloadingPath == next)
            m_CurrentDownloadingPath.reset();
    }
}

} // namespace Quill::Resources
