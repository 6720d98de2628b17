#include "engine/log.h"

#include "base/main_thread.h"
#include "base/scope_exit.h"
#include "engine/frame.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Plinth {
namespace {

constexpr std::string_view PREFIXES[] = {"error: ", "assertion: ", "warning: ", "", "exception: "};
constexpr std::string_view SCRIPT_TRACE = "\nstack traceback:";
// Should frames stop, a busy thread must not fill the memory.
constexpr std::size_t MAX_QUEUED = 1000;

struct Line {
    LogType type;
    std::string text;
};

std::atomic<bool> g_Enabled = true;
std::mutex g_Lock;
bool g_Raising = false;

std::vector<Line>& Queued() {
    static auto& queued = *new std::vector<Line>;
    return queued;
}

void Raise(LogType type, std::string_view text) {
    if (g_Raising || Log::Written().IsEmpty())
        return;
    g_Raising = true;
    const Quill::ScopeExit raised([] { g_Raising = false; });
    std::string message(text.substr(0, text.find(SCRIPT_TRACE)));
    const std::string trace(text.substr(std::min(message.size() + 1, text.size())));
    if (!trace.empty())
        message.insert(0, "LuaException: ");
    Frame::Guard([&] { Log::Written()(message, trace, type); });
}

} // namespace

bool Log::Enabled() {
    return g_Enabled;
}

void Log::SetEnabled(bool enabled) {
    g_Enabled = enabled;
}

void Log::Write(LogType type, std::string_view message) {
    const auto kind = static_cast<std::size_t>(type);
    if (kind >= std::size(PREFIXES))
        throw std::invalid_argument("there is no such kind of log line");
    if (g_Enabled) {
        const std::string line = std::string(PREFIXES[kind]).append(message) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    } else if (type == LogType::Warning || type == LogType::Log) {
        return;
    }

    if (Quill::IsMainThread())
        return Raise(type, message);
    const std::lock_guard lock(g_Lock);
    if (Queued().size() < MAX_QUEUED)
        Queued().push_back({type, std::string(message)});
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}

void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Log::Exception(const std::exception& error) {
    Write(LogType::Exception, error.what());
}

Event<const std::string&, const std::string&, LogType>& Log::Written() {
    static auto& written = *new Event<const std::string&, const std::string&, LogType>;
    return written;
}

void Frame::DeliverLog() {
    std::vector<Line> lines;
    {
        const std::lock_guard lock(g_Lock);
        lines.swap(Queued());
    }
    for (const Line& line : lines)
        Raise(line.type, line.text);
}

void Frame::Guard(Quill::FunctionRef<void()> callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace Plinth
