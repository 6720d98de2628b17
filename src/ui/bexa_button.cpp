/*
 * Runs the input, look and selection logic of a family of buttons. A press from the input relay
 * enters at `On_Press` and goes on to `SetState`, which picks the values of a look and hands them
 * to small setters, each behind its own enable switch; a click reaches the subclass through the
 * virtual `On_Click`. `Awake` has to record the normal look before another is applied, so
 * `SetState` calls it when needed. In selection, a button marks itself, tells its callbacks and
 * then calls the group's `UpdateSelect`, which deselects the siblings through the same
 * `SetSelected`.
 */
#include "ui/bexa_button.h"

#include "engine/box_collider.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/widget.h"
#include "ui/ui_sound.h"

#include <cstdint>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;

// The highlight colours are written as 32-bit values with red in the top byte.
Plinth::Color FromRgba(std::uint32_t value) {
    // Shifts the wanted byte down, masks it and scales 0..255 to 0..1: in 0xFF000080 a shift of 24
    // gives 255, so red is 1.0, and a shift of 0 gives 128, so the last component is about 0.5.
    const auto byte = [&](int shift) { return static_cast<float>((value >> shift) & 0xFFU) / 255.0F; };
    return {byte(24), byte(16), byte(8), byte(0)};
}

} // namespace

BexaButton::BexaButton()
    : m_HighLightFontColor(FromRgba(0xFAF3C5)),
      m_HighLightOutlineColor(FromRgba(0x422205)),
      m_HighLightBackGroundColor(FromRgba(0xFFFFFF)) {}

// Reached through `OnCreate` or from `SetState`, whichever comes first. `m_Awoken` turns later
// calls away, since a second pass could record a highlighted look as the normal one.
void BexaButton::Awake() {
    HOTFIX(BexaButton, Awake);
    if (m_Awoken)
        return;
    m_Awoken = true;
    CBaseWidget::OnCreate();
    Vellum::ToolkitInputRelay* relay = Vellum::ToolkitInputRelay::Get(Owner());
    // Removed first, so that the button is registered once however often this runs.
    relay->onClick.Remove({this, &BexaButton::Clicked});
    relay->onClick.Add({this, &BexaButton::Clicked});
    relay->onPress.Remove({this, &BexaButton::On_Press});
    relay->onPress.Add({this, &BexaButton::On_Press});
    // These reads replace whatever the normal fields held before; without a sprite or label the
    // matching fields stay as they were.
    if (Vellum::ToolkitSprite* background = m_BackGround.Get()) {
        m_NormalSpirte = background->SpriteName();
        m_NormalBackGroundColor = background->Color();
    }
    if (Vellum::ToolkitLabel* label = m_Label.Get()) {
        m_NormalFontColor = label->Color();
        m_NormalOutlineColor = label->EffectColor();
        m_NormalFontSize = label->FontSize();
        m_NormalText = label->Text();
    }
    if (enableAnimation) {
        Plinth::Animation* animation = Owner().GetComponent<Plinth::Animation>();
        ani = animation ? animation : Owner().AddComponent<Plinth::Animation>().Get();
        // The routine is the behaviour's, so it ends with the button; an inactive one cannot run it yet.
        if (Owner().ActiveInHierarchy())
            StartRoutine(LoadPressClip());
        else
            m_PressClipWaiting = true;
    }
}

// The flag is cleared before the routine starts, so turning the button off and on again does not
// load the clip a second time.
void BexaButton::OnEnable() {
    if (!m_PressClipWaiting)
        return;
    m_PressClipWaiting = false;
    StartRoutine(LoadPressClip());
}

// Registers the loaded clip as "default". Any other `animationName` plays only if the animation
// component already holds a clip of that name.
Routine BexaButton::LoadPressClip() {
    const Ref<Core::WaitForResourceLoad> load =
        Resources::CResourceMgr::Inst().Load<Plinth::AnimationClip>(std::string(PRESS_CLIP), false, false);
    // The behaviour's runner waits frames, not loads.
    while (!load->IsReady())
        co_yield nullptr;
    // Frames may have passed since the load began, so the result and the `ani` handle are both
    // tested here.
    const Ref<Plinth::AnimationClip> clip = load->Resource.As<Plinth::AnimationClip>();
    if (clip && ani)
        ani->AddClip(clip.Get(), std::string(DEFAULT_CLIP));
}

void BexaButton::OnDestroy() {
    if (auto* relay = Owner().GetComponent<Vellum::ToolkitInputRelay>()) {
        relay->onClick.Remove({this, &BexaButton::Clicked});
        relay->onPress.Remove({this, &BexaButton::On_Press});
    }
    OnClick.Clear();
    CBaseWidget::OnDestroy();
}

std::optional<std::string> BexaButton::Text() const {
    if (const Vellum::ToolkitLabel* label = m_Label.Get())
        return label->Text();
    return std::nullopt;
}

void BexaButton::SetText(const NullableText& text) {
    HOTFIX_AS(void, BexaButton, "set_Text", this, text);
    if (Vellum::ToolkitLabel* label = m_Label.Get())
        label->SetText(text);
}

// An unchanged value returns early and leaves the current look alone. Without a collider the flag
// still changes, and `ReportClick` obeys it.
void BexaButton::SetEnabled(bool enabled) {
    HOTFIX_AS(void, BexaButton, "set_Enabled", this, enabled);
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    // Without a collider there is nothing that takes the press, and the look stays.
    Plinth::BoxCollider* collider = Owner().GetComponent<Plinth::BoxCollider>();
    if (!collider)
        return;
    collider->SetEnabled(enabled);
    SetState(enabled ? BexaButtonState::Normal : BexaButtonState::Disabled);
}

void BexaButton::SetBackgroundColor(Plinth::Color color) {
    HOTFIX(BexaButton, SetBackgroundColor, color);
    m_NormalBackGroundColor = color;
    if (Vellum::ToolkitSprite* background = m_BackGround.Get())
        background->SetColor(color);
}

void BexaButton::SetBackgroundTexture(const std::string& sprite) {
    HOTFIX(BexaButton, SetBackgroundTexture, sprite);
    m_NormalSpirte = sprite;
    if (Vellum::ToolkitSprite* background = m_BackGround.Get())
        background->SetSpriteName(sprite);
}

// Changes only the look: `m_Enabled` and the collider are untouched, so code that wants to stop
// clicks must go through `SetEnabled`.
void BexaButton::SetState(BexaButtonState state) {
    HOTFIX(BexaButton, SetState, state);
    if (!Inited())
        Awake();
    // Only z is replaced, whatever it was: a button at (10, 5, 3) goes to (10, 5, -1) when
    // disabled and to (10, 5, 0) in the other two looks.
    Vector3 position = Owner().LocalPosition();
    switch (state) {
    case BexaButtonState::Normal:
    case BexaButtonState::Highlighted:
        position.z = 0;
        break;
    case BexaButtonState::Disabled:
        position.z = -1;
        break;
    }
    Owner().SetLocalPosition(position);
    // An empty sprite name means that the look has no sprite of its own and shows the normal one.
    const auto orNormal = [&](const std::string& sprite) { return sprite.empty() ? m_NormalSpirte : sprite; };
    if (m_BackGround) {
        switch (state) {
        case BexaButtonState::Disabled:
            SetSprite(orNormal(m_DisableSprite));
            SetSpriteColor(m_NormalBackGroundColor);
            break;
        case BexaButtonState::Highlighted:
            SetSprite(orNormal(m_HighLightSprite));
            SetSpriteColor(m_HighLightBackGroundColor);
            break;
        case BexaButtonState::Normal:
            SetSprite(m_NormalSpirte);
            SetSpriteColor(m_NormalBackGroundColor);
            break;
        }
    }
    // The disabled look has no label values, so the label keeps what the previous state gave it.
    if (m_Label && state == BexaButtonState::Highlighted) {
        SetFontColor(m_HighLightFontColor);
        SetOutlineColor(m_HighLightOutlineColor);
        SetFontSize(m_HightLighFontSize);
        SetLabelText(m_HighLightedText);
    } else if (m_Label && state == BexaButtonState::Normal) {
        SetFontColor(m_NormalFontColor);
        SetOutlineColor(m_NormalOutlineColor);
        SetFontSize(m_NormalFontSize);
        SetLabelText(m_NormalText);
    }
}

// Despite its name, `enableHighlightedSprite` gates every look set here, the disabled one
// included. `SetBackgroundTexture` writes to the sprite directly and ignores the switch.
void BexaButton::SetSprite(const std::string& sprite) {
    HOTFIX(BexaButton, SetSprite, sprite);
    Vellum::ToolkitSprite* background = m_BackGround.Get();
    if (enableHighlightedSprite && background && !sprite.empty() && background->SpriteName() != sprite)
        background->SetSpriteName(sprite);
}

void BexaButton::SetSpriteColor(Plinth::Color color) {
    HOTFIX(BexaButton, SetSpriteColor, color);
    if (Vellum::ToolkitSprite* background = m_BackGround.Get(); enableHighlightedBackGroundColor && background)
        background->SetColor(color);
}

void BexaButton::SetFontColor(Plinth::Color color) {
    HOTFIX(BexaButton, SetFontColor, color);
    Vellum::ToolkitLabel* label = m_Label.Get();
    if (enableHighlightedFontColor && label && label->Color() != color)
        label->SetColor(color);
}

// A label without an effect has no outline to colour and is skipped.
void BexaButton::SetOutlineColor(Plinth::Color color) {
    HOTFIX(BexaButton, SetOutlineColor, color);
    Vellum::ToolkitLabel* label = m_Label.Get();
    if (enableHighlightedOutlineColor && label && label->EffectStyle() != Vellum::ToolkitLabel::Effect::None &&
        label->EffectColor() != color)
        label->SetEffectColor(color);
}

void BexaButton::SetFontSize(int size) {
    HOTFIX(BexaButton, SetFontSize, size);
    Vellum::ToolkitLabel* label = m_Label.Get();
    if (enableHighlightedFontSize && label && label->FontSize() != size)
        label->SetFontSize(size);
}

void BexaButton::SetLabelText(const NullableText& text) {
    // The name passed here is "SetText", whereas the method `SetText` passes "set_Text"; the two
    // must not be mixed up.
    HOTFIX_AS(void, BexaButton, "SetText", this, text);
    Vellum::ToolkitLabel* label = m_Label.Get();
    if (enableHighlightedText && label && label->Text() != text)
        label->SetText(text);
}

void BexaButton::SetAnimation(bool pressed) {
    HOTFIX(BexaButton, SetAnimation, pressed);
    Plinth::Animation* animation = ani.Get();
    if (!enableAnimation || !animation)
        return;
    const std::string clip = animationName.empty() ? std::string(DEFAULT_CLIP) : animationName;
    // A press before the clip has loaded plays nothing.
    if (animation->GetClip(clip))
        animation->Play(clip);
}

void BexaButton::On_Click(SceneObject* go) {
    HOTFIX(BexaButton, On_Click, go);
    ReportClick();
}

void BexaButton::ReportClick() {
    if (m_Enabled)
        OnClick(this);
}

// The sound belongs to the press going down and does not depend on `m_PressEnabled`, so selectable
// buttons are heard too. The clip is asked for on the press and again on the release.
void BexaButton::On_Press(SceneObject* go, bool pressed) {
    HOTFIX(BexaButton, On_Press, go, pressed);
    if (pressed)
        PlayUISound(CustomPressEvent.empty() ? std::string(COMMON_CLICK) : CustomPressEvent);
    if (m_PressEnabled) {
        SetState(pressed ? BexaButtonState::Highlighted : BexaButtonState::Normal);
        SetAnimation(pressed);
    }
}

// The flag and the mark change before the callback, which therefore sees the new state. Setting
// the value it already has calls the callback again.
void BexaCheckBox::SetSelected(bool selected, bool ignoreCallback) {
    HOTFIX(BexaCheckBox, SetSelected, selected, ignoreCallback);
    m_IsChecked = selected;
    if (SceneObject* mark = m_CheckMark.Get())
        mark->SetActive(selected);
    if (!ignoreCallback && OnValueChanged)
        OnValueChanged(selected);
}

void BexaCheckBox::On_Click(SceneObject* go) {
    HOTFIX(BexaCheckBox, On_Click, go);
    SetSelected(!m_IsChecked, false);
    BexaButton::On_Click(go);
}

// Calls `ReportClick` directly, because the check box's `On_Click` would flip the fresh check off
// again.
void BexaRadioBtn::On_Click(SceneObject* go) {
    HOTFIX(BexaRadioBtn, On_Click, go);
    if (m_IsChecked)
        return;
    SetSelected(true, false);
    ReportClick();
}

BexaSelectableButton::BexaSelectableButton() = default;

void BexaSelectableButton::Awake() {
    HOTFIX(BexaSelectableButton, Awake);
    BexaButton::Awake();
    // The selected state sets the look, not the press.
    m_PressEnabled = false;
}

void BexaSelectableButton::On_Click(SceneObject* go) {
    HOTFIX(BexaSelectableButton, On_Click, go);
    if (Selectable) {
        m_IsSelected = !m_IsSelected;
        SetSelected(m_IsSelected, false);
    }
    BexaButton::On_Click(go);
}

// Both clicks and the group come through here. A refused deselection returns before the look
// changes or a callback runs.
void BexaSelectableButton::SetSelected(bool state, bool ignoreCB) {
    HOTFIX(BexaSelectableButton, SetSelected, state, ignoreCB);
    if (const BexaSelectableGroup* group = Group.Get();
        !state && group && group->MustSelectOne && group->Current() == this) {
        // The group keeps its current button, and the flag that a click flipped must say so.
        m_IsSelected = true;
        return;
    }
    m_IsSelected = state;
    SetState(state ? BexaButtonState::Highlighted : BexaButtonState::Normal);
    if (!ignoreCB) {
        if (OnButtonSelected)
            OnButtonSelected(state);
        if (OnButtonSelected_02)
            OnButtonSelected_02(this, state);
        if (OnButtonSelected_03)
            OnButtonSelected_03(m_LuaObj, state);
    }
    // Comes last, so this button's callbacks run before its siblings are deselected. `ignoreCB`
    // silences only this button: the group still deselects the others with their callbacks on.
    if (BexaSelectableGroup* group = Group.Get(); state && group)
        group->UpdateSelect(this);
}

void BexaSelectableButton::SetLuaSelectedCallBack(Script::Table obj, Callback<void(Script::Table, bool)> callback) {
    HOTFIX(BexaSelectableButton, SetLuaSelectedCallBack, obj, callback);
    m_LuaObj = std::move(obj);
    OnButtonSelected_03 = std::move(callback);
}

BexaSelectableGroup::BexaSelectableGroup() = default;

// With A current and B newly selected, A gets `SetSelected(false, false)`, which does not call
// back into the group, so the exchange ends there.
void BexaSelectableGroup::UpdateSelect(BexaSelectableButton* selected) {
    HOTFIX(BexaSelectableGroup, UpdateSelect, selected);
    // Must precede the loop: while A was still current, a group with `MustSelectOne` would refuse
    // to let it go.
    m_Current = selected;
    // A copy, since a callback may change the children.
    const std::vector<Ref<SceneObject>> children = Owner().Children();
    // The index counts all direct children, also those without a button: with a title, A and B as
    // children, selecting B reports 2. `SetSelected` takes the same index.
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        auto* button = children[i]->GetComponent<BexaSelectableButton>();
        if (!button)
            continue;
        if (button != selected)
            button->SetSelected(false, false);
        else if (OnSelected)
            OnSelected(m_LuaObj, i);
    }
}

// The group learns of the selection only through the button's own `Group` handle; without it the
// siblings stay as they are.
void BexaSelectableGroup::SetSelected(int index) {
    HOTFIX(BexaSelectableGroup, SetSelected, index);
    const std::vector<Ref<SceneObject>>& children = Owner().Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        return;
    if (auto* button = children[index]->GetComponent<BexaSelectableButton>())
        button->SetSelected(true, false);
}

void BexaSelectableGroup::SetLuaSelectedCallBack(Script::Table obj, Callback<void(Script::Table, int)> callback) {
    HOTFIX(BexaSelectableGroup, SetLuaSelectedCallBack, obj, callback);
    // The table is kept to be handed back as the callback's first argument, so both are replaced
    // together.
    m_LuaObj = std::move(obj);
    OnSelected = std::move(callback);
}

BexaTableItem::BexaTableItem() = default;

void BexaTableItem::Awake() {
    HOTFIX(BexaTableItem, Awake);
    if (!Inited())
        BexaSelectableButton::Awake();
    m_Widget = Owner().GetComponent<Vellum::ToolkitWidget>(SceneObject::Reach::AllChildren);
}

// Leaves out the base handler, so `OnClick` stays silent, and a click on a selected cell selects
// and reports it again instead of deselecting it.
void BexaTableItem::On_Click(SceneObject* go) {
    HOTFIX(BexaTableItem, On_Click, go);
    if (Selectable) {
        m_IsSelected = true;
        SetSelected(true, false);
    }
}

void BexaTableItem::SetSelected(bool state, bool ignoreCB) {
    HOTFIX(BexaTableItem, SetSelected, state, ignoreCB);
    m_IsSelected = state;
    // May set `m_IsSelected` back to true when the group refuses to let its current cell go.
    BexaSelectableButton::SetSelected(state, ignoreCB);
    // Runs after the group has deselected the other cells, and is not held back by `ignoreCB`.
    if (state && OnItemSelected)
        OnItemSelected(this);
}

} // namespace Quill::UI
