#pragma once

#include "base/callback.h"
#include "base/routine.h"
#include "base/text.h"
#include "engine/animation.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "script/value.h"
#include "ui/base_widget.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
class ToolkitWidget;
} // namespace Vellum

namespace Quill::UI {

enum class BexaButtonState { Normal = 0, Highlighted = 1, Disabled = 2 };

// The game's own button: a background sprite and an optional label on an object with a collider, in three looks
// (normal, highlighted while pressed, disabled), a click sound and an optional press clip on each press, and one
// click action. The normal looks are those the first `Awake` finds; each look change has its own switch. Its press
// and click handlers live on the object's input relay until the button is destroyed.
class BexaButton : public CBaseWidget {
public:
    static constexpr std::string_view PRESS_CLIP = "UIAnimation/anniu.anim";
    static constexpr std::string_view DEFAULT_CLIP = "default";
    static constexpr std::string_view COMMON_CLICK = "event:/UI/UI_Click_Common";

    BexaButton();

    Handle<Vellum::ToolkitLabel> m_Label;
    Handle<Vellum::ToolkitSprite> m_BackGround;
    int m_NormalFontSize = 0;
    Plinth::Color m_NormalFontColor;
    std::string m_NormalText;
    Plinth::Color m_NormalOutlineColor;
    Plinth::Color m_NormalBackGroundColor;
    std::string m_NormalSpirte;
    int m_HightLighFontSize = 40;
    Plinth::Color m_HighLightFontColor;
    Plinth::Color m_HighLightOutlineColor;
    Plinth::Color m_HighLightBackGroundColor;
    std::string m_HighLightSprite;
    std::string m_DisableSprite;
    bool enableHighlightedSprite = false;
    bool enableHighlightedBackGroundColor = false;
    bool enableHighlightedFontColor = false;
    bool enableHighlightedOutlineColor = false;
    bool enableHighlightedFontSize = false;
    bool enableAnimation = false;
    std::string animationName = "default";
    std::string CustomPressEvent;
    bool enableHighlightedText = false;
    std::string m_HighLightedText;
    Event<BexaButton*> OnClick;
    bool m_PressEnabled = true;
    Handle<Plinth::Animation> ani;

    // Null without a label.
    std::optional<std::string> Text() const;
    void SetText(const NullableText& text);
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    void SetBackgroundColor(Plinth::Color color);
    void SetBackgroundTexture(const std::string& sprite);

    void SetState(BexaButtonState state);
    void SetSprite(const std::string& sprite);
    void SetSpriteColor(Plinth::Color color);
    void SetFontColor(Plinth::Color color);
    void SetOutlineColor(Plinth::Color color);
    void SetFontSize(int size);
    void SetLabelText(const NullableText& text);
    // Plays the press clip, when there is one; which phase it is does not matter.
    void SetAnimation(bool pressed);

    virtual void On_Click(SceneObject* go);
    void On_Press(SceneObject* go, bool pressed);

    // Runs once; the engine runs it when the object first turns active, and the look operations before that.
    virtual void Awake();

protected:
    void OnCreate() override { Awake(); }
    void OnEnable() override;
    void OnDestroy() override;
    // Tells `OnClick`, while enabled.
    void ReportClick();

    bool m_Enabled = true;

private:
    Routine LoadPressClip();
    void Clicked(SceneObject* go) { On_Click(go); }

    bool m_Awoken = false;
    // Woken while inactive, so the press clip is loaded once the button first runs.
    bool m_PressClipWaiting = false;
};

// A button with a check mark that each click turns on or off.
class BexaCheckBox : public BexaButton {
public:
    Handle<SceneObject> m_CheckMark;
    bool m_IsChecked = false;
    Callback<void(bool)> OnValueChanged;

    bool Selected() const { return m_IsChecked; }
    // Tells `OnValueChanged`.
    void SetSelectedProperty(bool selected) { SetSelected(selected, false); }
    void SetSelected(bool selected, bool ignoreCallback);

    void On_Click(SceneObject* go) override;
};

// A check box that a click only turns on: once checked, clicks on it are not reported at all.
class BexaRadioBtn final : public BexaCheckBox {
public:
    void On_Click(SceneObject* go) override;
};

class BexaSelectableGroup;

// A button that a click selects or deselects, shown highlighted while selected; in a group, selecting it deselects
// the group's other buttons, and a group that must keep one selected does not let its current one go.
class BexaSelectableButton : public BexaButton {
public:
    BexaSelectableButton();

    Callback<void(bool)> OnButtonSelected;
    Callback<void(BexaSelectableButton*, bool)> OnButtonSelected_02;
    Callback<void(Script::Table, bool)> OnButtonSelected_03;
    Handle<BexaSelectableGroup> Group;
    bool Selectable = true;
    bool m_IsSelected = false;
    Script::Table m_LuaObj;

    virtual void SetSelected(bool state, bool ignoreCB);
    bool isSeleted() const { return m_IsSelected; }
    void SetLuaSelectedCallBack(Script::Table obj, Callback<void(Script::Table, bool)> callback);

    void Awake() override;
    void On_Click(SceneObject* go) override;
};

// Keeps one of the selectable buttons among its direct children selected, and reports which child it is.
class BexaSelectableGroup final : public Plinth::Behaviour {
public:
    BexaSelectableGroup();

    bool MustSelectOne = true;
    Callback<void(Script::Table, int)> OnSelected;
    Script::Table m_LuaObj;

    BexaSelectableButton* Current() const { return m_Current.Get(); }
    void SetCurrent(BexaSelectableButton* button) { m_Current = button; }
    void UpdateSelect(BexaSelectableButton* selected);
    // A child index outside the children does nothing.
    void SetSelected(int index);
    void SetLuaSelectedCallBack(Script::Table obj, Callback<void(Script::Table, int)> callback);

private:
    Handle<BexaSelectableButton> m_Current;
};

// A cell of a table that a click selects; it reports the selection to its table's script rather than a click.
class BexaTableItem : public BexaSelectableButton {
public:
    BexaTableItem();

    Handle<Vellum::ToolkitWidget> m_Widget;
    int Section = 0;
    int Row = 0;
    Callback<void(BexaTableItem*)> OnItemSelected;
    bool IsInPool = true;

    void SetSelected(bool state, bool ignoreCB) override;
    virtual void OnRecycle() {}

    void Awake() override;
    void On_Click(SceneObject* go) override;
};

} // namespace Quill::UI
