#include "launch/obb_resource_mgr.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "device/android_utility.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/unzip.h"
#include "launch/launch_patch_wnd.h"
#include "script/hotfix.h"

namespace Quill::Launch {
namespace {

constexpr const char* MARKER = "/version.txt";

} // namespace

CObbResourceMgr& CObbResourceMgr::Inst() {
    static CObbResourceMgr& inst = *new CObbResourceMgr;
    return inst;
}

CObbResourceMgr::CObbResourceMgr() : m_AssetDirectoryPath(Plinth::Paths::PersistentData() + "/obbassets") {
    HOTFIX_CTOR(CObbResourceMgr);
}

std::string CObbResourceMgr::AssetDirectoryPath() const {
    HOTFIX(CObbResourceMgr, AssetDirectoryPath);
    return "file://" + m_AssetDirectoryPath;
}

std::string CObbResourceMgr::ObbFilePath() const {
    HOTFIX(CObbResourceMgr, ObbFilePath);
    return Device::AndroidUtility::GetObbFilePath_Android();
}

std::string CObbResourceMgr::GetObbVersion() const {
    HOTFIX(CObbResourceMgr, GetObbVersion);
    return ReadFileIfPresent(m_AssetDirectoryPath + MARKER).value_or("");
}

void CObbResourceMgr::SaveObbVersion(std::string_view version) {
    HOTFIX(CObbResourceMgr, SaveObbVersion, version);
    WriteFileAtomically(m_AssetDirectoryPath + MARKER, version);
}

bool CObbResourceMgr::IsOK() const {
    HOTFIX(CObbResourceMgr, IsOK);
    return GetObbVersion() == Device::AndroidUtility::GetBundleVersion();
}

bool CObbResourceMgr::LoadEnd() const {
    HOTFIX(CObbResourceMgr, LoadEnd);
    return m_State == EnumObbState::LoadEnd;
}

Routine CObbResourceMgr::StartLoadObbFile(Handle<CLaunchPatchWnd> window) {
    HOTFIX_ROUTINE(CObbResourceMgr, StartLoadObbFile, window);
    const ScopeExit finish([this] { m_State = EnumObbState::LoadEnd; });
    Core::CLogMgr::Log(">" + ObbFilePath());
    Core::CLogMgr::Log(">" + AssetDirectoryPath());
    if (IsOK())
        co_return;
    if (!std::filesystem::exists(ObbFilePath()))
        co_return window->ShowFailure("找不到Obb包，請檢查sd卡許可權或重新下載", CLaunchPatchWnd::Quit);

    // The status line is drawn before the frame blocks.
    window->StartObbLoad();
    co_yield nullptr;
    if (Extract())
        window->ObbLoadEnd();
    else
        window->ShowFailure("資源解壓縮失敗，請檢查sd卡許可權或手機剩餘儲存空間", CLaunchPatchWnd::Quit);
}

// The archive goes last, when everything in it and the marker are safely on the disc.
bool CObbResourceMgr::Extract() try {
    std::filesystem::remove_all(m_AssetDirectoryPath);
    Core::CLogMgr::Log(std::to_string(Plinth::ExtractZip(ObbFilePath(), m_AssetDirectoryPath)));
    SaveObbVersion(Device::AndroidUtility::GetBundleVersion());
    std::error_code ignored;
    std::filesystem::remove(ObbFilePath(), ignored);
    return true;
} catch (const std::exception& error) {
    Plinth::Log::Exception(error);
    return false;
}

} // namespace Quill::Launch
