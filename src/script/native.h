#pragma once

// Lua's own interface, for the few functions that work on the machine's stack directly. Never include it from a header.

#include <lauxlib.h>
#include <lua.h>

#include <exception>

namespace Quill::Script {

// `Function` as the machine may call it: an exception becomes a script error with the same message.
template <lua_CFunction Function>
int Native(lua_State* state) {
    try {
        return Function(state);
    } catch (const std::exception& error) {
        lua_pushstring(state, error.what());
    }
    return lua_error(state);
}

} // namespace Quill::Script
