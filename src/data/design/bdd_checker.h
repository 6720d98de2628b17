#pragma once

#include "data/design/bdd_value.h"
#include "script/stack.h"

// Compares a script table with a design table, deeply. The first difference is logged as "BDDCheckFailed" with a
// number, and the script function _printFather is asked to say where it is. A script table that has matched is
// marked with the design table's handle, and from then on matches that table at once and no other.
// Tables that nest deeper than `MAX_NESTING`, as cyclic ones do, raise.
namespace Quill::Data::BddChecker {

// The script function _bdd_cpp_test_match(script table, design table). Wrong arguments give false and a message.
int BddTestCheckMatchEntry(lua_State* state);

// `table` is the stack index of the script table.
bool TestCheckMatch(Script::Stack stack, int table, const BddTable& design);
void CheckFail(Script::Stack stack, int table);

} // namespace Quill::Data::BddChecker
