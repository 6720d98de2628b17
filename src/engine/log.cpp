/*
 * Sends each line two ways: to standard error, where a script's error is counted instead of being
 * printed again, and to the listeners of `Written`. `Write` prints on the calling thread, then
 * raises the line at once on the main thread or queues it until `Frame::DeliverLog` raises it. The
 * shown errors and the queue have separate locks, so a thread that prints a script's error does
 * not hold up one that queues a line.
 */
#include "engine/log.h"

#include "base/main_thread.h"
#include "base/scope_exit.h"
#include "engine/frame.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Plinth {
namespace {

// Indexed by the value of `LogType`, so the order must stay that of the enum; the length is also
// the bound that `Write` checks.
constexpr std::string_view PREFIXES[] = {"error: ", "assertion: ", "warning: ", "", "exception: "};
constexpr std::string_view SCRIPT_TRACE = "\nstack traceback:";
// Should frames stop, a busy thread must not fill the memory.
constexpr std::size_t MAX_QUEUED = 1000;

struct Line {
    LogType type;
    std::string text;
};

// Script errors that have been shown, so that one failing every frame is shown once.
constexpr std::size_t MAX_SHOWN_ERRORS = 1000;

std::atomic<bool> g_Enabled = true;
std::mutex g_Lock;
// True while listeners run. It has no lock, since lines are raised on the main thread.
bool g_Raising = false;

struct ShownError {
    std::string line;
    std::size_t repeats = 0;
    // The repeats that a line on standard error has counted.
    std::size_t told = 0;
};

std::mutex g_ShownLock;
bool g_ShownFull = false;

// Left undestroyed, so that `TellRepeats` can still read it at exit. Callers hold `g_ShownLock`.
std::unordered_map<std::string, ShownError>& Shown() {
    static auto& shown = *new std::unordered_map<std::string, ShownError>;
    return shown;
}

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string RepeatLine(const ShownError& error) {
    return error.line + " (repeated " + std::to_string(error.repeats) + (error.repeats == 1 ? " time)\n" : " times)\n");
}

// At exit, the repeats that no line has counted yet.
void TellRepeats() {
    // If another thread holds the lock at exit, the counts are left out instead of waiting for it.
    const std::unique_lock lock(g_ShownLock, std::try_to_lock);
    if (!lock)
        return;
    for (auto& [text, error] : Shown()) {
        if (error.repeats > error.told)
            Print(RepeatLine(error));
        error.told = error.repeats;
    }
}

bool IsScriptError(std::string_view text) {
    return text.find(SCRIPT_TRACE) != std::string_view::npos;
}

// Repeats are counted on a line of their own at 10, 100, 1000 and so on, and once more at exit.
void ShowOnce(std::string_view prefix, std::string_view message) {
    const std::lock_guard lock(g_ShownLock);
    std::unordered_map<std::string, ShownError>& shown = Shown();
    // Entries are not removed, so the map is empty on the first call alone and the handler is
    // registered once.
    if (shown.empty())
        std::atexit(TellRepeats);
    std::string text = std::string(prefix).append(message);
    if (const auto found = shown.find(text); found != shown.end()) {
        ShownError& error = found->second;
        ++error.repeats;
        // The smallest power of ten not below the count: 10 repeats give 10 and a line, 11 give
        // 100 and none. The bound keeps the product from overflowing.
        std::size_t mark = 10;
        while (mark < error.repeats && mark <= SIZE_MAX / 10)
            mark *= 10;
        if (error.repeats == mark) {
            Print(RepeatLine(error));
            error.told = error.repeats;
        }
        return;
    }
    if (shown.size() >= MAX_SHOWN_ERRORS) {
        if (!std::exchange(g_ShownFull, true))
            Print("error: too many different script errors; the rest are not shown\n");
        return;
    }
    Print(text + '\n');
    std::string first = text.substr(0, text.find(SCRIPT_TRACE));
    shown.emplace(std::move(text), ShownError{std::move(first)});
}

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
    // The trace starts after the newline that begins the marker: with "bad" before it, at 4.
    // Without a trace `message` is the whole text, and `min` keeps `substr` from starting past the
    // end, which would throw.
    const std::string trace(text.substr(std::min(message.size() + 1, text.size())));
    if (!trace.empty())
        message.insert(0, "LuaException: ");
    // A listener's exception is logged while `g_Raising` is still set, so it does not go to the
    // listeners again.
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
    if (IsScriptError(message)) {
        ShowOnce(PREFIXES[kind], message);
        if (!g_Enabled && (type == LogType::Warning || type == LogType::Log))
            return;
    } else if (g_Enabled) {
        // One call for the whole line, so that another thread's output cannot fall inside it.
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

void Log::ShowScriptError(LogType type, std::string_view message) {
    const auto kind = static_cast<std::size_t>(type);
    if (kind < std::size(PREFIXES) && IsScriptError(message))
        ShowOnce(PREFIXES[kind], message);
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
        // Swapped out so that listeners run without the lock and other threads can go on queueing;
        // what they add waits for the next call.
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
