#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "drawing/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device_camera.h"
#include "media/bindings/bindings.h"
#include "media/capture_camera.h"
#include "media/web_cam_quad.h"

namespace Quill::Media {
namespace {

using namespace Plinth;
using Plinth::Testing::BLUE;
using Plinth::Testing::GREEN;
using Plinth::Testing::RED;
using Plinth::Testing::WHITE;
using Quill::Testing::RunScript;
using Quill::Testing::StepFrames;

constexpr const char* UNIT_SQUARE = R"({
    "Vertices": [[[-0.5, -0.5, 0], [0, 0]], [[0.5, -0.5, 0], [1, 0]], [[0.5, 0.5, 0], [1, 1]], [[-0.5, 0.5, 0], [0, 1]]],
    "Triangles": [0, 1, 2, 0, 2, 3]})";

// A camera that shows `frame` from its `delay`-th frame on.
class FakeFeed final : public CameraFeed {
public:
    FakeFeed(Picture frame, int delay, int angle, bool mirrored)
        : m_Frame(std::move(frame)), m_Delay(delay), m_Angle(angle), m_Mirrored(mirrored) {}

    std::optional<Picture> TakeFrame() override {
        if (m_Delay > 0 && m_Delay-- > 0)
            return std::nullopt;
        return m_Frame;
    }
    int RotationAngle() const override { return m_Angle; }
    bool VerticallyMirrored() const override { return m_Mirrored; }

private:
    Picture m_Frame;
    int m_Delay;
    int m_Angle;
    bool m_Mirrored;
};

// Red, green above it; blue, white above it. Not 16 wide, which is what a camera reports before its first frame.
Picture Quarters() {
    Picture picture(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.Set(x, y, x < 10 ? (y < 10 ? RED : GREEN) : (y < 10 ? BLUE : WHITE));
    return picture;
}

class Cameras : public Plinth::Testing::Stage {
protected:
    Cameras() {
        BindMedia();
        m_CameraSwitch = Core::EventManager::AddListener<>(Core::EnumEventType::CameraSwitch, [this] { ++switches; });
    }
    ~Cameras() override {
        m_CameraSwitch();
        for (const CameraDeviceInfo& device : DeviceCameraTexture::Devices())
            DeviceCameraTexture::RemoveDevice(device.name);
    }

    static void AddCamera(std::string name, bool front, Picture frame, int delay = 1, int angle = 0,
                          bool mirrored = false) {
        DeviceCameraTexture::AddDevice({std::move(name), front}, [=](int, int, int) {
            return std::make_unique<FakeFeed>(frame, delay, angle, mirrored);
        });
    }

    // A world camera that draws into a texture of that size, with the quad below it; the quad opens its camera
    // half a second after it starts. A mirrored quad shows its back, so its shader culls nothing.
    void ShowCamera(int width, int height) {
        Show(R"({ "components": [{ "class": "Plinth.Camera", "orthographicSize": 1, "farPlane": 10 },
                                 { "class": "Quill.UI.CaptureCamera" }],
                  "children": [{ "name": "Quad", "components": [{ "class": "Plinth.MeshRenderer" },
                                                                 { "class": "WebCamQuad" }] }] })",
             {{"square.mesh", UNIT_SQUARE}});
        Quill::Testing::SetGlobal("bundle", bundle);
        RunScript(fmt::format(R"(
            camera = root:GetComponent("Plinth.Camera")
            camera.TargetTexture = Plinth.RenderTexture({}, {}, false)
            quad = root:Find("Quad"):GetComponent("WebCamQuad")
            local renderer = root:Find("Quad"):GetComponent("Plinth.MeshRenderer")
            renderer.mesh = bundle:LoadAsset("square.mesh")
            renderer.material = Plinth.Material(Plinth.Shader.Find("Plinth/Transparent"))
            capture = root:GetComponent("Quill.UI.CaptureCamera"))",
                              width, height));
    }

    int switches = 0;

private:
    Action m_CameraSwitch;
};

TEST_F(Cameras, APictureOfATallCameraIsTheMiddleBandOfTheDesignSize) {
    AddCamera("selfie", true, Quarters());
    ShowCamera(1080, 2400);
    StepFrames(8);
    ASSERT_EQ(switches, 1);
    EXPECT_TRUE(RunScript<bool>("return quad.IsFrontCamera and quad.CamTexture.Width == 20"));

    RunScript("capture.UseDesignAspectRatio = true photo = capture:GetCameraPhoto()");
    EXPECT_EQ(RunScript<std::string>(
                  "return photo.Name .. ' ' .. photo.Width .. 'x' .. photo.Height .. ' ' .. capture._computeWidth .. "
                  "'x' .. capture._computeHeight"),
              "CameraPhoto 1080x1920 1080x2400");
    const auto photo = RunScript<Ref<PictureTexture>>("return photo");
    // A front camera that is not mirrored by itself is shown mirrored, so the frame's right half is on the left.
    // The frame's middle row is the render's row 1200, which is the band's row 960; the picture's texels are 120
    // pixels high, so colours are pure from 60 pixels away.
    EXPECT_EQ(Pixel::From(photo->GetPixel(100, 800)), BLUE);
    EXPECT_EQ(Pixel::From(photo->GetPixel(100, 1120)), WHITE);
    // The camera draws into its own texture again.
    EXPECT_TRUE(RunScript<bool>("return camera.TargetTexture.Height == 2400"));
}

TEST_F(Cameras, APictureOfAWideCameraIsTheMiddleColumnsOfTheDesignSize) {
    AddCamera("back", false, Quarters());
    ShowCamera(1440, 1920);
    StepFrames(8);
    RunScript("photo = capture:GetCameraPhoto()");
    EXPECT_EQ(RunScript<std::string>("return photo.Width .. 'x' .. photo.Height"), "1440x1920");

    RunScript("capture.UseDesignAspectRatio = true photo = capture:GetCameraPhoto()");
    const auto photo = RunScript<Ref<PictureTexture>>("return photo");
    ASSERT_EQ(photo->Size(), (PixelSize{1080, 1920}));
    // The render's middle column 720 is the band's column 540; texels are 96 pixels wide.
    EXPECT_EQ(Pixel::From(photo->GetPixel(440, 100)), RED);
    EXPECT_EQ(Pixel::From(photo->GetPixel(640, 100)), BLUE);
    EXPECT_EQ(Pixel::From(photo->GetPixel(440, 1800)), GREEN);
}

TEST_F(Cameras, TheCameraOfTheOtherKindStandsInAndTheQuadTurnsAndMirrorsByItsAngle) {
    const struct {
        bool front;
        int angle;
        bool mirrored;
        bool openedFront;
        Vector3 scale;
    } cases[] = {
        // Only a back camera, asked for the front one.
        {false, 0, false, false, {2, 2, 1}}, {true, 90, false, true, {2, -2, 1}}, {true, 180, false, true, {-2, 2, 1}},
        {true, 90, true, true, {2, 2, 1}},   {true, 45, false, true, {2, 2, 1}},
    };
    for (const auto& [front, angle, mirrored, openedFront, scale] : cases) {
        AddCamera("only", front, Picture(8, 8), 1, angle, mirrored);
        ShowCamera(64, 64);
        StepFrames(8);
        EXPECT_EQ(RunScript<bool>("return quad.IsFrontCamera"), openedFront) << angle;
        const Vector3 shown = RunScript<Vector3>("return quad.Owner.LocalScale");
        EXPECT_EQ(shown, scale) << angle << " " << front << " " << mirrored;
        EXPECT_NEAR(RunScript<float>("return quad.Owner.LocalEulerAngles.z"), static_cast<float>((360 - angle) % 360),
                    0.01)
            << angle;
        RunScript("root:Destroy()");
        StepFrames();
        DeviceCameraTexture::RemoveDevice("only");
    }
}

TEST_F(Cameras, ACameraLetGoOfWhileItsFirstFrameIsAwaitedEndsTheFittingQuietly) {
    AddCamera("slow", true, Picture(8, 8), 20);
    ShowCamera(64, 64);
    StepFrames(6);
    const Vector3 placed = RunScript<Vector3>("return quad.Owner.LocalScale");
    RunScript("quad.CamTexture = nil");
    StepFrames(30);
    EXPECT_EQ(RunScript<Vector3>("return quad.Owner.LocalScale"), placed);
    EXPECT_EQ(switches, 0);

    // Disabling lets go of the camera too, and enabling again has nothing to restart.
    RunScript("quad:SwitchCamera(true, 0)");
    RunScript("quad.Enabled = false");
    StepFrames(30);
    RunScript("quad.Enabled = true");
    StepFrames(2);
    EXPECT_TRUE(RunScript<bool>("return quad.CamTexture == nil"));
    EXPECT_EQ(switches, 0);
}

TEST_F(Cameras, WithoutACameraTheQuadSaysSoOnce) {
    Core::CLogMgr::EnableLog = true;
    ShowCamera(64, 64);
    StepFrames(8);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(RunScript<bool>("return quad.CamTexture == nil and #Plinth.DeviceCameraTexture.Devices() == 0"));
    EXPECT_THAT(log.lines, testing::Contains("没有发现摄像头"));
    EXPECT_EQ(RunScript<std::string>("return quad._camera.Owner.Name"), RunScript<std::string>("return root.Name"));
}

TEST_F(Cameras, AQuadOutsideACameraIsASetUpError) {
    Show(R"({ "components": [{ "class": "WebCamQuad" }] })");
    ASSERT_FALSE(log.errors.empty());
    EXPECT_THAT(log.errors.front(), testing::HasSubstr("该类没有挂在Camera下"));
    log.errors.clear();
}

} // namespace
} // namespace Quill::Media
