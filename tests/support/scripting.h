#pragma once

#include "script/machine.h"

#include <gmock/gmock.h>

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

template <class T>
void SetGlobal(std::string_view name, const T& value) {
    Script::Machine::Inst().Globals().Set(name, value);
}

} // namespace Quill::Testing
