#include "core/log_mgr.h"

#include "script/hotfix.h"

#include <fmt/format.h>

#include <thread>

namespace Quill {
namespace {

const std::thread::id g_MainThread = std::this_thread::get_id();

void Write(std::string_view message) {
    if (CLogMgr::EnableLog)
        fmt::print(stderr, "{}\n", message);
}

// The hot-fix slots of the log, which unlike others are passed over by other threads and absorb their failures.
template <Script::Detail::SlotName METHOD>
bool Replaced(std::string_view message, const Object* context) {
    const Script::HotfixSlot& slot = Script::Detail::g_Slot<CLogMgr, METHOD>;
    if (std::this_thread::get_id() != g_MainThread || !slot.IsSet())
        return false;
    try {
        slot.Call<void>(message, context);
    } catch (const std::exception& failure) {
        Write(failure.what());
    }
    return true;
}

std::string TextOf(const Script::Value& value) {
    return value.IsNil() ? "null" : value.ToString();
}

std::string DecodedTextOf(const Script::Value& value) {
    if (value.GetType() == Script::Type::Object) {
        if (const Ref<ByteBuffer> buffer = value.As<Ref<Object>>().As<ByteBuffer>())
            return buffer->bytes;
    }
    return TextOf(value);
}

// Making a text of a script value runs script code, which may fail.
std::string Join(const Script::Variadic<>& values, std::string (*textOf)(const Script::Value&)) try {
    std::vector<std::string> texts;
    std::ranges::transform(values, std::back_inserter(texts), textOf);
    return fmt::format("{}", fmt::join(texts, ", "));
} catch (const Script::Error& failure) {
    return failure.what();
}

} // namespace

void CLogMgr::Log(std::string_view message, const Object* context) {
    if (!Replaced<"Log">(message, context))
        Write(message);
}

void CLogMgr::LogWarning(std::string_view message, const Object* context) {
    if (!Replaced<"LogWarning">(message, context))
        Write(message);
}

void CLogMgr::LogError(std::string_view message, const Object* context) {
    if (!Replaced<"LogError">(message, context))
        Write(message);
}

void CLogMgr::LogException(const std::exception& e, const Object* context) {
    if (!Replaced<"LogException">(e.what(), context))
        Write(e.what());
}

void CLogMgr::Log(const Script::Variadic<>& objs) {
    Log(Join(objs, TextOf));
}

void CLogMgr::LogError(const Script::Variadic<>& objs) {
    LogError(Join(objs, DecodedTextOf));
}

} // namespace Quill
