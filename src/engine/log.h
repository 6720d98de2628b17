#pragma once

#include "engine/entity.h"

#include <exception>
#include <string_view>

namespace Plinth {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine's log, on standard error while it is on. Any thread may write to it and switch it.
namespace Log {

bool Enabled();
void SetEnabled(bool enabled);

// A script's error (a text with a stack traceback) is shown on standard error even while the log is off: the first
// time in full, and then as a count of its repeats.
void Write(LogType type, std::string_view message);
// Shows a script's error on standard error as `Write` does, and nothing else.
void ShowScriptError(LogType type, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);

// (message, stack trace, type), on the main thread: at once, or in the next frame for another thread's line.
// Errors, assertions and exceptions are raised even while the log is off; what a listener logs is not raised again.
// The message of a script's error starts with "LuaException", by which crash reports tell it from ours.
Event<const std::string&, const std::string&, LogType>& Written();

} // namespace Log
} // namespace Plinth
