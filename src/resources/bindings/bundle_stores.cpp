#include "engine/web_request.h"
#include "resources/bindings/bindings.h"
#include "resources/local_bundle_loader.h"
#include "resources/resourced_download_mgr.h"
#include "resources/script_loaders.h"
#include "resources/web_bundle_mgr.h"
#include "script/bind.h"

namespace Quill::Engine {

using namespace Script;

void BindBundleStores() {
    Class<CBundleMgr>("Quill.Engine.CBundleMgr")
        .StaticProperty("Inst", &CBundleMgr::Inst)
        .StaticField("MAX_BUNDLE_IN_USE_COUNT", &CBundleMgr::MAX_BUNDLE_IN_USE_COUNT)
        .Method("RegisterLoader", &CBundleMgr::RegisterLoader)
        .Method("Load", &CBundleMgr::Load)
        .Method("Release", &CBundleMgr::Release)
        .Method("SyncLoad", &CBundleMgr::SyncLoad);

    Class<IBundleLoader>("Quill.Engine.IBundleLoader")
        .ImplementedByTables<ScriptBundleLoader>()
        .Method("LoadBundle", &IBundleLoader::LoadBundle)
        .Method("SyncLoadBundle", &IBundleLoader::SyncLoadBundle);
    Class<CLocalBundleLoader, IBundleLoader>("Quill.Engine.CLocalBundleLoader")
        .StaticProperty("Inst", &CLocalBundleLoader::Inst)
        .StaticField("GC_BUNDLE_COUNT", &CLocalBundleLoader::GC_BUNDLE_COUNT)
        .StaticField("s_USEGC", &CLocalBundleLoader::s_USEGC)
        .StaticField("s_DestroyWWW", &CLocalBundleLoader::s_DestroyWWW)
        .Method("AssetBundleFromWWW", &CLocalBundleLoader::AssetBundleFromWWW);

    Class<ResourcedDownloadMgr>("ResourcedDownloadMgr")
        .StaticProperty("Inst", &ResourcedDownloadMgr::Inst)
        .Field("LOCAL_SUBPACKAGE_DIR", &ResourcedDownloadMgr::LOCAL_SUBPACKAGE_DIR)
        .Property("FinalAssetPath", &ResourcedDownloadMgr::FinalAssetPath)
        .Method("GetLocalResourcePath", &ResourcedDownloadMgr::GetLocalResourcePath)
        .Method("LocalResourceIsExisted", &ResourcedDownloadMgr::LocalResourceIsExisted)
        .Method("SubPackageIsOK", &ResourcedDownloadMgr::SubPackageIsOK)
        .Method("AssetIsInSubPackage", &ResourcedDownloadMgr::AssetIsInSubPackage)
        .Method("StartDownLoad", &ResourcedDownloadMgr::StartDownLoad);

    Class<WebBundleMgr>("WebBundleMgr")
        .StaticProperty("Inst", &WebBundleMgr::Inst)
        .Constant("WebBundleInfoFileName", WebBundleMgr::WebBundleInfoFileName)
        .Constant("LineSeparator", WebBundleMgr::LineSeparator)
        .Constant("ItemSeparator", WebBundleMgr::ItemSeparator)
        .Method("ParseWebBundleInfo", &WebBundleMgr::ParseWebBundleInfo)
        .Method("GetCorrectPath", &WebBundleMgr::GetCorrectPath)
        .Method("GetFileSize", &WebBundleMgr::GetFileSize)
        .Method("IsWebBundle", &WebBundleMgr::IsWebBundle)
        .Method("GetLocalPath", &WebBundleMgr::GetLocalPath)
        .Method("HasDownloaded", &WebBundleMgr::HasDownloaded);
}

} // namespace Quill::Engine
