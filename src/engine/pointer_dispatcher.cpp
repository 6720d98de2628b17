/*
 * Sends a frame's input events, in order, to pointer testers and to the keyboard's receiver. A
 * press asks the testers what lies there and stores the answer as a capture, which the finger's
 * later events follow until it ends. Hover is worked out afresh before a wheel event and after the
 * last event. Testers, targets and the focus are held by handles and locked for a delivery, so
 * what has died hears nothing. Handlers may call back into the dispatcher, so captures, hover and
 * the told composition are updated before the handlers hear of it.
 */
#include "engine/pointer_dispatcher.h"

#include "engine/clipboard.h"
#include "engine/frame.h"

#include <algorithm>
#include <stdexcept>

namespace Plinth {
namespace {

using Quill::Handle;
using Quill::Object;
using Quill::Ref;
using Hit = PointerDispatcher::Hit;

struct Registered {
    Handle<Object> tester;
    int order;
};

// Kept even when the press hit nothing: the finger then stays bound to nothing as it moves, and a
// held mouse still does not hover. A finger has at most one.
struct Capture {
    int finger;
    Hit hit;
    Vector2 pressPosition;
};

// In the order they are asked.
std::vector<Registered> g_Testers;
// `CaptureOf` returns pointers into this, which an insertion or an erasure invalidates.
std::vector<Capture> g_Captures;
Hit g_Hover;
Handle<Object> g_Focus;
// What the present receiver was last told, so that it hears only changes.
Composition g_ToldComposition;

Capture* CaptureOf(int finger) {
    const auto found = std::ranges::find(g_Captures, finger, &Capture::finger);
    return found != g_Captures.end() ? &*found : nullptr;
}

// Both references last through the call, so a handler that lets go of the tester or the target
// does not pull it from under itself. An empty hit is dropped here, so callers need not check.
void Deliver(const Hit& hit, const PointerEvent& event) {
    const Ref<Object> tester = hit.tester.Lock();
    const Ref<Object> target = hit.target.Lock();
    if (auto* receiving = dynamic_cast<PointerTester*>(tester.Get()); receiving && target)
        Frame::Guard([&] { receiving->OnPointer(event, *target); });
}

// The tester is left out: the same target found through another tester is no change of hover.
bool SameTarget(const Hit& one, const Hit& other) {
    return one.target.Id() == other.target.Id();
}

void DispatchTouch(const Touch& touch) {
    const int finger = touch.finger;
    PointerEvent event{finger, PointerPhase::Moved, touch.position, touch.position, {}};
    switch (touch.phase) {
    case TouchPhase::Stationary:
        return;
    case TouchPhase::Began:
        // A finger that goes down again without having come up lets go of what it held.
        if (Capture* earlier = CaptureOf(finger)) {
            // Copied because the erasure destroys what `earlier` points to. The entry goes before
            // the delivery, so a handler that calls `CapturedBy` no longer finds it.
            const Capture ended = *earlier;
            std::erase_if(g_Captures, [&](const Capture& each) { return each.finger == finger; });
            Deliver(ended.hit, {finger, PointerPhase::Cancelled, touch.position, ended.pressPosition, {}});
        }
        // Stored before the press is delivered, so `CapturedBy` already answers inside the
        // handler.
        g_Captures.push_back({finger, PointerDispatcher::HitAt(touch.position), touch.position});
        event.phase = PointerPhase::Pressed;
        return Deliver(g_Captures.back().hit, event);
    case TouchPhase::Moved:
        // No hit test here: the event goes to what was pressed, however far the finger has gone. A
        // finger without a capture is ignored.
        if (const Capture* held = CaptureOf(finger)) {
            event.pressPosition = held->pressPosition;
            Deliver(held->hit, event);
        }
        return;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        if (const Capture* held = CaptureOf(finger)) {
            const Capture ended = *held;
            std::erase_if(g_Captures, [&](const Capture& each) { return each.finger == finger; });
            event.phase = touch.phase == TouchPhase::Ended ? PointerPhase::Released : PointerPhase::Cancelled;
            event.pressPosition = ended.pressPosition;
            Deliver(ended.hit, event);
        }
        return;
    }
}

// The mouse hovers only while its button is up; what it went down on keeps the hover until it comes up.
void DispatchHover() {
    const std::optional<Vector2> mouse = Input::MousePosition();
    // `g_Hover` is left as it was, so pressing the button sends no exit.
    if (mouse && CaptureOf(Input::MOUSE_FINGER))
        return;
    // Without a mouse the hit is empty, so what was hovered gets its exit, at position zero.
    const Hit now = mouse ? PointerDispatcher::HitAt(*mouse) : Hit{};
    if (SameTarget(now, g_Hover))
        return;
    // Replaced before either delivery, so both handlers see the new answer from `Hovered`.
    const Hit left = std::exchange(g_Hover, now);
    const Vector2 at = mouse.value_or(Vector2{});
    Deliver(left, {Input::MOUSE_FINGER, PointerPhase::Exited, at, at, {}});
    Deliver(now, {Input::MOUSE_FINGER, PointerPhase::Entered, at, at, {}});
}

void DispatchWheel(Vector2 turn) {
    const std::optional<Vector2> mouse = Input::MousePosition();
    if (!mouse)
        return;
    // The hover may date from the end of the last frame, and the mouse may have moved since. While
    // the button is held this changes nothing, and the capture takes the wheel.
    DispatchHover();
    const Capture* held = CaptureOf(Input::MOUSE_FINGER);
    Deliver(held ? held->hit : g_Hover, {Input::MOUSE_FINGER, PointerPhase::Scrolled, *mouse, *mouse, turn});
}

bool AsksToPaste(const KeyPress& press) {
    // Shift does not matter here but Alt does: Ctrl+Shift+V pastes, Ctrl+Alt+V does not.
    const bool isV = press.key == static_cast<Key>('v') && (press.control || press.command) && !press.alt;
    const bool isShiftInsert = press.key == Key::Insert && press.shift && !press.control;
    return press.isDown && (isV || isShiftInsert || press.key == Key::Paste);
}

// Looked up for each event, since what a finger or a key does may hand the keyboard on.
KeyboardReceiver* Receiver(Ref<Object>& focus) {
    // The reference goes to the caller, which keeps the receiver alive for as long as it uses the
    // returned pointer. Null when nobody has the keyboard.
    focus = g_Focus.Lock();
    return dynamic_cast<KeyboardReceiver*>(focus.Get());
}

void DispatchKey(const KeyPress& press) {
    Ref<Object> focus;
    if (KeyboardReceiver* receiver = Receiver(focus)) {
        // The key comes before its paste, and both go to the same receiver, even if `OnKey` moves
        // the focus.
        Frame::Guard([&] { receiver->OnKey(press); });
        if (AsksToPaste(press)) {
            const std::string pasted = Clipboard::Text();
            Frame::Guard([&] { receiver->OnPaste(Input::CutText(pasted, Input::MAX_TEXT_BYTES)); });
        }
    }
}

void DispatchText(const std::string& text) {
    Ref<Object> focus;
    if (KeyboardReceiver* receiver = Receiver(focus))
        Frame::Guard([&] { receiver->OnText(text); });
}

void DispatchComposition() {
    Ref<Object> focus;
    KeyboardReceiver* receiver = Receiver(focus);
    if (receiver && Input::CurrentComposition() != g_ToldComposition) {
        g_ToldComposition = Input::CurrentComposition();
        Frame::Guard([&] { receiver->OnComposition(g_ToldComposition); });
    }
}

} // namespace

void PointerDispatcher::Register(Object& tester, int order) {
    if (!dynamic_cast<PointerTester*>(&tester))
        throw std::invalid_argument("a pointer tester must test for pointers");
    // Taking out the old entry first is what makes a second registration a move.
    Unregister(tester);
    // The upper bound lands after equals: among orders 100, 200, 200 and 300, a new 200 goes in
    // just before the 300.
    const auto after = std::ranges::upper_bound(g_Testers, order, {}, &Registered::order);
    g_Testers.insert(after, {&tester, order});
}

void PointerDispatcher::Unregister(const Object& tester) {
    std::erase_if(g_Testers, [&](const Registered& each) { return !each.tester || each.tester == &tester; });
}

Hit PointerDispatcher::HitAt(Vector2 point) {
    std::erase_if(g_Testers, [](const Registered& each) { return !each.tester; });
    // By index, since a tester may register another while it tests.
    for (std::size_t at = 0; at < g_Testers.size(); ++at) {
        // Held while it tests, since `HitTest` may drop the last other reference to it.
        const Ref<Object> tester = g_Testers[at].tester.Lock();
        auto* testing = dynamic_cast<PointerTester*>(tester.Get());
        Object* target = nullptr;
        if (testing)
            Frame::Guard([&] { target = testing->HitTest(point); });
        if (target)
            return {tester.Get(), target};
    }
    return {};
}

Hit PointerDispatcher::CapturedBy(int finger) {
    const Capture* held = CaptureOf(finger);
    return held ? held->hit : Hit{};
}

Hit PointerDispatcher::Hovered() {
    return g_Hover;
}

void PointerDispatcher::SetKeyboardFocus(Object* receiver) {
    if (receiver && !dynamic_cast<KeyboardReceiver*>(receiver))
        throw std::invalid_argument("the keyboard's focus must receive keys");
    // Returning here keeps what was told, so setting the same receiver again does not repeat the
    // composition.
    if (g_Focus == receiver)
        return;
    g_Focus = receiver;
    // A new receiver hears the composition in progress.
    g_ToldComposition = {};
}

Object* PointerDispatcher::KeyboardFocus() {
    return g_Focus.Get();
}

void Frame::DispatchInput() {
    // In the order they happened, so that a key pressed after a letter, or a tap after a line was written, comes
    // after it.
    for (const InputEvent& event : Input::Events()) {
        switch (event.kind) {
        case InputEvent::Kind::Touch:
            DispatchTouch(event.touch);
            break;
        case InputEvent::Kind::Wheel:
            DispatchWheel(event.turn);
            break;
        case InputEvent::Kind::Key:
            DispatchKey(event.press);
            break;
        case InputEvent::Kind::Text:
            DispatchText(event.text);
            break;
        }
    }
    // After the events, so that a mouse released in this frame hovers again in the same frame, and
    // so that the exit and entry also come when the target moved under a still mouse.
    DispatchHover();
    DispatchComposition();
}

} // namespace Plinth
