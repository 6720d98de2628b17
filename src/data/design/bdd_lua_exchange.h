#pragma once

#include "data/design/bdd_file.h"
#include "data/design/bdd_value.h"
#include "script/value.h"

#include <optional>

// Carries design keys and values to and from the script stack.
//
// A table of the file reaches scripts as a userdata that holds its handle and has the script global
// _bdd_common_metatable for a metatable. So that lookups allocate nothing, values travel in reference form: a text
// of the file or a table as a number and a `Form`, anything else as itself.
namespace Quill::Data::BddLuaExchange {

enum class Form { Text = 1, BinaryTable, ScriptTable };

// These read the value at `index` and then pop the top of the stack. A type that design data lacks raises.
void LuaValue2BddValue(Script::Stack stack, int index, BddValue& value);
void LuaKey2BddKey(Script::Stack stack, int index, BddKey& key);

void BddKey2LuaKey(Script::Stack stack, const BddKey& key);
// Pushes the reference form and answers its size.
int BddValue2LuaRefValue(Script::Stack stack, const BddValue& value, std::uint32_t strValRef);
// Pushes what the script function _bdd_ref2val makes of the reference form.
void BddValue2LuaValue(Script::Stack stack, const BddValue& value, std::uint32_t strValRef);

// What a table userdata holds: its handle, and its header as the file of `generation` has it, which spares a read
// of the file its every lookup.
struct TableBlock {
    std::uint32_t handle;
    std::uint32_t generation = UINT32_MAX;
    BddHeader header;
};

void PushTableUserdata(Script::Stack stack, std::uint32_t handle);
// Null for any value that `PushTableUserdata` did not make. A pointer, not an optional, so that this check, which
// every native read of a table makes, returns in a register.
const std::uint32_t* TableHandleAt(Script::Stack stack, int index);
// The same for a native function that answers from the top of the stack: when `index` holds a userdata, one value is
// left above what was there, which spares taking it off.
const std::uint32_t* TableHandleLeavingOneAt(Script::Stack stack, int index);
// The same, for the lookups that keep the header in the block.
TableBlock* TableBlockLeavingOneAt(Script::Stack stack, int index);
// Nothing for any value that `PushTableUserdata` did not make.
inline std::optional<std::uint32_t> TableUserdataAt(Script::Stack stack, int index) {
    const std::uint32_t* handle = TableHandleAt(stack, index);
    return handle ? std::optional(*handle) : std::nullopt;
}
// The handle of the script table at `index`.
std::int64_t TableAddressAt(Script::Stack stack, int index);
// Such as "LUA_TFUNCTION".
std::string TypeNameAt(Script::Stack stack, int index);

// Pushes a global as the first value of `scope`.
void PushGlobal(const Script::Scope& scope, std::string_view name);

// Leaves the results of a global function in `scope`, which must be empty. Unlike `Script::Function`, it neither
// allocates nor converts them; its arguments are converted, so a file that passes some includes script/convert.h.
template <class... Args>
void CallGlobal(const Script::Scope& scope, std::string_view name, int results, const Args&... args) {
    PushGlobal(scope, name);
    (Script::Push(scope.stack, args), ...);
    scope.Call(results);
}

} // namespace Quill::Data::BddLuaExchange
