#include "drawing/stage.h"
#include "engine/graphics/camera.h"
#include "toolkit/bindings/bindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using namespace Plinth::Testing;

// A lit red wall that fills the world camera's view, on the layer "3D Character", and a blue square of 40 pixels in
// a panel of the UI root in the middle of the screen.
constexpr const char* WORLD_AND_UI = R"({ "children": [
    { "name": "World", "children": [
        { "name": "Eye", "position": [0, 0, -10],
          "components": [{ "class": "Plinth.Camera", "fieldOfView": 90, "layerMask": 64, "Depth": -1 }] },
        { "name": "Wall", "layer": "3D Character", "scale": [50, 50, 1],
          "components": [{ "class": "Plinth.MeshRenderer", "mesh": { "$asset": "wall.mesh" },
                           "material": { "$asset": "wall.mat" } }] }] },
    { "name": "UI Root", "layer": "UI",
      "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200, "manualWidth": 100 },
                     { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1, "nearPlane": -10,
                       "farPlane": 10, "layerMask": 32, "clearMode": "Depth" }],
      "children": [{ "name": "Panel", "layer": "UI", "components": [{ "class": "ToolkitPanel" }],
                     "children": [{ "name": "Blue", "layer": "UI", "components": [{ "class": "ToolkitTexture",
                                    "width": 40, "height": 40, "color": [0, 0, 1, 1] }] }] }] }] })";

constexpr const char* WALL_MESH = R"({
    "Vertices": [[[-1, -1, 0], [0, 0]], [[1, -1, 0], [1, 0]], [[1, 1, 0], [1, 1]], [[-1, 1, 0], [0, 1]]],
    "Triangles": [0, 1, 2, 0, 2, 3],
    "Surfaces": [{"normal": [0, 0, -1]}, {"normal": [0, 0, -1]}, {"normal": [0, 0, -1]}, {"normal": [0, 0, -1]}]})";

class WorldUnderPanelsTest : public Stage {
protected:
    WorldUnderPanelsTest() { BindToolkit(); }
};

TEST_F(WorldUnderPanelsTest, TheWorldIsDrawnFirstAndThePanelsOverIt) {
    Plinth::SceneObject& shown =
        Show(WORLD_AND_UI,
             {{"wall.mesh", WALL_MESH}, {"wall.mat", R"({"ShaderName": "Plinth/Lit", "color": [1, 0, 0, 1]})"}});
    Quill::Testing::StepFrames();
    EXPECT_THAT(ScreenAt(50, 100), Near(BLUE));
    EXPECT_THAT(ScreenAt(50, 170), Near(RED));

    // Nearer the world camera than anything, the wall still stays under the panel; hidden by the mask, it is gone.
    shown.Find("World/Wall")->SetPosition({0, 0, -9});
    Quill::Testing::StepFrames();
    EXPECT_THAT(ScreenAt(50, 100), Near(BLUE));
    EXPECT_THAT(ScreenAt(50, 170), Near(RED));
    shown.Find("World/Eye")->GetComponent<Plinth::Camera>()->layerMask = 1;
    Quill::Testing::StepFrames();
    EXPECT_THAT(ScreenAt(50, 170), Near(BLACK));
    EXPECT_THAT(ScreenAt(50, 100), Near(BLUE));
}

} // namespace
} // namespace Vellum
