#include "resources/web_bundle_mgr.h"

#include "base/files.h"
#include "base/numbers.h"
#include "core/common_info.h"
#include "core/log_mgr.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "resources/resource_loaders.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill {

WebBundleMgr& WebBundleMgr::Inst() {
    static WebBundleMgr& inst = *new WebBundleMgr;
    return inst;
}

WebBundleMgr::WebBundleMgr() : _webBundleLocalPathPrefix(Plinth::Paths::PersistentData() + "/webbundle/") {
    HOTFIX_CTOR(WebBundleMgr);
}

Routine WebBundleMgr::ParseWebBundleInfo() {
    HOTFIX_ROUTINE(WebBundleMgr, ParseWebBundleInfo);
    const std::string url =
        fmt::format("{}{}/{}", Engine::CommonInfo::WWW_PREFIX, Plinth::Paths::StreamingAssets(), WebBundleInfoFileName);
    const auto request = Plinth::WebRequest::Get(url);
    CLogMgr::Log("Web bundle info path: " + url);
    co_yield request;
    co_yield nullptr;
    if (request->Failed())
        co_return;

    const std::string table(request->Text());
    for (const std::string_view entry : Split(table, LineSeparator.front())) {
        const std::vector<std::string_view> items = Split(entry, ItemSeparator.front());
        if (const auto size = items.size() == 2 ? ParseNumber<int>(items[1]) : std::nullopt)
            _fileSize.insert_or_assign(items[0], *size);
    }
    CLogMgr::Log(fmt::format("Web bundle info size: {}", _fileSize.size()));
    if (!_fileSize.empty())
        CLogMgr::Log(
            fmt::format("Web bundle info random item: {}  {}", _fileSize.begin()->first, _fileSize.begin()->second));
}

std::string WebBundleMgr::GetCorrectPath(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetCorrectPath, path);
    constexpr std::string_view EXTENSION = Engine::CBundleResourceLoader::BUNDLE_FILE_EXT;
    std::string correct = Engine::AssetPathOf(path);
    return correct.ends_with(EXTENSION) ? correct : correct.append(EXTENSION);
}

int WebBundleMgr::GetFileSize(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetFileSize, path);
    const auto listed = _fileSize.find(path);
    return listed != _fileSize.end() ? listed->second : -1;
}

bool WebBundleMgr::IsWebBundle(const std::string& path) const {
    HOTFIX(WebBundleMgr, IsWebBundle, path);
    return false;
}

std::string WebBundleMgr::GetLocalPath(const std::string& path) const {
    HOTFIX(WebBundleMgr, GetLocalPath, path);
    return PathBelow(_webBundleLocalPathPrefix, path);
}

bool WebBundleMgr::HasDownloaded(const std::string& path) {
    HOTFIX(WebBundleMgr, HasDownloaded, path);
    const std::filesystem::path file = GetLocalPath(path);
    if (!std::filesystem::is_regular_file(file))
        return false;
    if (!_fileSize.contains(path) || std::cmp_equal(GetFileSize(path), std::filesystem::file_size(file)))
        return true;
    std::filesystem::remove(file);
    return false;
}

} // namespace Quill
