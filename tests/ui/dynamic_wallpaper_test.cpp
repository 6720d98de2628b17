#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "ui/bindings/bindings.h"
#include "ui/dynamic_wallpaper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;

// A gyroscope whose angles the test sets.
class HeldGyroscope final : public Gyroscope {
public:
    void SetEnabled(bool on) override { enabled = on; }
    Vector3 AttitudeAngles() override { return angles; }

    bool enabled = false;
    Vector3 angles;
};

class DynamicWallpaperTest : public testing::Test {
protected:
    DynamicWallpaperTest() {
        BindUI();
        Gyroscope::Install(gyroscope);
        picture.SetLocalPosition({100, 50, 0});
        wallpaper = picture.AddComponent<DynamicWallpaper>();
    }
    ~DynamicWallpaperTest() override {
        Gyroscope::Install(nullptr);
        Plinth::Application::Shutdown();
    }

    // One frame at these angles, and where the picture is then, from its start.
    Plinth::Vector2 At(float x, float y) {
        gyroscope->angles = {x, y, 0};
        Testing::StepFrames();
        return {picture.LocalPosition().x - 100, picture.LocalPosition().y - 50};
    }

    Ref<HeldGyroscope> gyroscope = New<HeldGyroscope>();
    SceneObject& picture = SceneObject::Create("Wallpaper");
    Ref<DynamicWallpaper> wallpaper;
};

TEST_F(DynamicWallpaperTest, DriftsWithTheAnglesButNeverBeyondItsBound) {
    gyroscope->angles = {10, 30, 0};
    Testing::StepFrames();
    EXPECT_TRUE(gyroscope->enabled);
    EXPECT_EQ(wallpaper->last_rot, (Vector3{10, 30, 0}));
    EXPECT_EQ(wallpaper->ori_x, 100);
    // One unit along x per degree of the y angle, and along y against the x angle.
    EXPECT_EQ(At(10, 49), (Plinth::Vector2{19, 0}));
    EXPECT_EQ(At(7, 49), (Plinth::Vector2{19, 3}));
    // Two more would leave the bound on x: that axis stays, the other moves.
    EXPECT_EQ(At(6, 51), (Plinth::Vector2{19, 4}));
    // The step back is measured from the angles of the dropped frame.
    EXPECT_EQ(At(6, 45), (Plinth::Vector2{13, 4}));
    // Still angles keep it still.
    EXPECT_EQ(At(6, 45), (Plinth::Vector2{13, 4}));
    EXPECT_EQ(At(6, 45), (Plinth::Vector2{13, 4}));
}

TEST_F(DynamicWallpaperTest, AnAngleThatWrapsIsDroppedForThatFrame) {
    gyroscope->angles = {0, 359, 0};
    Testing::StepFrames();
    EXPECT_EQ(At(0, 1), (Plinth::Vector2{0, 0}));
    EXPECT_EQ(wallpaper->last_rot.y, 1);
    EXPECT_EQ(At(0, 3), (Plinth::Vector2{2, 0}));
}

TEST_F(DynamicWallpaperTest, OnADesktopTheMouseTiltsIt) {
    Gyroscope::Install(nullptr);
    wallpaper->max_x = 10;
    Plinth::Screen::width = 400;
    Plinth::Screen::height = 400;
    Plinth::Input::InjectMouse(Plinth::Vector2{200, 200});
    Testing::StepFrames();
    const Vector3 start = picture.LocalPosition();
    // A tenth of the screen to the right and up is four degrees: the picture follows the pointer.
    Plinth::Input::InjectMouse(Plinth::Vector2{240, 240});
    Testing::StepFrames();
    EXPECT_EQ(picture.LocalPosition().x - start.x, 4);
    EXPECT_EQ(picture.LocalPosition().y - start.y, 4);
    // Across to the far left would take it beyond its bound.
    Plinth::Input::InjectMouse(Plinth::Vector2{40, 240});
    Testing::StepFrames();
    EXPECT_EQ(picture.LocalPosition().x - start.x, 4);
    // A mouse off the screen keeps the last tilt.
    Plinth::Input::InjectMouse(std::nullopt);
    Testing::StepFrames();
    EXPECT_EQ(picture.LocalPosition().x - start.x, 4);
}

TEST_F(DynamicWallpaperTest, ScriptsSetTheBoundsAndAreToldOfWrongValues) {
    Testing::SetGlobal("wallpaper", wallpaper);
    Testing::RunScript("wallpaper.max_x = 5; wallpaper.max_y = 0");
    gyroscope->angles = {0, 0, 0};
    Testing::StepFrames();
    EXPECT_EQ(At(-1, 6), (Plinth::Vector2{0, 0}));
    EXPECT_EQ(At(-1, 10), (Plinth::Vector2{4, 0}));
    EXPECT_THAT(Testing::ScriptError("wallpaper.max_x = 'far'"), testing::HasSubstr("max_x"));
}

} // namespace
} // namespace Quill::UI
