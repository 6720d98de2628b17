/*
 * Turns the pointer events that reach it into taps, long taps, swipes, drags and pinches. Events
 * keep a list of the fingers that are down, in order of pressing, and a step per frame looks for
 * those held long enough for a long tap. Each gesture may pick a scene object through the picking
 * camera; it goes to the listeners first and then to that object's receivers. All of this lives in
 * one recogniser made by `Start`, and listeners or cameras given before that are dropped.
 */
#include "engine/gestures.h"

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/pointer_dispatcher.h"
#include "engine/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Plinth {
namespace {

using Quill::Ref;

// Indexed by the value of `GestureKind`, so the order must follow that enum.
constexpr std::array<std::string_view, 7> HANDLER_NAMES = {"OnGestureTap",     "OnGestureLongTap",  "OnGestureSwipe",
                                                           "OnGesturePinchIn", "OnGesturePinchOut", "OnGestureDrag",
                                                           "OnGesturePinchEnd"};

struct Finger {
    int id = 0;
    Vector2 start;
    Vector2 position;
    double downTime = 0;
    // Stays set once the finger has passed the move threshold, even if it returns to its start.
    bool moved = false;
    // Part of a pinch, or held into a long tap: it neither taps nor swipes any more.
    bool spent = false;
    bool longTapSent = false;
};

float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

float AngleOf(Vector2 a, Vector2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>;
}

// A tie counts as horizontal, so (5, -5) is a swipe to the right.
SwipeDirection DirectionOf(Vector2 way) {
    if (std::fabs(way.x) >= std::fabs(way.y))
        return way.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    return way.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

// Claims every point that the testers before it leave, so that the scene's fingers come here.
class Recogniser final : public Quill::Object, public PointerTester {
public:
    Object* HitTest(Vector2 /*point*/) override { return this; }
    void OnPointer(const PointerEvent& event, Object& hit) override;
    void Step();

    Gestures::Tuning tuning;
    Quill::Event<Gesture&> listeners;
    Handle<Camera> pickingCamera;

private:
    Finger* Find(int id);
    Ref<Gesture> Make(GestureKind kind, const Finger& finger);
    void Deliver(Gesture& gesture);
    void MoveOne(Finger& finger, Vector2 to);
    void MovePinch(Finger& finger, Vector2 to);
    void Release(int id, bool cancelled, Vector2 at);
    void Wheel(const PointerEvent& event);

    // While `m_Pinching` is set, the first two entries are the pinching fingers.
    std::vector<Finger> m_Fingers;
    bool m_Pinching = false;
    // Distance and angle as of the last pinch gesture, not of its start, so each gesture carries
    // only the change since the one before.
    float m_PinchDistance = 0;
    float m_PinchAngle = 0;
};

Recogniser* g_Recogniser = nullptr;

Finger* Recogniser::Find(int id) {
    const auto found = std::ranges::find(m_Fingers, id, &Finger::id);
    // Points into the vector, so it holds only until a finger is added or removed.
    return found != m_Fingers.end() ? &*found : nullptr;
}

Ref<Gesture> Recogniser::Make(GestureKind kind, const Finger& finger) {
    Ref<Gesture> gesture = Quill::New<Gesture>();
    gesture->kind = kind;
    gesture->luaFuncName = std::string(Gestures::HandlerName(kind));
    gesture->startPosition = finger.start;
    gesture->position = finger.position;
    gesture->fingerIndex = finger.id;
    gesture->touchCount = static_cast<int>(m_Fingers.size());
    gesture->actionTime = static_cast<float>(Clock::RealTime() - finger.downTime);
    gesture->deltaTime = Clock::UnscaledDeltaTime();
    // Without a live camera, or with an empty screen, the gesture goes out with no picked object.
    if (Camera* camera = pickingCamera.Get(); camera && camera->IsAlive() && Screen::width > 0 && Screen::height > 0) {
        const Ray ray = camera->ScreenPointToRay(finger.position, {Screen::width, Screen::height});
        if (const auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farPlane, camera->layerMask))
            gesture->pickedObject = hit->collider ? &hit->collider->Owner() : nullptr;
    }
    return gesture;
}

// A listener or receiver that fails is logged, and the gesture goes on to the rest.
void Recogniser::Deliver(Gesture& gesture) {
    listeners.Each([&](const auto& listener) { Frame::Guard([&] { listener(gesture); }); });
    SceneObject* picked = gesture.pickedObject.Get();
    if (!picked)
        return;
    // Keeps the object in memory while its receivers run, since one of them may destroy it.
    const Ref<SceneObject> held = picked;
    // By index and held, since a receiver may add or remove components.
    for (std::size_t at = 0; at < held->Components().size(); ++at) {
        const Ref<Component> component = held->Components()[at];
        if (auto* receiver = dynamic_cast<GestureReceiver*>(component.Get()); receiver && component->IsAlive())
            Frame::Guard([&] { receiver->OnGesture(gesture); });
    }
}

void Recogniser::OnPointer(const PointerEvent& event, Object& /*hit*/) {
    switch (event.phase) {
    case PointerPhase::Pressed: {
        // A second press of a finger that is still listed first cancels the old one, which keeps
        // the ids unique.
        if (Find(event.finger))
            Release(event.finger, true, event.position);
        m_Fingers.push_back({event.finger, event.position, event.position, Clock::RealTime()});
        // Only a press that brings the count to exactly two starts a pinch. A third finger leaves
        // a running pinch alone, and if a pinching finger then lifts, the two that remain do not
        // start a new one.
        if (m_Fingers.size() == 2 && !m_Pinching) {
            m_Pinching = true;
            m_PinchDistance = Distance(m_Fingers[0].position, m_Fingers[1].position);
            m_PinchAngle = AngleOf(m_Fingers[0].position, m_Fingers[1].position);
        }
        if (m_Fingers.size() >= 2) {
            // Every finger down is spent, a third one too, so none of them taps or swipes when it
            // is lifted after the pinch.
            for (Finger& finger : m_Fingers)
                finger.spent = true;
        }
        return;
    }
    case PointerPhase::Moved:
        // The pointer difference is the finger's index; a third finger drags even during a pinch.
        if (Finger* finger = Find(event.finger))
            (m_Pinching && finger - m_Fingers.data() < 2) ? MovePinch(*finger, event.position)
                                                          : MoveOne(*finger, event.position);
        return;
    case PointerPhase::Released:
    case PointerPhase::Cancelled:
        return Release(event.finger, event.phase == PointerPhase::Cancelled, event.position);
    case PointerPhase::Scrolled:
        return Wheel(event);
    case PointerPhase::Entered:
    case PointerPhase::Exited:
        return;
    }
}

void Recogniser::MoveOne(Finger& finger, Vector2 to) {
    const Vector2 from = finger.position;
    finger.position = to;
    // The first drag carries only the latest step, not the whole way: with a threshold of 10 and
    // moves to 6 and then 12 along one line, the first sends nothing and the second sends a drag
    // of 6.
    if (!finger.moved && Distance(to, finger.start) > tuning.moveThreshold)
        finger.moved = true;
    if (!finger.moved)
        return;
    const Ref<Gesture> drag = Make(GestureKind::Drag, finger);
    drag->deltaPosition = to - from;
    Deliver(*drag);
}

void Recogniser::MovePinch(Finger& finger, Vector2 to) {
    const Vector2 from = finger.position;
    finger.position = to;
    const float distance = Distance(m_Fingers[0].position, m_Fingers[1].position);
    const float angle = AngleOf(m_Fingers[0].position, m_Fingers[1].position);
    const float change = distance - m_PinchDistance;
    // Fingers that turn at an unchanged distance send nothing. The stored angle stays as it was,
    // so the twist is included in the next pinch gesture.
    if (change == 0)
        return;
    const Ref<Gesture> pinch = Make(change < 0 ? GestureKind::PinchIn : GestureKind::PinchOut, finger);
    pinch->deltaPinch = std::fabs(change);
    pinch->deltaPosition = to - from;
    pinch->twoFingerDistance = distance;
    // Wraps the difference into -180 to 180: from 179 to -179 degrees is -358, which becomes 2.
    pinch->twistAngle = std::remainder(angle - m_PinchAngle, 360.0F);
    // Stored before delivery, so that an event raised by a listener already measures from the new
    // values.
    m_PinchDistance = distance;
    m_PinchAngle = angle;
    Deliver(*pinch);
}

void Recogniser::Release(int id, bool cancelled, Vector2 at) {
    Finger* found = Find(id);
    if (!found)
        return;
    found->position = at;
    // Copied, because erasing shifts the list under the pointer. The index check below must come
    // before the erasure for the same reason.
    const Finger finger = *found;
    const bool ofPinch = m_Pinching && found - m_Fingers.data() < 2;
    const float held = static_cast<float>(Clock::RealTime() - finger.downTime);
    std::erase_if(m_Fingers, [&](const Finger& each) { return each.id == id; });
    // Comes before the check for cancelled and spent fingers, so a pinch that has begun gets its
    // end even when a finger is cancelled.
    if (ofPinch) {
        m_Pinching = false;
        const Ref<Gesture> end = Make(GestureKind::PinchEnd, finger);
        // The lifted finger has left the list but still counts here: one left plus one makes 2.
        end->touchCount = static_cast<int>(m_Fingers.size()) + 1;
        return Deliver(*end);
    }
    if (cancelled || finger.spent)
        return;
    const Vector2 way = finger.position - finger.start;
    // A finger that stayed put for longer than the tap time, but was let go before a long tap was
    // sent, gives no gesture.
    if (!finger.moved && held <= tuning.tapTime)
        return Deliver(*Make(GestureKind::SimpleTap, finger));
    // The length is measured straight from start to end, so a finger that wandered and came back
    // makes no swipe.
    if (finger.moved && held <= tuning.swipeTime && way.Length() >= tuning.swipeLength) {
        const Ref<Gesture> swipe = Make(GestureKind::Swipe, finger);
        swipe->swipeVector = way;
        swipe->swipeLength = way.Length();
        swipe->swipe = DirectionOf(way);
        Deliver(*swipe);
    }
}

void Recogniser::Wheel(const PointerEvent& event) {
    if (event.scroll.y == 0)
        return;
    const Finger mouse{event.finger, event.position, event.position, Clock::RealTime()};
    const Ref<Gesture> pinch = Make(event.scroll.y > 0 ? GestureKind::PinchOut : GestureKind::PinchIn, mouse);
    pinch->deltaPinch = std::fabs(event.scroll.y) * tuning.wheelPinch;
    Deliver(*pinch);
    Deliver(*Make(GestureKind::PinchEnd, mouse));
}

void Recogniser::Step() {
    const double now = Clock::RealTime();
    // By index, since a listener may inject or start anything.
    for (std::size_t at = 0; at < m_Fingers.size(); ++at) {
        Finger& finger = m_Fingers[at];
        if (finger.moved || finger.spent || finger.longTapSent || now - finger.downTime < tuning.longTapTime)
            continue;
        // Both flags are set before delivery, since a listener may add a finger and thereby move
        // the list, which would leave `finger` dangling. Nothing touches it afterwards.
        finger.longTapSent = true;
        finger.spent = true;
        Deliver(*Make(GestureKind::LongTapStart, finger));
    }
}

} // namespace

void Gestures::Start() {
    if (g_Recogniser)
        return;
    g_Recogniser = Quill::New<Recogniser>().Detach();
    PointerDispatcher::Register(*g_Recogniser, PointerDispatcher::SCENE);
}

bool Gestures::IsRunning() {
    return g_Recogniser != nullptr;
}

Gestures::Tuning& Gestures::Settings() {
    // Used until `Start` has run; the recogniser has its own tuning and does not take over changes
    // made to this one.
    static Tuning idle;
    return g_Recogniser ? g_Recogniser->tuning : idle;
}

void Gestures::AddListener(const Quill::Event<Gesture&>::Listener& listener) {
    if (g_Recogniser)
        g_Recogniser->listeners.Add(listener);
}

void Gestures::RemoveListener(const Quill::Event<Gesture&>::Listener& listener) {
    if (g_Recogniser)
        g_Recogniser->listeners.Remove(listener);
}

void Gestures::SetPickingCamera(Camera* camera) {
    if (g_Recogniser)
        g_Recogniser->pickingCamera = camera;
}

std::string_view Gestures::HandlerName(GestureKind kind) {
    // `at` raises for a kind beyond the last name.
    return HANDLER_NAMES.at(static_cast<std::size_t>(kind));
}

void Frame::StepGestures() {
    if (g_Recogniser)
        Guard([] { g_Recogniser->Step(); });
}

} // namespace Plinth
