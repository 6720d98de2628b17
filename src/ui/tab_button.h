#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "engine/box_collider.h"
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

// A button behaviour that is also a tab. Its foreground has looks of its own too, and its click sound plays on press
// or on release.
class CButton : public Plinth::Behaviour, public TabButtonLooks {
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

    CButton() : TabButtonLooks(0.9F) {}

    std::optional<std::string> Text() override;
    void SetText(const NullableText& text) override;
    bool Selected() override;
    void SetSelected(bool value) override;
    void Init() override;
    bool IsEnabled() const { return Enabled(); }
    void SetIsEnabled(bool value);
    void SetBackgroundSprite(const std::string& sprite);

    void SetState(State state) override;
    void SetSprite(const std::string& sprite) override;
    void SetForeSprite(const std::string& sprite);
    void SetFontColor(Plinth::Color color) override;
    void SetOutlineColor(Plinth::Color color) override;
    void SetFontSize(int size) override;
    void SetAnimation(bool pressed) override;

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Pressed(Plinth::SceneObject* go, bool pressed);
};

// The widget set's tab button: its background also changes depth when highlighted, its foreground shows only while
// highlighted, its click goes to `onClick`, and it is enabled through its collider.
class BexaTabButton : public CBaseWidget, public TabButtonLooks {
public:
    using State = TabButtonLooks::State;

    int normalBgDepth = 0;
    bool enableHighlightedBgDepth = false;
    int highlightedBgDepth = 1;
    Event<BexaTabButton*> onClick;

    BexaTabButton() : TabButtonLooks(0.8F) {}

    std::optional<std::string> Text() override;
    void SetText(const NullableText& text) override;
    bool Selected() override;
    void SetSelected(bool value) override;
    void Init() override;
    bool IsEnabled();
    void SetIsEnabled(bool value);

    void SetState(State state) override;
    void SetSprite(const std::string& sprite) override;
    void SetFontColor(Plinth::Color color) override;
    void SetOutlineColor(Plinth::Color color) override;
    void SetFontSize(int size) override;
    void SetBgDepth(int depth);
    void SetAnimation(bool pressed) override;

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
