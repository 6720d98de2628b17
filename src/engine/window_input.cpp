/*
 * Translates SDL's events into the engine's own input and keeps SDL's text input in step with what
 * the engine wants. `Take` sorts an event by type and hands it to a helper, which converts codes,
 * places and offsets and injects the result into `Input`. The left mouse button is passed on as
 * one more finger, beside those of a touch screen, and both kinds are remembered between events so
 * that they can be cancelled when the window loses focus. `Follow` goes the other way, from the
 * engine's text area to SDL.
 */
#include "engine/window_input.h"

#include "base/numbers.h"
#include "engine/input.h"
#include "engine/screen.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace Plinth {
namespace {

struct NamedKey {
    SDL_Keycode code;
    Key key;
};

// Keys whose SDL code is not also their `Key` value. The keypad's enter key gives the same key as
// the main one, so the game cannot tell them apart.
constexpr std::array NAMED_KEYS{
    NamedKey{SDLK_LEFT, Key::Left},
    NamedKey{SDLK_RIGHT, Key::Right},
    NamedKey{SDLK_UP, Key::Up},
    NamedKey{SDLK_DOWN, Key::Down},
    NamedKey{SDLK_HOME, Key::Home},
    NamedKey{SDLK_END, Key::End},
    NamedKey{SDLK_PAGEUP, Key::PageUp},
    NamedKey{SDLK_PAGEDOWN, Key::PageDown},
    NamedKey{SDLK_INSERT, Key::Insert},
    NamedKey{SDLK_LSHIFT, Key::LeftShift},
    NamedKey{SDLK_RSHIFT, Key::RightShift},
    NamedKey{SDLK_LCTRL, Key::LeftControl},
    NamedKey{SDLK_RCTRL, Key::RightControl},
    NamedKey{SDLK_LALT, Key::LeftAlt},
    NamedKey{SDLK_RALT, Key::RightAlt},
    NamedKey{SDLK_LGUI, Key::LeftCommand},
    NamedKey{SDLK_RGUI, Key::RightCommand},
    NamedKey{SDLK_F1, Key::F1},
    NamedKey{SDLK_F2, Key::F2},
    NamedKey{SDLK_F3, Key::F3},
    NamedKey{SDLK_F4, Key::F4},
    NamedKey{SDLK_F5, Key::F5},
    NamedKey{SDLK_F6, Key::F6},
    NamedKey{SDLK_F7, Key::F7},
    NamedKey{SDLK_F8, Key::F8},
    NamedKey{SDLK_F9, Key::F9},
    NamedKey{SDLK_F10, Key::F10},
    NamedKey{SDLK_F11, Key::F11},
    NamedKey{SDLK_F12, Key::F12},
    NamedKey{SDLK_AC_BACK, Key::Back},
    NamedKey{SDLK_PASTE, Key::Paste},
    NamedKey{SDLK_KP_ENTER, Key::Return},
};

// From space to delete, SDL's codes are the ASCII characters, and the cast relies on `Key` using
// the same numbers: SDLK_a is 97 and becomes the `Key` of value 97. A code that is neither in that
// range nor in the table gives None, and `Press` ignores it.
Key KeyOf(SDL_Keycode code) {
    if (code == SDLK_BACKSPACE || code == SDLK_TAB || code == SDLK_RETURN || code == SDLK_ESCAPE ||
        (code >= SDLK_SPACE && code <= SDLK_DELETE))
        return static_cast<Key>(code);
    const auto named = std::ranges::find(NAMED_KEYS, code, &NamedKey::code);
    return named != NAMED_KEYS.end() ? named->key : Key::None;
}

// The byte at which the `characters`th character of `text` starts, or its end.
int ByteOf(std::string_view text, int characters) {
    std::size_t at = 0;
    for (int counted = 0; at < text.size() && counted < characters; ++counted) {
        // Steps over a first byte and then over the UTF-8 continuation bytes, those of the form
        // 10xxxxxx. In "aéb", two characters end at byte 3, since "é" takes bytes 1 and 2.
        do
            ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return static_cast<int>(at);
}

// SDL counts `start` and `length` in characters, while the composition is injected with byte
// offsets. For "aéb" with start 1 and length 1, the cursor is at byte 1 and the selection is 2
// bytes long. The text is cut first, so that both offsets stay within what is left of it.
void Compose(std::string_view text, int start, int length) {
    text = Input::CutText(text, Input::MAX_TEXT_BYTES);
    const int cursor = ByteOf(text, std::max(start, 0));
    const int end = length > 0 ? cursor + ByteOf(text.substr(static_cast<std::size_t>(cursor)), length) : cursor;
    Input::InjectComposition({std::string(text), cursor, end - cursor});
}

void Press(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const SDL_Keycode code = event.keysym.sym;
    const Key key = KeyOf(code);
    if (key == Key::None)
        return;
    const Uint16 mod = event.keysym.mod;
    // The repeat flag is passed on only for a key going down, so a release is not marked as a
    // repeat.
    Input::InjectKey({key, isDown, isDown && event.repeat != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                      (mod & KMOD_ALT) != 0, (mod & KMOD_GUI) != 0});
}

// The one finger that the left button is, and its place.
bool g_FingerIsDown = false;

// Turns a point of the window, counted from the top left, into pixels counted from the bottom
// left, aiming at the middle of the point. In a window of 800 by 600 points with a screen 1600
// pixels wide, the point (0, 0) becomes (0.5, 599.5) times 2, which is (1, 1199).
Vector2 PixelOf(int x, int y, int width, int height) {
    const float pixelsPerPoint = static_cast<float>(Screen::width) / static_cast<float>(width);
    return Vector2{static_cast<float>(x) + 0.5F, static_cast<float>(height - y) - 0.5F} * pixelsPerPoint;
}

void MoveFinger(TouchPhase phase, Vector2 position) {
    // Without a press before it, a move is only the mouse passing over the window, and an end or a
    // cancel has nothing to finish.
    if (phase != TouchPhase::Began && !g_FingerIsDown)
        return;
    g_FingerIsDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    Input::InjectTouch({Input::MOUSE_FINGER, phase, position});
}

// The fingers on a touch screen, as the system names them, by the finger that each is here: one past the mouse's for
// the first entry, and so on, so that the two never meet. An entry is free again when its finger lifts.
struct HeldFinger {
    SDL_TouchID device;
    SDL_FingerID finger;
    // The last place seen, which `CancelFingers` needs because no event brings one then.
    Vector2 position;
    bool isDown = false;
};
std::array<HeldFinger, 16> g_HeldFingers;

int FingerOf(std::size_t entry) {
    return Input::MOUSE_FINGER + 1 + static_cast<int>(entry);
}

// The system's place of a finger runs from 0 to 1 across the window, from its top left corner.
void TakeFinger(const SDL_TouchFingerEvent& event) {
    const auto same = [&](const HeldFinger& held) {
        // A freed entry keeps its old ids, so they count only while the finger is down.
        return held.isDown && held.device == event.touchId && held.finger == event.fingerId;
    };
    auto held = std::ranges::find_if(g_HeldFingers, same);
    // Only a finger going down may take a free entry. A move or a lift of a finger that is not in
    // the table finds none and is dropped below.
    if (event.type == SDL_FINGERDOWN && held == g_HeldFingers.end())
        held = std::ranges::find(g_HeldFingers, false, &HeldFinger::isDown);
    // More fingers than the table holds: the extra ones are not followed.
    if (held == g_HeldFingers.end())
        return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    if (phase != TouchPhase::Began && !held->isDown)
        return;
    // Turned over, since the engine counts from the bottom: with a screen 1000 pixels high, 0.25
    // from the top becomes 750.
    const Vector2 position{event.x * static_cast<float>(Screen::width),
                           (1 - event.y) * static_cast<float>(Screen::height)};
    *held = {event.touchId, event.fingerId, position, phase != TouchPhase::Ended};
    Input::InjectTouch({FingerOf(static_cast<std::size_t>(held - g_HeldFingers.begin())), phase, position});
}

// Ends the touches in progress, the mouse's included, as cancelled and not as lifted. `MoveFinger`
// drops the mouse's part when the button is not held. Moves and lifts that still arrive for these
// fingers are then ignored until a new press.
void CancelFingers() {
    MoveFinger(TouchPhase::Cancelled, Input::MousePosition().value_or(Vector2{}));
    for (std::size_t entry = 0; entry < g_HeldFingers.size(); ++entry) {
        // Frees the entry and tells whether it was in use in one step, so a second cancel injects
        // nothing.
        if (std::exchange(g_HeldFingers[entry].isDown, false))
            Input::InjectTouch({FingerOf(entry), TouchPhase::Cancelled, g_HeldFingers[entry].position});
    }
}

void TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return CancelFingers();
    case SDL_WINDOWEVENT_LEAVE:
        // Only the mouse's place is withdrawn; a held button stays a finger that is down.
        return Input::InjectMouse(std::nullopt);
    }
}

} // namespace

// `width` and `height` are the window's size in the points that mouse events use. Fingers do not
// need them, as their places are fractions of the window.
void WindowInput::Take(const SDL_Event& event, int width, int height) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return TakeWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return Press(event.key);
    case SDL_TEXTINPUT:
        // What an input method hands over ends its composition.
        Input::InjectComposition({});
        return Input::InjectText(event.text.text);
    case SDL_TEXTEDITING:
        return Compose(event.edit.text, event.edit.start, event.edit.length);
    case SDL_TEXTEDITING_EXT: {
        // SDL leaves the freeing of this text to whoever takes the event, unlike the text inside
        // the plain editing event.
        const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
        return Compose(text ? text.get() : "", event.editExt.start, event.editExt.length);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        // The mouse as SDL sees it through a touch screen's eyes: the mouse is a finger here already.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            TakeFinger(event.tfinger);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // What SDL makes of a touch for programs that know only the mouse: the touch itself is taken above.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return;
        const Vector2 position = PixelOf(event.button.x, event.button.y, width, height);
        // The place is injected for any button, but only the left one goes on to become a finger.
        Input::InjectMouse(position);
        if (event.button.button == SDL_BUTTON_LEFT)
            MoveFinger(event.button.state ? TouchPhase::Began : TouchPhase::Ended, position);
        return;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        const Vector2 position = PixelOf(event.motion.x, event.motion.y, width, height);
        Input::InjectMouse(position);
        return MoveFinger(TouchPhase::Moved, position);
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        // A flipped wheel reports its values with the opposite sign, so this gives both settings
        // the same direction.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
        return Input::InjectWheel(Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip);
    }
    }
}

void WindowInput::Follow(int width, int height) {
    static std::optional<std::optional<Rect>> followed;
    const std::optional<Rect> wanted = Input::TextInputArea();
    if (followed == wanted)
        return;
    // With this hint, SDL sends a long composition whole, as the extended event that `Take`
    // handles. It is set before text input is first started here.
    if (!followed)
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    followed = wanted;
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    // In the window's points, from its top left corner.
    const float pointsPerPixel = static_cast<float>(width) / static_cast<float>(std::max(Screen::width, 1));
    // SDL wants the top edge measured from the top, while the area's `y` is its bottom edge
    // measured from the bottom. With half a point to a pixel and a window 600 points high, an area
    // at 100 that is 40 high gives 600 - 70 = 530.
    SDL_Rect area{Quill::Saturate<int>(wanted->x * pointsPerPixel),
                  Quill::Saturate<int>(height - std::trunc((wanted->y + wanted->height) * pointsPerPixel)),
                  Quill::Saturate<int>(wanted->width * pointsPerPixel),
                  Quill::Saturate<int>(wanted->height * pointsPerPixel)};
    // The rectangle is handed over even while text input is active, so a field that moves takes
    // the input method's window along.
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

} // namespace Plinth
