#pragma once

#include "base/files.h"
#include "data/bindings/bindings.h"
#include "data/design/bdd_lua_api.h"
#include "data/design/bdd_reader.h"
#include "pack/design_writer.h"
#include "script/convert.h"
#include "script/machine.h"

namespace Quill::Testing {

// The stored file whose root is the value of a Lua expression.
inline Bytes PackTables(std::string_view root) {
    return Pack::WriteDesignData(Script::Machine::Inst().Run<Script::Table>("return " + std::string(root)));
}

// Runs the sample's script half of the design data, whose module becomes the global `DesignData`.
inline void RequireDesignScripts() {
    Data::BindData();
    Script::Machine& machine = Script::Machine::Inst();
    if (machine.Globals().Get("DesignData").IsNil()) {
        const Bytes source = ReadFile(QUILL_SAMPLE_DIR "/scripts/bddluafuncs/design_data.lua");
        machine.Globals().Set("DesignData", machine.Run<Script::Table>(source, "design_data.lua"));
    }
}

// What start-up does, without the resource manager.
inline void LoadDesignFile(Bytes stored) {
    RequireDesignScripts();
    Data::BddLuaAPI::Init();
    Data::BddReader::Inst()._BddLoad(std::move(stored));
    Data::BddLuaAPI::BuildGTable();
}

inline void LoadDesignTables(std::string_view root) {
    LoadDesignFile(PackTables(root));
}

} // namespace Quill::Testing
