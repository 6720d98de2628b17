/*
 * Keeps a set of check boxes in step and passes clicks and text changes on to callbacks. Boxes
 * come from the children (Init) or from template copies (InitWithOptions); both routes go through
 * Register, so a click reaches BoxClicked, which updates the checks and CurrentIndex and calls
 * OnSelect. The text input class shares none of this state and forwards to the toolkit's input.
 */
#include "ui/bexa_check_box_group.h"

#include "core/local_string.h"
#include "core/log_mgr.h"
#include "script/hotfix.h"
#include "toolkit/input.h"
#include "toolkit/table.h"

namespace Quill::UI {
namespace {

// Climbs the parents from object, so an object also counts as held by itself.
bool Holds(const Plinth::SceneObject& branch, const Plinth::SceneObject& object) {
    for (const Plinth::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &branch)
            return true;
    }
    return false;
}

} // namespace

BexaCheckBox* BexaCheckBoxGroup::At(int index) {
    if (index < 0 || index >= Count()) {
        Core::CLogMgr::LogError(Core::LocalString::GetString("超出Group 范围"));
        return nullptr;
    }
    return m_CheckBoxes[index].Get();
}

// A group that Init or InitWithOptions has already set up is left alone; a second Init would turn
// multiple selection off and click box 0.
void BexaCheckBoxGroup::OnCreate() {
    if (Inited())
        return;
    CBaseWidget::OnCreate();
    Init();
}

void BexaCheckBoxGroup::Register(BexaCheckBox& box) {
    // Removing first keeps one subscription however often a box is registered; two would report
    // each click twice.
    box.OnClick.Remove({this, &BexaCheckBoxGroup::BoxClicked});
    box.OnClick.Add({this, &BexaCheckBoxGroup::BoxClicked});
}

void BexaCheckBoxGroup::Init() {
    HOTFIX(BexaCheckBoxGroup, Init);
    m_Inited = true;
    // Turned off before the selection below, so SetSelect takes the single-choice path; a caller
    // wanting multiple selection must set it after Init.
    m_AllowMultiSelected = false;
    if (m_CheckBoxes.empty()) {
        for (const Ref<BexaCheckBox>& box : Owner().GetComponents<BexaCheckBox>(SceneObject::Reach::AllChildren))
            m_CheckBoxes.emplace_back(box.Get());
    }
    for (const Handle<BexaCheckBox>& each : m_CheckBoxes) {
        if (BexaCheckBox* box = each.Get()) {
            box->Awake();
            Register(*box);
        }
    }
    // Acts as a click on box 0, so OnSelect can fire during Init. With m_AllowNoneSelected the box
    // is not forced on, and CurrentIndex becomes -1 if it is unchecked.
    if (!m_CheckBoxes.empty())
        SetSelect(0, true);
}

void BexaCheckBoxGroup::InitWithOptions(const std::vector<std::string>& options, bool allowMultiSelect,
                                        bool allowNoneSelect) {
    HOTFIX(BexaCheckBoxGroup, InitWithOptions, options, allowMultiSelect, allowNoneSelect);
    m_Inited = true;
    BexaCheckBox* templ = m_Template.Get();
    Vellum::ToolkitTable* table = m_Table.Get();
    if (!templ || !table)
        return;
    templ->Owner().SetActive(false);
    // The template may sit among the boxes it is copied into; it is kept, inactive, for the copies below.
    for (const Ref<SceneObject>& child : std::vector<Ref<SceneObject>>(table->Owner().Children())) {
        // Tests whole branches, since the template may lie deeper than a direct child. The loop
        // walks a copy of the list because destroying a child changes the original.
        if (!Holds(*child, templ->Owner()))
            child->DestroyImmediate();
    }
    // Sized up front so box i matches options[i]; a copy without a check box leaves an empty
    // handle instead of shifting the rest.
    m_CheckBoxes.assign(options.size(), {});
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Ref<SceneObject> clone = templ->Owner().Instantiate(&table->Owner());
        clone->SetActive(true);
        BexaCheckBox* box = clone->GetComponent<BexaCheckBox>();
        if (!box)
            continue;
        box->SetText(options[i]);
        m_CheckBoxes[i] = box;
        Register(*box);
        // With three options, single selection starts as on, off, off; multiple selection starts
        // with all three on.
        box->SetSelectedProperty(allowMultiSelect || i == 0);
    }
    m_AllowMultiSelected = allowMultiSelect;
    m_AllowNoneSelected = allowNoneSelect;
    table->Reposition();
}

void BexaCheckBoxGroup::SetSelect(int index, bool state) {
    HOTFIX(BexaCheckBoxGroup, SetSelect, index, state);
    if (index < 0 || index >= Count())
        return;
    BexaCheckBox* box = m_CheckBoxes[index].Get();
    if (!box)
        return;
    if (m_AllowMultiSelected)
        box->SetSelectedProperty(state);
    else
        BoxClicked(box);
}

void BexaCheckBoxGroup::BoxClicked(BexaButton* button) {
    // A copy: a callback may make the boxes again.
    const std::vector<Handle<BexaCheckBox>> boxes = m_CheckBoxes;
    if (m_AllowMultiSelected) {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (boxes[i].Get() != button)
                continue;
            CurrentIndex = i;
            if (OnSelect)
                OnSelect(boxes[i].Get(), i);
        }
        return;
    }
    // With three boxes, a click on box 1 clears box 0, calls OnSelect, then clears box 2, so the
    // callback can still see box 2 checked.
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        BexaCheckBox* box = boxes[i].Get();
        if (!box)
            continue;
        if (box == button) {
            if (!m_AllowNoneSelected)
                box->SetSelectedProperty(true);
            // -1 stands for no selection, and OnSelect receives it as the index.
            CurrentIndex = box->Selected() ? i : -1;
            if (OnSelect)
                OnSelect(box, CurrentIndex);
        } else {
            box->SetSelectedProperty(false);
        }
    }
}

// Takes the handler off so that a box outliving the group does not call into it.
void BexaCheckBoxGroup::OnDestroy() {
    for (const Handle<BexaCheckBox>& each : m_CheckBoxes) {
        if (BexaCheckBox* box = each.Get())
            box->OnClick.Remove({this, &BexaCheckBoxGroup::BoxClicked});
    }
    CBaseWidget::OnDestroy();
}

bool BexaInput::Editable() const {
    const Vellum::ToolkitInput* input = m_Input.Get();
    return input && input->Enabled();
}

void BexaInput::SetEditable(bool editable) {
    if (Vellum::ToolkitInput* input = m_Input.Get())
        input->SetEnabled(editable);
}

bool BexaInput::isSelected() const {
    const Vellum::ToolkitInput* input = m_Input.Get();
    return input && input->IsSelected();
}

void BexaInput::SetIsSelected(bool selected) {
    if (Vellum::ToolkitInput* input = m_Input.Get())
        input->Select(selected);
}

std::string BexaInput::Text() const {
    const Vellum::ToolkitInput* input = m_Input.Get();
    return input ? input->Value() : std::string();
}

void BexaInput::SetText(const std::string& text) {
    if (Vellum::ToolkitInput* input = m_Input.Get())
        input->SetValue(text);
}

// Holds one pair: a new call replaces both, and the object comes back as the callback's first
// argument.
void BexaInput::SetLuaValueChangeCallBack(Script::Table obj,
                                          Callback<void(Script::Table, const std::string&)> callback) {
    HOTFIX(BexaInput, SetLuaValueChangeCallBack, obj, callback);
    m_LuaObj = std::move(obj);
    OnValueChanged2 = std::move(callback);
}

void BexaInput::Reset() {
    HOTFIX(BexaInput, Reset);
    if (Vellum::ToolkitInput* input = m_Input.Get())
        input->Reset();
}

void BexaInput::OnEnable() {
    if (Vellum::ToolkitInput* input = m_Input.Get()) {
        input->ChangeEvent().Remove({this, &BexaInput::Changed});
        input->ChangeEvent().Add({this, &BexaInput::Changed});
    }
}

void BexaInput::OnDisable() {
    if (Vellum::ToolkitInput* input = m_Input.Get())
        input->ChangeEvent().Remove({this, &BexaInput::Changed});
}

void BexaInput::Changed() {
    const Vellum::ToolkitInput* current = Vellum::ToolkitInput::Current();
    // Falls back to this object's own input when the toolkit names no current one. The copy gives
    // both callbacks the same text even if the first edits the input.
    const std::string value = current ? current->Value() : Text();
    if (OnValueChanged)
        OnValueChanged(value);
    if (OnValueChanged2)
        OnValueChanged2(m_LuaObj, value);
}

} // namespace Quill::UI
