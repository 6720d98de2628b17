#pragma once

#include "engine/behaviour.h"
#include "toolkit/sprite_named.h"
#include "toolkit/touch_handler.h"
#include "toolkit/tween.h"

#include <string>

namespace Vellum {

// Tints the widget of `tweenTarget` (its own object when unset) for the state that the pointer puts it in, fading to
// the state's colour over `duration`. The colour the widget had when the button started is the normal one.
class ToolkitButtonColor : public Plinth::Behaviour, public TouchHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Handle<SceneObject> tweenTarget;
    Color hover{225 / 255.0F, 200 / 255.0F, 150 / 255.0F, 1};
    Color pressed{183 / 255.0F, 163 / 255.0F, 123 / 255.0F, 1};
    Color disabledColor{0.5F, 0.5F, 0.5F, 1};
    float duration = 0.2F;

    State GetState() const { return m_State; }
    // Shows the state, at once or over `duration`.
    virtual void SetState(State state, bool instant);
    void SetStateProperty(State state) { SetState(state, false); }
    Color DefaultColor();
    void SetDefaultColor(Color color);
    // A disabled button shows its disabled look and ignores the pointer.
    bool IsEnabled() const { return !m_Disabled; }
    void SetIsEnabled(bool enabled);

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnSelect(bool selected) override;

protected:
    SceneObject* Target() const;
    Color ColorOf(State state);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    State m_State = State::Normal;
    bool m_Hovered = false;

private:
    void Capture();

    Color m_DefaultColor;
    bool m_Captured = false;
    bool m_Disabled = false;
};

// Scales `tweenTarget` (its own object when unset) by `hover` while the pointer is over it and by `pressed` while it
// is held, over `duration`.
class ToolkitButtonScale final : public Plinth::Behaviour, public TouchHandler {
public:
    Handle<SceneObject> tweenTarget;
    Vector3 hover{1.1F, 1.1F, 1.1F};
    Vector3 pressed{1.05F, 1.05F, 1.05F};
    float duration = 0.2F;

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;

private:
    SceneObject* Target() const;
    void Scale(Vector3 factor);
    void OnStart() override;
    void OnDisable() override;

    Vector3 m_Scale{1, 1, 1};
    bool m_Captured = false;
    bool m_Hovered = false;
};

// A button colour that also shows a picture by name for each state, on the widget of its target, where the widget
// shows pictures by name. An empty name keeps the normal one.
class ToolkitButton final : public ToolkitButtonColor {
public:
    // Whether a drag passing over it lights it as a hover would.
    bool dragHighlight = false;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    // Sizes the widget to each picture it is given.
    bool pixelSnap = false;

    const std::string& NormalSprite();
    void SetNormalSprite(std::string name);

    void SetState(State state, bool instant) override;

    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;

private:
    void OnStart() override;
    SpriteNamed* Sprite() const;

    std::string m_NormalSprite;
    bool m_SpriteCaptured = false;
};

} // namespace Vellum
