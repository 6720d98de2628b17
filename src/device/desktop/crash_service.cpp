#include "base/files.h"
#include "device/desktop/desktop.h"
#include "engine/paths.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <fstream>

namespace Quill::Device::Desktop {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t MAX_REPORTS = 100;

void MakeRoomForOne(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::pair<fs::file_time_type, fs::path>> reports;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        reports.emplace_back(entry.last_write_time(), entry.path());
    std::ranges::sort(reports, std::greater());
    for (; reports.size() >= MAX_REPORTS; reports.pop_back())
        fs::remove(reports.back().second);
}

struct CrashService {
    std::string versions;
    std::string character;

    // Not synced: an error that repeats every frame must not cost the frame rate as well.
    void Post(const std::string& key, std::string_view category, std::string_view content) const {
        const fs::path folder = fs::path(Plinth::Paths::PersistentData()) / "CrashReports";
        const fs::path report = PathBelow(folder, key + ".txt");
        if (!fs::exists(report))
            MakeRoomForOne(folder);
        std::ofstream file(report);
        file << fmt::format("category: {}\ntime: {:%F %T} UTC\n{}{}\n{}\n", category, fmt::gmtime(std::time(nullptr)),
                            versions, character, content);
        if (!file.flush())
            throw Plinth::JavaError("cannot write " + report.native());
    }
};

} // namespace

void DefineCrashService(Plinth::JavaObject& activity) {
    const auto service = std::make_shared<CrashService>();
    activity.Define("CrashHandlerInit", [service](std::string_view engine, std::string_view resources) {
        service->versions = fmt::format("engine version: {}\nresource version: {}\n", engine, resources);
    });
    activity.Define("SetCharForCrashHandler",
                    [service](std::string_view name, std::string_view server, std::string_view uid) {
                        service->character = fmt::format("character: {}\nserver: {}\nuser: {}\n", name, server, uid);
                    });
    activity.Define("PostToDump", [service](const std::string& key, std::string_view category,
                                            std::string_view content) { service->Post(key, category, content); });
}

} // namespace Quill::Device::Desktop
