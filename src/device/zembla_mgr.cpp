/*
 * Forwards failures from the engine's log to the crash service of the activity. `start` hands over
 * the versions and then subscribes `HandleLog`, which filters each entry, derives a key and a
 * category and posts it through the single instance; `stop` ends the subscription.
 */
#include "device/zembla_mgr.h"

#include "base/hash.h"
#include "core/client_version.h"
#include "device/app_side.h"
#include "script/hotfix.h"

namespace Quill::Device {

using Plinth::LogType;

// The activity is fetched only here, so it must be known before the first call of `Inst`.
ZemblaMgr::ZemblaMgr() : m_NativeObj(Device::AppSide::Activity()) {
    HOTFIX_CTOR(ZemblaMgr);
}

ZemblaMgr& ZemblaMgr::Inst() {
    // Never deleted, so that an entry logged while static objects are destroyed at exit still
    // finds the instance.
    static ZemblaMgr& inst = *new ZemblaMgr;
    return inst;
}

void ZemblaMgr::start() {
    HOTFIX(ZemblaMgr, start);
    CrashHandlerInit(Core::CClientVersion::g_VersionInfo(), std::to_string(s_PatchVersion ? s_PatchVersion() : 0));
    // A second start must not double the reports, nor outlast the stop.
    Plinth::Log::Written().Remove(&HandleLog);
    Plinth::Log::Written().Add(&HandleLog);
}

void ZemblaMgr::stop() {
    HOTFIX(ZemblaMgr, stop);
    Plinth::Log::Written().Remove(&HandleLog);
}

void ZemblaMgr::CrashHandlerInit(std::string_view engineVersion, std::string_view resVersion) {
    HOTFIX(ZemblaMgr, CrashHandlerInit, engineVersion, resVersion);
    m_NativeObj->Call("CrashHandlerInit", engineVersion, resVersion);
}

void ZemblaMgr::PostToDump(std::string_view fileName, std::string_view content, std::string_view msgType) {
    HOTFIX(ZemblaMgr, PostToDump, fileName, content, msgType);
    // The service takes the category before the content.
    m_NativeObj->Call("PostToDump", fileName, msgType, content);
}

void ZemblaMgr::SetCharForCrashHandler(std::string_view name, std::string_view server, std::string_view uid) {
    HOTFIX(ZemblaMgr, SetCharForCrashHandler, name, server, uid);
    m_NativeObj->Call("SetCharForCrashHandler", name, server, uid);
}

void ZemblaMgr::HandleLog(const std::string& logString, const NullableText& stackTrace, LogType type) {
    HOTFIX_STATIC(ZemblaMgr, HandleLog, logString, stackTrace, type);
    if (type != LogType::Error && type != LogType::Assert && type != LogType::Exception)
        return;
    // The key is the MD5 of the trimmed message, without the stack trace: the same message from
    // two places shares a key, while a differing number inside the text makes a new one.
    const std::string key = ToUpper(ToHex(AsBytes(Md5(Trim(logString)))));
    // The word may stand anywhere in the message; the stack trace is not searched.
    const std::string_view category = Contains(logString, "LuaException") ? "SCRIPT_ERROR" : "PLINTH_ERROR";
    Inst().PostToDump(key, logString + '\n' + stackTrace.value_or(""), category);
}

} // namespace Quill::Device
