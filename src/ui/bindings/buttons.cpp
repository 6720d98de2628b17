/*
 * Declares the button family, the check box group and the text input to scripts. Each declaration
 * ties a script name to a C++ member, so a script call lands directly in the widget's own method.
 * Within the function a base class comes before the classes derived from it, as with BexaButton,
 * BexaCheckBox and BexaRadioBtn. The strings are the names scripts look up, so they must keep
 * their exact spelling even if a C++ member is renamed.
 */
#include "script/bind.h"
#include "toolkit/input.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "toolkit/widget.h"
#include "ui/bexa_button.h"
#include "ui/bexa_check_box_group.h"
#include "ui/bindings/bindings.h"

namespace Quill::UI {

using namespace Script;

// BindUI calls this behind its run-once flag; the function has no guard of its own against a
// second call.
void BindButtons() {
    // Scripts use these names for the states, so a new enumerator stays unknown to them until it
    // gets an entry here.
    Enum<BexaButtonState>("Quill.UI.BexaButtonState", {{"Normal", BexaButtonState::Normal},
                                                       {"Highlighted", BexaButtonState::Highlighted},
                                                       {"Disabled", BexaButtonState::Disabled}});
    // Text and SetText take different routes: assigning the Text property calls
    // BexaButton::SetText, while the script method SetText calls SetLabelText. Swapping one for
    // the other changes which C++ function scripts reach.
    Class<BexaButton, CBaseWidget>("Quill.UI.BexaButton")
        .Constructor<>()
        .Stored("m_Label", &BexaButton::m_Label)
        .Stored("m_BackGround", &BexaButton::m_BackGround)
        .Field("m_NormalFontSize", &BexaButton::m_NormalFontSize)
        .Field("m_NormalFontColor", &BexaButton::m_NormalFontColor)
        .Field("m_NormalText", &BexaButton::m_NormalText)
        .Field("m_NormalOutlineColor", &BexaButton::m_NormalOutlineColor)
        .Field("m_NormalBackGroundColor", &BexaButton::m_NormalBackGroundColor)
        .Field("m_NormalSpirte", &BexaButton::m_NormalSpirte)
        .Stored("m_HightLighFontSize", &BexaButton::m_HightLighFontSize)
        .Stored("m_HighLightFontColor", &BexaButton::m_HighLightFontColor)
        .Stored("m_HighLightOutlineColor", &BexaButton::m_HighLightOutlineColor)
        .Stored("m_HighLightBackGroundColor", &BexaButton::m_HighLightBackGroundColor)
        .Stored("m_HighLightSprite", &BexaButton::m_HighLightSprite)
        .Stored("m_DisableSprite", &BexaButton::m_DisableSprite)
        .Stored("enableHighlightedSprite", &BexaButton::enableHighlightedSprite)
        .Stored("enableHighlightedBackGroundColor", &BexaButton::enableHighlightedBackGroundColor)
        .Stored("enableHighlightedFontColor", &BexaButton::enableHighlightedFontColor)
        .Stored("enableHighlightedOutlineColor", &BexaButton::enableHighlightedOutlineColor)
        .Stored("enableHighlightedFontSize", &BexaButton::enableHighlightedFontSize)
        .Stored("enableAnimation", &BexaButton::enableAnimation)
        .Stored("animationName", &BexaButton::animationName)
        .Stored("CustomPressEvent", &BexaButton::CustomPressEvent)
        .Stored("enableHighlightedText", &BexaButton::enableHighlightedText)
        .Stored("m_HighLightedText", &BexaButton::m_HighLightedText)
        .Field("OnClick", &BexaButton::OnClick)
        .Stored("m_PressEnabled", &BexaButton::m_PressEnabled)
        .Field("ani", &BexaButton::ani)
        .Property("Text", &BexaButton::Text, &BexaButton::SetText)
        .Property("Enabled", &BexaButton::Enabled, &BexaButton::SetEnabled)
        .Method("SetBackgroundColor", &BexaButton::SetBackgroundColor)
        .Method("SetBackgroundTexture", &BexaButton::SetBackgroundTexture)
        .Method("SetState", &BexaButton::SetState)
        .Method("SetSprite", &BexaButton::SetSprite)
        .Method("SetSpriteColor", &BexaButton::SetSpriteColor)
        .Method("SetFontColor", &BexaButton::SetFontColor)
        .Method("SetOutlineColor", &BexaButton::SetOutlineColor)
        .Method("SetFontSize", &BexaButton::SetFontSize)
        .Method("SetText", &BexaButton::SetLabelText)
        .Method("SetAnimation", &BexaButton::SetAnimation)
        .Method("On_Click", &BexaButton::On_Click)
        .Method("On_Press", &BexaButton::On_Press)
        .Method("Awake", &BexaButton::Awake);
    // Assigning Selected goes through SetSelectedProperty, the same call BexaCheckBoxGroup uses to
    // check and clear its boxes; the script method SetSelected is a separate entry point.
    Class<BexaCheckBox, BexaButton>("Quill.UI.BexaCheckBox")
        .Constructor<>()
        .Stored("m_CheckMark", &BexaCheckBox::m_CheckMark)
        .Stored("m_IsChecked", &BexaCheckBox::m_IsChecked)
        .Field("OnValueChanged", &BexaCheckBox::OnValueChanged)
        .Property("Selected", &BexaCheckBox::Selected, &BexaCheckBox::SetSelectedProperty)
        .Method("SetSelected", &BexaCheckBox::SetSelected)
        .Method("On_Click", &BexaCheckBox::On_Click);
    // Adds only its own On_Click; the check state and the Selected property come from the
    // BexaCheckBox declaration.
    Class<BexaRadioBtn, BexaCheckBox>("Quill.UI.BexaRadioBtn")
        .Constructor<>()
        .Method("On_Click", &BexaRadioBtn::On_Click);
    // SetSelected and On_Click are bound with this class's member pointers, although BexaButton
    // has an On_Click entry already. The selection state is open to scripts both as the raw
    // m_IsSelected and through SetSelected, and a write to the raw member does not pass through
    // that method.
    Class<BexaSelectableButton, BexaButton>("Quill.UI.BexaSelectableButton")
        .Constructor<>()
        .Field("OnButtonSelected", &BexaSelectableButton::OnButtonSelected)
        .Field("OnButtonSelected_02", &BexaSelectableButton::OnButtonSelected_02)
        .Field("OnButtonSelected_03", &BexaSelectableButton::OnButtonSelected_03)
        .Stored("Group", &BexaSelectableButton::Group)
        .Stored("Selectable", &BexaSelectableButton::Selectable)
        .Stored("m_IsSelected", &BexaSelectableButton::m_IsSelected)
        .Field("m_LuaObj", &BexaSelectableButton::m_LuaObj)
        .Method("SetSelected", &BexaSelectableButton::SetSelected)
        .Method("isSeleted", &BexaSelectableButton::isSeleted)
        .Method("SetLuaSelectedCallBack", &BexaSelectableButton::SetLuaSelectedCallBack)
        .Method("Awake", &BexaSelectableButton::Awake)
        .Method("On_Click", &BexaSelectableButton::On_Click);
    // Derives from Plinth::Behaviour and not from CBaseWidget, so the widget members that the
    // buttons inherit are not available on it. Current is written through SetCurrent, whereas
    // MustSelectOne is a plain member.
    Class<BexaSelectableGroup, Plinth::Behaviour>("Quill.UI.BexaSelectableGroup")
        .Constructor<>()
        .Stored("MustSelectOne", &BexaSelectableGroup::MustSelectOne)
        .Field("OnSelected", &BexaSelectableGroup::OnSelected)
        .Field("m_LuaObj", &BexaSelectableGroup::m_LuaObj)
        .Property("Current", &BexaSelectableGroup::Current, &BexaSelectableGroup::SetCurrent)
        .Method("UpdateSelect", &BexaSelectableGroup::UpdateSelect)
        .Method("SetSelected", &BexaSelectableGroup::SetSelected)
        .Method("SetLuaSelectedCallBack", &BexaSelectableGroup::SetLuaSelectedCallBack);
    // Builds on BexaSelectableButton, so Group, Selectable and the selection callbacks are
    // inherited; only the table position, pooling state and item callback are new.
    Class<BexaTableItem, BexaSelectableButton>("Quill.UI.BexaTableItem")
        .Constructor<>()
        .Field("m_Widget", &BexaTableItem::m_Widget)
        .Field("Section", &BexaTableItem::Section)
        .Field("Row", &BexaTableItem::Row)
        .Field("OnItemSelected", &BexaTableItem::OnItemSelected)
        .Field("IsInPool", &BexaTableItem::IsInPool)
        .Method("SetSelected", &BexaTableItem::SetSelected)
        .Method("OnRecycle", &BexaTableItem::OnRecycle)
        .Method("Awake", &BexaTableItem::Awake)
        .Method("On_Click", &BexaTableItem::On_Click);
    // Count has no setter, as it is the size of m_CheckBoxes. The indexer goes to At, which
    // accepts 0 to Count - 1: with three boxes, index 3 logs an error and gives null. Writing
    // CurrentIndex or AllowMultiSelected changes just that value and checks or clears no box; use
    // SetSelect for that. Init also resets AllowMultiSelected to false, so scripts set it
    // afterwards.
    Class<BexaCheckBoxGroup, CBaseWidget>("Quill.UI.BexaCheckBoxGroup")
        .Constructor<>()
        .Stored("m_Template", &BexaCheckBoxGroup::m_Template)
        .Stored("m_Table", &BexaCheckBoxGroup::m_Table)
        .Stored("m_CheckBoxes", &BexaCheckBoxGroup::m_CheckBoxes)
        .Field("CurrentIndex", &BexaCheckBoxGroup::CurrentIndex)
        .Field("OnSelect", &BexaCheckBoxGroup::OnSelect)
        .Property("AllowMultiSelected", &BexaCheckBoxGroup::AllowMultiSelected,
                  &BexaCheckBoxGroup::SetAllowMultiSelected)
        .Property("AllowNoneSelected", &BexaCheckBoxGroup::AllowNoneSelected, &BexaCheckBoxGroup::SetAllowNoneSelected)
        .Property("Count", &BexaCheckBoxGroup::Count)
        .Indexer(&BexaCheckBoxGroup::At)
        .Method("Init", &BexaCheckBoxGroup::Init)
        .Method("InitWithOptions", &BexaCheckBoxGroup::InitWithOptions)
        .Method("SetSelect", &BexaCheckBoxGroup::SetSelect);
    // OnValueChanged2 is called with m_LuaObj as its first argument, so the two belong together;
    // SetLuaValueChangeCallBack replaces both at once, while assigning one field leaves the other
    // as it was. When both callbacks are set, OnValueChanged runs first. Without a toolkit input,
    // Text reads as an empty string and Editable as false.
    Class<BexaInput, CBaseWidget>("Quill.UI.BexaInput")
        .Constructor<>()
        .Stored("m_Label", &BexaInput::m_Label)
        .Stored("m_Input", &BexaInput::m_Input)
        .Field("OnValueChanged", &BexaInput::OnValueChanged)
        .Field("OnValueChanged2", &BexaInput::OnValueChanged2)
        .Field("m_LuaObj", &BexaInput::m_LuaObj)
        .Property("Editable", &BexaInput::Editable, &BexaInput::SetEditable)
        .Property("isSelected", &BexaInput::isSelected, &BexaInput::SetIsSelected)
        .Property("Text", &BexaInput::Text, &BexaInput::SetText)
        .Method("SetLuaValueChangeCallBack", &BexaInput::SetLuaValueChangeCallBack)
        .Method("Reset", &BexaInput::Reset);
}

} // namespace Quill::UI
