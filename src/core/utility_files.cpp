#include "base/files.h"
#include "core/common_defs.h"
#include "core/utility.h"
#include "engine/bundle.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "script/convert.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Core {
namespace {

namespace fs = std::filesystem;
using Plinth::Bundle;
using Plinth::WebRequest;

void LogLoadFailure(std::string_view name, std::string_view message) {
    Plinth::Log::Error(fmt::format("{} load failed by www msg: {}", name, message));
}

bool HasFailed(const WebRequest& download) {
    if (download.Failed())
        LogLoadFailure(download.Url(), download.Error());
    return download.Failed();
}

} // namespace

Ref<Bundle> Utility::LoadABFromMemory(Bytes bytes, std::string_view name) try {
    return Bundle::LoadFromMemory(std::move(bytes));
} catch (const FormatError& error) {
    LogLoadFailure(name, error.what());
    return nullptr;
}

Ref<Bundle> Utility::AssetBundleFromWWW(WebRequest& download) {
    if (HasFailed(download))
        return nullptr;
    if (Ref<Bundle> held = download.AsBundle())
        return held;
    return LoadABFromMemory(download.Body(), download.Url());
}

Ref<Bundle> Utility::DecryptAssetBundleFromWWW(WebRequest& download) try {
    return HasFailed(download) ? nullptr : LoadABFromMemory(CommonDefs::DecryptBytes(download.Body()), download.Url());
} catch (const FormatError& error) {
    LogLoadFailure(download.Url(), error.what());
    return nullptr;
}

Routine Utility::LoadABFromMemoryAsync(Bytes bytes, std::string name, Ref<WaitForBundleLoadUtility> wait) {
    const Ref<Plinth::BundleLoad> load = Bundle::LoadFromMemoryAsync(std::move(bytes));
    co_yield load;
    if (!load->Result())
        LogLoadFailure(name, "not a bundle");
    wait->Bundle = load->Result();
    wait->Done = true;
}

Routine Utility::AssetBundleFromWWWAsync(Ref<WebRequest> download, Ref<WaitForBundleLoadUtility> wait) {
    if (HasFailed(*download))
        co_return;
    const Routine load = LoadABFromMemoryAsync(download->Body(), download->Url(), wait);
    co_yield load.GetBody();
}

std::string Utility::RealStreamingAssetsPath() {
    return Plinth::Paths::StreamingAssets();
}

void Utility::GetDirsInDirRec(const std::string& path, std::vector<std::string>& folders) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(RequireWholePath(path)), {});
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_directory())
            continue;
        const std::string folder = path + entry.path().filename().string() + "/";
        folders.push_back(folder);
        // A link may lead back up.
        if (!entry.is_symlink())
            GetDirsInDirRec(folder, folders);
    }
}

void Utility::GetDirsInDirRec(const std::string& path, const Script::Table& folders) {
    std::vector<std::string> found;
    GetDirsInDirRec(path, found);
    for (const std::string& folder : found)
        folders.Set(folders.Length() + 1, folder);
}

} // namespace Quill::Core
