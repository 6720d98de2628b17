/*
 * Feeds the pointer and keyboard dispatcher with injected input or raw window events and compares
 * what its receivers were told. Input waits in a queue until StepFrames runs a frame, so a test
 * injects first, steps, and then looks. The dispatcher picks a receiver by hit test for pointers
 * and by focus for keys and text, and the receivers here append what they hear to a list in order
 * of arrival. The order within these lists is part of what is tested. Input, registrations and
 * focus are reached through static calls, not through an object a test owns.
 */
#include "engine/bindings/bindings.h"
#include "engine/clipboard.h"
#include "engine/pointer_dispatcher.h"
#include "engine/screen.h"
#include "engine/window_input.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Claims the points from `left` up to `right`, and hears what it is told.
class Strip final : public Object, public PointerTester {
public:
    Strip(float left, float right) : m_Left(left), m_Right(right) {}

    struct Heard {
        int finger;
        PointerPhase phase;
        Vector2 position;
        Vector2 pressPosition;
        Vector2 scroll;

        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;

    // Empties the list as it returns it, so the next expectation sees only what was heard in
    // between.
    std::vector<Heard> Take() { return std::exchange(heard, {}); }

private:
    // The right edge is left out, so strips (0, 50) and (50, 100) share no point and x = 50
    // belongs to the second. The height of the point plays no part.
    Object* HitTest(Vector2 point) override { return point.x >= m_Left && point.x < m_Right ? this : nullptr; }
    void OnPointer(const PointerEvent& event, Object& hit) override {
        // HitTest answers with the strip itself, and that same object must come back with the
        // event.
        EXPECT_EQ(&hit, this);
        heard.push_back({event.finger, event.phase, event.position, event.pressPosition, event.scroll});
    }

    float m_Left;
    float m_Right;
};

using enum PointerPhase;

// Queues the touch; the strips hear of it in the next stepped frame.
void Finger(int finger, TouchPhase phase, Vector2 position) {
    Input::InjectTouch({finger, phase, position});
}

// All three strips cover x = 10 and are registered from the back layer to the front one, so the
// layer decides who is hit and not who came first. Finger 0 at 10 goes to the front strip. Finger
// 1 at 70 misses that and falls to the next layer, and nothing gets through to the scene layer.
TEST(PointerDispatcher, EachFingerStaysWithWhatItWentDownOnUntilItComesUp) {
    const auto front = New<Strip>(0, 50);
    const auto back = New<Strip>(0, 100);
    const auto behind = New<Strip>(0, 100);
    PointerDispatcher::Register(*behind, PointerDispatcher::SCENE);
    PointerDispatcher::Register(*back, PointerDispatcher::CANVAS);
    PointerDispatcher::Register(*front, PointerDispatcher::USER_INTERFACE);

    Finger(0, TouchPhase::Began, {10, 1});
    Finger(1, TouchPhase::Began, {70, 1});
    StepFrames();
    EXPECT_EQ(PointerDispatcher::CapturedBy(0).target, front.Get());
    // Both fingers end up outside what a new hit test would give them: 80 lies beyond the front
    // strip's 50, and 20 lies under it. The events still go to the strips that were pressed.
    Finger(0, TouchPhase::Moved, {80, 2});
    Finger(1, TouchPhase::Ended, {20, 2});
    // The second of these frames has no news of finger 0, and the front strip hears no further
    // Moved for it.
    StepFrames(2);
    Finger(0, TouchPhase::Ended, {90, 3});
    StepFrames();
    // The press position stays at {10, 1} through the whole gesture while the position follows the
    // finger.
    EXPECT_THAT(front->Take(), ElementsAre(Strip::Heard{0, Pressed, {10, 1}, {10, 1}, {}},
                                           Strip::Heard{0, Moved, {80, 2}, {10, 1}, {}},
                                           Strip::Heard{0, Released, {90, 3}, {10, 1}, {}}));
    EXPECT_THAT(back->Take(), ElementsAre(Strip::Heard{1, Pressed, {70, 1}, {70, 1}, {}},
                                          Strip::Heard{1, Released, {20, 2}, {70, 1}, {}}));
    EXPECT_THAT(behind->heard, IsEmpty());
    EXPECT_FALSE(PointerDispatcher::CapturedBy(0));

    // A finger that goes down on nothing, or on a tester that has gone, moves nothing.
    Finger(2, TouchPhase::Began, {200, 0});
    // Finger 3 presses the front strip before the other one is unregistered, so its press is
    // unaffected. Finger 2 missed everything at 200, and moving over a strip later does not make
    // up for that.
    Finger(3, TouchPhase::Began, {10, 0});
    StepFrames();
    PointerDispatcher::Unregister(*back);
    Finger(2, TouchPhase::Moved, {10, 0});
    Finger(3, TouchPhase::Cancelled, {10, 0});
    // With the canvas strip unregistered, the point 70 now falls through to the scene layer.
    Finger(4, TouchPhase::Began, {70, 0});
    StepFrames();
    EXPECT_THAT(front->Take(), ElementsAre(Strip::Heard{3, Pressed, {10, 0}, {10, 0}, {}},
                                           Strip::Heard{3, Cancelled, {10, 0}, {10, 0}, {}}));
    EXPECT_THAT(back->heard, IsEmpty());
    EXPECT_THAT(behind->Take(), ElementsAre(Strip::Heard{4, Pressed, {70, 0}, {70, 0}, {}}));

    // Going down again without having come up ends the earlier press.
    Finger(4, TouchPhase::Began, {20, 0});
    StepFrames();
    // The Cancelled event carries the new position 20 with the old press position 70. The new
    // press is then hit tested afresh and goes to the front strip with 20 for both.
    EXPECT_THAT(behind->Take(), ElementsAre(Strip::Heard{4, Cancelled, {20, 0}, {70, 0}, {}}));
    EXPECT_THAT(front->Take(), ElementsAre(Strip::Heard{4, Pressed, {20, 0}, {20, 0}, {}}));
    // A plain Object is no PointerTester, so registering it is refused with an exception.
    EXPECT_THROW(PointerDispatcher::Register(*New<Object>(), 0), std::invalid_argument);
}

TEST(PointerDispatcher, TheMouseHoversWhileItsButtonIsUpAndItsWheelTurnsWhatItIsOver) {
    const auto left = New<Strip>(0, 50);
    const auto right = New<Strip>(50, 100);
    PointerDispatcher::Register(*left, PointerDispatcher::CANVAS);
    PointerDispatcher::Register(*right, PointerDispatcher::CANVAS);

    Input::InjectMouse(Vector2{10, 0});
    // The mouse rests through the second frame, which must not bring a second Entered.
    StepFrames(2);
    EXPECT_EQ(PointerDispatcher::Hovered().target, left.Get());
    Input::InjectMouse(Vector2{60, 0});
    // Turns of the wheel within one frame add up: 1 and 2 arrive as a single Scrolled of 3. The
    // hover moves first, so the strip at 60 gets the turn and not the one the mouse was over
    // before.
    Input::InjectWheel({0, 1});
    Input::InjectWheel({0, 2});
    StepFrames();
    // With no button down there is no press to refer to, and the press position equals the current
    // one.
    EXPECT_THAT(left->Take(), ElementsAre(Strip::Heard{0, Entered, {10, 0}, {10, 0}, {}},
                                          Strip::Heard{0, Exited, {60, 0}, {60, 0}, {}}));
    EXPECT_THAT(right->Take(), ElementsAre(Strip::Heard{0, Entered, {60, 0}, {60, 0}, {}},
                                           Strip::Heard{0, Scrolled, {60, 0}, {60, 0}, {0, 3}}));

    // While the button is down the hover waits, and the wheel turns what was pressed.
    Finger(Input::MOUSE_FINGER, TouchPhase::Began, {60, 0});
    StepFrames();
    Input::InjectMouse(Vector2{10, 0});
    Input::InjectWheel({1, 0});
    StepFrames();
    EXPECT_THAT(left->heard, IsEmpty());
    // The mouse is over the left strip at 10 now, but the right one holds the press and gets the
    // wheel. Scrolled gives 10 for both positions, not the 60 of the press.
    EXPECT_THAT(right->Take(), ElementsAre(Strip::Heard{0, Pressed, {60, 0}, {60, 0}, {}},
                                           Strip::Heard{0, Scrolled, {10, 0}, {10, 0}, {1, 0}}));
    Finger(Input::MOUSE_FINGER, TouchPhase::Ended, {10, 0});
    StepFrames();
    // The release comes first and still knows its press at 60. The hover catches up in the same
    // frame, so the right strip is exited and the left one entered without the mouse moving again.
    EXPECT_THAT(right->Take(), ElementsAre(Strip::Heard{0, Released, {10, 0}, {60, 0}, {}},
                                           Strip::Heard{0, Exited, {10, 0}, {10, 0}, {}}));
    EXPECT_THAT(left->Take(), ElementsAre(Strip::Heard{0, Entered, {10, 0}, {10, 0}, {}}));

    // A mouse that leaves the screen leaves what it was over.
    Input::InjectMouse(std::nullopt);
    StepFrames();
    // There is no position to report once the mouse is gone, so the event carries zeros.
    EXPECT_THAT(left->Take(), ElementsAre(Strip::Heard{0, Exited, {}, {}, {}}));
    EXPECT_FALSE(PointerDispatcher::Hovered());
}

// Writes down what reaches it.
class Field final : public Object, public KeyboardReceiver {
public:
    std::vector<std::string> heard;

private:
    void OnKey(const KeyPress& press) override {
        heard.push_back(fmt::format("{} {}{}", static_cast<int>(press.key), press.isDown ? "down" : "up",
                                    press.isRepeat ? " again" : ""));
    }
    void OnText(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void OnPaste(std::string_view text) override { heard.push_back(fmt::format("paste {}", text)); }
    void OnComposition(const Composition& composition) override {
        // An empty composition is written as "compose  0 0", with two blanks around the missing
        // text.
        heard.push_back(
            fmt::format("compose {} {} {}", composition.text, composition.cursor, composition.selectionLength));
    }
};

TEST(PointerDispatcher, KeysTextCompositionAndPastingReachTheKeyboardsFocus) {
    const auto field = New<Field>();
    // Nothing has the focus yet. This text must be dropped and not kept for the receiver that gets
    // the focus next, so it is absent from the list below.
    Input::InjectText("lost");
    StepFrames();
    PointerDispatcher::SetKeyboardFocus(field.Get());

    // A letter's key is its character code, so 'a' shows up as 97 and 'v' as 118.
    const Key a = static_cast<Key>('a');
    // Going down, repeating and coming up within one frame are three separate presses to the
    // receiver, while IsKeyDown tells the state after the last of them.
    Input::InjectKey({a});
    Input::InjectKey({a, true, true});
    Input::InjectKey({a, false});
    Input::InjectComposition({"zhong wen", 5, 3});
    StepFrames();
    EXPECT_FALSE(Input::IsKeyDown(a));
    // Injected before the shift key but heard after it: within a frame the keys come ahead of the
    // composition.
    Input::InjectComposition({"中文", 3, 0});
    Input::InjectKey({Key::LeftShift});
    StepFrames();
    EXPECT_TRUE(Input::IsKeyDown(Key::LeftShift));
    // Ending the composition is injected first, yet the text is heard first, and its two pieces
    // arrive joined as one.
    Input::InjectComposition({});
    Input::InjectText("中");
    Input::InjectText("文");
    StepFrames(2);
    Clipboard::SetText("粘贴");
    // With its fifth member set, the press of 'v' is heard as a key and then brings the
    // clipboard's text through OnPaste.
    Input::InjectKey({static_cast<Key>('v'), true, false, false, true});
    StepFrames();
    EXPECT_THAT(field->heard, ElementsAre("97 down", "97 down again", "97 up", "compose zhong wen 5 3",
                                          fmt::format("{} down", static_cast<int>(Key::LeftShift)), "compose 中文 3 0",
                                          "text 中文", "compose  0 0", "118 down", "paste 粘贴"));

    // A receiver that has gone hears nothing, and text beyond what a frame takes is cut between characters.
    std::string many;
    while (many.size() < Input::MAX_TEXT_BYTES)
        many += "中";
    // The leading "a" shifts the three-byte characters by one, so a cut between characters leaves
    // 1 + 3n bytes. A remainder of 0 or 2 below would mean a character was split.
    Input::InjectText("a" + many);
    StepFrames();
    EXPECT_LE(Input::TypedText().size(), Input::MAX_TEXT_BYTES);
    EXPECT_EQ(Input::TypedText().size() % 3, 1U);
    // The field still had the focus and heard the long text, which has to go before silence can be
    // checked.
    field->heard.clear();
    PointerDispatcher::SetKeyboardFocus(nullptr);
    Input::InjectKey({a});
    StepFrames();
    EXPECT_THAT(field->heard, IsEmpty());
    // A plain Object is no KeyboardReceiver and cannot take the focus.
    EXPECT_THROW(PointerDispatcher::SetKeyboardFocus(New<Object>().Get()), std::invalid_argument);
}

// Presses a key on a window, as the system hands it over.
SDL_Event KeyEvent(SDL_Keycode code, bool down = true) {
    // Zeroed first, so modifiers, repeat count and whatever else is not set below read as none.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event TextEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // SDL keeps the text in a fixed array inside the event; snprintf cuts what is too long and
    // still ends it with a zero.
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    return event;
}

SDL_Event ButtonEvent(bool down, int x) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    return event;
}

// A field with a button beside it, which writes down what reaches either, in the order it comes.
class Desk final : public Object, public KeyboardReceiver, public PointerTester {
public:
    std::vector<std::string> heard;

private:
    void OnKey(const KeyPress& press) override {
        heard.push_back(fmt::format("{} {}", static_cast<int>(press.key), press.isDown ? "down" : "up"));
    }
    void OnText(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void OnComposition(const Composition&) override {}
    // Claims every point, so where the button goes down does not matter.
    Object* HitTest(Vector2) override { return this; }
    void OnPointer(const PointerEvent& event, Object&) override {
        // Hover events are left out, which keeps the list to the two that the order is checked
        // against.
        if (event.phase == Pressed || event.phase == Released)
            heard.push_back(event.phase == Pressed ? "press" : "release");
    }
};

TEST(PointerDispatcher, AFramesWindowEventsReachTheGameInTheOrderTheyCame) {
    const auto desk = New<Desk>();
    PointerDispatcher::Register(*desk, PointerDispatcher::USER_INTERFACE);
    PointerDispatcher::SetKeyboardFocus(desk.Get());
    // Text events that follow one another are joined, as "d" and "é你" are, but a key or a button
    // between them splits the text. Were all text joined first, the backspace (8) would come after
    // "word" and delete the wrong letter.
    for (const SDL_Event& event : {TextEvent("wor"), KeyEvent(SDLK_BACKSPACE), TextEvent("d"), TextEvent("é你"),
                                   KeyEvent(SDLK_RETURN), KeyEvent(SDLK_RETURN, false), TextEvent("✓"),
                                   ButtonEvent(true, 10), ButtonEvent(false, 10), TextEvent("after")})
        WindowInput::Take(event, Screen::width, Screen::height);
    StepFrames();
    EXPECT_THAT(desk->heard, ElementsAre("text wor", "8 down", "text dé你", "13 down", "13 up", "text ✓", "press",
                                         "release", "text after"));
    // TypedText runs the whole frame's text together whatever came between. The backspace stays a
    // key and takes nothing away.
    EXPECT_EQ(Input::TypedText(), "wordé你✓after");
    PointerDispatcher::SetKeyboardFocus(nullptr);
}

// Sends 300 of each kind in a single frame and expects exactly the limits to be kept. The finger
// goes down once and then moves, so the touches form one valid gesture.
TEST(PointerDispatcher, AFrameTakesSoManyKeysAndTouchesAndAComposingCursorStaysBetweenCharacters) {
    for (int each = 0; each < 300; ++each) {
        Input::InjectKey({static_cast<Key>('a')});
        Input::InjectTouch({1, each == 0 ? TouchPhase::Began : TouchPhase::Moved, {1, 1}});
    }
    StepFrames();
    EXPECT_EQ(Input::Keys().size(), Input::MAX_KEY_PRESSES);
    EXPECT_EQ(Input::Touches().size(), Input::MAX_TOUCHES);

    // "中" and "文" are three bytes each.
    const struct {
        // What is injected, followed by the cursor and selection length expected after clamping,
        // all counted in bytes.
        Composition given;
        int cursor;
        int selectionLength;
    } CASES[] = {
        {{"中文", 1, 4}, 0, 3}, {{"中文", 4, 100}, 3, 3},
        {{"a中", -5, 2}, 0, 1}, {{"中文", 0, std::numeric_limits<int>::max()}, 0, 6},
        {{"中", 2, 0}, 0, 0},
    };
    // Cursor and selection end are held within the text, then moved back to the start of the
    // character they fall in. For {"中文", 1, 4} the cursor goes from 1 to 0 and the end from inside
    // the second character to 3, which leaves length 3. For {"a中", -5, 2} the cursor becomes 0,
    // and the end at 2 falls back to 1. A length of the largest int must stop at byte 6 without
    // overflowing.
    for (const auto& [given, cursor, selectionLength] : CASES) {
        Input::InjectComposition(given);
        StepFrames();
        EXPECT_EQ(Input::CurrentComposition(), (Composition{given.text, cursor, selectionLength})) << given.text;
    }
}

TEST(PointerDispatcher, ScriptsInjectAndReadKeysTextAndTheMouse) {
    BindEngine();
    RunScript(R"(
        local Input = Plinth.Input
        Input.InjectKey({ key = Plinth.Key.Left, isDown = true, isRepeat = true, shift = true })
        Input.InjectText("字")
        Input.InjectComposition({ text = "zi", cursor = 2, selectionLength = 0 })
        Input.InjectMouse(Plinth.Vector2(3, 4))
        Input.InjectWheel(Plinth.Vector2(0, -1))
        Input.StartTextInput(Plinth.Rect(1, 2, 3, 4)))");
    // The second script can read what the first injected only after this frame.
    StepFrames();
    // Key presses are indexed from 0 here, unlike a plain Lua table. A repeated press still counts
    // as the key being down, and stopping text input turns its area into nil.
    RunScript(R"(
        local Input = Plinth.Input
        local press = Input.Keys[0]
        assert(#Input.Keys == 1 and press.key == Plinth.Key.Left and press.isRepeat and press.shift)
        assert(Input.IsKeyDown(Plinth.Key.Left) and not Input.IsKeyDown(string.byte("a")))
        assert(Input.TypedText == "字" and Input.Composition.text == "zi" and Input.Composition.cursor == 2)
        assert(Input.MousePosition.x == 3 and Input.Wheel.y == -1 and Input.TextInputArea.width == 3)
        Input.StopTextInput()
        assert(Input.TextInputArea == nil and Plinth.Key.F12 - Plinth.Key.F1 == 11))");
}

} // namespace
} // namespace Plinth
