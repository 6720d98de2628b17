#pragma once

#include "base/callback.h"
#include "script/value.h"
#include "ui/base_widget.h"
#include "ui/bexa_button.h"

#include <string>
#include <vector>

namespace Vellum {
class ToolkitInput;
class ToolkitLabel;
class ToolkitTable;
} // namespace Vellum

namespace Quill::UI {

// Check boxes that act together: one checked at a time (or none, with `AllowNoneSelected`), or any number with
// `AllowMultiSelected`. The boxes are its children, or are made from a template and a list of options in a table.
class BexaCheckBoxGroup final : public CBaseWidget {
public:
    Handle<BexaCheckBox> m_Template;
    Handle<Vellum::ToolkitTable> m_Table;
    std::vector<Handle<BexaCheckBox>> m_CheckBoxes;
    int CurrentIndex = 0;
    Callback<void(BexaCheckBox*, int)> OnSelect;

    bool AllowMultiSelected() const { return m_AllowMultiSelected; }
    void SetAllowMultiSelected(bool allow) { m_AllowMultiSelected = allow; }
    bool AllowNoneSelected() const { return m_AllowNoneSelected; }
    void SetAllowNoneSelected(bool allow) { m_AllowNoneSelected = allow; }

    // Null, with the error logged, for an index outside the boxes.
    BexaCheckBox* At(int index);
    int Count() const { return static_cast<int>(m_CheckBoxes.size()); }
    void Init();
    void InitWithOptions(const std::vector<std::string>& options, bool allowMultiSelect, bool allowNoneSelect);
    // An index outside the boxes does nothing; in single selection it acts as a click and `state` is not looked at.
    void SetSelect(int index, bool state);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Register(BexaCheckBox& box);
    void BoxClicked(BexaButton* button);

    bool m_AllowMultiSelected = false;
    bool m_AllowNoneSelected = false;
};

// The toolkit's text input with the game's change callbacks, which it listens for only while it is enabled.
class BexaInput final : public CBaseWidget {
public:
    Handle<Vellum::ToolkitLabel> m_Label;
    Handle<Vellum::ToolkitInput> m_Input;
    Callback<void(const std::string&)> OnValueChanged;
    Callback<void(Script::Table, const std::string&)> OnValueChanged2;
    Script::Table m_LuaObj;

    bool Editable() const;
    void SetEditable(bool editable);
    bool isSelected() const;
    void SetIsSelected(bool selected);
    std::string Text() const;
    void SetText(const std::string& text);
    void SetLuaValueChangeCallBack(Script::Table obj, Callback<void(Script::Table, const std::string&)> callback);
    void Reset();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Changed();
};

} // namespace Quill::UI
