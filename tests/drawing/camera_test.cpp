/*
 * Draws small scenes through cameras and compares single pixels of the 100 by 200 screen with
 * values worked out by hand. The fixture puts one camera in a scene and defines script helpers;
 * each test adds squares or assets, changes settings and looks again. Script globals such as
 * camera and square carry over from one RunScript to the next, so the steps of a test depend on
 * their order. Tests that count draws, resources or allocations move the graphics to a null
 * device, from which no picture can be captured.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/null_device.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/shader_values.h"
#include "stage.h"
#include "support/allocations.h"

#include <cmath>

namespace Plinth::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each vertex is a position and a texture coordinate, with (0, 0) at the lower left. The corners
// run counterclockwise as the camera sees them, which makes this side the front.
constexpr const char* SQUARE = R"({
    "Vertices": [[[-1, -1, 0], [0, 0]], [[1, -1, 0], [1, 0]], [[1, 1, 0], [1, 1]], [[-1, 1, 0], [0, 1]]],
    "Triangles": [0, 1, 2, 0, 2, 3]})";

class CameraTest : public Stage {
protected:
    // The camera sees ten units up and down at a distance of ten, which makes ten pixels of each.
    CameraTest() {
        // The background's alpha of 0 makes no difference on the screen, but the empty pixels of a
        // target texture read back with it.
        Show(R"({"components": [{"class": "Camera", "fieldOfView": 90, "orthographicSize": 10,
                                 "backgroundColor": [0, 0, 1, 0]}]})",
             {{"square.mesh", SQUARE}});
        SetGlobal("bundle", bundle);
        // Square returns the renderer, so tests reach the object itself through Owner. Each square
        // gets a material of its own, so changing one leaves the others alone.
        RunScript(R"(
            camera = root:GetComponent("Camera")
            function Square(z, shader, color)
                local object = Plinth.SceneObject("Square")
                object.Position = Plinth.Vector3(0, 0, z)
                local renderer = object:AddComponent("MeshRenderer")
                renderer.mesh = bundle:LoadAsset("square.mesh")
                renderer.material = Plinth.Material(Plinth.Shader.Find(shader))
                renderer.material.color = Plinth.Color(table.unpack(color))
                return renderer
            end)");
    }
};

// At depth 5 a unit takes 20 pixels, so the square covers x 30 to 70 and y 80 to 120. At x 28 the
// background shows.
TEST_F(CameraTest, ProjectsWithAndWithoutPerspectiveAndCullsBacks) {
    RunScript(R"(
        square = Square(5, "Plinth/Opaque", {1, 1, 1})
        square.material.mainTexture = bundle:LoadAsset("quarters.png"))");
    EXPECT_EQ(ScreenAt(31, 81), RED);
    EXPECT_EQ(ScreenAt(68, 118), WHITE);
    EXPECT_EQ(ScreenAt(28, 100), BLUE);

    // Without perspective a unit takes 10 pixels at any depth. The camera at x = 2 moves the
    // square's middle to 50 - 20 = 30, so it covers x 20 to 40 and y 90 to 110.
    RunScript("camera.orthographic = true root.Position = Plinth.Vector3(2, 0, 0)");
    EXPECT_EQ(ScreenAt(21, 108), GREEN);
    EXPECT_EQ(ScreenAt(21, 111), BLUE);
    // A back that was drawn would show the mirrored white quarter here, so blue can only be the
    // background.
    RunScript("square.Owner.EulerAngles = Plinth.Vector3(0, 180, 0)");
    EXPECT_EQ(ScreenAt(21, 108), BLUE);
}

TEST_F(CameraTest, OpaqueThingsHideAndTransparentOnesBlendFromFarToNear) {
    // The squares at 5 and 6 are hidden by the black one at 4. Over black, the far green gives (0,
    // 128, 0), then the near red halves that and adds its own: (128, 64, 0).
    RunScript(R"(
        near = Square(2, "Plinth/Transparent", {1, 0, 0, 0.5})
        far = Square(3, "Plinth/Transparent", {0, 1, 0, 0.5})
        Square(4, "Plinth/Opaque", {0, 0, 0})
        Square(5, "Plinth/Opaque", {1, 1, 1})
        Square(6, "Plinth/Transparent", {1, 1, 1}))");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{128, 64, 0, 255}));
    // A higher queue outweighs distance: red now comes first with (128, 0, 0), then green gives
    // (64, 128, 0). The nearer square must leave no depth behind, or the farther one would fail
    // the depth test.
    RunScript("far.material.RenderQueue = Plinth.RenderQueues.TRANSPARENT + 1");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{64, 128, 0, 255}));
}

TEST_F(CameraTest, CamerasDrawTheirLayersInOrderOfDepth) {
    // At depth 2 a unit takes 50 pixels, so red covers y 50 to 150 and shows alone at (50, 140).
    // With Lua's 64-bit integers the overlay's mask is -2147483648, whose low 32 bits hold only
    // bit 31, the green square's layer.
    RunScript(R"(
        Square(2, "Plinth/Opaque", {1, 0, 0})
        Square(10, "Plinth/Opaque", {0, 1, 0}).Owner.Layer = 31
        camera.layerMask = 1
        overlay = Plinth.SceneObject("Overlay"):AddComponent("Camera")
        overlay.layerMask, overlay.clearMode = ~0x7FFFFFFF, Plinth.ClearMode.Depth)");
    EXPECT_EQ(ScreenAt(50, 100), GREEN);
    EXPECT_EQ(ScreenAt(50, 140), RED);
    // The depth of the red square at 2 now stays, and hides the green one at 10.
    RunScript("overlay.clearMode = Plinth.ClearMode.Nothing");
    EXPECT_EQ(ScreenAt(50, 100), RED);
    RunScript("overlay.clearMode = Plinth.ClearMode.ColorAndDepth");
    EXPECT_EQ(ScreenAt(50, 140), BLACK);
    // The overlay now draws first, and the other camera clears and draws over it.
    RunScript("overlay.Depth = -1");
    EXPECT_EQ(ScreenAt(50, 100), RED);
}

TEST_F(CameraTest, ATargetTextureIsDrawnEachFrameOrOnRequestAndReadBack) {
    EXPECT_THAT(ScriptError("camera:Render()"), HasSubstr("no target texture"));
    EXPECT_THAT(ScriptError("Plinth.RenderTexture(9000, 1, false)"), HasSubstr("9000 by 1"));
    RunScript(R"(
        square = Square(2, "Plinth/Transparent", {1, 0, 0, 0.5})
        camera.TargetTexture = Plinth.RenderTexture(8, 8, true))");
    const Ref<RenderTexture> target = RunScript<Camera*>("return camera")->TargetTexture();
    StepFrames();
    // Eight pixels span four units at depth 2, so the square covers pixels 2 to 6. Red reads back
    // at full strength with its alpha beside it, and the blue of the fully transparent background
    // adds nothing.
    EXPECT_THAT(target->ReadBack().At(4, 4), Near(Pixel{255, 0, 0, 128}));
    EXPECT_EQ(target->ReadBack().At(0, 0).a, 0);
    EXPECT_EQ(ScreenAt(50, 100), BLACK);

    // A disabled camera leaves its target as it was through the frames, but still draws when
    // Render is called.
    RunScript("camera.Enabled = false square.material.color = Plinth.Color(0, 1, 0)");
    StepFrames();
    EXPECT_EQ(target->ReadBack().At(4, 4).g, 0);
    RunScript("camera:Render() assert(camera.TargetTexture:ReadBack():GetPixel(4, 4).g == 1)");

    // On the null device, since a driver may take memory of its own.
    const auto device = New<NullDevice>();
    Graphics::SetDeviceSource([device] { return device; });
    Camera& camera = *RunScript<Camera*>("return camera");
    // The first call may allocate while the assets move to the new device, so only the second is
    // measured. Each call draws the one square, hence two draws.
    camera.Render();
    EXPECT_EQ(CountAllocations([&] { camera.Render(); }), 0);
    EXPECT_EQ(device->counts.draws, 2);
}

TEST_F(CameraTest, AShaderIsFoundByNameWhileItsBundleIsOpenAndGetsItsMaterialsValues) {
    // The material lies in another bundle and knows the shader only by name, so this bundle has to
    // be open before the material is used.
    const Ref<Bundle> shaders = Bundle::LoadFromMemory(WriteBundle({{"glow.shader", R"(
        name = Test/Glow
        blend = additive
        [fragment]
        uniform float u_Red;
        uniform vec2 u_At;
        uniform sampler2D u_Mask;
        void main() { o_Color = vec4(u_Red, texture(u_Mask, u_At).g, 0.0, 1.0); })"}}));
    const Ref<Bundle> materials = Bundle::LoadFromMemory(WriteBundle({{"quarters.png", QuartersPng()}, {"glow.mat", R"({
        "ShaderName": "Test/Glow", "floats": {"u_Red": 0.5}, "vectors": {"u_At": [0.2, 0.2]},
        "textures": {"u_Mask": {"$asset": "quarters.png"}}})"}}));
    SetGlobal("glow", materials->LoadAsset("glow.mat"));
    RunScript("Square(2, 'Test/Glow', {1, 1, 1}).material = glow");
    // The mask at (0.2, 0.2) is red, so its green is 0. The shader gives (0.5, 0, 0), which is
    // added to the blue background.
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{128, 0, 255, 255}));
    // A value taken out of the material falls back to 0. The mask at (0.2, 0.8) is green, which
    // adds 1 to the green channel; a vec2 takes the first two parts of the vector.
    RunScript("glow.floats.u_Red = nil glow.vectors.u_At = Plinth.Vector4(0.2, 0.8, 0, 0)");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{0, 255, 255, 255}));

    shaders->Unload(false);
    RunScript("assert(Plinth.Shader.Find('Test/Glow') == nil) glow.ShaderName = 'Test/Glow'");
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Test/Glow")));
}

TEST_F(CameraTest, ABrokenShaderOrMeshIsReportedOnceAndDrawsNothing) {
    const Ref<Bundle> shaders =
        Bundle::LoadFromMemory(WriteBundle({{"bad.shader", "name = Bad\n[fragment]\n\nvoid main() { oops; }"}}));
    RunScript(R"(
        Square(2, "Bad", {1, 1, 1})
        local mesh = Plinth.Mesh()
        mesh.Triangles = {0, 1, 4000000}
        Square(2, "Plinth/Opaque", {1, 1, 1}).mesh = mesh)");
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(ScreenAt(50, 100), BLUE);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("do not fit"), HasSubstr("compile: 0:4")));
}

TEST_F(CameraTest, DamagedAssetsAreRefusedByName) {
    // In turn: bytes of no known format, triangles without vertices, an unknown key, a missing
    // name, an unknown blend mode, and code ahead of the first section.
    const ZipEntry files[] = {{"a.png", "not a picture"},
                              {"a.ttf", "not a font"},
                              {"a.mesh", R"({"Triangles": [0, 1, 2]})"},
                              {"a.mat", R"({"colour": [1, 1, 1]})"},
                              {"nameless.shader", "[fragment]\n"},
                              {"mode.shader", "name = A\nblend = much\n[fragment]\n"},
                              {"header.shader", "name = A\nvoid main() {}\n[fragment]\n"}};
    for (const ZipEntry& file : files) {
        EXPECT_THAT([&] { Bundle::LoadFromMemory(WriteBundle({file}))->LoadAsset(file.name); },
                    testing::ThrowsMessage<Quill::FormatError>(HasSubstr(file.name)));
    }
}

TEST_F(CameraTest, AssetsMoveToANewDeviceAndLeaveItWhenDestroyed) {
    RunScript("Square(2, 'Plinth/Opaque', {1, 1, 1}).material.mainTexture = bundle:LoadAsset('quarters.png')");
    const auto device = New<NullDevice>();
    // Drawing once on the first device gives the assets something to leave behind when the device
    // changes.
    Graphics::CaptureScreen();
    Graphics::SetDeviceSource([device] { return device; });
    // The capture fails for want of a picture, but only after the scene has been drawn, which is
    // what puts the resources on the new device.
    EXPECT_THROW(Graphics::CaptureScreen(), std::runtime_error);
    EXPECT_EQ(device->counts.resources, 3);

    // The bundle's mesh and texture go, which takes the count from 3 to 1. Without its mesh the
    // square is not drawn again, so the only draw is that of the failed capture.
    bundle->Unload(true);
    Graphics::DrawWindow();
    EXPECT_EQ(device->counts.resources, 1);
    EXPECT_EQ(device->counts.draws, 1);
}

} // namespace
} // namespace Plinth::Testing

namespace Plinth::Testing {
namespace {

TEST_F(CameraTest, LitThingsFadeIntoTheFogWithTheirDistanceOnceItIsSet) {
    SceneObject& lamp = SceneObject::Create("Light");
    lamp.AddComponent<DirectionalLight>()->ambientColor = {0, 0, 0, 1};
    const auto square = New<Mesh>();
    square->SetVertices({{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    // One normal for each vertex, pointing back at the camera, which looks along positive z.
    square->SetSurfaces(std::vector<Surface>(4, Surface{{0, 0, -1}}));
    // At depth 10 a unit takes 10 pixels, so x = -2.5 lands at pixel 25. At depth 40 it takes 2.5,
    // so x = 10 lands at pixel 75.
    for (const float z : {10.0F, 40.0F}) {
        SceneObject& object = SceneObject::Create("Square");
        object.SetPosition({z == 10 ? -2.5F : 10.0F, 0, z});
        const auto renderer = object.AddComponent<MeshRenderer>();
        renderer->mesh = square;
        renderer->material = New<Material>(*Shader::Find("Plinth/Lit"));
        renderer->material->color = {0, 1, 0, 1};
    }
    StepFrames(1);
    // The near square in the left half, the far one in the right.
    EXPECT_THAT(Graphics::CaptureScreen().At(25, 100), Near(GREEN)) << "no fog unless it is set";
    const int fog = ShaderValues::PropertyToID("u_Fog");
    // The first three parts are the fog's colour, the last its density. The fog's share is 1 -
    // exp(-density * distance): 0.05 * 10 = 0.5 gives a red of about 100, and 0.05 * 40 = 2 gives
    // about 220.
    ShaderValues::SetGlobalVector(fog, {1, 0, 0, 0.05F});
    const Picture fogged = Graphics::CaptureScreen();
    const Pixel near = fogged.At(25, 100);
    const Pixel far = fogged.At(75, 100);
    EXPECT_NEAR(near.r, 255 * (1 - std::exp(-0.5)), 3);
    EXPECT_NEAR(far.r, 255 * (1 - std::exp(-2.0)), 3);
    EXPECT_GT(near.g, far.g);
    // The value is global and not part of the scene, so a density of 0 turns the fog off again for
    // whatever draws next.
    ShaderValues::SetGlobalVector(fog, {1, 0, 0, 0});
}

} // namespace
} // namespace Plinth::Testing
