/*
 * Passes the touch events of its object to native listeners and, for clicks, presses and drag
 * starts, to Lua callbacks too. For most events the object's tag decides whether the listeners are
 * told. Where both kinds are called, the native ones come first and may destroy the object, so the
 * relay checks that it is alive before it turns to Lua.
 */
#include "toolkit/input_relay.h"

#include "engine/clock.h"
#include "script/hotfix.h"

namespace Vellum {

ToolkitInputRelay* ToolkitInputRelay::Get(SceneObject& object) {
    HOTFIX_STATIC(ToolkitInputRelay, Get, object);
    // Repeated calls for one object give the relay it already has, with the callbacks set on it.
    if (auto* relay = object.GetComponent<ToolkitInputRelay>())
        return relay;
    return object.AddComponent<ToolkitInputRelay>().Get();
}

void ToolkitInputRelay::SetLuaClick(Quill::Script::Table obj, VoidLuaDelegate callback) {
    HOTFIX(ToolkitInputRelay, SetLuaClick, obj, callback);
    onLuaClick = std::move(callback);
    // Click, press and drag start share this one table, so setting any of the three also changes
    // what the other two are called with.
    luaObj = std::move(obj);
}

void ToolkitInputRelay::SetLuaPress(Quill::Script::Table obj, BoolLuaDelegate callback) {
    HOTFIX(ToolkitInputRelay, SetLuaPress, obj, callback);
    onLuaPress = std::move(callback);
    luaObj = std::move(obj);
}

void ToolkitInputRelay::SetLuaDragStart(Quill::Script::Table obj, VoidLuaDelegate callback) {
    HOTFIX(ToolkitInputRelay, SetLuaDragStart, obj, callback);
    onLuaDragStart = std::move(callback);
    luaObj = std::move(obj);
}

bool ToolkitInputRelay::IsColliderEnabled() const {
    // The tag alone decides; the state of a collider component is not looked at.
    return Owner().Tag() != "disabled";
}

void ToolkitInputRelay::OnClick() {
    HOTFIX(ToolkitInputRelay, OnClick);
    const auto now = static_cast<float>(Plinth::Clock::Time());
    // The interval runs from the last click let through, not from the last one dropped. Were it
    // half a second, clicks at 1.0, 1.4 and 1.6 would pass, be dropped and pass.
    if (now < lastClickTime + CLICK_INTERVAL_DURATION)
        return;
    lastClickTime = now;
    SceneObject* go = &Owner();
    if (IsColliderEnabled() && (!onClick.IsEmpty() || onLuaClick)) {
        onClick(go);
        // The callbacks may have replaced these, or destroyed the object.
        if (IsAlive() && onLuaClick && luaObj)
            onLuaClick(luaObj, go);
        return;
    }
    // Reached by clicks that nobody here takes: the object is tagged disabled, or it has neither a
    // listener nor a Lua callback.
    if (s_NegativeClick)
        s_NegativeClick(*go);
}

void ToolkitInputRelay::OnPress(bool isPressed) {
    HOTFIX(ToolkitInputRelay, OnPress, isPressed);
    SceneObject* go = &Owner();
    if (IsColliderEnabled())
        onPress(go, isPressed);
    // The tag is not consulted here, so Lua hears of presses and releases on a disabled object as
    // well.
    if (IsAlive() && onLuaPress)
        onLuaPress(luaObj, go, isPressed);
}

void ToolkitInputRelay::OnDragStart() {
    HOTFIX(ToolkitInputRelay, OnDragStart);
    SceneObject* go = &Owner();
    // The start, movement and end of a drag are told whatever the tag, so an object tagged
    // disabled in the middle of one still reports its end.
    onDragStart(go);
    if (IsAlive() && onLuaDragStart)
        onLuaDragStart(luaObj, go);
}

void ToolkitInputRelay::OnSubmit() {
    if (IsColliderEnabled())
        onSubmit(&Owner());
}

void ToolkitInputRelay::OnDoubleClick() {
    if (IsColliderEnabled())
        onDoubleClick(&Owner());
}

void ToolkitInputRelay::OnHover(bool isOver) {
    if (IsColliderEnabled())
        onHover(&Owner(), isOver);
}

void ToolkitInputRelay::OnSelect(bool selected) {
    if (IsColliderEnabled())
        onSelect(&Owner(), selected);
}

void ToolkitInputRelay::OnScroll(float delta) {
    if (IsColliderEnabled())
        onScroll(&Owner(), delta);
}

void ToolkitInputRelay::OnDrag(Vector2 delta) {
    onDrag(&Owner(), delta);
}

void ToolkitInputRelay::OnDragOver(SceneObject* dragged) {
    if (IsColliderEnabled())
        onDragOver(&Owner(), dragged);
}

void ToolkitInputRelay::OnDragOut(SceneObject* dragged) {
    if (IsColliderEnabled())
        onDragOut(&Owner(), dragged);
}

void ToolkitInputRelay::OnDragEnd() {
    onDragEnd(&Owner());
}

void ToolkitInputRelay::OnDrop(SceneObject* dragged) {
    if (IsColliderEnabled())
        onDrop(&Owner(), dragged);
}

void ToolkitInputRelay::OnKey(Plinth::Key key) {
    if (IsColliderEnabled())
        onKey(&Owner(), key);
}

void ToolkitInputRelay::OnTooltip(bool show) {
    if (IsColliderEnabled())
        onTooltip(&Owner(), show);
}

} // namespace Vellum
