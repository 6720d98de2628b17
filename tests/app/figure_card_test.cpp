/*
 * Opens the figure card in the running sample and checks its blurred background, its figure
 * preview, its closing and what it leaves behind. Unlike a client run as a separate process, the
 * game runs inside the test: C++ steps frames and puts questions to it in small Lua chunks. The
 * chunks share state through Lua globals, which is why the helpers and the pictures kept between
 * chunks are not local. EnterWorld must come first, since it installs those helpers and starts the
 * count of blurs.
 */
#include "app/sample_world.h"
#include "engine/graphics/graphics.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

// Counts the blurs, which the start-up's post effects still make with the sample's two materials.
constexpr std::string_view BLUR = R"lua(
    blurs = 0
    local Blur = Quill.UI.UIBackgroundBlur
    local blur = Blur.s_Blur
    Blur.s_Blur = function(source, destination, radius, iterations, downsample)
        blurs = blurs + 1
        return blur(source, destination, radius, iterations, downsample)
    end
    local Manager = Quill.UI.CUIManager
    function Card() return Manager.instance:GetStagel(SampleFigureWnd.Module) end
    function Background() return Card():Find("_BgMask_"):GetComponent("Quill.UI.UIBackgroundBlur") end
    -- Open, with its figure in place and its background shown.
    function CardReady()
        local card = Card()
        if card == nil or SampleFigure == nil or SampleFigure.figure == nil then
            return false
        end
        local background = Background()
        return SampleFigure.figure:IsAllFinished() and background.rtTarget ~= nil and
            background.image.mainTexture == background.rtTarget
    end
    -- Light as it is blended, colour times coverage, so that pixels with nothing in them count for nothing.
    local function Light(picture, x, y)
        local c = picture:GetPixel(x, y)
        return (c.r + c.g + c.b) * c.a
    end
    -- The squares of each pixel's steps to its right and upper neighbours, summed: a blur makes them small.
    function Roughness(picture)
        local sum = 0
        for y = 0, picture.Height - 2, 2 do
            for x = 0, picture.Width - 2, 2 do
                local c = Light(picture, x, y)
                sum = sum + (c - Light(picture, x + 1, y)) ^ 2 + (c - Light(picture, x, y + 1)) ^ 2
            end
        end
        return sum
    end
    -- A tap, in two frames, on an object's middle as the UI camera shows it (orthographic, of size 1, at the root).
    function Touch(object, phase)
        local at = object.Position
        local half = Plinth.Screen.Height / 2
        Plinth.Input.InjectTouch({ finger = 0, phase = phase,
                                   position = Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half) })
    end
    function Brightness(picture)
        local sum = 0
        for y = 0, picture.Height - 1, 4 do
            for x = 0, picture.Width - 1, 4 do
                sum = sum + Light(picture, x, y)
            end
        end
        return sum
    end
)lua";

// The sample, offline, in a window on SDL's driver that needs no display, in the world with its figures shown.
class FigureCard : public SampleOnScreen {
protected:
    // Hides the base's method of the same name in order to add the helpers after it.
    void EnterWorld() {
        SampleOnScreen::EnterWorld(false);
        // A fatal assertion returns only from the function it stands in, so a failure in the
        // base's EnterWorld has to be looked for here.
        if (HasFatalFailure())
            return;
        // The helper script keeps the present s_Blur and calls it from its counting wrapper, so
        // there must be one before it runs.
        ASSERT_TRUE(RunScript<bool>("return Quill.UI.UIBackgroundBlur.s_Blur ~= nil")) << "the start-up gave a blur";
        RunScript(BLUR);
    }
    // ShowUI alone is not enough: frames are stepped, each a thirtieth of a second, until the
    // figure has finished and the background shows its own capture.
    void Open() {
        RunScript("Quill.UI.CUIManager.ShowUI(SampleFigureWnd.Module)");
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return CardReady()"); }, 1.0 / 30));
    }
};

TEST_F(FigureCard, TheCardShowsItsFigureOverABlurredCaptureWithoutItself) {
    // The picture named before has to be taken ahead of Open, and the camera gets its own target
    // back, or the UI would go on being drawn into the test's texture.
    EnterWorld();
    // What the UI camera shows before the card, sharp.
    RunScript(R"(
        local camera = Quill.UI.CUIManager.UIMainCamera
        local own = camera.TargetTexture
        before = Plinth.RenderTexture(1080, 1920, false)
        camera.TargetTexture = before
        camera:Render()
        camera.TargetTexture = own
        before = before:ReadBack())");
    Open();
    // Read before the extra Screenshot below, so the count covers the opening alone.
    EXPECT_EQ(RunScript<int>("return blurs"), 1);
    RunScript(R"(
        blurred = Background().rtTarget:ReadBack()
        sharp = Plinth.RenderTexture(1080, 1920, false)
        Background():Screenshot(sharp)
        sharp = sharp:ReadBack())");
    // Roughness and Brightness are sums and not averages, so they can be compared only between
    // pictures of one size; the other two are made 1080 by 1920.
    EXPECT_EQ(RunScript<int>("return blurred.Width"), 1080) << "the designed screen's size";
    // The capture leaves the card out, but the card must still be active once it has been taken.
    EXPECT_TRUE(RunScript<bool>("return Card().ActiveSelf"));
    // Taken without the card, the capture is what lay behind it.
    EXPECT_LT(RunScript<double>("return math.abs(Roughness(sharp) - Roughness(before)) / Roughness(before)"), 0.02);
    // Roughness sees only differences between neighbours and would miss an even change of light,
    // so brightness is compared as well.
    EXPECT_LT(RunScript<double>("return math.abs(Brightness(sharp) - Brightness(before)) / Brightness(before)"), 0.02);
    // Blurred, its edges are soft and its light is kept.
    EXPECT_LT(RunScript<double>("return Roughness(blurred) / Roughness(sharp)"), 0.2);
    // Squaring is what makes roughness fall in a blur: a jump of 1 between two pixels adds 1, but
    // spread over ten steps it adds 10 × 0.1² = 0.1. Brightness should hardly move, as a blur only
    // spreads light around.
    EXPECT_LT(RunScript<double>("return math.abs(Brightness(blurred) - Brightness(sharp)) / Brightness(sharp)"), 0.05);

    // The preview shows the figure, opaque, on the camera's nearly clear blue.
    RunScript(R"(
        preview = SampleFigure.texture:ReadBack()
        figurePixels = 0
        for y = 0, preview.Height - 1, 2 do
            for x = 0, preview.Width - 1, 2 do
                if preview:GetPixel(x, y).a > 0.5 then
                    figurePixels = figurePixels + 1
                end
            end
        end)");
    const int figure = RunScript<int>("return figurePixels");
    // Every second pixel is read in both directions, so one counted pixel stands for four, and 800
    // stand for about 3200.
    EXPECT_GT(figure, 800) << "a figure of thousands of pixels";
    // For a picture 440 square, 440 × 440 / 4 = 48400 pixels are read; the figure must fill less
    // than half, 24200. An opaque background would count every pixel and fail.
    EXPECT_LT(figure, 440 * 440 / 4 / 2) << "with the background around it";
    EXPECT_TRUE(RunScript<bool>(
        "return SampleFigure.m_Preview:GetComponent('ToolkitTexture').mainTexture == SampleFigure.texture"));
}

TEST_F(FigureCard, ATapOnTheRoleCardOfTheMainWindowOpensItAndItsCloseButtonShutsIt) {
    EnterWorld();
    // The object is passed as Lua source and evaluated again for each phase, so the touch follows
    // an object that has moved between press and release.
    const auto Tap = [](const std::string& object) {
        for (const char* phase : {"Began", "Ended"}) {
            RunScript(fmt::format("Touch({}, Plinth.TouchPhase.{})", object, phase));
            StepFrames(2, 1.0 / 30);
        }
    };
    StepFrames(10, 1.0 / 30);
    // Shows that the card is closed beforehand, so that its opening below can be put down to the
    // tap.
    ASSERT_TRUE(RunScript<bool>("return SampleFigure == nil"));
    Tap("SampleHome.m_Card");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return CardReady()"); }, 1.0 / 30));
    EXPECT_TRUE(RunScript<bool>(
        "return SampleFigure.m_Preview:GetComponent('ToolkitTexture').mainTexture == SampleFigure.texture"));
    StepFrames(10, 1.0 / 30);
    Tap("Card():FindByName('button_close')");
    EXPECT_TRUE(StepUntil([] { return RunScript<bool>("return SampleFigure == nil"); }, 1.0 / 30));
    EXPECT_TRUE(RunScript<bool>("return SampleHome ~= nil and SampleHome.root.ActiveInHierarchy"));
}

TEST_F(FigureCard, AHundredOpeningsLeaveNoRenderTextureAndNoPreviewBehind) {
    EnterWorld();
    // Both baselines are taken in the world but before the first opening, so what the main window
    // itself uses is not counted as left behind.
    const int taken = RunScript<int>("return Plinth.Graphics.TemporariesInUse()");
    const int children = RunScript<int>("return #Quill.UI.CUIManager.instance.Owner.Children");
    for (int i = 0; i < 100; ++i) {
        Open();
        RunScript("Quill.UI.CUIManager.CloseUI(SampleFigureWnd.Module, false)");
        // The next round must not begin earlier: CardReady reads SampleFigure, and one left from
        // the last card could be taken for the new one.
        ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return SampleFigure == nil"); }, 1.0 / 30));
    }
    // Gives anything released a frame late the time to go before the counts are compared.
    StepFrames(2, 1.0 / 30);
    EXPECT_EQ(RunScript<int>("return blurs"), 100) << "one capture per opening";
    EXPECT_EQ(RunScript<int>("return Plinth.Graphics.TemporariesInUse()"), taken);
    EXPECT_EQ(RunScript<int>("return #Quill.UI.CUIManager.instance.Owner.Children"), children);
    // Counted with pairs because Lua's # does not count entries under arbitrary keys. The table
    // must end empty, not merely as full as it was.
    EXPECT_EQ(RunScript<int>("local n = 0 for _ in pairs(Quill.UI.CUIManager.posDict) do n = n + 1 end return n"), 0);
}

} // namespace
} // namespace Quill::Testing
