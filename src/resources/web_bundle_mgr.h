#pragma once

#include "base/ordered_map.h"
#include "base/routine.h"

namespace Quill {

// The cache of the bundles that are not shipped with the game, and the table of their sizes. The feature is dormant
// until scripts replace `IsWebBundle`.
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

private:
    WebBundleMgr();

    const std::string _webBundleLocalPathPrefix;
    OrderedMap<std::string, int> _fileSize;
};

} // namespace Quill
