#include "engine/graphics/camera.h"
#include "engine/graphics/null_device.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// A quad two units a side facing the camera: its lower corners follow "Hips", its upper ones "Hips/Head".
constexpr const char* BODY_MESH = R"({
    "Vertices": [[[-1, -1, 0], [0, 0]], [[1, -1, 0], [1, 0]], [[1, 1, 0], [1, 1]], [[-1, 1, 0], [0, 1]]],
    "Triangles": [0, 1, 2, 0, 2, 3],
    "Surfaces": [{"normal": [0, 0, -1], "joints": [0]}, {"normal": [0, 0, -1], "joints": [0]},
                 {"normal": [0, 0, -1], "joints": [1]}, {"normal": [0, 0, -1], "joints": [0, 1],
                  "weights": [0, 1, 0, 0]}]})";

constexpr const char* BODY_SKIN = R"({"jointPaths": ["Hips", "Hips/Head"],
    "inverseBindMatrices": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,
                            1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]})";

constexpr const char* FIGURE = R"({"name": "Figure", "children": [
    {"name": "Eye", "position": [0, 0, -10], "components": [{"class": "Camera", "fieldOfView": 90}]},
    {"name": "Hips", "children": [{"name": "Head", "position": [0, 1, 0]}]},
    {"name": "Body", "components": [{"class": "SkinnedMeshRenderer", "sharedMesh": {"$asset": "body.mesh"},
        "skin": {"$asset": "body.skin"}, "rootBone": {"$object": ""}, "material": {"$asset": "skinned.mat"},
        "localBounds": {"center": [0, 0, 0], "extents": [1, 2, 1]}}]}]})";

// Ten pixels to a unit at the figure's distance, the middle of the screen on its origin.
class SkinningTest : public Stage {
protected:
    SkinningTest() {
        Show(FIGURE, {{"body.mesh", BODY_MESH},
                      {"body.skin", BODY_SKIN},
                      {"skinned.mat", R"({"ShaderName": "Plinth/SkinnedLit", "color": [1, 0, 0, 1]})"}});
        RunScript(R"(
            head = root:Find("Hips/Head")
            body = root:Find("Body"):GetComponent("SkinnedMeshRenderer")
            camera = root:Find("Eye"):GetComponent("Camera"))");
    }
};

TEST_F(SkinningTest, TheMeshFollowsItsBonesInThePixels) {
    // At y = 0.8 the quad spans x from -1 to 1.
    EXPECT_EQ(ScreenAt(50, 108), RED);
    EXPECT_EQ(ScreenAt(77, 108), BLACK);
    EXPECT_EQ(ScreenAt(50, 92), RED);

    // The head three units to the right shears the upper part after it, from 1.7 to 3.7 at that height.
    RunScript("head.LocalPosition = Plinth.Vector3(3, 1, 0)");
    EXPECT_EQ(ScreenAt(50, 108), BLACK);
    EXPECT_EQ(ScreenAt(77, 108), RED);
    EXPECT_EQ(ScreenAt(50, 92), RED);

    // Turning the hips half round about the vertical takes the quad with them, and its back is not drawn.
    RunScript("head.LocalPosition = Plinth.Vector3(0, 1, 0) root:Find('Hips').EulerAngles = Plinth.Vector3(0, 180, 0)");
    EXPECT_EQ(ScreenAt(50, 100), BLACK);
    RunScript("root:Find('Hips').EulerAngles = Plinth.Vector3(0, 0, 0)");
    EXPECT_EQ(ScreenAt(50, 100), RED);
    RunScript(R"(
        local bounds = body.bounds
        assert(bounds.center.y == 0 and bounds.extents.y == 2, tostring(bounds.extents.y))
        assert(#body.bones == 2 and body.bones[1].Name == "Head")
        -- The mesh has one part, drawn with the first material; the other slot is kept for whoever set it.
        local green = Plinth.Material(Plinth.Shader.Find("Plinth/SkinnedLit"))
        green.color = Plinth.Color(0, 1, 0)
        body.sharedMaterials = {green, body.material}
        assert(#body.sharedMaterials == 2 and body.material == green))");
    EXPECT_EQ(ScreenAt(50, 100), GREEN);
}

TEST_F(SkinningTest, TheDirectionalLightShadesFacesByHowTheyTurnToIt) {
    RunScript(R"(
        local sun = Plinth.SceneObject("Sun")
        light = sun:AddComponent("DirectionalLight")
        light.color = Plinth.Color(1, 1, 1)
        light.intensity = 0.5
        light.ambientColor = Plinth.Color(0.2, 0.2, 0.2))");
    // Straight at the quad's face, then along it, then from behind it.
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{179, 0, 0, 255}));
    RunScript("light.Owner.EulerAngles = Plinth.Vector3(0, 90, 0)");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{51, 0, 0, 255}));
    RunScript("light.Owner.EulerAngles = Plinth.Vector3(0, 180, 0)");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{51, 0, 0, 255}));
    // The hips turned a quarter away from a light behind the camera: the normals go with the bones.
    RunScript(R"(
        light.Owner.EulerAngles = Plinth.Vector3(0, 0, 0)
        root:Find("Hips").EulerAngles = Plinth.Vector3(0, 60, 0))");
    EXPECT_THAT(ScreenAt(50, 100), Near(Pixel{115, 0, 0, 255}));
}

TEST_F(SkinningTest, ALayerThatTheCameraDoesNotSeeLeavesThePixels) {
    RunScript(R"(body.Owner.Layer = Plinth.LayerMask.NameToLayer("Monster"))");
    EXPECT_EQ(ScreenAt(50, 100), RED);
    RunScript(R"(camera.layerMask = ~Plinth.LayerMask.GetMask({"Monster"}))");
    EXPECT_EQ(ScreenAt(50, 100), BLACK);
    RunScript(R"(camera.layerMask = Plinth.LayerMask.GetMask({"Monster", "NPC"}))");
    EXPECT_EQ(ScreenAt(50, 100), RED);
}

TEST_F(SkinningTest, TheNullDeviceGetsTheSameBonesAndAMisfitSkinDrawsNothing) {
    const auto device = New<NullDevice>();
    Graphics::SetDeviceSource([device] { return device; });
    RunScript("head.LocalPosition = Plinth.Vector3(3, 1, 0)");
    Graphics::DrawWindow();
    ASSERT_THAT(device->drawn, SizeIs(1));
    ASSERT_THAT(device->drawn[0].bones, SizeIs(2));
    // The head's world place after its inverse bind: three units across.
    EXPECT_EQ(device->drawn[0].bones[1].m[12], 3);
    EXPECT_EQ(device->drawn[0].bones[1].m[13], 0);

    // One joint fewer than the mesh names.
    RunScript(R"(
        local skin = Plinth.Skin()
        skin.jointPaths = {"Hips"}
        skin.inverseBindMatrices = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
        body.skin = skin)");
    Graphics::DrawWindow();
    Graphics::DrawWindow();
    EXPECT_THAT(device->drawn, testing::IsEmpty());
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(HasSubstr("does not fit its mesh")));
}

TEST_F(SkinningTest, DamagedSkinsAndSurfacesAreRefused) {
    const ZipEntry files[] = {
        {"short.skin", R"({"jointPaths": ["A", "B"], "inverseBindMatrices": [1, 0, 0, 0]})"},
        {"unmatched.skin", R"({"jointPaths": ["A", "B"],
                              "inverseBindMatrices": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]})"},
        {"far.mesh", R"({"Vertices": [[[0, 0, 0]]], "Surfaces": [{"joints": [56]}]})"},
        {"many.mesh", R"({"Vertices": [[[0, 0, 0]]], "Surfaces": [{"joints": [0, 0, 0, 0, 0]}]})"},
        {"odd.mesh", R"({"Vertices": [[[0, 0, 0]]], "Surfaces": [{}, {}]})"},
    };
    for (const ZipEntry& file : files) {
        EXPECT_THAT([&] { Bundle::LoadFromMemory(WriteBundle({file}))->LoadAsset(file.name); },
                    testing::ThrowsMessage<Quill::FormatError>(HasSubstr(file.name)));
    }
    std::string many = R"({"jointPaths": [)";
    for (int i = 0; i < 57; ++i)
        many += (i ? ",\"j\"" : "\"j\"");
    EXPECT_THAT(
        [&] {
            Bundle::LoadFromMemory(WriteBundle({{"many.skin", many + "]}"}}))->LoadAsset("many.skin");
        },
        testing::ThrowsMessage<Quill::FormatError>(HasSubstr("more than 56 joints")));
}

} // namespace
} // namespace Plinth::Testing
