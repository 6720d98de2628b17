#pragma once

#include "base/object.h"

#include <string>

namespace Quill {

// The store of the optional resource packages. The feature is dormant: every package counts as present and no bundle
// is read from the store, until scripts replace `SubPackageIsOK` and `AssetIsInSubPackage`.
class ResourcedDownloadMgr final : public Object {
public:
    static ResourcedDownloadMgr& Inst();

    // Where the packages' files are. Like `LOCAL_SUBPACKAGE_DIR` it ends in a slash.
    std::string FinalAssetPath() const;
    std::string GetLocalResourcePath(const std::string& name) const;
    bool LocalResourceIsExisted(const std::string& name) const;

    bool SubPackageIsOK(const std::string& name) const;
    bool AssetIsInSubPackage(const std::string& path) const;
    void StartDownLoad();

    const std::string LOCAL_SUBPACKAGE_DIR;

private:
    ResourcedDownloadMgr();
};

} // namespace Quill
