#pragma once

#include "base/object.h"
#include "engine/input.h"

#include <string_view>

namespace Plinth {

enum class PointerPhase { Pressed, Moved, Released, Cancelled, Entered, Exited, Scrolled };

struct PointerEvent {
    int finger = 0;
    PointerPhase phase = PointerPhase::Pressed;
    // In pixels, as touches are.
    Vector2 position;
    // Where the finger went down; for the mouse's hover and wheel, where the mouse is.
    Vector2 pressPosition;
    // How far the wheel turned.
    Vector2 scroll;
};

// Finds what a pointer is over, in its own part of the screen: the toolkit's UI cameras, the canvases, ray casts into
// the scene. A tester is also a `Quill::Object`, so that the dispatcher holds it by a handle.
class PointerTester {
public:
    virtual ~PointerTester() = default;

    // What at that point takes a pointer that goes down there, or null to leave the point to the testers after it.
    virtual Quill::Object* HitTest(Vector2 point) = 0;
    // The events of a pointer that went down on `hit`, or that hovers over it. A pointer that went down on something
    // keeps sending here, wherever it goes, until it is released.
    virtual void OnPointer(const PointerEvent& event, Quill::Object& hit) = 0;
};

// Takes the keys and the text while it has the keyboard.
class KeyboardReceiver {
public:
    virtual ~KeyboardReceiver() = default;

    virtual void OnKey(const KeyPress& press) = 0;
    // What was written, in one piece for each frame.
    virtual void OnText(std::string_view text) = 0;
    // What the clipboard held when the player asked for it to be pasted.
    virtual void OnPaste(std::string_view text) { OnText(text); }
    // Called when it changes, with an empty one once the input method ends or hands the text over.
    virtual void OnComposition(const Composition& composition) = 0;
};

// Hands each frame's input to what it concerns, once, just after it is latched. Each finger, and the mouse, which
// is finger `Input::MOUSE_FINGER` and hovers while its button is up, goes to the first tester that claims the point
// where it went down, in the order of registration. Keys and text go to the receiver that has the keyboard; the
// shortcut for pasting brings the clipboard's text. Main thread only.
namespace PointerDispatcher {

// Testers are asked in ascending order, and in the order they came at equal order.
inline constexpr int USER_INTERFACE = 100;
inline constexpr int CANVAS = 200;
inline constexpr int SCENE = 300;

// `tester` must be a `PointerTester`. Registering it again moves it; it leaves when it dies or is removed.
void Register(Quill::Object& tester, int order);
void Unregister(const Quill::Object& tester);

struct Hit {
    Quill::Handle<Quill::Object> tester;
    Quill::Handle<Quill::Object> target;

    explicit operator bool() const { return static_cast<bool>(target); }
};

// What takes a pointer that goes down there now.
Hit HitAt(Vector2 point);
// What the finger went down on, while it is down; null when it went down on nothing.
Hit CapturedBy(int finger);
// What the mouse is over while its button is up.
Hit Hovered();

// `receiver` must be a `KeyboardReceiver`; null leaves the keyboard with nobody.
void SetKeyboardFocus(Quill::Object* receiver);
Quill::Object* KeyboardFocus();

} // namespace PointerDispatcher

} // namespace Plinth
