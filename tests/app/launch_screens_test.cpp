/*
 * Starts the offline sample in this process and steps it frame by frame to the end of its launch,
 * in several window sizes, to check what the launch and loading screens show together. The
 * fixture's Launch calls back after each frame, and the callback asks LaunchScreen and
 * LoadingScreen what is up. Where the stars and the titles are compared, Turning and OnCanvas
 * bring both to screen pixels first, one through a camera and the other through the canvas layout,
 * so their Bounds can be tested against each other. Both tests also count what they saw, so a
 * launch that shows nothing fails.
 */
#include "app/sample_world.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/layout.h"
#include "engine/graphics/camera.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "launch/launch_ctrl.h"
#include "launch/launch_patch_wnd.h"
#include "launch/launcher.h"
#include "toolkit/widget.h"
#include "ui/loading_wnd.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace Quill::Testing {
namespace {

using Plinth::SceneObject;

// An upright box with y growing upwards; Take widens it to a point and Meets compares two of them
// in the same units.
struct Bounds {
    float left, bottom, right, top;

    void Take(Plinth::Vector2 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // Strict comparisons, so boxes that merely share an edge do not meet: for 0 to 10 beside 10 to
    // 20, 10 < 10 is false.
    bool Meets(const Bounds& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Inside out, so the first Take sets all four sides to its point, and untouched it meets no box of
// screen size.
constexpr Bounds NOTHING{1e9F, 1e9F, -1e9F, -1e9F};

// The launch window's root while it shows any of its parts, else null.
SceneObject* LaunchScreen() {
    const Launch::CLaunchCtrl* control = Launch::CLaunchCtrl::Inst();
    SceneObject* root = control && control->m_LaunchWnd ? control->m_LaunchWnd->m_Root.Get() : nullptr;
    if (!root || !root->ActiveInHierarchy())
        return nullptr;
    const auto& parts = root->Children();
    return std::any_of(parts.begin(), parts.end(), [](const Ref<SceneObject>& part) { return part->ActiveSelf(); })
               ? root
               : nullptr;
}

bool LoadingScreen() {
    const UI::CLoadingWnd* loading = UI::CLoadingWnd::Inst();
    return loading && loading->Owner().ActiveInHierarchy();
}

// A canvas rectangle in screen pixels, as it is laid out.
Bounds OnCanvas(SceneObject& object) {
    const auto* rect = object.GetComponent<Plinth::CanvasRect>();
    const auto [area, toScreen] = Plinth::Layout::Of(object.Parent()).Inner(object, rect);
    Bounds bounds = NOTHING;
    // Takes the four corners after the transform, so a turned or flipped rectangle still gets a
    // box with left below right.
    for (const float x : {area.x, area.x + area.width}) {
        for (const float y : {area.y, area.y + area.height}) {
            const Plinth::Vector3 at = toScreen.TransformPoint({x, y, 0});
            bounds.Take({at.x, at.y});
        }
    }
    return bounds;
}

// All that the spinner's stars can cover in a turn, in screen pixels: the circle about its middle through their
// farthest corner.
Bounds Turning(SceneObject& spinner) {
    const auto* camera = spinner.GetComponent<Plinth::Camera>(SceneObject::Reach::Parents);
    const Plinth::PixelSize screen{Plinth::Screen::width, Plinth::Screen::height};
    const auto toScreen = [&](Plinth::Vector3 world) {
        // The viewport point is a fraction of the screen, so 0.5 across a 540 wide window becomes
        // pixel 270.
        const Plinth::Vector3 at = camera->WorldToViewportPoint(world, screen);
        return Plinth::Vector2{at.x * static_cast<float>(screen.width), at.y * static_cast<float>(screen.height)};
    };
    const Plinth::Vector2 middle = toScreen(spinner.Position());
    float radius = 0;
    for (const Ref<SceneObject>& star : spinner.Children()) {
        for (const Plinth::Vector3& corner : star->GetComponent<Vellum::ToolkitWidget>()->WorldCorners()) {
            const Plinth::Vector2 at = toScreen(corner);
            radius = std::max(radius, std::hypot(at.x - middle.x, at.y - middle.y));
        }
    }
    // The square around the circle reaches past it at the corners, so Meets may report a near
    // miss, but no overlap with the circle is lost.
    return {middle.x - radius, middle.y - radius, middle.x + radius, middle.y + radius};
}

struct Size {
    int width;
    int height;
};

// The sample, offline, from its first frame on, in a window of the size given.
class LaunchScreens : public testing::TestWithParam<Size> {
protected:
    LaunchScreens() {
        Plinth::Clock::StepByHand();
        // Set before StartProgram, as SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        App::Options options = OfflineSample(home.Path());
        options.settings.push_back(fmt::format("screen.width={}", GetParam().width));
        options.settings.push_back(fmt::format("screen.height={}", GetParam().height));
        StartProgram(options);
    }
    ~LaunchScreens() override { Plinth::Application::Shutdown(); }

    // Steps frame by frame until the launch is over, with a look at what each frame drew.
    template <class Look>
    void Launch(Look look) {
        // At 30 frames a second, 3000 frames give the launch 100 seconds of stepped time before it
        // counts as stuck.
        for (int frame = 0; frame < 3000 && Launch::Launcher::Inst().Status != Launch::EnumLauncherStatus::Done;
             ++frame) {
            StepFrames(1, 1.0 / 30);
            look(frame);
        }
        // A failed ASSERT here returns from Launch alone; the test that called it goes on to its
        // own checks.
        ASSERT_EQ(Launch::Launcher::Inst().Status, Launch::EnumLauncherStatus::Done);
        ASSERT_EQ(Launch::Launcher::Inst().Result, Launch::EnumLauncherResult::Succeeded);
    }

    // Outlives the destructor's body, so the directory is still there during Shutdown.
    const TempDir home;
};

TEST_P(LaunchScreens, TheLaunchWindowGivesWayToTheLoadingScreenWithoutAFrameOfBoth) {
    int launching = 0;
    int loading = 0;
    Launch([&](int frame) {
        const bool launch = LaunchScreen() != nullptr;
        const bool load = LoadingScreen();
        EXPECT_FALSE(launch && load) << "both screens show in frame " << frame;
        launching += launch ? 1 : 0;
        loading += load ? 1 : 0;
    });
    EXPECT_GT(launching, 0);
    EXPECT_GT(loading, 0);
}

TEST_P(LaunchScreens, TheWaitingStarsStandClearOfTheLaunchTitles) {
    int seen = 0;
    Launch([&](int frame) {
        SceneObject* launch = LaunchScreen();
        SceneObject* spinner = Plinth::Scene::Find("Spinner");
        if (!launch || !spinner)
            return;
        const Bounds stars = Turning(*spinner);
        for (const char* name : {"Title", "Subtitle"}) {
            SceneObject* title = launch->FindByName(name);
            ASSERT_NE(title, nullptr) << name;
            // A title that is hidden cannot be crossed, and is left out of seen.
            if (!title->ActiveInHierarchy())
                continue;
            ++seen;
            const Bounds text = OnCanvas(*title);
            EXPECT_FALSE(stars.Meets(text))
                << name << " in frame " << frame << ": stars " << stars.left << "," << stars.bottom << " to "
                << stars.right << "," << stars.top << ", text " << text.left << "," << text.bottom << " to "
                << text.right << "," << text.top;
        }
    });
    EXPECT_GT(seen, 0) << "the stars never turned over the launch window";
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchScreens, testing::Values(Size{540, 960}, Size{1280, 720}, Size{300, 700}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace Quill::Testing
