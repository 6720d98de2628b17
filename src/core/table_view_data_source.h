#pragma once

#include "engine/scene_object.h"
#include "script/value.h"

namespace Quill::Core {

// The rows of a simple table view.
class UISimpleTableViewDataSource {
public:
    virtual std::uint32_t NumberOfRows() = 0;
    virtual Ref<Plinth::SceneObject> CellForRowAtIndex(int index) = 0;

protected:
    ~UISimpleTableViewDataSource() = default;
};

// Hears what the player does with a simple table view.
class UISimpleTableViewDelegate {
public:
    virtual void OnRowSelected(int index) = 0;

protected:
    ~UISimpleTableViewDelegate() = default;
};

// Feeds a simple table view from two script functions. One that is missing or answers nothing fails the call.
class LuaSimpleTableViewDataSource final : public Object,
                                           public UISimpleTableViewDataSource,
                                           public UISimpleTableViewDelegate {
public:
    LuaSimpleTableViewDataSource();

    std::uint32_t NumberOfRows() override;
    Ref<Plinth::SceneObject> CellForRowAtIndex(int index) override;
    // Does nothing until a script replaces it.
    void OnRowSelected(int index) override;

    Script::Function LuaNumberOfRows;
    Script::Function LuaCellForRowAtIndex;
};

} // namespace Quill::Core
