#pragma once

// Lua's own interface, for the few functions that work on the machine's stack directly. Never include it from a header.

#include "script/stack.h"

#include <lua.hpp>

#include <exception>

namespace Quill::Script {

// `Function` as the machine may call it: an exception becomes a script error with the same message.
//
// A Lua error is a long jump that skips every destructor between it and the protected call that catches it. So a
// native function raises only by throwing, or through Lua's own raising calls (luaL_check*, luaL_error, lua_call)
// at a point where none of its locals has a destructor.
template <lua_CFunction Function>
int Native(lua_State* state) {
    try {
        return Function(state);
    } catch (const std::exception& error) {
        Stack(state).PushError(error.what());
    }
    return lua_error(state);
}

} // namespace Quill::Script
