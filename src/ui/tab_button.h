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

// A button behaviour that is also a tab: normal, highlighted and disabled looks of its background, foreground and
// label, each behind its own switch; a press-scale animation that keeps the touch area's size on the screen; and a
// click sound on press or on release. A disabled one with no disabled picture steps out of the UI camera's view.
class CButton : public Plinth::Behaviour, public ITabButton {
public:
    enum class State { Normal = 0, Highlighted = 1, Disabled = 2 };
    static constexpr float HIDDEN_Z = -1000;

    static inline bool s_EnableResetScaleWhenOnEnable = true;

    std::string normalSprite;
    std::string normalForeSprite;
    Plinth::Color normalFontColor;
    Plinth::Color normalOutlineColor;
    int normalFontSize = 0;
    bool enableHighlightedSprite = false;
    bool enableHighlightedForeSprite = false;
    bool enableHighlightedFontColor = false;
    bool enableHighlightedOutlineColor = false;
    bool enableHighlightedFontSize = false;
    bool enableAnimation = false;
    int highlightedFontSize = 32;
    std::string highlightedSprite;
    std::string highlightedForeSprite;
    std::string disabledSprite;
    Plinth::Color highlightedFontColor;
    Plinth::Color highlightedOutlineColor;
    float animationScale = 0.9F;
    Handle<Vellum::ToolkitSprite> background;
    Handle<Vellum::ToolkitSprite> foreground;
    Handle<Vellum::ToolkitLabel> label;
    bool inited = false;
    bool selected = false;
    float height = 0;
    float width = 0;
    Handle<Plinth::BoxCollider> col;
    bool EnableSound = true;
    bool CustomSound = false;
    bool PlaySoundWhenPressed = true;
    std::string SoundEvent;

    std::optional<std::string> Text() override;
    void SetText(const NullableText& text) override;
    bool Selected() override;
    void SetSelected(bool value) override;
    void Init() override;
    bool IsEnabled() const { return Enabled(); }
    void SetIsEnabled(bool value);
    void SetBackgroundSprite(const std::string& sprite);

    void SetState(State state);
    void SetSprite(const std::string& sprite);
    void SetForeSprite(const std::string& sprite);
    void SetFontColor(Plinth::Color color);
    void SetOutlineColor(Plinth::Color color);
    void SetFontSize(int size);
    void SetAnimation(bool pressed);

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Pressed(Plinth::SceneObject* go, bool pressed);
};

// The widget set's tab button: as `CButton`, but its background also changes depth when highlighted, its foreground
// shows only while highlighted, its click goes to `onClick`, and it is enabled through its collider.
class BexaTabButton : public CBaseWidget, public ITabButton {
public:
    using State = CButton::State;

    std::string normalSprite;
    Plinth::Color normalFontColor;
    Plinth::Color normalOutlineColor;
    int normalFontSize = 0;
    int normalBgDepth = 0;
    bool enableHighlightedSprite = false;
    bool enableHighlightedFontColor = false;
    bool enableHighlightedOutlineColor = false;
    bool enableHighlightedFontSize = false;
    bool enableHighlightedBgDepth = false;
    bool enableAnimation = false;
    int highlightedFontSize = 32;
    int highlightedBgDepth = 1;
    std::string highlightedSprite;
    std::string disabledSprite;
    Plinth::Color highlightedFontColor;
    Plinth::Color highlightedOutlineColor;
    float animationScale = 0.8F;
    Handle<Vellum::ToolkitSprite> background;
    Handle<Vellum::ToolkitSprite> foreground;
    Handle<Vellum::ToolkitLabel> label;
    bool inited = false;
    bool selected = false;
    float height = 0;
    float width = 0;
    Handle<Plinth::BoxCollider> col;
    Event<BexaTabButton*> onClick;

    std::optional<std::string> Text() override;
    void SetText(const NullableText& text) override;
    bool Selected() override;
    void SetSelected(bool value) override;
    void Init() override;
    bool IsEnabled();
    void SetIsEnabled(bool value);

    void SetState(State state);
    void SetSprite(const std::string& sprite);
    void SetFontColor(Plinth::Color color);
    void SetOutlineColor(Plinth::Color color);
    void SetFontSize(int size);
    void SetBgDepth(int depth);
    void SetAnimation(bool pressed);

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
