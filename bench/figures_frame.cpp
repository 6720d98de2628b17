/*
 * Times frames of animated, skinned figures: the engine's animators and renderers against a
 * hand-written loop over OpenGL ES, and a crowd whose trigger capsules touch against one spread
 * out. `Bones` is the common ground: the clip, the mesh, the joint paths, the inverse binds and
 * the hand loop all use its order as the joint numbering. `TheStage` gives the sides one camera,
 * light and target. Each side sets up first, then hands one frame's work to `MeasureFrames`, which
 * also checks that something was drawn.
 */
#include "engine/animator.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_pass.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/window.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene_object.h"
#include "gpu.h"
#include "measure.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Quill::Bench {
namespace {

using namespace Plinth;

constexpr int FIGURES = 200;
constexpr int COLUMNS = 20;
// A spine of five, and five limbs of five hanging from its top.
constexpr int SPINE = 5;
constexpr int LIMBS = 5;
constexpr int LIMB = 5;
// Comes to 30, which the array `bones[30]` in the hand-written shader repeats as a plain number;
// the two have to change together.
constexpr int BONES = SPINE + LIMBS * LIMB;
constexpr int KEYS = 9;
constexpr float FRAME = 1.0F / 60;
constexpr float BONE_LENGTH = 0.2F;
constexpr float HALF_BOX = 0.06F;
constexpr int TARGET_SIDE = 256;
constexpr float FIGURE_HEIGHT = 1.8F;

struct Bone {
    std::string path;
    // Before this one; -1 for one on the figure's root.
    int parent = -1;
    // Levels below the root.
    int depth = 0;
};

// Parents come before their children. Both the creation of objects in `AnimateAndDraw` and the
// matrix loop in `AnimateAndDrawByHand` depend on that order.
std::vector<Bone> Bones() {
    std::vector<Bone> bones;
    for (int joint = 0; joint < SPINE; ++joint) {
        const std::string name = "Spine" + std::to_string(joint);
        bones.push_back({joint == 0 ? name : bones.back().path + "/" + name, joint - 1, joint});
    }
    for (int limb = 0; limb < LIMBS; ++limb) {
        for (int joint = 0; joint < LIMB; ++joint) {
            // The first joint of a limb hangs from the top of the spine, bone 4, and the others
            // from the bone just added. `Limb1_0` is bone 10 with parent 4, and `Limb1_1` is bone
            // 11 with parent 10.
            const int parent = joint == 0 ? SPINE - 1 : static_cast<int>(bones.size()) - 1;
            const std::string name = "Limb" + std::to_string(limb) + "_" + std::to_string(joint);
            bones.push_back({bones[parent].path + "/" + name, parent, SPINE + joint});
        }
    }
    return bones;
}

// Each bone sways and turns over a looping second.
Ref<AnimationClip> Walk(const std::vector<Bone>& bones) {
    std::vector<TransformTrack> tracks;
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        TransformTrack& track = tracks.emplace_back();
        track.path = bones[bone].path;
        for (int key = 0; key < KEYS; ++key) {
            // Nine keys make eight steps of 0.125, so the last falls at 1, the clip's length. The
            // first and last keys are a full turn of the sine apart and hold the same pose up to
            // rounding, so the clip loops without a jump.
            const float time = static_cast<float>(key) / (KEYS - 1);
            // The bone's number shifts the phase, which makes the five limbs part although they
            // lie on one another in the bind pose.
            const float swing = std::sin(time * 6.2831853F + static_cast<float>(bone));
            track.positionTimes.push_back(time);
            track.positions.push_back({0, BONE_LENGTH + 0.01F * swing, 0});
            track.rotationTimes.push_back(time);
            track.rotations.push_back(Quaternion::FromEuler({20 * swing, 0, 10 * swing}));
        }
    }
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName("walk");
    clip->SetLength(1);
    clip->wrapMode = WrapMode::Loop;
    clip->SetTransformTracks(std::move(tracks));
    return clip;
}

// A box around each bone where it was bound, moved by that bone alone.
Ref<Mesh> Body() {
    std::vector<Vertex> vertices;
    std::vector<Surface> surfaces;
    std::vector<std::uint32_t> indices;
    const std::vector<Bone> bones = Bones();
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        // The bind pose is a straight column: a bone at depth d sits 0.2 * (d + 1) up, from 0.2
        // for `Spine0` to 2.0 for the end of a limb. `InverseBinds` has to use the same heights.
        const float middle = BONE_LENGTH * static_cast<float>(bones[bone].depth + 1);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the side on x, y and z, so corner 5 is at +x, -y,
            // +z. Three faces share each corner, so its normal points along the diagonal.
            const Vector3 side{corner & 1 ? 1.0F : -1.0F, corner & 2 ? 1.0F : -1.0F, corner & 4 ? 1.0F : -1.0F};
            vertices.push_back({.position = {side.x * HALF_BOX, middle + side.y * HALF_BOX, side.z * HALF_BOX}});
            surfaces.push_back({side.Normalized(), {1, 0, 0, 0}, {static_cast<std::uint8_t>(bone), 0, 0, 0}});
        }
        // Each face anticlockwise seen from outside.
        constexpr std::uint32_t FACES[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                               {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : FACES) {
            // Splits the face into two triangles that keep its winding, which the hand-written
            // side needs as it culls back faces. The 30 boxes come to 240 corners and 1080
            // indices.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(first + face[corner]);
        }
    }
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetSurfaces(std::move(surfaces));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

std::vector<Matrix4> InverseBinds() {
    // Each matrix takes a bone's box from its bind height back to the origin, so that the bone's
    // current matrix then puts it where the bone is now. For `Spine0` it is a shift of -0.2 in y.
    std::vector<Matrix4> binds;
    for (const Bone& bone : Bones())
        binds.push_back(Matrix4::Compose({0, -BONE_LENGTH * static_cast<float>(bone.depth + 1), 0}, {}, {1, 1, 1}));
    return binds;
}

Vector3 PlaceOf(int figure) {
    // Figure 0 is at x -12, y -8 and figure 199 at x 10.8, y 6.4, around the middle of the
    // camera's view.
    return {static_cast<float>(figure % COLUMNS - COLUMNS / 2) * 1.2F,
            static_cast<float>(figure / COLUMNS - FIGURES / COLUMNS / 2) * 1.6F, 0};
}

// The camera, the light and the target that both sides draw with, in one context.
struct Stage {
    Stage() {
        // Comes first, as the render texture made next needs a graphics context.
        Window::OpenOffScreen();
        target = New<RenderTexture>(TARGET_SIDE, TARGET_SIDE, true);
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetPosition({0, 0, -20});
        camera = eye.AddComponent<Camera>();
        camera->SetTargetTexture(target.Get());
        // Kept disabled, since the measured frame renders it with a call of its own.
        camera->SetEnabled(false);
        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetEulerAngles({30, 20, 0});
        light = sun.AddComponent<DirectionalLight>();
        light->color = {1, 1, 1, 1};
    }

    Ref<RenderTexture> target;
    Ref<Camera> camera;
    Ref<DirectionalLight> light;
};

Stage& TheStage() {
    static Stage& stage = *new Stage;
    return stage;
}

// The first frame loads the driver and compiles the shaders, and is not counted. A side whose figures did not reach
// the pixels measured nothing.
void MeasureFrames(benchmark::State& state, RenderTexture& target, FunctionRef<void()> frame) {
    MeasureFinishedFrames(state, 1, frame);
    // Read back after the timing, so it costs the result nothing. The channels add up as `int`, so
    // a bright pixel cannot wrap to 0 and pass for black.
    const Picture drawn = target.ReadBack();
    const auto lit = std::ranges::count_if(drawn.Pixels(), [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; });
    if (lit == 0)
        state.SkipWithError("no figure was drawn");
}

// Figures in rows of `COLUMNS` across x, `apart` from each other across x and z. Given a trigger capsule as tall as a
// figure, each tells the others when they begin or stop touching.
struct Crowd {
    int figures = FIGURES;
    Vector3 apart;
    bool colliders = false;

    Vector3 PlaceOf(int figure) const {
        // Without colliders the figures form a wall across x and y, and `apart` is not used.
        // `Bench::` is needed, since the plain name would call this method again.
        if (!colliders)
            return Bench::PlaceOf(figure);
        // Rounded up, so 50 figures make 3 rows. With the touching crowd's spacing, figure 49 is
        // in column 9 of row 2, at x -0.125 and z 0.25.
        const int rows = (figures + COLUMNS - 1) / COLUMNS;
        return {static_cast<float>(figure % COLUMNS - COLUMNS / 2) * apart.x, 0,
                static_cast<float>(figure / COLUMNS - rows / 2) * apart.z};
    }
};

void AnimateAndDraw(benchmark::State& state, const Crowd& layout) {
    Stage& stage = TheStage();
    const std::vector<Bone> bones = Bones();
    const Ref<AnimatorController> controller = New<AnimatorController>();
    controller->SetLayers({{.states = {{.name = "Walk", .motion = Walk(bones)}}}});
    const Ref<Skin> skin = New<Skin>();
    std::vector<std::string> paths;
    for (const Bone& bone : bones)
        paths.push_back(bone.path);
    // The paths, the inverse binds and the joint numbers stored in `Body` must agree index by
    // index.
    skin->SetJointPaths(paths);
    skin->SetInverseBindMatrices(InverseBinds());
    const Ref<Mesh> body = Body();
    const Ref<Material> material = New<Material>(*Shader::Find("Plinth/SkinnedLit"));

    SceneObject& crowd = SceneObject::Create("Crowd");
    for (int figure = 0; figure < layout.figures; ++figure) {
        SceneObject& root = SceneObject::Create("Figure", &crowd);
        root.SetLocalPosition(layout.PlaceOf(figure));
        for (const Bone& bone : bones) {
            // `Spine0/Spine1` splits into the parent to look up, `Spine0`, and the new object's
            // name, `Spine1`. A path without a slash goes straight under the figure's root.
            const auto slash = bone.path.rfind('/');
            SceneObject* parent = slash == std::string::npos ? &root : root.Find(bone.path.substr(0, slash));
            SceneObject::Create(bone.path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
        }
        root.AddComponent<Animator>()->SetRuntimeAnimatorController(controller);
        const Ref<SkinnedMeshRenderer> renderer = root.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = body;
        renderer->skin = skin;
        renderer->material = material;
        if (layout.colliders) {
            const Ref<CapsuleCollider> capsule = root.AddComponent<CapsuleCollider>();
            // Raised by half its height, so that the capsule stands on the figure's origin instead
            // of being centred there.
            capsule->center = {0, FIGURE_HEIGHT / 2, 0};
            capsule->height = FIGURE_HEIGHT;
            capsule->isTrigger = true;
        }
    }
    MeasureFrames(state, *stage.target, [&] {
        // The step comes first, so that the render after it shows this frame's pose.
        Application::Step(FRAME);
        stage.camera->Render();
    });
    // The stage outlives this call, so figures left behind would still be there for its camera in
    // the next measurement.
    crowd.DestroyImmediate();
}

void AnimateAndDrawFigures(benchmark::State& state) {
    AnimateAndDraw(state, {});
}

// Figures a hand apart across and a step apart in depth, each touching scores of others, against the same figures
// too far apart to touch.
template <int COUNT>
void AnimateAndDrawACrowd(benchmark::State& state) {
    AnimateAndDraw(state, {COUNT, {0.125F, 0, 0.25F}, true});
}

template <int COUNT>
void AnimateAndDrawASpreadCrowd(benchmark::State& state) {
    // Count and capsules equal those of the touching crowd; only the spacing differs.
    AnimateAndDraw(state, {COUNT, {1.2F, 0, 1.6F}, true});
}

GLuint SkinningProgram() {
    // Joint numbers arrive as floats and are turned back with `int`. `mat3(skin)` is enough for
    // the normals because the bone matrices only rotate and move, and `normalize` takes care of
    // the length.
    constexpr std::pair<GLenum, const char*> STAGES[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec3 position;
            layout(location = 1) in vec3 normal;
            layout(location = 2) in vec4 joints;
            layout(location = 3) in vec4 weights;
            uniform mat4 worldToClip;
            uniform mat4 bones[30];
            uniform vec3 towardsLight;
            uniform vec3 lightColor;
            uniform vec3 ambient;
            out vec3 tint;
            void main() {
                mat4 skin = weights.x * bones[int(joints.x)] + weights.y * bones[int(joints.y)] +
                            weights.z * bones[int(joints.z)] + weights.w * bones[int(joints.w)];
                gl_Position = worldToClip * (skin * vec4(position, 1.0));
                tint = ambient + lightColor * max(dot(normalize(mat3(skin) * normal), towardsLight), 0.0);
            })"},
                                                         {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            in vec3 tint;
            out vec4 color;
            void main() { color = vec4(tint, 1.0); })"}};
    return LinkProgram(STAGES);
}

struct SkinnedVertex {
    Vector3 position;
    Vector3 normal;
    std::array<std::uint8_t, 4> joints;
    Vector4 weights;
};

// The same mesh in one buffer, and the program with the camera's matrix and the light set once; the pass that the
// caller opened stays bound.
GLint SetUpHandSkinning(Stage& stage) {
    static const GLuint program = SkinningProgram();
    glUseProgram(program);
    const Matrix4 worldToClip = stage.camera->WorldToClip(stage.target->Size());
    glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, worldToClip.m.data());
    const RenderPass::Lighting lighting = stage.light->Lighting();
    // Negated, because the shader wants the way towards the light and not the way the light
    // travels.
    glUniform3f(glGetUniformLocation(program, "towardsLight"), -lighting.direction.x, -lighting.direction.y,
                -lighting.direction.z);
    glUniform3f(glGetUniformLocation(program, "lightColor"), lighting.color.x, lighting.color.y, lighting.color.z);
    glUniform3f(glGetUniformLocation(program, "ambient"), lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
    glEnable(GL_DEPTH_TEST);
    // `glClear` obeys the depth mask too, so with it off the depth of the last frame would remain.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);

    const Ref<Mesh> body = Body();
    std::vector<SkinnedVertex> vertices;
    for (std::size_t i = 0; i < body->Vertices().size(); ++i) {
        const Surface& surface = body->Surfaces()[i];
        vertices.push_back({body->Vertices()[i].position, surface.normal, surface.joints, surface.weights});
    }
    GLuint layout = 0;
    GLuint buffers[2];
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(body->Triangles()).size_bytes(), body->Triangles().data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SkinnedVertex), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SkinnedVertex),
                          reinterpret_cast<void*>(offsetof(SkinnedVertex, normal)));
    // Not normalized, so joint 29 reaches the shader as 29.0; normalized bytes would arrive
    // between 0 and 1 and pick the wrong bones.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(SkinnedVertex),
                          reinterpret_cast<void*>(offsetof(SkinnedVertex, joints)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(SkinnedVertex),
                          reinterpret_cast<void*>(offsetof(SkinnedVertex, weights)));
    for (GLuint attribute = 0; attribute < 4; ++attribute)
        glEnableVertexAttribArray(attribute);
    return glGetUniformLocation(program, "bones");
}

// The same clip sampled into the same bones' matrices, by a loop that knows the skeleton and that it plays one
// looping clip, and one draw for each figure.
void AnimateAndDrawByHand(benchmark::State& state) {
    Stage& stage = TheStage();
    const std::vector<Bone> bones = Bones();
    const Ref<AnimationClip> clip = Walk(bones);
    const std::vector<TransformTrack>& tracks = clip->TransformTracks();
    const std::vector<Matrix4> inverseBinds = InverseBinds();
    const auto indexCount = static_cast<GLsizei>(Body()->Triangles().size());
    std::vector<float> times(FIGURES);
    std::vector<Matrix4> world(BONES);
    std::vector<Matrix4> skinning(BONES);
    // Opened before the setup and held until the function ends, so that all frames and the check
    // after them find the target bound.
    const RenderPass pass(*stage.target);
    const GLint bonesAt = SetUpHandSkinning(stage);
    MeasureFrames(state, *stage.target, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int figure = 0; figure < FIGURES; ++figure) {
            float& time = times[figure];
            // Each figure keeps a clock of its own, though all start at 0 and stay equal. The
            // remainder brings the time back below the clip's length of 1.
            time = std::fmod(time + FRAME, clip->Length());
            const Matrix4 root = Matrix4::Compose(PlaceOf(figure), {}, {1, 1, 1});
            for (int i = 0; i < BONES; ++i) {
                const Matrix4 local =
                    Matrix4::Compose(tracks[i].PositionAt(time), tracks[i].RotationAt(time), {1, 1, 1});
                // The parent's matrix is already that of this figure, since parents come earlier
                // in the list. The -1 of `Spine0` picks the figure's root instead.
                world[i] = (bones[i].parent < 0 ? root : world[bones[i].parent]) * local;
                skinning[i] = world[i] * inverseBinds[i];
            }
            // Sends all 30 matrices in one call, which needs them to lie in the vector without
            // gaps. They are replaced before each draw, so every figure takes a draw of its own.
            glUniformMatrix4fv(bonesAt, BONES, GL_FALSE, skinning[0].m.data());
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        }
    });
}

const Measure g_Frame("figures.frame", "200 figures of 30 bones", AnimateAndDrawFigures, AnimateAndDrawByHand);
// In the two crowd pairs the second side is the engine as well: the spread crowd is the baseline
// for the touching one.
const Measure g_Crowded("world.crowded", "50 figures", AnimateAndDrawACrowd<50>, AnimateAndDrawASpreadCrowd<50>);
const Measure g_Crowded200("world.crowded", "200 figures", AnimateAndDrawACrowd<200>, AnimateAndDrawASpreadCrowd<200>);

} // namespace
} // namespace Quill::Bench
