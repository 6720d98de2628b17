/*
 * Declares to scripts the bundle manager, the loaders it asks, and the classes that deal with
 * downloaded sub-packages and web bundles. Each type is bound under a text name, and scripts reach
 * its members by the strings given here, not by the C++ identifiers. Renaming a C++ member
 * therefore leaves scripts alone, while changing a string, even its spelling or case, breaks the
 * scripts that use it. Interfaces and enums come before the classes that name them as a base or
 * take them as an argument.
 */
#include "engine/web_request.h"
#include "resources/bindings/bindings.h"
#include "resources/bindings/script_loaders.h"
#include "resources/local_bundle_loader.h"
#include "resources/resourced_download_mgr.h"
#include "resources/web_bundle_mgr.h"
#include "script/bind.h"

namespace Quill::Resources {

using namespace Script;

void BindBundleStores() {
    // The limit is bound by address, so scripts share the variable that the manager reads again on
    // each turn of its wait for a free slot. Scripts must pair each Load with a Release unless
    // they pass true for neverRelease. With the limit at 32, a script that holds 32 different
    // bundles keeps the load of a 33rd waiting until one of them is released for the last time.
    Class<CBundleMgr>("Quill.Engine.CBundleMgr")
        .StaticProperty("Inst", &CBundleMgr::Inst)
        .StaticField("MAX_BUNDLE_IN_USE_COUNT", &CBundleMgr::MAX_BUNDLE_IN_USE_COUNT)
        .Method("RegisterLoader", &CBundleMgr::RegisterLoader)
        .Method("Load", &CBundleMgr::Load)
        .Method("Release", &CBundleMgr::Release)
        .Method("SyncLoad", &CBundleMgr::SyncLoad);

    // A script table can take the place of a C++ loader: ScriptBundleLoader wraps it and looks up
    // the functions LoadBundle and SyncLoadBundle in it. Those two names are thus used in both
    // directions, and must stay the same here and in the wrapper.
    Class<IBundleLoader>("Quill.Engine.IBundleLoader")
        .ImplementedByTables<ScriptBundleLoader>()
        .Method("LoadBundle", &IBundleLoader::LoadBundle)
        .Method("SyncLoadBundle", &IBundleLoader::SyncLoadBundle);
    // The loading methods are not listed again, since they belong to the IBundleLoader base
    // declared just above. The three static fields are bound by address and so are shared by the
    // whole process, not kept per loader.
    Class<CLocalBundleLoader, IBundleLoader>("Quill.Engine.CLocalBundleLoader")
        .StaticProperty("Inst", &CLocalBundleLoader::Inst)
        .StaticField("GC_BUNDLE_COUNT", &CLocalBundleLoader::GC_BUNDLE_COUNT)
        .StaticField("s_USEGC", &CLocalBundleLoader::s_USEGC)
        .StaticField("s_DestroyWWW", &CLocalBundleLoader::s_DestroyWWW)
        .Method("AssetBundleFromWWW", &CLocalBundleLoader::AssetBundleFromWWW);

    // Listed before SubPackageInfo, whose constructor and state field use this enum. Scripts see
    // the four names, so a new state needs its own entry here to be reachable by name.
    Enum<SubPackageState>("SubPackageState", {{"None", SubPackageState::None},
                                              {"Inited", SubPackageState::Inited},
                                              {"Downloading", SubPackageState::Downloading},
                                              {"Downloaded", SubPackageState::Downloaded}});
    // Some values are bound twice under names that differ in their first letter's case:
    // subPackageState is the member itself, while SubPackageState goes through GetSubPackageState.
    // The same holds for size and Size, and for downloadFinishSize and DownloadFinishSize. Mixing
    // up the case still finds a member, but takes the other way to the value. WriteData is the one
    // entry here that is called without an instance.
    Class<SubPackageInfo>("SubPackageInfo")
        .Constructor<std::string, std::int64_t, SubPackageState>()
        .Field("name", &SubPackageInfo::name)
        .Field("size", &SubPackageInfo::size)
        .Field("downloadFinishSize", &SubPackageInfo::downloadFinishSize)
        .Field("subPackageState", &SubPackageInfo::subPackageState)
        .Field("packageInfo", &SubPackageInfo::packageInfo)
        .Field("assetNames", &SubPackageInfo::assetNames)
        .Field("jsonSourceData", &SubPackageInfo::jsonSourceData)
        .Field("m_WWW", &SubPackageInfo::m_WWW)
        .Field("ParseIndex", &SubPackageInfo::ParseIndex)
        .Property("Size", &SubPackageInfo::Size)
        .Property("SubPackageState", &SubPackageInfo::GetSubPackageState)
        .Property("DownloadFinishSize", &SubPackageInfo::DownloadFinishSize)
        .Method("UpdateSize", &SubPackageInfo::UpdateSize)
        .Method("DownloadDone", &SubPackageInfo::DownloadDone)
        .Method("ContainAsset", &SubPackageInfo::ContainAsset)
        .Method("StartDownload", &SubPackageInfo::StartDownload)
        .Method("DownLoadBaseJson", &SubPackageInfo::DownLoadBaseJson)
        .Method("DownloadJsonDone", &SubPackageInfo::DownloadJsonDone)
        .Method("DownloadOne", &SubPackageInfo::DownloadOne)
        .Method("DownloadFail", &SubPackageInfo::DownloadFail)
        .Method("Cancel", &SubPackageInfo::Cancel)
        .Method("Suspend", &SubPackageInfo::Suspend)
        .Method("SetFileNoBackup", &SubPackageInfo::SetFileNoBackup)
        .Static("WriteData", &SubPackageInfo::WriteData);

    // No constructor is bound, so scripts get the manager through Inst. The entries bound with
    // Field belong to that instance, even the one in capitals. Here too fileheaderLength is the
    // raw member and FileheaderLength the accessor.
    Class<ResourcedDownloadMgr>("ResourcedDownloadMgr")
        .StaticProperty("Inst", &ResourcedDownloadMgr::Inst)
        .Field("LOCAL_SUBPACKAGE_DIR", &ResourcedDownloadMgr::LOCAL_SUBPACKAGE_DIR)
        .Field("SubPackageNames", &ResourcedDownloadMgr::SubPackageNames)
        .Field("SubPackageName2Info", &ResourcedDownloadMgr::SubPackageName2Info)
        .Field("SubPackageVersionPath", &ResourcedDownloadMgr::SubPackageVersionPath)
        .Field("fileheader", &ResourcedDownloadMgr::fileheader)
        .Field("fileheaderLength", &ResourcedDownloadMgr::fileheaderLength)
        .Property("FinalAssetPath", &ResourcedDownloadMgr::FinalAssetPath)
        .Property("FileheaderLength", &ResourcedDownloadMgr::FileheaderLength)
        .Property("DownloadQueue", &ResourcedDownloadMgr::DownloadQueue)
        .Method("StartUp", &ResourcedDownloadMgr::StartUp)
        .Method("LoadBaseJsonEnd", &ResourcedDownloadMgr::LoadBaseJsonEnd)
        .Method("GetLocalResourcePath", &ResourcedDownloadMgr::GetLocalResourcePath)
        .Method("LocalResourceIsExisted", &ResourcedDownloadMgr::LocalResourceIsExisted)
        .Method("CheckSubPackageDownloadState", &ResourcedDownloadMgr::CheckSubPackageDownloadState)
        .Method("SubPackageIsOK", &ResourcedDownloadMgr::SubPackageIsOK)
        .Method("AllSubPackageIsOK", &ResourcedDownloadMgr::AllSubPackageIsOK)
        .Method("AssetIsInSubPackage", &ResourcedDownloadMgr::AssetIsInSubPackage)
        .Method("StartDownLoad", &ResourcedDownloadMgr::StartDownLoad)
        .Method("GetSubPackageSize", &ResourcedDownloadMgr::GetSubPackageSize)
        .Method("GetSubPackageSizeString", &ResourcedDownloadMgr::GetSubPackageSizeString)
        .Method("RequestDownloadPackage", &ResourcedDownloadMgr::RequestDownloadPackage)
        .Method("SuspendDownload", &ResourcedDownloadMgr::SuspendDownload)
        .Method("CancelDownload", &ResourcedDownloadMgr::CancelDownload)
        .Method("GetDownloadTotlaSize", &ResourcedDownloadMgr::GetDownloadTotlaSize)
        .Method("GetDownloadFinishSize", &ResourcedDownloadMgr::GetDownloadFinishSize)
        .Method("IsDownloading", &ResourcedDownloadMgr::IsDownloading)
        .Method("DownloadFail", &ResourcedDownloadMgr::DownloadFail)
        .Method("CurrectPackageParseDone", &ResourcedDownloadMgr::CurrectPackageParseDone)
        .Method("GetSubPackageBaseUrl", &ResourcedDownloadMgr::GetSubPackageBaseUrl);

    // The two separators and the file name are passed by value as constants, unlike the static
    // fields above, which are passed by address. The property _webUrlPrefix keeps its leading
    // underscore for scripts, although the C++ member behind it is WebUrlPrefix.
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
        .Method("HasDownloaded", &WebBundleMgr::HasDownloaded)
        .Method("DownloadBundleFromWeb", &WebBundleMgr::DownloadBundleFromWeb)
        .Method("DownloadWebBundle", &WebBundleMgr::DownloadWebBundle)
        .Method("IsDownloadingInQueue", &WebBundleMgr::IsDownloadingInQueue)
        .Property("_webUrlPrefix", &WebBundleMgr::WebUrlPrefix);
}

} // namespace Quill::Resources
