/*
 * Small behaviours for scene objects, each working apart from the others: a progress bar, an alert
 * dot with an optional number, a drag area that reports to a script, sounds on enable and disable,
 * and a count of labels named in design data. They act on their own object and its children
 * through handles, and skip a sprite or label that is not there. Most public setters can be
 * replaced by a script hotfix.
 */
#include "ui/small_widgets.h"

#include "data/design/bdd_table.h"
#include "data/design/bdd_value.h"
#include "data/design/design_data.h"
#include "engine/log.h"
#include "script/hotfix.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "ui/ui_sound.h"

#include <fmt/format.h>

#include <cmath>

namespace Quill::UI {

void ProgressBar::SetNum(int current, int all) {
    HOTFIX(ProgressBar, SetNum, current, all);
    // Stored first, because SetCurrentNum reads the total for both the text and the fill.
    _allNum = all;
    SetCurrentNum(current);
}

void ProgressBar::SetCurrentNum(int current) {
    HOTFIX(ProgressBar, SetCurrentNum, current);
    _currentNum = current;
    if (Vellum::ToolkitLabel* text = _numLabel.Get())
        text->SetText(fmt::format("{}/{}", _currentNum, _allNum));
    // A total of 0 leaves the fill as it was, while the text still shows, say, 3/0. The casts keep
    // 3 of 4 at 0.75, where integer division would give 0.
    if (Vellum::ToolkitSprite* fill = _numSprite.Get(); fill && _allNum != 0)
        fill->SetFillAmount(static_cast<float>(_currentNum) / static_cast<float>(_allNum));
}

// Looks up only what is not yet set, so parts assigned beforehand are kept. Visible does not call
// this, and so answers false until a sprite is known.
void UIAlertIcon::Find() {
    if (!sprite)
        sprite = Owner().GetComponent<Vellum::ToolkitSprite>();
    if (!label)
        label = Owner().GetComponent<Vellum::ToolkitLabel>(Plinth::SceneObject::Reach::AllChildren);
}

bool UIAlertIcon::Visible() const {
    const Vellum::ToolkitSprite* dot = sprite.Get();
    return dot && dot->Enabled();
}

void UIAlertIcon::SetVisibleProperty(bool visible) {
    HOTFIX_AS(void, UIAlertIcon, "set_Visible", this, visible);
    Find();
    if (Vellum::ToolkitSprite* dot = sprite.Get())
        dot->SetEnabled(visible);
    if (Vellum::ToolkitLabel* text = label.Get())
        text->SetEnabled(visible);
}

void UIAlertIcon::SetVisible(bool visible, bool showDigit, std::uint32_t digit) {
    HOTFIX(UIAlertIcon, SetVisible, visible, showDigit, digit);
    // Goes first because it also finds the label used below. Without showDigit the label keeps its
    // earlier text.
    SetVisibleProperty(visible);
    if (Vellum::ToolkitLabel* text = label.Get(); text && showDigit)
        text->SetText(std::to_string(digit));
}

void CSlideArea::SetLuaDragCallback(Script::Table obj, Vellum::ToolkitInputRelay::BoolLuaDelegate callback) {
    HOTFIX(CSlideArea, SetLuaDragCallback, obj, callback);
    lua = std::move(obj);
    OnSlide = std::move(callback);
}

void CSlideArea::OnStart() {
    Vellum::ToolkitInputRelay::Get(Owner())->onDrag.Set({this, &CSlideArea::OnDrag});
}

void CSlideArea::OnDrag(Plinth::SceneObject* /*go*/, Vellum::Vector2 delta) {
    if (!lua)
        return;
    // Each drag step is measured by itself and not added up. With a sensity of 5, a step of -8
    // reports true, 8 reports false, and 4 reports nothing.
    const float along = dict == Direction::horizontal ? delta.x : delta.y;
    if (std::abs(along) > sensity && OnSlide)
        OnSlide(lua, &Owner(), along < 0);
}

void PlaySoundWhenEnable::OnEnable() {
    PlayUISound(enableSoundEvent);
}

void PlaySoundWhenEnable::OnDisable() {
    PlayUISound(disableSoundEvent);
}

void PrefabTextSet::OnStart() {
    constexpr std::string_view CLONE = "(Clone)";
    std::string name = Owner().Name();
    // Instances carry this suffix after the prefab's name, while the rows are matched by the bare
    // name: "Shop(Clone)" is looked up as "Shop".
    if (name.ends_with(CLONE))
        name.resize(name.size() - CLONE.size());
    Plinth::Log::Info(name);
    const Ref<Data::BddTable>& root = Data::DesignData::_G;
    if (!root)
        return;
    const Ref<Data::BddTable> rows = root->Item(TABLE)->TblValue();
    if (!rows)
        return;
    for (const Ref<Data::BddEnumerator> each = rows->GetEnumerator(); each->MoveNext();) {
        const Ref<Data::BddValue>& row = each->Current()->Value;
        if (row->Item("PrefabName")->StrValue() != name)
            continue;
        // The path may be null, and it may lead to no child; such rows are passed over, and a row
        // counts only if its child has a label.
        const NullableText path = row->Item("Path")->StrValue();
        Plinth::SceneObject* child = path ? Owner().Find(*path) : nullptr;
        if (child && child->GetComponent<Vellum::ToolkitLabel>())
            ++m_Found;
    }
}

} // namespace Quill::UI
