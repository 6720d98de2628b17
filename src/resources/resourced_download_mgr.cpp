#include "resources/resourced_download_mgr.h"

#include "base/files.h"
#include "engine/paths.h"
#include "script/hotfix.h"

namespace Quill {

ResourcedDownloadMgr& ResourcedDownloadMgr::Inst() {
    static ResourcedDownloadMgr& inst = *new ResourcedDownloadMgr;
    return inst;
}

ResourcedDownloadMgr::ResourcedDownloadMgr() : LOCAL_SUBPACKAGE_DIR(Plinth::Paths::PersistentData() + "/subpackage/") {
    HOTFIX_CTOR(ResourcedDownloadMgr);
}

std::string ResourcedDownloadMgr::FinalAssetPath() const {
    HOTFIX(ResourcedDownloadMgr, FinalAssetPath);
    return LOCAL_SUBPACKAGE_DIR + "FinalAssetPath/";
}

std::string ResourcedDownloadMgr::GetLocalResourcePath(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, GetLocalResourcePath, name);
    return PathBelow(LOCAL_SUBPACKAGE_DIR, name);
}

bool ResourcedDownloadMgr::LocalResourceIsExisted(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, LocalResourceIsExisted, name);
    return std::filesystem::is_regular_file(GetLocalResourcePath(name));
}

bool ResourcedDownloadMgr::SubPackageIsOK(const std::string& name) const {
    HOTFIX(ResourcedDownloadMgr, SubPackageIsOK, name);
    return true;
}

bool ResourcedDownloadMgr::AssetIsInSubPackage(const std::string& path) const {
    HOTFIX(ResourcedDownloadMgr, AssetIsInSubPackage, path);
    return false;
}

void ResourcedDownloadMgr::StartDownLoad() {
    HOTFIX(ResourcedDownloadMgr, StartDownLoad);
}

} // namespace Quill
