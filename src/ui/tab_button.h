#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/box_collider.h"
#include "script/hotfix.h"
#include "ui/base_widget.h"

#include <optional>
#include <string>

namespace Vellum {
class ToolkitLabel;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// What the tab bars ask of a tab: its caption and whether it is the selected one. Both kinds of tab button give it.
class ITabButton {
public:
    virtual ~ITabButton() = default;
    virtual std::optional<std::string> Text() = 0;
    virtual void SetText(const NullableText& text) = 0;
    virtual bool Selected() = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void Init() = 0;
};

// What both kinds of tab button keep and do alike: normal, highlighted and disabled looks of their background and
// label, each behind its own switch; whether they are selected; and a press-scale animation that keeps the touch
// area's size on the screen. A disabled one with no disabled picture steps out of the UI camera's view. Each kind
// declares the members that scripts see, with their hot-fix slots, and runs these bodies from them; a body changes a
// look through those members, so that it meets their replacements.
class TabButtonLooks : public ITabButton {
public:
    enum class State { Normal = 0, Highlighted = 1, Disabled = 2 };
    static constexpr float HIDDEN_Z = -1000;

    std::string normalSprite;
    Plinth::Color normalFontColor;
    Plinth::Color normalOutlineColor;
    int normalFontSize = 0;
    bool enableHighlightedSprite = false;
    bool enableHighlightedFontColor = false;
    bool enableHighlightedOutlineColor = false;
    bool enableHighlightedFontSize = false;
    bool enableAnimation = false;
    int highlightedFontSize = 32;
    std::string highlightedSprite;
    std::string disabledSprite;
    Plinth::Color highlightedFontColor;
    Plinth::Color highlightedOutlineColor;
    float animationScale;
    Handle<Vellum::ToolkitSprite> background;
    Handle<Vellum::ToolkitSprite> foreground;
    Handle<Vellum::ToolkitLabel> label;
    bool inited = false;
    bool selected = false;
    float height = 0;
    float width = 0;
    Handle<Plinth::BoxCollider> col;

    virtual void SetState(State state) = 0;
    virtual void SetSprite(const std::string& sprite) = 0;
    virtual void SetFontColor(Plinth::Color color) = 0;
    virtual void SetOutlineColor(Plinth::Color color) = 0;
    virtual void SetFontSize(int size) = 0;
    virtual void SetAnimation(bool pressed) = 0;

protected:
    explicit TabButtonLooks(float animationScale) : animationScale(animationScale) {}

    // Takes the normal looks of the background and the label, and the collider with its size, once: false when it
    // has taken them before.
    bool TakeNormalLooks(Plinth::SceneObject& owner);
    // Held down, one that is not selected shows itself highlighted.
    void ShowPress(bool pressed);
    std::optional<std::string> LabelText();
    void SetLabelText(const NullableText& text);
    bool IsSelected();
    void Select(bool value);
    // The background's picture for a look; false when there is no background.
    bool ShowBackground(State state);
    // The label's colours and size for a highlighted or a normal look, then the owner's place for the look.
    void ShowLabelAndPlace(Plinth::SceneObject& owner, State state);

    // The bodies of the setters of the same looks, each change behind its switch.
    void ShowSprite(const std::string& sprite);
    void ShowFontColor(Plinth::Color color);
    void ShowOutlineColor(Plinth::Color color);
    void ShowFontSize(int size);
    void ShowAnimation(Plinth::SceneObject& owner, bool pressed);
};

// The members that scripts see alike on both kinds, each with its hot-fix slot under the kind's own name. Selecting
// takes only while `Button::IsEnabled()`.
template <class Button>
class TabButton : public TabButtonLooks {
public:
    std::optional<std::string> Text() override { return LabelText(); }
    void SetText(const NullableText& text) override {
        HOTFIX_AS(void, Button, "set_Text", &Self(), text);
        SetLabelText(text);
    }
    bool Selected() override { return IsSelected(); }
    void SetSelected(bool value) override {
        HOTFIX_AS(void, Button, "set_Selected", &Self(), value);
        Init();
        if (Self().IsEnabled())
            Select(value);
    }

    void SetSprite(const std::string& sprite) override {
        HOTFIX_AS(void, Button, "SetSprite", &Self(), sprite);
        ShowSprite(sprite);
    }
    void SetFontColor(Plinth::Color color) override {
        HOTFIX_AS(void, Button, "SetFontColor", &Self(), color);
        ShowFontColor(color);
    }
    void SetOutlineColor(Plinth::Color color) override {
        HOTFIX_AS(void, Button, "SetOutlineColor", &Self(), color);
        ShowOutlineColor(color);
    }
    void SetFontSize(int size) override {
        HOTFIX_AS(void, Button, "SetFontSize", &Self(), size);
        ShowFontSize(size);
    }
    void SetAnimation(bool pressed) override {
        HOTFIX_AS(void, Button, "SetAnimation", &Self(), pressed);
        ShowAnimation(Self().Owner(), pressed);
    }

protected:
    using TabButtonLooks::TabButtonLooks;

private:
    Button& Self() { return static_cast<Button&>(*this); }
};

// A button behaviour that is also a tab. Its foreground has looks of its own too, and its click sound plays on press
// or on release.
class CButton : public Plinth::Behaviour, public TabButton<CButton> {
public:
    using State = TabButtonLooks::State;

    static inline bool s_EnableResetScaleWhenOnEnable = true;

    std::string normalForeSprite;
    bool enableHighlightedForeSprite = false;
    std::string highlightedForeSprite;
    bool EnableSound = true;
    bool CustomSound = false;
    bool PlaySoundWhenPressed = true;
    std::string SoundEvent;

    CButton() : TabButton(0.9F) {}

    void Init() override;
    bool IsEnabled() const { return Enabled(); }
    void SetIsEnabled(bool value);
    void SetBackgroundSprite(const std::string& sprite);

    void SetState(State state) override;
    void SetForeSprite(const std::string& sprite);

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Pressed(Plinth::SceneObject* go, bool pressed);
};

// The widget set's tab button: its background also changes depth when highlighted, its foreground shows only while
// highlighted, its click goes to `onClick`, and it is enabled through its collider.
class BexaTabButton : public CBaseWidget, public TabButton<BexaTabButton> {
public:
    using State = TabButtonLooks::State;

    int normalBgDepth = 0;
    bool enableHighlightedBgDepth = false;
    int highlightedBgDepth = 1;
    Event<BexaTabButton*> onClick;

    BexaTabButton() : TabButton(0.8F) {}

    void Init() override;
    bool IsEnabled();
    void SetIsEnabled(bool value);

    void SetState(State state) override;
    void SetBgDepth(int depth);

    // Once; the engine runs it when the object first turns active.
    void Awake();

private:
    void OnCreate() override { Awake(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Pressed(Plinth::SceneObject* go, bool pressed);
    void Clicked(Plinth::SceneObject* go);
};

} // namespace Quill::UI
