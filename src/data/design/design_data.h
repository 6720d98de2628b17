#pragma once

#include "data/design/bdd_value.h"

namespace Quill::Data {

// Where compiled code finds the design data. Scripts know these as members of the script host, Quill.Engine.Lua.
//
//     DesignData::_G->Item("Item_Item")->Item(id)->Item("Name")->StrValue()
class DesignData {
public:
    // The root table, which holds the design tables by name. Null until the design data is loaded.
    static inline Ref<BddTable>& _G = *new Ref<BddTable>;

    // Null for a plot that is missing or withdrawn.
    static Ref<BddValue> GetPlotTable(std::uint32_t plotId);
    // The name of a class's base skill book; empty if the class has none.
    static NullableText GetSkillBook(int classNumber);
};

} // namespace Quill::Data
