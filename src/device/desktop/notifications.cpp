#include "base/date_time.h"
#include "base/numbers.h"
#include "core/tick_mgr.h"
#include "device/desktop/desktop.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <map>
#include <thread>

namespace Quill::Device::Desktop {
namespace {

constexpr std::uint32_t CHECK_EVERY_MS = 1000;
// The schedule's entries come from scripts; these bound what one may cost.
constexpr std::size_t MAX_TEXT = 1024;
constexpr std::size_t MAX_SCHEDULED = 64;

struct Scheduled {
    double time;
    std::string title;
    std::string text;
};

// By kind: a new notification of a kind replaces the one that is waiting.
std::map<std::int32_t, Scheduled>& Schedule() {
    static auto& schedule = *new std::map<std::int32_t, Scheduled>;
    return schedule;
}

// The text goes as arguments of its own, never through a shell.
void RunNotifySend(std::string title, std::string text) {
    std::string program = "notify-send";
    std::string separator = "--";
    char* const arguments[] = {program.data(), separator.data(), title.data(), text.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Plinth::Log::Warning("notify-send could not be started, so a notification was not shown");
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string Bounded(const nlohmann::json& json, std::string_view key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string())
        throw Plinth::JavaError("a notification needs the text \"" + std::string(key) + "\"");
    std::string text = found->get<std::string>();
    if (text.size() > MAX_TEXT)
        text.resize(MAX_TEXT);
    return text;
}

void Start(const std::string& message) {
    const nlohmann::json json = nlohmann::json::parse(message, nullptr, false);
    if (!json.is_object() || !json.contains("ID") || !json["ID"].is_number_integer() || !json.contains("PushTime") ||
        !json["PushTime"].is_number())
        throw Plinth::JavaError("a notification is {\"ID\", \"PushTime\", \"PushMessage\", \"ActivityName\"}");
    const auto kind = json["ID"].get<std::int32_t>();
    if (Schedule().size() >= MAX_SCHEDULED && !Schedule().contains(kind))
        throw Plinth::JavaError("too many notifications are waiting");
    Schedule().insert_or_assign(
        kind, Scheduled{json["PushTime"].get<double>(), Bounded(json, "ActivityName"), Bounded(json, "PushMessage")});
    static bool checking = false;
    if (!checking) {
        Core::CTickMgr::Register(ShowDueNotifications, CHECK_EVERY_MS, Core::ETickType::Loop);
        checking = true;
    }
}

} // namespace

void DefineNotifications(Plinth::JavaObject& activity) {
    if (!ShowNotification)
        ShowNotification = RunNotifySend;
    if (!UnixNow)
        UnixNow = [] { return DateTime::UtcNow().SecondsSince(DateTime::UnixEpoch()); };
    activity.Define("PushStart", Start)
        .Define("PushStop",
                [](std::string_view kind) {
                    if (const auto number = ParseNumber<std::int32_t>(kind))
                        Schedule().erase(*number);
                })
        .Define("PushAllStop", [] { Schedule().clear(); })
        // No push service knows this machine.
        .Define("getToken", [] { return ""; });
}

std::vector<std::int32_t> ScheduledNotifications() {
    std::vector<std::int32_t> kinds;
    for (const auto& [kind, scheduled] : Schedule())
        kinds.push_back(kind);
    return kinds;
}

void ShowDueNotifications() {
    const double now = UnixNow();
    for (auto entry = Schedule().begin(); entry != Schedule().end();) {
        if (entry->second.time > now) {
            ++entry;
            continue;
        }
        const Scheduled due = std::move(entry->second);
        entry = Schedule().erase(entry);
        ShowNotification(due.title, due.text);
    }
}

} // namespace Quill::Device::Desktop
