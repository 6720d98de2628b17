#pragma once

#include <span>
#include <string_view>
#include <vector>

struct lua_State;

namespace Quill::Script {

// A function that scripts find among their globals, and what the reference says of it. Its forms are its
// overloads' types in the annotation form of script/signature.h, with parameters that have names; none where only
// its code knows them.
struct GlobalFunction {
    const char* name;
    int (*function)(lua_State*);
    std::span<const std::string_view> forms;
};

// The machine's own, which it registers when it is made.
std::span<const GlobalFunction> MachineGlobalFunctions();

// For the reference: functions that a floor registers itself, when it needs them. Answers true, so that a floor's
// table can be declared as it is initialised.
bool DeclareGlobalFunctions(std::span<const GlobalFunction> functions);

// The machine's and the floors', by name.
std::vector<GlobalFunction> GlobalFunctions();

} // namespace Quill::Script
