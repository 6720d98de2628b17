/*
 * Checks which value a shader uniform takes when it is set engine-wide, in a material and in a
 * renderer's property block. The fixture builds a scene whose single quad shows the sum of two
 * uniforms as its colour. The test then adds one source after another and takes two away again,
 * reading the winner from a pixel after each step.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shader_values.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

// A camera that sees a quad filling the screen, drawn by a shader that shows the sum of a tint and the second of two
// steps, neither of which its material gives.
class ShaderValuesTest : public Stage {
protected:
    ShaderValuesTest() {
        SceneObject::Create("Eye").AddComponent<Camera>();
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition({0, 0, 2});
        wall.SetLocalScale({20, 20, 1});
        renderer = wall.AddComponent<MeshRenderer>().Get();
        renderer->mesh = New<Mesh>();
        renderer->mesh->SetVertices({{{-1, -1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, {{-1, 1, 0}}});
        renderer->mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        renderer->material = New<Material>(*New<Shader>(R"(name = Test/Sum
blend = opaque
[fragment]
uniform vec4 u_Tint;
uniform vec4 u_Steps[2];
void main() {
    o_Color = vec4(u_Tint.rgb + u_Steps[1].rgb, 1.0);
})"));
    }

    const int tint = ShaderValues::PropertyToID("u_Tint");
    const int steps = ShaderValues::PropertyToID("u_Steps");
    Handle<MeshRenderer> renderer;
};

TEST_F(ShaderValuesTest, DrawsTakeEngineWideValuesUnderTheirMaterialsAndBlocksOverBoth) {
    EXPECT_EQ(ShaderValues::PropertyToID("u_Tint"), tint);
    EXPECT_EQ(ShaderValues::NameOf(steps), "u_Steps");

    const std::vector<Vector4> blue{{0, 0, 0, 0}, {0, 0, 1, 0}};
    // The shader reads only the second step, so red tint plus blue step gives magenta.
    ShaderValues::SetGlobalVector(tint, {1, 0, 0, 1});
    ShaderValues::SetGlobalVectorArray(steps, blue);
    StepFrames(1);
    EXPECT_EQ(ScreenAt(50, 100), (Pixel{255, 0, 255, 255}));

    // The material's green replaces the global red, while the steps still come from the globals:
    // green plus blue is cyan.
    renderer->material->vectors.try_emplace("u_Tint", Vector4{0, 1, 0, 1});
    StepFrames(1);
    EXPECT_EQ(ScreenAt(50, 100), (Pixel{0, 255, 255, 255}));

    // The block's yellow hides the material's green, and its two zero vectors hide the global
    // blue.
    renderer->propertyBlock = New<PropertyBlock>();
    renderer->propertyBlock->SetColor(tint, {1, 1, 0, 1});
    renderer->propertyBlock->SetVectorArray(steps, std::vector<Vector4>(2));
    StepFrames(1);
    EXPECT_EQ(ScreenAt(50, 100), (Pixel{255, 255, 0, 255}));

    // The globals are shared by the whole engine, so clearing them also keeps them from later
    // tests. The material's green is left, and the unset steps add nothing.
    ShaderValues::Globals().Clear();
    renderer->propertyBlock = nullptr;
    StepFrames(1);
    EXPECT_EQ(ScreenAt(50, 100), (Pixel{0, 255, 0, 255}));
}

} // namespace
} // namespace Plinth::Testing
