/*
 * Injected input gathers in one buffer while the frame reads another, and `LatchInput` trades the
 * two, so the frame's lists stay as they are until the next latch. What has to outlast a frame,
 * such as the fingers and keys that are down, is kept beside the buffers and brought up to date in
 * the same call. The area for text input skips the buffers and can be read back as soon as it is
 * set. Nothing here locks, so all of it belongs on one thread.
 */
#include "engine/input.h"

#include "engine/frame.h"

#include <algorithm>
#include <utility>

namespace Plinth {
namespace {

// What was injected, and what counts in this frame. The two trade places when a frame begins, so that a steady
// frame keeps its memory.
struct Latched {
    std::vector<Touch> touches;
    std::vector<KeyPress> keys;
    std::string text;
    std::vector<InputEvent> events;
    Vector2 wheel;
    bool backKey = false;

    void Clear() {
        touches.clear();
        keys.clear();
        text.clear();
        events.clear();
        wheel = {};
        backKey = false;
    }
};

Latched g_Injected;
Latched g_ThisFrame;
std::vector<Touch> g_Down;
std::vector<Key> g_KeysDown;
// A latch copies this without emptying it, so the mouse stays where it was last put until another
// position, or null, is injected.
std::optional<Vector2> g_InjectedMouse;
std::optional<Vector2> g_Mouse;
std::optional<Composition> g_InjectedComposition;
Composition g_Composition;
std::optional<Rect> g_TextInputArea;

// Replays the frame's presses in order, so a key that goes down and up within one frame ends as
// not held, though `Keys` lists both. A repeat finds its key already there and adds no second
// entry, so one release removes it.
void LatchHeldKeys() {
    for (const KeyPress& press : g_ThisFrame.keys) {
        const auto held = std::ranges::find(g_KeysDown, press.key);
        if (press.isDown && held == g_KeysDown.end())
            g_KeysDown.push_back(press.key);
        else if (!press.isDown && held != g_KeysDown.end())
            g_KeysDown.erase(held);
    }
}

void LatchTouches() {
    for (const Touch& touch : g_ThisFrame.touches) {
        // The old entry goes whatever the phase is, so a move replaces the position and a finger
        // is never held twice.
        std::erase_if(g_Down, [&](const Touch& down) { return down.finger == touch.finger; });
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled)
            g_Down.push_back({touch.finger, TouchPhase::Stationary, touch.position});
    }
    // A finger that went down in an earlier frame and has no change in this one is listed at its
    // last position; one that did change is not listed again.
    for (const Touch& down : g_Down) {
        if (std::ranges::find(g_ThisFrame.touches, down.finger, &Touch::finger) == g_ThisFrame.touches.end())
            g_ThisFrame.touches.push_back(down);
    }
}

} // namespace

const std::vector<Touch>& Input::Touches() {
    return g_ThisFrame.touches;
}

bool Input::BackKeyPressed() {
    return g_ThisFrame.backKey;
}

std::optional<Vector2> Input::MousePosition() {
    return g_Mouse;
}

Vector2 Input::Wheel() {
    return g_ThisFrame.wheel;
}

const std::vector<KeyPress>& Input::Keys() {
    return g_ThisFrame.keys;
}

const std::vector<InputEvent>& Input::Events() {
    return g_ThisFrame.events;
}

bool Input::IsKeyDown(Key key) {
    return std::ranges::find(g_KeysDown, key) != g_KeysDown.end();
}

const std::string& Input::TypedText() {
    return g_ThisFrame.text;
}

const Composition& Input::CurrentComposition() {
    return g_Composition;
}

void Input::StartTextInput(Rect area) {
    g_TextInputArea = area;
}

void Input::StopTextInput() {
    g_TextInputArea.reset();
}

std::optional<Rect> Input::TextInputArea() {
    return g_TextInputArea;
}

void Input::InjectTouch(Touch touch) {
    if (g_Injected.touches.size() >= MAX_TOUCHES)
        return;
    g_Injected.touches.push_back(touch);
    g_Injected.events.push_back({.kind = InputEvent::Kind::Touch, .touch = touch});
}

void Input::InjectBackKey() {
    g_Injected.backKey = true;
}

void Input::InjectMouse(std::optional<Vector2> position) {
    g_InjectedMouse = position;
}

void Input::InjectWheel(Vector2 turn) {
    g_Injected.wheel = g_Injected.wheel + turn;
    if (turn == Vector2{})
        return;
    std::vector<InputEvent>& events = g_Injected.events;
    // Only an event at the very end grows: turns of 1 and 2 in a row become one event of 3, while
    // a key between them leaves two events. `Wheel` gives 3 either way.
    if (events.empty() || events.back().kind != InputEvent::Kind::Wheel)
        events.push_back({.kind = InputEvent::Kind::Wheel});
    events.back().turn = events.back().turn + turn;
}

void Input::InjectKey(KeyPress press) {
    // Escape is the back key on a keyboard, as Back is on a phone, wherever the press comes from.
    if (press.isDown && !press.isRepeat && (press.key == Key::Escape || press.key == Key::Back))
        g_Injected.backKey = true;
    // The back key is noted before this limit, so an Escape whose press is dropped here still
    // counts.
    if (g_Injected.keys.size() >= MAX_KEY_PRESSES)
        return;
    g_Injected.keys.push_back(press);
    g_Injected.events.push_back({.kind = InputEvent::Kind::Key, .press = press});
}

void Input::InjectText(std::string_view text) {
    // The subtraction cannot wrap, because each piece is cut to the room that is left.
    const std::string_view kept = CutText(text, MAX_TEXT_BYTES - g_Injected.text.size());
    if (kept.empty())
        return;
    g_Injected.text += kept;
    std::vector<InputEvent>& events = g_Injected.events;
    if (events.empty() || events.back().kind != InputEvent::Kind::Text)
        events.push_back({.kind = InputEvent::Kind::Text});
    events.back().text += kept;
}

void Input::InjectComposition(Composition composition) {
    composition.text = CutText(composition.text, MAX_TEXT_BYTES);
    const auto size = static_cast<int>(composition.text.size());
    // Back to the start of the character that an offset falls in; continuation bytes are 10xxxxxx.
    const auto boundary = [&](int at) {
        while (at > 0 && at < size && (static_cast<unsigned char>(composition.text[at]) & 0xC0) == 0x80)
            --at;
        return at;
    };
    // In a text of "a" and a two-byte character, a cursor of 2 moves back to 1, and a selection of
    // 1 then ends at 2, moves back to 1 and becomes empty.
    composition.cursor = boundary(std::clamp(composition.cursor, 0, size));
    const int end =
        boundary(composition.cursor + std::clamp(composition.selectionLength, 0, size - composition.cursor));
    composition.selectionLength = end - composition.cursor;
    g_InjectedComposition = std::move(composition);
}

std::string_view Input::CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // `text[end]` is the first byte left out; while it continues a character, that character's
    // start must go too.
    std::size_t end = limit;
    // Continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void Frame::LatchInput() {
    std::swap(g_ThisFrame, g_Injected);
    // After the trade this buffer holds the previous frame's input, which would otherwise count
    // again.
    g_Injected.Clear();
    g_Mouse = g_InjectedMouse;
    if (g_InjectedComposition)
        g_Composition = *std::exchange(g_InjectedComposition, std::nullopt);
    LatchTouches();
    LatchHeldKeys();
}

} // namespace Plinth
