/*
 * Packs the sample's loading screen and waiting overlay, loads them as a game would and checks
 * what they draw. The fixture writes the packed files to a temporary folder, starts the window
 * manager on it and fails a test that leaves errors in the log. Tests open a template, change it
 * through its component or the waiting manager, and read captured pixels. The pixel helpers `At`
 * and `Leading` each step a frame, so the number and order of their calls matter where the spinner
 * turns.
 */
#include "base/files.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/window.h"
#include "engine/screen.h"
#include "pack/packer.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/temp_dir.h"
#include "toolkit/label.h"
#include "ui/loading_wnd.h"
#include "ui/manager_stage.h"
#include "ui/waiting_wnd.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace Plinth {

// Stands in the namespace of `Pixel` because gtest finds it by the argument's type; failed
// comparisons then print the four channels.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace Plinth

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::Pixel;
using Plinth::SceneObject;
namespace fs = std::filesystem;

// The sample's two templates, packed with what they draw, on a UI root of the designed 1080 by 1920 pixels over a
// screen of a quarter of that, drawn off screen. A point of the design is at (135 + x / 4, 240 + y / 4) in the captured
// picture, which counts from the bottom left.
class LoadingTemplates : public testing::Test {
protected:
    LoadingTemplates() {
        Plinth::Screen::width = 270;
        Plinth::Screen::height = 480;
        Plinth::Window::OpenOffScreen();
        Pack::FileTree sources;
        const fs::path sample = QUILL_SAMPLE_DIR;
        for (const char* folder : {"assets/res/ui/atlas", "assets/res/ui/texture"}) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample / folder)) {
                // Keys are relative to the sample, with forward slashes on every platform, as in
                // "assets/res/ui/texture/backdrop.png".
                if (entry.is_regular_file())
                    sources[fs::relative(entry.path(), sample).generic_string()] = ReadFile(entry.path());
            }
        }
        for (const char* name : {WAITING, LOADING})
            sources[std::string("assets/res/") + name] = ReadFile(sample / "assets/res" / name);
        // The font is read from the machine, so these tests need it installed there.
        sources["assets/res/ui/font/default.ttf"] = ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        Pack::WriteTree(Pack::PackGame(sources), content.Path());

        // The classes are bound before the prefab that names them is instantiated.
        Plinth::BindEngine();
        Resources::BindResources();
        BindUI();
        const Ref<Plinth::Bundle> bundle = Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle({{"root.prefab", R"({
            "name": "UIRoot",
            "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualWidth": 1080,
                             "manualHeight": 1920 },
                           { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                             "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] },
                           { "class": "ToolkitCamera" }] })"}}));
        root = bundle->LoadAsset<SceneObject>("root.prefab")->Instantiate();
        manager = StartWindowManager(*root, content.Path());
    }
    ~LoadingTemplates() override {
        // Shutting down first lets errors logged on the way out count too.
        Plinth::Application::Shutdown();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    SceneObject& Open(const std::string& path) {
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<SceneObject>(path, false, false);
        // ASSERT cannot be used in a function that returns a value, so a load that never gets
        // ready is reported here and the function still goes on.
        EXPECT_TRUE(StepUntil([&] { return load->IsReady(); }));
        const Ref<SceneObject> shown = load->Resource.As<SceneObject>()->Instantiate();
        shown->SetParent(manager->PopUIRoot.Get(), false);
        shown->SetActive(true);
        return *shown;
    }
    // Takes designed units from the middle: (-500, 900) reads pixel (10, 465). To stay inside the
    // picture, x must be below 540 and y below 960. Each call steps a frame, which also moves
    // animations on.
    static Pixel At(int x, int y) {
        StepFrames(1);
        return Plinth::Graphics::CaptureScreen().At(135 + x / 4, 240 + y / 4);
    }

    static constexpr const char* WAITING = "ui/prefab/WaitingWnd.prefab";
    static constexpr const char* LOADING = "ui/prefab/loading/loadingwnd.prefab";

    TempDir content;
    LogCapture log;
    Ref<SceneObject> root;
    Ref<CUIManager> manager;
};

// For checks on a bool, whose failure would otherwise not tell the colour.
std::string Text(Pixel pixel) {
    return fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
// The limits on red keep this apart from `Yellowish`: below 120 here, above 150 there. White fails
// both through its blue.
bool Greenish(Pixel pixel) {
    return pixel.g > 150 && pixel.r < 120 && pixel.b < 160;
}
bool Yellowish(Pixel pixel) {
    return pixel.r > 150 && pixel.g > 130 && pixel.b < 120;
}

TEST_F(LoadingTemplates, TheLoadingScreenDrawsItsBackdropAndTheBarFollowsTheProgress) {
    SceneObject& view = Open(LOADING);
    CLoadingWnd* screen = view.GetComponent<CLoadingWnd>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->progressBar && screen->percentageLabel && screen->tipsLabel && screen->bgTexture);
    EXPECT_EQ(screen->bgPictures, std::vector<std::string>{"assets/res/ui/texture/backdrop.png"});
    const Pixel backdrop = At(-500, 900);
    EXPECT_GT(backdrop.r + backdrop.g + backdrop.b, 30) << "not the camera's black";

    screen->UpdateProgress(0.5F);
    // The bar is read at pixels (85, 85) and (185, 85), either side of the middle, so at one half
    // just the left one is filled. The `At` in the message runs only when the check fails.
    EXPECT_TRUE(Greenish(At(-200, -620))) << Text(At(-200, -620));
    EXPECT_FALSE(Greenish(At(200, -620))) << Text(At(200, -620));
    screen->UpdateProgress(1);
    EXPECT_TRUE(Greenish(At(200, -620))) << Text(At(200, -620));
    EXPECT_EQ(screen->percentageLabel->Text(), "100%");
}

// The spinner stands below the middle of the screen, where titles and subtitles are, by 360 designed pixels.
constexpr int SPINNER_Y = 240 - 90;

// Whether a star shows in the middle of the screen, a fifth of its height high.
bool StarInTheMiddle() {
    // Steps no frame, so it sees the picture as last drawn and does not disturb the count of
    // spinner steps. The rows start at 192, while the centres of the spinner's places reach up to
    // 150 + 16 = 166.
    const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
    for (int y = 192; y < 288; y += 2) {
        for (int x = 95; x < 175; x += 2) {
            if (Yellowish(screen.At(x, y)))
                return true;
        }
    }
    return false;
}

// Which of the spinner's eight places, counted anticlockwise from the top, holds the brightest star after a frame;
// -1 when no star shows.
int Leading() {
    StepFrames(1);
    // One capture serves all eight places, so they are compared within the same frame.
    const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
    int leading = -1;
    int brightest = 0;
    for (int place = 0; place < 8; ++place) {
        // Place 0 is at (135, 166), straight above the centre; place 2 is a quarter turn on, at
        // (119, 150). Rows count upwards, so a growing angle runs anticlockwise.
        const double angle = std::numbers::pi / 2 + std::numbers::pi / 4 * place;
        const Pixel pixel = screen.At(135 + static_cast<int>(std::lround(16 * std::cos(angle))),
                                      SPINNER_Y + static_cast<int>(std::lround(16 * std::sin(angle))));
        // On a tie the earlier place stays, as only a brighter one replaces it.
        if (Yellowish(pixel) && pixel.r + pixel.g > brightest) {
            brightest = pixel.r + pixel.g;
            leading = place;
        }
    }
    return leading;
}

TEST_F(LoadingTemplates, TheWaitingOverlayTurnsItsSpinnerAndDimsTheScreenOnlyWithItsBackground) {
    // The loading screen gives the overlay something to dim; over plain black the later comparison
    // of 0 with 0 would fail.
    Open(LOADING);
    SceneObject& overlay = Open(WAITING);
    ASSERT_TRUE(overlay.GetComponent<WaitingWnd>());
    const int away = 600;
    // The overlay has just been activated by `Open`, so it is hidden to read the bare backdrop
    // first.
    WaitingMgr::Inst().HideWaiting();
    const Pixel plain = At(0, away);
    // Also shows that the backdrop has no yellow of its own where the stars will be looked for.
    EXPECT_EQ(Leading(), -1);

    WaitingMgr::Inst().ShowWaiting(false);
    EXPECT_EQ(At(0, away), plain) << "no background";
    // A frame is an eighth of a turn, clockwise.
    const int leading = Leading();
    ASSERT_NE(leading, -1);
    EXPECT_FALSE(StarInTheMiddle()) << "the ring keeps clear of the screen's subtitle";
    // One place clockwise is one less; adding 7 modulo 8 does this without going negative, so 0
    // becomes 7. Any extra frame between these calls would break the sequence.
    EXPECT_EQ(Leading(), (leading + 7) % 8);
    EXPECT_EQ(Leading(), (leading + 6) % 8);

    WaitingMgr::Inst().ShowWaiting(true);
    const Pixel dimmed = At(0, away);
    // The sum of the channels must fall below six tenths: a plain 300 must drop under 180.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (plain.r + plain.g + plain.b) * 6 / 10) << Text(dimmed);
    WaitingMgr::Inst().HideWaiting();
    EXPECT_EQ(At(0, away), plain);
    EXPECT_EQ(Leading(), -1);
}

} // namespace
} // namespace Quill::UI
