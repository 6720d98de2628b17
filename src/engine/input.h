#pragma once

#include "engine/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    // In pixels from the bottom left corner of the screen.
    Vector2 position;
};

// A key by what it means, not where it lies. A key that writes a printable ASCII character has that character's
// code, letters in lower case; the others come after them.
enum class Key : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // The phone's.
    Back,
    Paste,
};

struct KeyPress {
    Key key = Key::None;
    bool isDown = true;
    // A key held down goes down again and again.
    bool isRepeat = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool command = false;
};

// What an input method is composing, before it hands the text over. Empty when it composes nothing.
struct Composition {
    std::string text;
    // In bytes of `text`, on the boundaries of characters: where its cursor is, and how much after it is marked.
    int cursor = 0;
    int selectionLength = 0;

    bool operator==(const Composition&) const = default;
};

// One thing that the player did, as it came: a finger, a key, a piece of written text or a turn of the wheel.
struct InputEvent {
    enum class Kind { Touch, Key, Text, Wheel };
    Kind kind = Kind::Touch;
    // Whichever of these the kind names.
    Touch touch;
    KeyPress press;
    std::string text;
    Vector2 turn;
};

// What the player did, frame by frame. The window, a test or a script injects it, and it counts from the next frame.
// Most of it reaches its receivers through the pointer dispatcher; these are for reading it as it stands.
namespace Input {

// The mouse's left button is this finger; those of a touch screen come after it.
inline constexpr int MOUSE_FINGER = 0;
// So much text a frame takes, from the keyboard, an input method or the clipboard; the rest is dropped.
inline constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;
// So many key presses, and so many changes of fingers, a frame takes.
inline constexpr std::size_t MAX_KEY_PRESSES = 256;
inline constexpr std::size_t MAX_TOUCHES = 256;

// What happened to each finger in this frame, in order; a finger that rests is listed as stationary.
const std::vector<Touch>& Touches();
// Whether the back key went down in this frame: a press of Escape or Back that is not a repeat, or `InjectBackKey`.
bool BackKeyPressed();

// In pixels, as touches are; null without a mouse or while it is off the screen.
std::optional<Vector2> MousePosition();
// How far the wheel turned in this frame: y away from the player, x to the right.
Vector2 Wheel();

const std::vector<KeyPress>& Keys();
// The touches, keys, text and turns of the wheel of this frame in the order they were injected; pieces of text one
// after the other are one. Fingers that rest are not in it.
const std::vector<InputEvent>& Events();
bool IsKeyDown(Key key);
// What was written in this frame, by keys or by an input method, as UTF-8.
const std::string& TypedText();
const Composition& CurrentComposition();

// Asks the system for written text (showing the keyboard of a phone) and says where the text goes on the screen, so
// that an input method places its window beside it.
void StartTextInput(Rect area);
void StopTextInput();
std::optional<Rect> TextInputArea();

void InjectTouch(Touch touch);
void InjectBackKey();
void InjectMouse(std::optional<Vector2> position);
void InjectWheel(Vector2 turn);
void InjectKey(KeyPress press);
void InjectText(std::string_view text);
void InjectComposition(Composition composition);

// The longest start of `text` within `limit` bytes that does not split a character.
std::string_view CutText(std::string_view text, std::size_t limit);

} // namespace Input
} // namespace Plinth
