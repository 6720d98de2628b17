#pragma once

#include "engine/behaviour.h"
#include "script/value.h"
#include "toolkit/touch_handler.h"

namespace Vellum {

// Hands what the UI cameras tell its object on to the callbacks registered on it. Whether the object takes input is
// its tag: "disabled" turns it off. Clicks closer than `CLICK_INTERVAL_DURATION` of game time to the last one taken
// are dropped. A click that finds no click callback, or lands on a disabled object, plays the negative click
// feedback. Three script callbacks (click, press, drag start) get the owning script table first.
class ToolkitInputRelay final : public Plinth::Behaviour, public TouchHandler {
public:
    using VoidDelegate = Quill::Event<SceneObject*>;
    using BoolDelegate = Quill::Event<SceneObject*, bool>;
    using FloatDelegate = Quill::Event<SceneObject*, float>;
    using VectorDelegate = Quill::Event<SceneObject*, Vector2>;
    using ObjectDelegate = Quill::Event<SceneObject*, SceneObject*>;
    using KeyCodeDelegate = Quill::Event<SceneObject*, Plinth::Key>;
    using VoidLuaDelegate = Quill::Callback<void(Quill::Script::Table luaobj, SceneObject* go)>;
    using BoolLuaDelegate = Quill::Callback<void(Quill::Script::Table luaobj, SceneObject* go, bool state)>;

    // Seconds of game time.
    static inline float CLICK_INTERVAL_DURATION = 0.3F;

    // What plays the negative click feedback for an object; the game's miscellaneous services fill it.
    static inline Quill::Callback<void(SceneObject&)> s_NegativeClick;

    // Its relay, added when it has none.
    static ToolkitInputRelay* Get(SceneObject& object);

    // Whatever its users want to keep with it.
    Handle<Quill::Object> parameter;

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    ObjectDelegate onDragOver;
    ObjectDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;
    BoolDelegate onTooltip;

    VoidLuaDelegate onLuaClick;
    BoolLuaDelegate onLuaPress;
    VoidLuaDelegate onLuaDragStart;
    // The table that all three script callbacks get first.
    Quill::Script::Table luaObj;
    // In game time; 0 when it is made, so that a click in the first moments of the game is dropped.
    float lastClickTime = 0;

    // Each replaces the callback it sets, and the table for all three.
    void SetLuaClick(Quill::Script::Table obj, VoidLuaDelegate callback);
    void SetLuaPress(Quill::Script::Table obj, BoolLuaDelegate callback);
    void SetLuaDragStart(Quill::Script::Table obj, VoidLuaDelegate callback);

    bool IsColliderEnabled() const;

    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnSubmit() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnSelect(bool selected) override;
    void OnScroll(float delta) override;
    void OnDrag(Vector2 delta) override;
    void OnDragOver(SceneObject* dragged) override;
    void OnDragOut(SceneObject* dragged) override;
    void OnDragEnd() override;
    void OnDrop(SceneObject* dragged) override;
    void OnKey(Plinth::Key key) override;
    void OnTooltip(bool show) override;
};

} // namespace Vellum
