/*
 * Builds canvases from JSON, feeds them touches and script changes, and checks pixels, clicks and
 * the work done per frame. The fixture wraps a list of children in a canvas of 200 by 400 units
 * for a screen of 100 by 200 pixels, so sizes in the JSON are twice those on the screen. Touches
 * are injected into the input and take effect when a frame is stepped, after which a test looks at
 * the screen or counts clicks. Tests that need no picture run on a null device, whose counters
 * also show how much was drawn and uploaded.
 */
#include "engine/canvas/button.h"
#include "engine/graphics/null_device.h"
#include "engine/input.h"
#include "stage.h"
#include "support/allocations.h"

#include <algorithm>
#include <functional>

namespace Plinth::Testing {
namespace {

// Tests may show several canvases; the script global root then names the newest. Children lie
// relative to the middle of their parent's rectangle unless anchors say otherwise, and y runs
// upwards.
class CanvasTest : public Stage {
protected:
    // Two units to a pixel.
    SceneObject& ShowOnCanvas(const std::string& children, std::vector<ZipEntry> files = {}) {
        // The children go in as text between the brackets of a JSON array, so several of them are
        // passed as one string with commas between.
        return Show(R"({"components": [{"class": "Canvas", "ReferenceSize": [200, 400]}], "children": [)" + children +
                        "]}",
                    std::move(files));
    }

    // The source captures a reference to the device, which keeps the returned counts alive after
    // the local variable is gone.
    NullDevice::Counts& UseNullDevice() {
        const auto device = New<NullDevice>();
        Graphics::SetDeviceSource([device] { return device; });
        return device->counts;
    }

    // Each call steps the frames as well, so the effect of one phase can be seen before the next
    // is sent.
    static void Finger(TouchPhase phase, Vector2 position, int finger = 0) {
        Input::InjectTouch({finger, phase, position});
        StepFrames();
    }

    // Both phases arrive before a frame is stepped, so a tap that begins and ends within one frame
    // has to count as a click.
    static void Tap(Vector2 position) {
        Input::InjectTouch({0, TouchPhase::Began, position});
        Finger(TouchPhase::Ended, position);
    }
};

// The scale follows the height, 400 units to 200 pixels, so a wider screen shows more units and
// not larger ones. The panel is 20 units smaller than the screen, which leaves 5 pixels on each
// side. The badge's corner lies 5 more pixels in, at (width - 10, 190), and its 40 by 20 units
// cover 20 by 10 pixels. Group has no rectangle of its own, so the badge is anchored to the
// panel's.
TEST_F(CanvasTest, RectanglesFollowTheirAnchorsOnAnyScreen) {
    SceneObject& root = ShowOnCanvas(R"(
        {"name": "Panel",
         "components": [{"class": "RawImage", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Size": [-20, -20],
                         "Color": [1, 0, 0]}],
         "children": [{"name": "Group", "children": [
             {"name": "Badge", "position": [-10, -10, 0],
              "components": [{"class": "RawImage", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "Pivot": [1, 1],
                              "Size": [40, 20], "Color": [0, 1, 0]}]}]}]})");
    const auto* badge = root.FindByName("Badge")->GetComponent<RawImage>();
    for (const int width : {100, 300}) {
        Screen::width = width;
        const Picture screen = Graphics::CaptureScreen();
        EXPECT_EQ(screen.At(4, 5), BLACK);
        EXPECT_EQ(screen.At(5, 5), RED);
        EXPECT_EQ(screen.At(width - 11, 189), GREEN);
        EXPECT_EQ(screen.At(width - 30, 180), GREEN);
        EXPECT_EQ(screen.At(width - 31, 180), RED);
        EXPECT_EQ(screen.At(width - 10, 189), RED);
        EXPECT_EQ(badge->ScreenCenter(), (Vector2{width - 20.0F, 185}));
        EXPECT_EQ(root.Find("Panel")->GetComponent<RawImage>()->Area().width, width * 2 - 20);
    }

    // Turned about the panel's middle at (150, 100), the badge moves from the upper right to x 10
    // to 30 and y 10 to 20.
    root.Find("Panel")->SetLocalEulerAngles({0, 0, 180});
    EXPECT_EQ(ScreenAt(20, 15), GREEN);
    root.Find("Panel")->SetLocalScale({0, 0, 0});
    EXPECT_EQ(ScreenAt(150, 100), BLACK);
}

// The image covers x 10 to 90 and y 60 to 140, so each of the points looked at lies well inside
// one quarter of the texture.
TEST_F(CanvasTest, AnImageShowsItsPartOfTheTextureTintedAndBlended) {
    ShowOnCanvas(R"(
        {"name": "Back", "components": [{"class": "RawImage", "Size": [200, 400], "Color": [0, 0, 1]}]},
        {"components": [{"class": "RawImage", "Size": [160, 160], "Texture": {"$asset": "quarters.png"}}]})");
    EXPECT_EQ(ScreenAt(30, 80), RED);
    EXPECT_EQ(ScreenAt(30, 120), GREEN);
    EXPECT_EQ(ScreenAt(70, 120), WHITE);

    // The rectangle picks the upper right quarter, which is white, so the pixel shows the tint
    // alone: half red over blue gives (128, 0, 127).
    RunScript(R"(
        image = root.Children[1]:GetComponent(Plinth.RawImage)
        image.UvRect = Plinth.Rect(0.5, 0.5, 0.5, 0.5)
        image.Color = Plinth.Color(1, 0, 0, 0.5))");
    EXPECT_THAT(ScreenAt(30, 80), Near(Pixel{128, 0, 127, 255}));
    // Siblings draw in order, so the opaque blue one, now last, covers the image.
    RunScript("root:Find('Back').SiblingIndex = 1");
    EXPECT_EQ(ScreenAt(30, 80), BLUE);
    RunScript("root:Find('Back'):SetActive(false)");
    EXPECT_THAT(ScreenAt(30, 80), Near(Pixel{128, 0, 0, 255}));
    // An image whose texture was destroyed draws nothing at all. Were it drawn with its plain
    // colour, the pixel would stay half red.
    RunScript("image.Texture:DestroyImmediate()");
    EXPECT_EQ(ScreenAt(30, 80), BLACK);
}

// Filtered from a level of its own, which holds the mean of the four quarters; an incomplete chain would draw black.
TEST_F(CanvasTest, APictureShrunkToOnePixelShowsTheMeanOfItsColours) {
    // Two units make one pixel, and the offset of one unit puts the image exactly on pixel (50,
    // 100) instead of across four. Each channel is full in two of the four quarters, hence 128.
    ShowOnCanvas(R"({"position": [1, 1, 0],
                     "components": [{"class": "RawImage", "Size": [2, 2], "Texture": {"$asset": "quarters.png"}}]})");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{128, 128, 128, 255}));
    EXPECT_EQ(ScreenAt(49, 100), BLACK);
}

TEST_F(CanvasTest, AnImageWithoutATextureShowsItsMaterials) {
    // Both the texture and the colour come from the material: cyan times white is cyan, and cyan
    // times blue stays blue.
    ShowOnCanvas(R"({"components": [{"class": "RawImage", "Size": [160, 160], "Material": {"$asset": "cover.mat"}}]})",
                 {{"cover.mat", R"({"mainTexture": {"$asset": "quarters.png"}, "color": [0, 1, 1]})"}});
    EXPECT_EQ(ScreenAt(70, 120), (Pixel{0, 255, 255, 255}));
    EXPECT_EQ(ScreenAt(70, 80), BLUE);
}

TEST_F(CanvasTest, RoundCornersAreSmoothAndStraightEdgesSharp) {
    // The square covers x 10 to 90 and y 60 to 140, with corners of 20 pixels. The middle of pixel
    // (12, 62) lies 17.5 pixels each way from the corner circle's centre at (30, 80), about 24.7
    // in all, and so outside.
    ShowOnCanvas(R"({"components": [{"class": "RawImage", "Size": [160, 160], "CornerRadius": 40}]})");
    const Picture screen = Graphics::CaptureScreen();
    EXPECT_EQ(screen.At(12, 62), BLACK);
    EXPECT_EQ(screen.At(87, 137), BLACK);
    EXPECT_EQ(screen.At(9, 100), BLACK);
    EXPECT_THAT(screen.At(10, 100), Near(WHITE));
    EXPECT_THAT(screen.At(50, 139), Near(WHITE));
    // Its middle lies 20.1 pixels from that of the corner's circle.
    EXPECT_NEAR(screen.At(16, 65).r, 160, 40);
}

TEST_F(CanvasTest, AFilledImageUncoversItsTextureFromItsOrigin) {
    // The image covers x 0 to 100 and y 50 to 150, and 0.4 of the width ends before x 40. Red at x
    // 39 shows that the texture is cut off and not squeezed into the filled part, where this would
    // be the blue quarter.
    SceneObject& root = ShowOnCanvas(R"({"components": [
        {"class": "FilledImage", "Size": [200, 200], "Texture": {"$asset": "quarters.png"}, "FillAmount": 0.4}]})");
    auto* bar = root.Children()[0]->GetComponent<FilledImage>();
    EXPECT_EQ(ScreenAt(39, 60), RED);
    EXPECT_EQ(ScreenAt(40, 60), BLACK);
    // From the top, 0.4 of the height is 40 pixels, y 110 to 149.
    bar->SetFillOrigin(FillOrigin::Top);
    EXPECT_EQ(ScreenAt(90, 110), WHITE);
    EXPECT_EQ(ScreenAt(90, 109), BLACK);
    // Not a number counts as empty, and an amount above 1 is cut to 1.
    bar->SetFillAmount(NAN);
    EXPECT_EQ(ScreenAt(90, 149), BLACK);
    bar->SetFillAmount(7);
    EXPECT_EQ(bar->FillAmount(), 1);
}

// On the screen the button covers x 25 to 75 and y 75 to 125, and its icon x 45 to 55. The points
// below lie beside the icon, on it, and left of the button.
constexpr const char* BUTTON = R"(
    {"name": "Ok", "components": [{"class": "Button", "Size": [100, 100], "PressedTint": [1, 0, 0]}],
     "children": [{"components": [{"class": "RawImage", "Size": [20, 20]}]}]})";
constexpr Vector2 ON_BUTTON{30, 100};
constexpr Vector2 ON_ICON{50, 100};
constexpr Vector2 OUTSIDE{10, 100};
// Leaves clicks and ok as globals, which TakeClicks and later scripts use. It has to run after the
// canvas is shown, since it looks the button up under root.
constexpr const char* COUNT_CLICKS = R"(
    clicks, ok = 0, root:Find("Ok")
    ok:GetComponent("Button").Clicked:Add(function() clicks = clicks + 1 end))";

// Resets the count as it reads it, so each check covers only the clicks since the last one.
int TakeClicks() {
    return RunScript<int>("local taken = clicks clicks = 0 return taken");
}

// The pressed look follows the finger off the button and back on. The icon in front does not take
// the touch away from the button that is its parent.
TEST_F(CanvasTest, AButtonLooksPressedWhileTheFingerIsOnIt) {
    ShowOnCanvas(BUTTON);
    Finger(TouchPhase::Began, ON_BUTTON);
    EXPECT_EQ(ScreenAt(30, 100), RED);
    Finger(TouchPhase::Moved, OUTSIDE);
    EXPECT_EQ(ScreenAt(30, 100), WHITE);
    Finger(TouchPhase::Moved, ON_ICON);
    EXPECT_EQ(ScreenAt(30, 100), RED);
    Finger(TouchPhase::Ended, ON_ICON);
    EXPECT_EQ(ScreenAt(30, 100), WHITE);
}

TEST_F(CanvasTest, AButtonLightensUnderTheMouseDarkensWhileItHoldsItAndNeverForAFinger) {
    ShowOnCanvas(R"({"name": "Ok", "components": [{"class": "Button", "Size": [100, 100], "Color": [0.5, 0.5, 0.5],
                                                   "PressedTint": [1, 0, 0], "HoverLift": 0.5}]})");
    // Without a position the mouse is nowhere. A button phase needs a position, since it is sent
    // as a touch at that place with the mouse's own finger number.
    const auto mouse = [](std::optional<Vector2> at, std::optional<TouchPhase> button = {}) {
        Input::InjectMouse(at);
        if (button)
            Input::InjectTouch({Input::MOUSE_FINGER, *button, *at});
        StepFrames();
        return ScreenAt(30, 100);
    };
    const auto near = [](Pixel pixel, int r, int g, int b) {
        return std::abs(pixel.r - r) <= 2 && std::abs(pixel.g - g) <= 2 && std::abs(pixel.b - b) <= 2;
    };
    EXPECT_TRUE(near(mouse(OUTSIDE), 128, 128, 128));
    // The lift of 0.5 goes half of the way from 128 to white, about 191. While pressed there is no
    // lift, only the colour times the tint: (128, 0, 0).
    EXPECT_TRUE(near(mouse(ON_BUTTON), 191, 191, 191)) << "hovered";
    EXPECT_TRUE(near(mouse(ON_BUTTON, TouchPhase::Began), 128, 0, 0)) << "pressed";
    EXPECT_TRUE(near(mouse(ON_BUTTON, TouchPhase::Ended), 191, 191, 191)) << "released, and still under the mouse";
    EXPECT_TRUE(near(mouse(OUTSIDE), 128, 128, 128)) << "left";
    EXPECT_TRUE(near(mouse(std::nullopt), 128, 128, 128));
    // A finger has no hover: it only presses.
    Finger(TouchPhase::Began, ON_BUTTON);
    EXPECT_TRUE(near(ScreenAt(30, 100), 128, 0, 0));
    Finger(TouchPhase::Ended, ON_BUTTON);
    EXPECT_TRUE(near(ScreenAt(30, 100), 128, 128, 128));
}

TEST_F(CanvasTest, AClickIsOneFingerGoingDownAndUpOnTheButton) {
    UseNullDevice();
    ShowOnCanvas(BUTTON);
    RunScript(COUNT_CLICKS);
    Tap(ON_BUTTON);
    Tap(ON_ICON);
    EXPECT_EQ(TakeClicks(), 2);

    using enum TouchPhase;
    // Each pair is where the finger goes down and how it ends: slid off, slid on, and cancelled
    // while still on the button.
    const std::pair<Vector2, Touch> misses[] = {
        {ON_BUTTON, {0, Ended, OUTSIDE}}, {OUTSIDE, {0, Ended, ON_BUTTON}}, {ON_BUTTON, {0, Cancelled, ON_BUTTON}}};
    for (const auto& [start, end] : misses) {
        Finger(Began, start);
        Finger(end.phase, end.position);
    }
    // Switching the button off drops the press, and switching it on again does not bring it back.
    Finger(Began, ON_BUTTON);
    RunScript("ok:SetActive(false) ok:SetActive(true)");
    Finger(Ended, ON_BUTTON);
    EXPECT_EQ(TakeClicks(), 0);

    // The second finger goes down before the first is lifted. The button follows one finger at a
    // time, so the two make one click.
    for (const TouchPhase phase : {Began, Ended}) {
        Finger(phase, ON_BUTTON, 0);
        Finger(phase, ON_BUTTON, 1);
    }
    EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(CanvasTest, AFingerReleasedOverAnotherButtonClicksNeitherWhileASecondFingerClicks) {
    UseNullDevice();
    // On the screen the buttons are 40 pixels wide, with their middles at x 25 and x 75.
    ShowOnCanvas(R"(
        {"name": "Left", "position": [-50, 0, 0], "components": [{"class": "Button", "Size": [80, 80]}]},
        {"name": "Right", "position": [50, 0, 0], "components": [{"class": "Button", "Size": [80, 80]}]})");
    RunScript(R"(
        clicks = ""
        for _, name in ipairs({ "Left", "Right" }) do
            root:Find(name):GetComponent("Button").Clicked:Add(function() clicks = clicks .. name end)
        end)");
    constexpr Vector2 ON_LEFT{25, 100};
    constexpr Vector2 ON_RIGHT{75, 100};
    Finger(TouchPhase::Began, ON_LEFT, 0);
    // The finger still belongs to the left button, which it has left, so the right one does not
    // look pressed either.
    Finger(TouchPhase::Moved, ON_RIGHT, 0);
    EXPECT_FALSE(Button::At(ON_LEFT)->IsPressed());
    EXPECT_FALSE(Button::At(ON_RIGHT)->IsPressed());
    // A finger merely resting over the right button does not keep another from pressing it. When
    // both are lifted, only the one that went down there clicks.
    Finger(TouchPhase::Began, ON_RIGHT, 1);
    EXPECT_TRUE(Button::At(ON_RIGHT)->IsPressed());
    Finger(TouchPhase::Ended, ON_RIGHT, 1);
    Finger(TouchPhase::Ended, ON_RIGHT, 0);
    EXPECT_EQ(RunScript<std::string>("return clicks"), "Right");
}

TEST_F(CanvasTest, ATouchGoesOnlyToWhatIsInFront) {
    UseNullDevice();
    SceneObject& front = ShowOnCanvas(BUTTON);
    // The script keeps root in a local, because the next canvas shown takes over the global. Depth
    // 200 puts this canvas in front, and a click on its button destroys it.
    RunScript(R"(
        root:GetComponent("Canvas").Depth = 200
        local front = root
        root:Find("Ok"):GetComponent("Button").Clicked:Add(function() front:DestroyImmediate() end))");
    // The handle does not own the object, so it turns false once the click has destroyed it.
    const Handle<SceneObject> closing = &front;
    ShowOnCanvas(BUTTON + std::string(R"(,
        {"name": "Veil", "active": false, "components": [{"class": "RawImage", "Size": [200, 400], "Color": [0, 0, 0, 0]}]},
        {"components": [{"class": "Label", "Size": [200, 400]}]})"));
    RunScript(COUNT_CLICKS);

    // The tap that closes the front canvas must not also reach the button behind it; only the next
    // one does. The label covering that button lets touches through.
    Tap(ON_BUTTON);
    EXPECT_FALSE(closing);
    EXPECT_EQ(TakeClicks(), 0);
    Tap(ON_BUTTON);
    EXPECT_EQ(TakeClicks(), 1);
    // An image stops touches even at alpha 0: what counts is its rectangle and not what can be
    // seen.
    RunScript("root:Find('Veil'):SetActive(true)");
    Tap(ON_BUTTON);
    EXPECT_EQ(TakeClicks(), 0);
}

// Only the changed parts of the tree are laid out again: after each change the canvas draws what a copy of it,
// laid out afresh, draws.
TEST_F(CanvasTest, ATreeChangedInPlacesDrawsAsOneLaidOutAfresh) {
    SceneObject& root = ShowOnCanvas(R"(
        {"name": "A", "position": [-20, 0, 0], "components": [{"class": "RawImage", "Size": [80, 80], "Color": [1, 0, 0]}]},
        {"name": "Group", "children": [
            {"name": "B", "position": [10, 10, 0],
             "components": [{"class": "RawImage", "Size": [60, 60], "Color": [0, 1, 0]}]},
            {"name": "C", "position": [20, 20, 0],
             "components": [{"class": "RawImage", "Size": [40, 40], "Color": [0, 0, 1]}],
             "children": [{"components": [{"class": "RawImage", "Size": [20, 20], "Color": [1, 1, 1]}]}]}]},
        {"name": "E", "position": [30, -30, 0], "components": [{"class": "RawImage", "Size": [50, 50], "Color": [1, 1, 0]}]})");
    SceneObject& group = *root.Find("Group");
    const auto image = [&](std::string_view path) { return root.Find(path)->GetComponent<RawImage>(); };
    // The changes add up, each working on the tree the last one left. B is switched off, its group
    // is changed meanwhile, and B comes back later, so it has to catch up with what it missed.
    const std::function<void()> changes[] = {
        [&] {
            group.SetLocalPosition({-30, 10, 0});
        },
        [&] { root.Find("A")->SetSiblingIndex(2); },
        [&] { root.Find("Group/B")->SetActive(false); },
        [&] {
            image("Group/C")->SetSize({70, 30});
        },
        [&] { root.Find("E")->DestroyImmediate(); },
        [&] {
            // As the first child, F is drawn beneath B and C.
            SceneObject& added = SceneObject::Create("F", &group);
            added.AddComponent<RawImage>()->SetSize({30, 90});
            added.SetSiblingIndex(0);
        },
        [&] { root.Find("Group/B")->SetActive(true); },
        [&] {
            image("Group/B")->SetColor({1, 0, 1, 0.5F});
        },
        [&] { image("Group/B")->SetCornerRadius(10); },
    };
    // Lays the tree out once, so that the first change has an earlier layout to update.
    Graphics::CaptureScreen();
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const Picture changed = Graphics::CaptureScreen();
        // The copy is made after the picture of the changed tree was taken, and the tree is hidden
        // while the copy draws, so the two pictures come from separate layouts. The copy goes
        // before the next change, or it would show up in that picture.
        const Ref<SceneObject> copy = root.Instantiate();
        root.SetActive(false);
        EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen().Pixels(), changed.Pixels())) << "after change " << i;
        copy->DestroyImmediate();
        root.SetActive(true);
    }
}

TEST_F(CanvasTest, AnUnchangedFrameAllocatesNothingAndRebuildsNoGeometry) {
    NullDevice::Counts& counts = UseNullDevice();
    const std::string label =
        R"({"components": [{"class": "Label", "Text": "准备更新", "Font": {"$asset": "a.ttf"}}]})";
    // The JSON goes in as arguments, so its braces are not taken for format fields. The images of
    // both buttons share one draw call and the two labels another, which makes two.
    ShowOnCanvas(fmt::format("{0}, {0}, {1}, {1}", BUTTON, label), {{"a.ttf", FontFile()}});
    SceneObject::Create("Camera").AddComponent(*Script::ClassInfo::Find("Camera"));
    const auto frame = [] {
        StepFrames();
        Graphics::DrawWindow();
    };
    // The first frame may allocate and upload; the one measured below has to get by on what this
    // one left.
    frame();
    EXPECT_EQ(counts.draws, 2);

    // Setting a text to what it already is must not count as a change. This runs before the
    // counters are cleared, so the script's own allocations stay out of the measurement.
    RunScript("text = root.Children[2]:GetComponent('Label') text.Text = text.Text");
    counts = {};
    EXPECT_EQ(CountAllocations(frame), 0);
    EXPECT_EQ(counts.geometryUploads + counts.textureUploads, 0);
    EXPECT_EQ(counts.draws, 2);

    // Neither character occurred in the old text, so new glyphs have to be uploaded along with the
    // geometry.
    RunScript("text.Text = '下载'");
    frame();
    EXPECT_EQ(counts.geometryUploads, 1);
    EXPECT_EQ(counts.textureUploads, 1);
}

TEST_F(CanvasTest, NoNumberFromAScriptBreaksDrawing) {
    ShowOnCanvas(
        R"({"components": [{"class": "RawImage"}, {"class": "Label", "Text": "a b", "Font": {"$asset": "a.ttf"}}]})",
        {{"a.ttf", FontFile()}});
    // Each setter gets not a number, both infinities, a huge, a negative and a zero value, and a
    // picture is drawn after each. The list ends with 30, so every property is left with an
    // ordinary number. At the end the image is 30 * 30 = 900 units wide and covers pixel 1, and
    // its colour is cut to 1. A reference size of zero is refused, and drawing goes on afterwards.
    RunScript(R"(
        local object = root.Children[0]
        local image, label = object.Components[0], object.Components[1]
        local changes = {
            function(n) image.Size, label.Size = {x = n, y = 50}, {x = n, y = n} end,
            function(n) image.CornerRadius, image.Color = n, Plinth.Color(n, n, n, n) end,
            function(n) label.FontSize, label.LineSpacing, label.Horizontal = n, n, 9 end,
            function(n) object.LocalScale = Plinth.Vector3(n, 1, 1) end,
        }
        for _, change in ipairs(changes) do
            for _, n in ipairs {0 / 0, 1 / 0, -1 / 0, 1e30, -5, 0, 30} do
                change(n)
                Plinth.Graphics.CaptureScreen()
            end
        end
        assert(not pcall(function() root:GetComponent("Canvas").ReferenceSize = Plinth.Vector2(0, 1) end))
        assert(Plinth.Graphics.CaptureScreen():GetPixel(1, 100).r == 1))");
}

} // namespace
} // namespace Plinth::Testing
