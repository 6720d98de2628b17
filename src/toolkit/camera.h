#pragma once

#include "engine/box_collider.h"
#include "engine/graphics/camera.h"
#include "engine/pointer_dispatcher.h"
#include "toolkit/rect.h"
#include "toolkit/touch_handler.h"

#include <span>

namespace Vellum {

// What a UI camera's ray found.
struct ToolkitRaycastHit {
    Handle<Plinth::BoxCollider> collider;
    // Where the ray met it, in the world.
    Vector3 point;
    float distance = 0;
};

// Beside a `Plinth::Camera`, finds the toolkit's colliders under the pointers in what that camera shows and tells the
// behaviours of their objects what the pointers do there (see `TouchHandler`). Of several colliders under a point the
// one whose widget lies in the deepest panel wins, then the deeper widget; a collider without a widget ranks below the
// widgets of its panel, by distance. A touch that finds no collider goes on to the canvas and the scene. A tap tells
// press, release and click; a finger that moves past the drag threshold tells drag start, drags, drag end and
// release, and no click. Pressing an object selects it; the selected object hears the keys, and what is written
// goes to a `Plinth::KeyboardReceiver` on it (an input field). UI cameras are asked deepest first; main thread only.
class ToolkitCamera final : public Plinth::Behaviour, public Plinth::PointerTester, public Plinth::KeyboardReceiver {
public:
    using RaycastHit = ToolkitRaycastHit;

    // Set by scripts while a guide shows: the scene's camera then refuses to zoom.
    static inline bool onlyGuideTag = false;
    // What the last event or `Raycast` found; no collider when it found nothing.
    static inline RaycastHit lastHit;
    // In pixels from the bottom left, as touches are.
    static inline Vector2 lastEventPosition;

    // Running ones, deepest first.
    static std::span<const Handle<ToolkitCamera>> List();
    // The camera that sends the event being told, else the deepest running one; null when none runs.
    static ToolkitCamera* Current();
    static Plinth::Camera* CurrentCamera();
    // The deepest running UI camera whose camera draws that layer.
    static ToolkitCamera* FindCameraForLayer(int layer);
    // Whether a UI collider lies under that point, in any running UI camera; sets `lastHit` either way.
    static bool Raycast(Vector2 screenPoint);

    static SceneObject* SelectedObject();
    // Tells the one selected before that it no longer is, and the new one that it is; null selects nothing.
    static void SetSelectedObject(SceneObject* selected);

    Plinth::Camera* CachedCamera() const;
    // Layers whose colliders it sees, among those its camera draws.
    int eventReceiverMask = -1;
    bool allowMultiTouch = true;
    // How far, in pixels, a pointer moves from where it went down before it drags.
    float mouseDragThreshold = 4;
    float touchDragThreshold = 40;
    // How long the mouse rests over an object before it asks for its tooltip.
    float tooltipDelay = 1;
    // Two clicks on one object within this much real time make a double click.
    static constexpr double DOUBLE_CLICK_SECONDS = 0.25;

    // Its own test, with this camera only.
    std::optional<RaycastHit> Hit(Vector2 screenPoint) const;

private:
    struct Pointer {
        int finger = 0;
        Handle<SceneObject> pressed;
        Handle<SceneObject> over;
        Vector2 last;
        bool dragging = false;
        // Another finger was down when this one came, and multi-touch is off.
        bool ignored = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Quill::Object* HitTest(Vector2 point) override;
    void OnPointer(const Plinth::PointerEvent& event, Quill::Object& hit) override;

    void OnKey(const Plinth::KeyPress& press) override;
    void OnText(std::string_view text) override;
    void OnPaste(std::string_view text) override;
    void OnComposition(const Plinth::Composition& composition) override;

    void Press(const Plinth::PointerEvent& event, SceneObject& hit);
    void Move(Pointer& pointer, const Plinth::PointerEvent& event);
    void Release(Pointer& pointer, const Plinth::PointerEvent& event);
    void Click(SceneObject& clicked);
    void Hover(SceneObject* over);
    void CloseTooltip();
    SceneObject* ObjectAt(Vector2 screenPoint);
    Pointer* PointerOf(int finger);
    Plinth::KeyboardReceiver* SelectedReceiver() const;

    std::vector<Pointer> m_Pointers;
    Handle<SceneObject> m_Hovered;
    double m_HoverSince = 0;
    std::optional<Vector2> m_HoverAt;
    bool m_TooltipShown = false;
    Handle<SceneObject> m_LastClicked;
    double m_LastClickTime = -1;
};

} // namespace Vellum
