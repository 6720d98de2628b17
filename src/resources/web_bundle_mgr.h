#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "base/routine.h"

#include <optional>
#include <vector>

namespace Quill::Resources {

// The cache of the bundles that are not shipped with the game, and the table of their sizes. The feature is dormant
// until scripts replace `IsWebBundle`. Bundles are fetched one at a time, in the order in which they were asked for;
// requests for one path share its download, and a callback that answers false stops the queue until a new path is
// asked for.
class WebBundleMgr final : public Object {
public:
    static constexpr std::string_view WebBundleInfoFileName = "webbundles";
    static constexpr std::string_view LineSeparator = "|";
    static constexpr std::string_view ItemSeparator = ":";

    static WebBundleMgr& Inst();

    // An engine routine that reads the packaged table. Malformed entries are skipped, and a path's last entry holds.
    Routine ParseWebBundleInfo();

    // The bundle path of a resource path.
    std::string GetCorrectPath(const std::string& path) const;
    // -1 for a path that the table does not list.
    int GetFileSize(const std::string& path) const;
    bool IsWebBundle(const std::string& path) const;
    std::string GetLocalPath(const std::string& path) const;
    // Deletes a cached file whose size is not the table's.
    bool HasDownloaded(const std::string& path);

    // Takes (bundle path, downloaded) and answers whether the queue goes on.
    using Completion = Callback<bool(std::string, bool)>;

    // Caches the bundle only when it came whole, and of the table's size where the table lists it.
    Routine DownloadBundleFromWeb(std::string path);
    void DownloadWebBundle(const std::string& path, Completion callback);
    bool IsDownloadingInQueue() const { return m_CurrentDownloadingPath.has_value(); }
    std::string WebUrlPrefix() const;

private:
    WebBundleMgr();

    Routine DownloadLargeCardFromWeb();

    const std::string m_WebBundleLocalPathPrefix;
    OrderedMap<std::string, int> m_FileSize;
    OrderedMap<std::string, std::vector<Completion>> m_DownloadWebBundleQueue;
    std::optional<std::string> m_CurrentDownloadingPath;
    // One routine serves the queue, even when a callback asks for a path while the queue looks idle.
    bool m_Serving = false;
};

} // namespace Quill::Resources
