#include "core/log_mgr.h"

#include "base/main_thread.h"
#include "base/text.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <fmt/format.h>

namespace Quill::Core {
namespace {

using Plinth::LogType;

// A script's error reaches standard error with the log off too: a script writer sees it in the terminal.
void Write(LogType type, std::string_view message) {
    if (CLogMgr::EnableLog)
        Plinth::Log::Write(type, message);
    else
        Plinth::Log::ShowScriptError(type, message);
}

// The hot-fix slots of the log differ from others: other threads pass them by, and a failure goes no further.
template <Script::Detail::SlotName METHOD>
void Report(LogType type, std::string_view message, const Object* context) {
    const Script::HotfixSlot& slot = Script::Detail::g_Slot<CLogMgr, METHOD>;
    if (!IsMainThread() || !slot.IsSet())
        return Write(type, message);
    try {
        slot.Call<void>(message, context);
    } catch (const std::exception& failure) {
        Write(LogType::Exception, failure.what());
    }
}

// Bytes that are not UTF-8 are decoded as replacement characters.
std::string DecodedTextOf(const Script::Value& value) {
    const ByteBuffer* buffer = value.AsLive<ByteBuffer>();
    return buffer ? WellFormed(buffer->bytes) : CLogMgr::TextOf(value);
}

std::string Join(const Script::Variadic<>& values, std::string (*textOf)(const Script::Value&)) {
    std::vector<std::string> texts;
    std::ranges::transform(values, std::back_inserter(texts), textOf);
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

void CLogMgr::Log(std::string_view message, const Object* context) {
    Report<"Log">(LogType::Log, message, context);
}

void CLogMgr::LogWarning(std::string_view message, const Object* context) {
    Report<"LogWarning">(LogType::Warning, message, context);
}

void CLogMgr::LogError(std::string_view message, const Object* context) {
    Report<"LogError">(LogType::Error, message, context);
}

void CLogMgr::LogException(const std::exception& e, const Object* context) {
    Report<"LogException">(LogType::Exception, e.what(), context);
}

void CLogMgr::Log(const Script::Variadic<>& objs) {
    Log(Join(objs, TextOf));
}

void CLogMgr::LogError(const Script::Variadic<>& objs) {
    LogError(Join(objs, DecodedTextOf));
}

// Making a text of a script value runs script code, which may fail.
std::string CLogMgr::TextOf(const Script::Value& value) try {
    return value.IsNil() ? "null" : value.ToString();
} catch (const Script::Error& failure) {
    return failure.what();
}

} // namespace Quill::Core
