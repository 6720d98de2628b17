#include "base/files.h"
#include "core/client_version.h"
#include "engine/behaviour.h"
#include "engine/web_request.h"
#include "patch/make_way.h"
#include "patch/patch_mgr.h"
#include "patch/plugin_common_info.h"
#include "script/hotfix.h"

#include <system_error>

// Packaged files can only be had by a request, so those that are read without waiting are copied out beforehand.
namespace Quill::Patch {
namespace {

// Holds the version of the client that made the last complete copy.
constexpr const char* MARKER = "Version.txt";
constexpr std::string_view SYNCLOAD_PREFIX = "assets/res/syncload/";
// A game need not have these.
constexpr const char* BANK_LIST = "FMOD_bank_list.txt";
constexpr const char* VIDEOS[] = {"CG.mp4", "wedding.mp4"};

} // namespace

bool PatchMgr::NeedCopySyncLoadResource() const {
    HOTFIX(PatchMgr, NeedCopySyncLoadResource);
    return EngineVersion() < 0 ||
           ReadFileLines(LOCALDATA_PATH + MARKER) != std::vector{Core::CClientVersion::g_VersionInfo()};
}

Routine PatchMgr::CopySyncLoadResource(Owner owner) {
    HOTFIX_ROUTINE(PatchMgr, CopySyncLoadResource, owner);
    CopySyncLoadFileStatus = EnumCopySyncLoadFileStatus::CopyFile;
    CopySyncLoadFileProgress = 0;
    CopySyncLoadNoSpace = false;
    // This stands if the copy raises, which the engine logs.
    CopySyncLoadFileResult = EnumCopySyncLoadFileResult::Failed;
    co_yield NotingLackOfSpace(CopyPackagedFiles());
    CopySyncLoadFileStatus = EnumCopySyncLoadFileStatus::Done;
}

// Runs the copy, and notes whether what it raises is a full disc.
Routine PatchMgr::NotingLackOfSpace(Routine copy) {
    for (bool goesOn = true; goesOn;) {
        try {
            goesOn = copy.Step();
        } catch (const std::system_error& error) {
            CopySyncLoadNoSpace = error.code() == std::errc::no_space_on_device;
            throw;
        }
        if (goesOn)
            co_yield copy.Current();
    }
}

Routine PatchMgr::CopyPackagedFiles() {
    // A copy that stops halfway must not pass for the complete one of the build before.
    RemoveFileDurably(LOCALDATA_PATH + MARKER);
    const Ref<LoadedManifest> packaged = New<LoadedManifest>();
    co_yield LoadPackagedManifest(packaged);
    std::vector<std::string> names;
    for (const auto& [name, entry] : packaged->files) {
        if (name.starts_with(SYNCLOAD_PREFIX))
            names.push_back(name);
    }

    co_yield Fetch(PluginCommonInfo::PackagedUrl(BANK_LIST));
    if (const Ref<Plinth::WebRequest> response = TakeResponse()) {
        Write(MEDIA_PATH + BANK_LIST, response->Body());
        if (!ReadFileLines(MEDIA_PATH + BANK_LIST))
            throw std::runtime_error("the copy of the bank list cannot be read");
    }

    std::size_t total = names.size();
    std::size_t copied = 0;
    const auto keep = [&](const std::filesystem::path& path, const Plinth::WebRequest& response) {
        Write(path, response.Body());
        CopySyncLoadFileProgress = static_cast<float>(++copied) / static_cast<float>(total);
    };
    for (const char* video : VIDEOS) {
        co_yield Fetch(PluginCommonInfo::PackagedUrl(video));
        if (const Ref<Plinth::WebRequest> response = TakeResponse()) {
            ++total;
            keep(MEDIA_PATH + video, *response);
        }
    }
    for (const std::string& name : names) {
        co_yield Fetch(PluginCommonInfo::PackagedUrl(name));
        const Ref<Plinth::WebRequest> response = TakeResponse();
        if (!response)
            throw std::runtime_error("the packaged file \"" + name + "\" cannot be read");
        MakeWayFor(SYNCLOAD_PATH, name, [](std::span<const std::string>) {});
        keep(PathBelow(SYNCLOAD_PATH, name), *response);
    }

    if (packaged->isLoaded)
        Write(LOCALDATA_PATH + MARKER, Core::CClientVersion::g_VersionInfo());
    CopySyncLoadFileResult = EnumCopySyncLoadFileResult::Succeeded;
}

} // namespace Quill::Patch
