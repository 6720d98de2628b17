#pragma once

#include "base/routine.h"

#include <string>

namespace Quill::Data {

// Starts the design data, and gives scripts the native functions (_bdd_*) through which they read it. The scripts
// supply the other half: see sample/scripts/bddluafuncs/design_data.lua for the globals that they must define.
class BddLuaAPI {
public:
    // `Init`, the load and `BuildGTable`, for `CCoroutineMgr`. A load that fails is logged, and the rest goes on.
    static Routine InitAndLoadBinaryDesignData(std::string fileName);

    // Registers the native functions as script globals.
    static void Init();
    // Has the scripts import the tables, and makes the root table that compiled code reads.
    static void BuildGTable();
};

} // namespace Quill::Data
