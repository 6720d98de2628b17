/*
 * Times a background blur at 1280 by 720 against the same chain of passes written straight in
 * OpenGL ES. The engine run films a patterned quad with a camera, captures it into a temporary
 * render texture and blurs that texture in a coroutine that must finish at once. The hand-written
 * run makes its textures, framebuffers and shader programs up front and then issues five draws a
 * frame. Both share one off-screen window, opened on first use, and the same source picture and
 * blur settings.
 */
#include "base/files.h"
#include "core/coroutine_mgr.h"
#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/graphics/blit.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_pass.h"
#include "engine/graphics/window.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "gpu.h"
#include "measure.h"
#include "render/image_post_effect_utils.h"
#include "ui/ui_background_blur.h"

#include <GLES3/gl3.h>

#include <array>

namespace Quill::Bench {
namespace {

using namespace Plinth;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
// The window backgrounds' settings: shrunk by 2^2, one bloom step down and one up.
constexpr int DOWNSAMPLE = 2;
constexpr int ITERATIONS = 2;
constexpr float RADIUS = 0.0029F;

// Stripes that a blur has work to do on.
Picture Frame() {
    Picture picture(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        // Whole-number division makes cells 7 pixels wide and 5 high that alternate like a
        // chessboard: (0, 0) sums to 0 and is dark, (7, 0) to 1 and is light, (7, 5) to 2 and is
        // dark again.
        for (int x = 0; x < WIDTH; ++x)
            picture.Set(x, y, (x / 7 + y / 5) % 2 ? Pixel{230, 180, 60, 255} : Pixel{30, 50, 90, 255});
    }
    return picture;
}

void Open() {
    // The initialiser of a local static runs once per process, so either benchmark may come first
    // and the window is opened a single time, after the screen size is set.
    static const bool opened = [] {
        Screen::width = WIDTH;
        Screen::height = HEIGHT;
        Window::OpenOffScreen();
        return true;
    }();
    (void)opened;
}

// The sample's two blur materials, on the sample's shaders, as the post effects load them.
void LoadSampleMaterials() {
    BindEngine();
    const std::string res = std::string(QUILL_SAMPLE_DIR) + "/assets/res/";
    std::vector<ZipEntry> files;
    for (const char* shader : {"blur_downsample.shader", "blur_bloom.shader"})
        files.push_back({shader, ReadFile(res + "shader.assetbundle/" + shader)});
    for (const char* material : {"downsample.mat", "bloom.mat"})
        files.push_back({material, ReadFile(res + "ui/texture/blur/" + material)});
    // The bundle is packed in memory under bare file names, which are the names the two loads
    // below ask for.
    const Ref<Bundle> bundle = Bundle::LoadFromMemory(WriteBundle(files));
    Render::ImagePostEffectUtils::downSampleMaterial = bundle->LoadAsset<Material>("downsample.mat");
    Render::ImagePostEffectUtils::bloomMaterial = bundle->LoadAsset<Material>("bloom.mat");
}

// A camera filming the frame on a quad that fills its view, and a window background that captures and blurs it.
void Capture(benchmark::State& state) {
    Open();
    SceneObject& scene = SceneObject::Create("Scene");
    const Ref<Camera> camera = scene.AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->nearPlane = -1;
    camera->farPlane = 1;
    SceneObject& quad = SceneObject::Create("Quad", &scene);
    const Ref<MeshRenderer> renderer = quad.AddComponent<MeshRenderer>();
    renderer->mesh = New<Mesh>();
    const float halfWidth = static_cast<float>(WIDTH) / HEIGHT;
    renderer->mesh->SetVertices({{{-halfWidth, -1, 0}, {0, 0}},
                                 {{halfWidth, -1, 0}, {1, 0}},
                                 {{halfWidth, 1, 0}, {1, 1}},
                                 {{-halfWidth, 1, 0}, {0, 1}}});
    renderer->mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    renderer->material = New<Material>(*Shader::Find("Plinth/Copy"));
    const Ref<PictureTexture> picture = New<PictureTexture>(Frame());
    // As the yardstick samples it.
    picture->SetFilter(TextureFilter::Bilinear);
    renderer->material->mainTexture = picture;

    LoadSampleMaterials();
    if (!Render::ImagePostEffectUtils::downSampleMaterial || !Render::ImagePostEffectUtils::bloomMaterial)
        state.SkipWithError("the sample's blur materials did not load");
    // The timed step calls the blur through this static pointer, so it is set before measuring and
    // put back to null afterwards.
    UI::UIBackgroundBlur::s_Blur = &Render::ImagePostEffectUtils::UIBlur;
    SceneObject& background = SceneObject::Create("Background");
    const Ref<UI::UIBackgroundBlur> blur = background.AddComponent<UI::UIBackgroundBlur>();
    blur->MainCamera = camera.Get();
    blur->doUIBlur = false;
    blur->mWidth = WIDTH;
    blur->mHeight = HEIGHT;
    const Ref<RenderTexture> target = Graphics::GetTemporary(WIDTH, HEIGHT);
    const auto once = [&] {
        // The blur reads from and writes to the same target, so each frame has to capture anew;
        // otherwise it would blur its own last result.
        blur->Screenshot(target.Get());
        const Ref<Core::CCoroutine> blurring = Core::CCoroutineMgr::Inst().StartCoroutine(
            UI::UIBackgroundBlur::s_Blur(target, target, RADIUS, ITERATIONS, DOWNSAMPLE));
        // StartCoroutine has to carry the blur through to its end. One that is still waiting has
        // left work undone, and its time would not stand for a whole blur.
        if (!blurring->IsReady())
            state.SkipWithError("the blur waited for its materials");
    };
    MeasureFinishedFrames(state, 1, once);
    UI::UIBackgroundBlur::s_Blur = nullptr;
    Render::ImagePostEffectUtils::ClearLoadData();
    Graphics::ReleaseTemporary(target.Get());
    background.DestroyImmediate();
    scene.DestroyImmediate();
}

// The corner serves as clip position and, halved and shifted by 0.5, as texture coordinate: -1
// becomes 0 and 1 stays 1. The literal opens with #version because GLSL ES wants that directive
// ahead of everything else.
GLuint Program(const char* fragment) {
    const char* vertex = R"(#version 300 es
        layout(location = 0) in vec2 corner;
        out vec2 uv;
        void main() { gl_Position = vec4(corner, 0.0, 1.0); uv = corner * 0.5 + 0.5; })";
    const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}};
    return LinkProgram(stages);
}

// Holds bare names of GL objects: a copy refers to the same objects, and they live until
// HandWritten deletes them.
struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
};

// With null pixels GL allocates the storage and leaves its contents undefined, so such a target
// must be drawn to before it is read. The new framebuffer is left bound.
Target MakeTarget(int width, int height, const void* pixels = nullptr) {
    Target target{0, 0, width, height};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Under the default repeat mode, taps near a border would pick up colour from the opposite
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    return target;
}

// The same frame, steps and sizes by hand: its texture drawn into a target, shrunk by four taps to a quarter, a
// step down and a step up through the bloom's two passes, and stretched back over the capture, each into a target
// made once.
void HandWritten(benchmark::State& state) {
    Open();
    const Picture frame = Frame();
    const Target picture = MakeTarget(WIDTH, HEIGHT, frame.Pixels().data());
    const Target capture = MakeTarget(WIDTH, HEIGHT);
    const int w = WIDTH >> DOWNSAMPLE;
    const int h = HEIGHT >> DOWNSAMPLE;
    const Target quarter = MakeTarget(w, h);
    const Target eighth = MakeTarget(w / 2, h / 2);
    const Target back = MakeTarget(w, h);

    const GLuint copy = Program(R"(#version 300 es
        precision highp float;
        uniform sampler2D source;
        in vec2 uv;
        out vec4 color;
        void main() { color = texture(source, uv); })");
    const GLuint fourTaps = Program(R"(#version 300 es
        precision highp float;
        uniform sampler2D source;
        uniform vec2 half_texel;
        in vec2 uv;
        out vec4 color;
        void main() {
            color = (texture(source, uv - half_texel) + texture(source, uv + half_texel) +
                     texture(source, uv + vec2(half_texel.x, -half_texel.y)) +
                     texture(source, uv + vec2(-half_texel.x, half_texel.y))) * 0.25;
        })");
    // Four side taps of weight 1 and four corner taps of weight 2 add up to 12, hence the
    // division, which keeps the overall brightness.
    const GLuint tent = Program(R"(#version 300 es
        precision highp float;
        uniform sampler2D source;
        uniform vec4 params;
        in vec2 uv;
        out vec4 color;
        void main() {
            vec2 far = params.yw;
            vec2 near = params.xz;
            vec4 sides = texture(source, uv + vec2(-far.x, 0.0)) + texture(source, uv + vec2(far.x, 0.0)) +
                         texture(source, uv + vec2(0.0, -far.y)) + texture(source, uv + vec2(0.0, far.y));
            vec4 corners = texture(source, uv - near) + texture(source, uv + near) +
                           texture(source, uv + vec2(near.x, -near.y)) + texture(source, uv + vec2(-near.x, near.y));
            color = (sides + corners * 2.0) / 12.0;
        })");

    GLuint layout = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Ordered for a triangle strip: bottom left, bottom right, top left and top right cover the
    // whole target with four vertices.
    constexpr std::array<float, 8> CORNERS{-1, -1, 1, -1, -1, 1, 1, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof(CORNERS), CORNERS.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    const float a = static_cast<float>(HEIGHT) / WIDTH;
    const float g = RADIUS / ITERATIONS;
    const auto pass = [&](GLuint program, const Target& from, const Target& into) {
        glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
        glViewport(0, 0, into.width, into.height);
        glUseProgram(program);
        // The sampler uniforms are never set and so read unit 0; this binding counts on that being
        // the active unit.
        glBindTexture(GL_TEXTURE_2D, from.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    };
    glUseProgram(fourTaps);
    const GLint halfTexel = glGetUniformLocation(fourTaps, "half_texel");
    glUseProgram(tent);
    // Uniforms stay with their program, so these are set once, outside the frame. With g = 0.00145
    // and a = 0.5625 the far step is about 0.00082 across and 0.00145 down, which comes to about
    // 1.04 pixels of the capture in both directions.
    glUniform4f(glGetUniformLocation(tent, "params"), a * g * 0.5F, a * g, g * 0.5F, g);
    const auto once = [&] {
        pass(copy, picture, capture);
        glUseProgram(fourTaps);
        // Half a texel of the 320-wide quarter target, which spans two texels of the capture. Both
        // shrinking steps share this program, so the offset is set again before each.
        glUniform2f(halfTexel, 0.5F / w, 0.5F / h);
        pass(fourTaps, capture, quarter);
        glUseProgram(fourTaps);
        // One texel of the quarter target, 1 / 320, is half a texel of the 160-wide target drawn
        // into, the same proportion as in the first step.
        glUniform2f(halfTexel, 1.0F / w, 1.0F / h);
        pass(fourTaps, quarter, eighth);
        pass(tent, eighth, back);
        pass(copy, back, capture);
    };
    MeasureFinishedFrames(state, 1, once);
    for (const Target& each : {picture, capture, quarter, eighth, back}) {
        glDeleteFramebuffers(1, &each.framebuffer);
        glDeleteTextures(1, &each.texture);
    }
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &layout);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const Measure g_Capture("blur.capture", "1280x720", Capture, HandWritten);

} // namespace
} // namespace Quill::Bench
