#pragma once

#include "engine/java.h"
#include "engine/log.h"

namespace Quill::Device {

// Connects the game to the crash-reporting service of the activity. Between `start` and `stop`, every error, failed
// assertion and exception in the engine's log is posted as a report. Main thread only.
class ZemblaMgr final : public Object {
public:
    // The patch version that is installed, which a higher floor knows. Without it reports name version 0.
    static inline Callback<int()> s_PatchVersion;

    static ZemblaMgr& Inst();

    void start();
    void stop();

    void CrashHandlerInit(std::string_view engineVersion, std::string_view resVersion);
    // `fileName` is the key by which the service groups reports, and `msgType` their category.
    void PostToDump(std::string_view fileName, std::string_view content, std::string_view msgType);
    // Later reports name this character.
    void SetCharForCrashHandler(std::string_view name, std::string_view server, std::string_view uid);

    // A failure to post reaches the log, which does not tell its listeners: no report is ever made of it.
    static void HandleLog(const std::string& logString, const NullableText& stackTrace, Plinth::LogType type);

private:
    ZemblaMgr();

    Ref<Plinth::JavaObject> m_NativeObj;
};

} // namespace Quill::Device
