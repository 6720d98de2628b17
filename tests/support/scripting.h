#pragma once

#include "script/convert.h"
#include "script/machine.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace Quill::Testing {

// Runs a chunk. A script error, such as a failed assert, fails the test with its message.
template <class R = void>
R RunScript(std::string_view source) {
    return Script::Machine::Inst().Run<R>(source, "test");
}

// The message of the error that a chunk raises; empty if it raises none.
inline std::string ScriptError(std::string_view source) {
    try {
        RunScript(source);
    } catch (const Script::Error& error) {
        return error.what();
    }
    return {};
}

// Runs a chunk that returns a list of { name, check } rows, and each check under pcall: the rows whose check raised or
// gave anything but true, a line each with what it gave, or "" when every one holds.
inline std::string FailingRows(std::string_view chunk) {
    return RunScript<std::string>("local rows = (function()\n" + std::string(chunk) + R"(
        end)()
        local failed = {}
        for _, row in ipairs(rows) do
            local ok, result = pcall(row[2])
            if not ok or result ~= true then failed[#failed + 1] = row[1] .. ": " .. tostring(result) end
        end
        return table.concat(failed, "\n"))");
}

template <class T>
void SetGlobal(std::string_view name, const T& value) {
    Script::Machine::Inst().Globals().Set(name, value);
}

} // namespace Quill::Testing
