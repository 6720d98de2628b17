#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/null_device.h"
#include "panel.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

using testing::ElementsAreArray;

// On a screen of 100 by 200: two canvases of squares (one unit to a pixel) and a camera that sees a mesh of one
// square, all in the middle.
class DrawOrderTest : public Stage {
protected:
    DrawOrderTest() {
        Ref<Camera> camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 100;

        SceneObject& square = SceneObject::Create("Square");
        square.SetLocalPosition({0, 0, 5});
        const Ref<MeshRenderer> renderer = square.AddComponent<MeshRenderer>();
        renderer->mesh = New<Mesh>();
        renderer->mesh->Edit().AddRect({-30, -30, 60, 60}, {}, {255, 255, 255, 255});
        renderer->material = New<Material>(*Shader::Default());
        renderer->material->color = {0, 1, 0, 1};
        renderer->material->SetRenderQueue(3050);
        mesh = renderer->material.Get();
    }

    // `images` squares of one colour, one over the other.
    Canvas& CanvasOf(int queue, Color color, float side, int images) {
        SceneObject& root = SceneObject::Create("Canvas");
        Canvas& canvas = *root.AddComponent<Canvas>();
        canvas.SetReferenceSize({100, 200});
        canvas.SetRenderQueue(queue);
        for (int i = 0; i < images; ++i) {
            const Ref<RawImage> image = SceneObject::Create("Image", &root).AddComponent<RawImage>();
            image->SetSize({side, side});
            image->SetColor(color);
        }
        return canvas;
    }

    NullDevice& UseNullDevice() {
        const auto device = New<NullDevice>();
        Graphics::SetDeviceSource([device] { return device; });
        return *device;
    }

    // The indices of each call of the screen, which tell the three apart.
    static std::vector<std::size_t> IndexCounts(const NullDevice& device) {
        Graphics::DrawWindow();
        std::vector<std::size_t> counts;
        for (const NullDevice::Drawn& each : device.drawn)
            counts.push_back(each.indexCount);
        return counts;
    }

    Material* mesh = nullptr;
};

TEST_F(DrawOrderTest, AMeshDrawsBetweenCanvasesByItsRenderQueue) {
    CanvasOf(3000, {1, 0, 0, 1}, 80, 1);
    CanvasOf(3100, {0, 0, 1, 1}, 40, 1);
    const auto look = [] {
        const Picture screen = Graphics::CaptureScreen();
        return std::vector{screen.At(50, 100), screen.At(75, 100), screen.At(85, 100)};
    };
    EXPECT_THAT(look(), ElementsAreArray({BLUE, GREEN, RED}));
    mesh->SetRenderQueue(3150);
    EXPECT_THAT(look(), ElementsAreArray({GREEN, GREEN, RED}));
    mesh->SetRenderQueue(2999);
    EXPECT_THAT(look(), ElementsAreArray({BLUE, RED, RED}));
}

// Canvas A has two squares in one call, the mesh one, canvas B three.
TEST_F(DrawOrderTest, CallsGoByQueueThenDepthThenOrderOfSubmission) {
    const NullDevice& device = UseNullDevice();
    Canvas& a = CanvasOf(3000, {1, 0, 0, 1}, 80, 2);
    Canvas& b = CanvasOf(3100, {0, 0, 1, 1}, 40, 3);
    const struct {
        int meshQueue;
        int queueOfB;
        std::vector<std::size_t> counts;
    } cases[] = {
        {3050, 3100, {12, 6, 18}},
        // At an equal queue the camera is less deep than a canvas.
        {3000, 3100, {6, 12, 18}},
        {3100, 3100, {12, 6, 18}},
        {3200, 3100, {12, 18, 6}},
        // At an equal queue and depth, the canvas that started first.
        {3200, 3000, {12, 18, 6}},
    };
    for (const auto& [meshQueue, queueOfB, counts] : cases) {
        mesh->SetRenderQueue(meshQueue);
        b.SetRenderQueue(queueOfB);
        EXPECT_EQ(IndexCounts(device), counts) << meshQueue << " and " << queueOfB;
    }
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(IndexCounts(device), (std::vector<std::size_t>{18, 12, 6}));
    a.SetDepth(b.Depth() - 1);
    EXPECT_EQ(IndexCounts(device), (std::vector<std::size_t>{12, 18, 6}));
}

class ClipTest : public Stage {
protected:
    // White over the whole screen, clipped, over a red canvas.
    ClipTest() {
        SceneObject& background = SceneObject::Create("Background");
        const Ref<Canvas> canvas = background.AddComponent<Canvas>();
        canvas->SetReferenceSize({100, 200});
        canvas->SetRenderQueue(RenderQueues::OPAQUE);
        const Ref<RawImage> red = SceneObject::Create("Red", &background).AddComponent<RawImage>();
        red->SetSize({100, 200});
        red->SetColor({1, 0, 0, 1});

        panel = SceneObject::Create("Panel").AddComponent<Panel>();
        panel->pieces.push_back({{0, 0, 100, 200}});
        panel->slot.clip = Clip{{20, 50, 60, 100}, {}};
    }

    static std::vector<std::uint8_t> GreenAlong(const Picture& screen, int y, std::initializer_list<int> xs) {
        std::vector<std::uint8_t> green;
        for (const int x : xs)
            green.push_back(screen.At(x, y).g);
        return green;
    }

    Ref<Panel> panel;
};

TEST_F(ClipTest, AClippedDrawLeavesThePixelsOutsideTheClipUntouched) {
    const Picture screen = Graphics::CaptureScreen();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 20 && x < 80 && y >= 50 && y < 150;
            ASSERT_EQ(screen.At(x, y), inside ? WHITE : RED) << x << ", " << y;
        }
    }
    // Clips from scripts can be anything.
    for (const Rect area : {Rect{-1e30F, NAN, INFINITY, 5}, Rect{90, 10, -50, 1e9F}, Rect{NAN, NAN, NAN, NAN}}) {
        panel->slot.clip = Clip{area, {}};
        EXPECT_EQ(Graphics::CaptureScreen().At(50, 100), RED);
    }
    panel->slot.clip = Clip{{-1e30F, -1e30F, INFINITY, INFINITY}, {}};
    EXPECT_EQ(Graphics::CaptureScreen().At(0, 0), WHITE);
}

TEST_F(ClipTest, ASoftClipFadesOverItsEdge) {
    panel->slot.clip->softness = {10, 0};
    const Picture screen = Graphics::CaptureScreen();
    // A pixel's middle lies half a pixel inside, so the first is at 0.05 of white and the tenth at 0.95.
    const std::vector<std::uint8_t> expected{0, 13, 64, 115, 242, 255, 255, 242, 13, 0};
    const std::vector<std::uint8_t> green = GreenAlong(screen, 100, {19, 20, 22, 24, 29, 30, 69, 70, 79, 80});
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(green[i], expected[i], 3) << i;
    // The other axis has a hard edge.
    EXPECT_EQ(screen.At(50, 50), WHITE);
    EXPECT_EQ(screen.At(50, 49), RED);
}

TEST_F(ClipTest, TheNullDeviceRecordsEachCallsClip) {
    const auto device = New<NullDevice>();
    Graphics::SetDeviceSource([device] { return device; });
    panel->slot.clip->softness = {4, 2};
    Graphics::DrawWindow();
    ASSERT_EQ(device->drawn.size(), 2U);
    EXPECT_EQ(device->drawn[0].clip, std::nullopt);
    EXPECT_EQ(device->drawn[1].clip, (Clip{{20, 50, 60, 100}, {4, 2}}));
}

} // namespace
} // namespace Plinth::Testing
