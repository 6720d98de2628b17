#pragma once

#include "script/value.h"

#include <atomic>
#include <exception>
#include <string_view>

namespace Quill::Core {

// The front of the engine's log, silent until `EnableLog` is set, but for scripts' errors, which reach standard
// error once each whatever the switch. It never raises, and any thread may log text or
// an exception; script replacements see the main thread's messages only.
class CLogMgr {
public:
    static inline std::atomic<bool> EnableLog = false;

    // `context` is the object that the message is about; a script replacement gets it after the text.
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);

    // One line of the values' texts. Only `LogError` shows the content of a byte buffer.
    static void Log(const Script::Variadic<>& objs);
    static void LogError(const Script::Variadic<>& objs);
    // How a script value reads in the log.
    static std::string TextOf(const Script::Value& value);
};

// Runs a callback whose failure must not reach the code that drives it. Answers whether it succeeded.
template <class Work>
bool LogFailureOf(const Work& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        CLogMgr::LogException(failure);
        return false;
    }
}

} // namespace Quill::Core
