#include "core/table_view_data_source.h"

#include "script/convert.h"
#include "script/hotfix.h"

namespace Quill::Core {

LuaSimpleTableViewDataSource::LuaSimpleTableViewDataSource() {
    HOTFIX_CTOR(LuaSimpleTableViewDataSource);
}

std::uint32_t LuaSimpleTableViewDataSource::NumberOfRows() {
    HOTFIX(LuaSimpleTableViewDataSource, NumberOfRows);
    return LuaNumberOfRows.Call<std::uint32_t>();
}

Ref<Plinth::SceneObject> LuaSimpleTableViewDataSource::CellForRowAtIndex(int index) {
    HOTFIX(LuaSimpleTableViewDataSource, CellForRowAtIndex, index);
    if (auto cell = LuaCellForRowAtIndex.Call<Ref<Plinth::SceneObject>>(index))
        return cell;
    throw Script::Error("LuaCellForRowAtIndex returned no cell");
}

void LuaSimpleTableViewDataSource::OnRowSelected(int index) {
    HOTFIX(LuaSimpleTableViewDataSource, OnRowSelected, index);
}

} // namespace Quill::Core
