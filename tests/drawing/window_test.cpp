/*
 * Checks how SDL events become the engine's input and how the screen follows its window. The
 * fixture opens a window, and the helpers push one event and step a frame, so each expectation
 * sees the state right after that event. The tests cover mouse and finger touches, keys, composed
 * text, the wheel, focus, quitting and resizing. SDL counts y downwards from the top and the
 * engine upwards from the bottom, so expected positions are flipped.
 */
#include "engine/input.h"
#include "stage.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Plinth::Testing {
namespace {

// A real window, on SDL's driver that needs no display.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // SDL reads the variable when its video starts, so it must be set before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        Screen::width = 200;
        Screen::height = 400;
        Window::Open("Test");
        StepFrames();
    }
    ~WindowTest() override { Application::Shutdown(); }

    static void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        StepFrames();
    }

    static void Mouse(Uint8 button, bool down) {
        const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // SDL's y of 0 is the top row, which the engine sees as 399.5 in a window 400 high.
        Send({.button = {.type = type, .button = button, .state = down, .x = 10, .y = 0}});
    }

    // Looks at the first touch only, which is enough while the mouse is the single finger.
    static std::optional<TouchPhase> Phase() {
        return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches().at(0).phase);
    }
};

TEST_F(WindowTest, TheLeftButtonIsAFingerUntilTheFocusGoes) {
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 399}};
    // Neither a move without a button nor the right button makes a touch.
    Send(motion);
    Mouse(SDL_BUTTON_RIGHT, true);
    EXPECT_EQ(Phase(), std::nullopt);

    Mouse(SDL_BUTTON_LEFT, true);
    EXPECT_EQ(Phase(), TouchPhase::Began);
    // A mouse position is the middle of its pixel, hence the halves.
    EXPECT_EQ(Input::Touches().at(0).position, (Vector2{10.5F, 399.5F}));
    Send(motion);
    EXPECT_EQ(Phase(), TouchPhase::Moved);
    Mouse(SDL_BUTTON_LEFT, false);
    EXPECT_EQ(Phase(), TouchPhase::Ended);

    Mouse(SDL_BUTTON_LEFT, true);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Phase(), TouchPhase::Cancelled);
    EXPECT_FALSE(Application::HasFocus());
    // The touch ended with its cancellation, so the late release must not bring it back.
    Mouse(SDL_BUTTON_LEFT, false);
    EXPECT_EQ(Phase(), std::nullopt);
}

TEST_F(WindowTest, TouchesAreFingersBesideTheMouseAndTheMouseSDLMakesOfThemIsIgnored) {
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives finger positions as fractions of the window: 0.25 of 200 is 50, and 0.75 down
        // from the top of 400 leaves 100.
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
    };
    const auto touchOf = [](int id) {
        // Returns a copy, or nothing once the finger is gone, so a test can follow one finger
        // whatever its place in the list.
        const auto found = std::ranges::find(Input::Touches(), id, &Touch::finger);
        return found == Input::Touches().end() ? std::nullopt : std::optional(*found);
    };
    finger(SDL_FINGERDOWN, 70, 0.25F, 0.75F);
    ASSERT_EQ(Input::Touches().size(), 1U);
    // The engine's number for the finger is taken from the touch, as it need not be SDL's 70.
    const int first = Input::Touches()[0].finger;
    EXPECT_NE(first, Input::MOUSE_FINGER);
    EXPECT_EQ(Input::Touches()[0].position, (Vector2{50, 100}));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // SDL can also report a finger as a mouse press marked with this id; counting it would make
    // two touches of one.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .state = 1}});
    EXPECT_EQ(Input::Touches().size(), 1U);

    Mouse(SDL_BUTTON_LEFT, true);
    finger(SDL_FINGERDOWN, 71, 0.5F, 0.5F);
    EXPECT_EQ(Input::Touches().size(), 3U);
    // The mouse was pressed a frame earlier and has not moved, while the new finger arrived.
    EXPECT_EQ(touchOf(Input::MOUSE_FINGER)->phase, TouchPhase::Stationary);
    finger(SDL_FINGERMOTION, 70, 0.5F, 0.25F);
    EXPECT_EQ(touchOf(first)->phase, TouchPhase::Moved);
    EXPECT_EQ(touchOf(first)->position, (Vector2{100, 300}));
    finger(SDL_FINGERUP, 70, 0.5F, 0.25F);
    EXPECT_EQ(touchOf(first)->phase, TouchPhase::Ended);
    // An ended touch stays for the one frame that reports it.
    StepFrames();
    EXPECT_EQ(touchOf(first), std::nullopt);

    // The mouse and finger 71 are still down, and both are cancelled.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Input::Touches().size(), 2U);
    for (const Touch& touch : Input::Touches())
        EXPECT_EQ(touch.phase, TouchPhase::Cancelled);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingQuits) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::BackKeyPressed());
    // A held key sends repeats, which must not count as further presses of the back key.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_FALSE(Application::IsQuitting());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WindowTest, KeysRepeatAndAnInputMethodComposesWithItsCursor) {
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_LEFT, .mod = KMOD_LSHIFT}}});
    ASSERT_EQ(Input::Keys().size(), 1U);
    EXPECT_EQ(Input::Keys()[0].key, Key::Left);
    EXPECT_TRUE(Input::Keys()[0].isRepeat && Input::Keys()[0].shift && !Input::Keys()[0].control);
    Send({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_a}}});
    // The list holds one frame's events, so the release of A has replaced Left in it, yet Left
    // still counts as held because no release came for it.
    EXPECT_EQ(Input::Keys().at(0).key, static_cast<Key>('a'));
    EXPECT_FALSE(Input::Keys()[0].isDown);
    EXPECT_TRUE(Input::IsKeyDown(Key::Left));

    // The system counts the cursor in characters.
    SDL_Event editing{.edit = {.type = SDL_TEXTEDITING, .start = 1, .length = 1}};
    std::strcpy(editing.edit.text, "中文字");
    Send(editing);
    // Each of these characters takes three bytes in UTF-8, so a start and length of 1 become 3 and
    // 3.
    EXPECT_EQ(Input::CurrentComposition(), (Composition{"中文字", 3, 3}));
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
    std::strcpy(typed.text.text, "中文字");
    Send(typed);
    EXPECT_EQ(Input::TypedText(), "中文字");
    // Text that is typed ends the composition.
    EXPECT_EQ(Input::CurrentComposition(), Composition{});

    Input::StartTextInput({0, 0, 100, 20});
    StepFrames();
    EXPECT_TRUE(SDL_IsTextInputActive());
    Input::StopTextInput();
    StepFrames();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, TheMouseHoversAndItsWheelTurns) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 399}});
    EXPECT_EQ(Input::MousePosition(), (Vector2{20.5F, 0.5F}));
    EXPECT_EQ(Phase(), std::nullopt);
    Send({.wheel = {.type = SDL_MOUSEWHEEL, .direction = SDL_MOUSEWHEEL_FLIPPED, .preciseX = 0, .preciseY = 2}});
    // A flipped wheel reports its turn with the opposite sign, so 2 is read as -2.
    EXPECT_EQ(Input::Wheel(), (Vector2{0, -2}));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
    EXPECT_EQ(Input::MousePosition(), std::nullopt);
}

TEST_F(WindowTest, TheScreenFollowsTheWindowAndTurnsOnlyWhenAsked) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 150);
    StepFrames(2);
    EXPECT_EQ(Graphics::CaptureScreen().Size(), (PixelSize{300, 150}));
    // The window is already wider than high, so Landscape keeps its 300 by 150, while Portrait
    // swaps the sides and makes the width 150.
    for (const ScreenOrientation orientation : {ScreenOrientation::Landscape, ScreenOrientation::Portrait}) {
        Screen::orientation = orientation;
        StepFrames(2);
        EXPECT_EQ(Screen::width, orientation == ScreenOrientation::Landscape ? 300 : 150);
    }
}

} // namespace
} // namespace Plinth::Testing
