#pragma once

#include "base/callback.h"
#include "base/text.h"
#include "engine/math.h"
#include "engine/scene_object.h"

namespace Plinth {

class Camera;

enum class GestureKind { SimpleTap, LongTapStart, Swipe, PinchIn, PinchOut, Drag, PinchEnd };
enum class SwipeDirection { None, Left, Right, Up, Down };

// One recognised gesture, as the recogniser saw it when it was made. Positions are in pixels from the screen's bottom
// left corner, times in seconds of real time.
class Gesture final : public Quill::Object {
public:
    GestureKind kind = GestureKind::SimpleTap;
    // What the picking camera sees under the finger, or null.
    Handle<SceneObject> pickedObject;
    // The script handler that a receiver on the picked object is asked to run; null runs none.
    Quill::NullableText luaFuncName;
    SwipeDirection swipe = SwipeDirection::None;
    float swipeLength = 0;
    Vector2 swipeVector;
    Vector2 startPosition;
    Vector2 position;
    Vector2 deltaPosition;
    // How far the two fingers came together or went apart, always positive.
    float deltaPinch = 0;
    // How far the line between the two fingers turned, in degrees, counter-clockwise.
    float twistAngle = 0;
    float twoFingerDistance = 0;
    int fingerIndex = 0;
    int touchCount = 0;
    float actionTime = 0;
    float deltaTime = 0;
    bool isGuiCamera = false;
    bool isOverGui = false;
};

// A component on a scene object that takes the gestures made over it.
class GestureReceiver {
public:
    virtual void OnGesture(Gesture& gesture) = 0;

protected:
    ~GestureReceiver() = default;
};

// Turns the fingers and the mouse that the user interface leaves to the scene into gestures: a short touch is a tap, a
// touch held still a long tap, a finger that moves drags and, released quickly after a long enough way, swipes; two
// fingers pinch in (together) or out (apart) and end the pinch when one comes up. The mouse's left button is a finger
// and each turn of its wheel a pinch and its end, away from the player pinching out. Main thread only.
namespace Gestures {

struct Tuning {
    float tapTime = 0.3F;
    float longTapTime = 0.8F;
    // In pixels: a finger that stays within it has not moved.
    float moveThreshold = 12;
    float swipeTime = 0.5F;
    float swipeLength = 60;
    // Pixels of pinch for one notch of the wheel.
    float wheelPinch = 40;
};

// Takes the scene's pointers from now on; again, it does nothing.
void Start();
bool IsRunning();
Tuning& Settings();

// Listeners hear every gesture, before the receivers on the picked object.
void AddListener(const Quill::Event<Gesture&>::Listener& listener);
void RemoveListener(const Quill::Event<Gesture&>::Listener& listener);

// What picks the objects under the fingers; none picks nothing.
void SetPickingCamera(Camera* camera);

// The script handler that receivers are asked to run for a kind.
std::string_view HandlerName(GestureKind kind);

} // namespace Gestures
} // namespace Plinth
