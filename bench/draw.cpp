/*
 * Times frames of 2000 small images drawn by a `Canvas` against the same images batched by hand
 * with OpenGL ES. `AreaOf`, `UvOf` and `AtlasPicture` give both sides the same places, texture
 * parts and pixels, and `MeasureFrames` gives both the same shift for the first image. The hand
 * side sets up its GL state once and relies on it staying bound, so its frames only clear, fill
 * one buffer and draw.
 */
#include "engine/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/window.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "gpu.h"
#include "measure.h"

#include <GLES3/gl3.h>

namespace Quill::Bench {
namespace {

using namespace Plinth;

constexpr int IMAGES = 2000;
constexpr int COLUMNS = 40;
// Images of one pixel, so that filling them, which both sides share, does not hide what batching costs.
constexpr int ICON_SIDE = 1;
constexpr int ICONS_PER_SIDE = 16;
constexpr int ATLAS_SIDE = ICON_SIDE * ICONS_PER_SIDE;

// In pixels.
Rect AreaOf(int image) {
    // Image 41 is in column 1 of row 1, at x 13 and y 19. The spacing keeps images from
    // overlapping.
    return {static_cast<float>(image % COLUMNS * 13), static_cast<float>(image / COLUMNS * 19), ICON_SIDE, ICON_SIDE};
}

Rect UvOf(int image) {
    constexpr float SHARE = 1.0F / ICONS_PER_SIDE;
    // The atlas has 256 parts, so image 256 starts over at the first. Image 17 takes the part at
    // 0.0625, 0.0625.
    return {image % ICONS_PER_SIDE * SHARE, image / ICONS_PER_SIDE % ICONS_PER_SIDE * SHARE, SHARE, SHARE};
}

Picture AtlasPicture() {
    Picture picture(ATLAS_SIDE, ATLAS_SIDE);
    std::uint8_t shade = 0;
    // The shade wraps past 255, and as 7 is odd, the 256 pixels all get different ones.
    for (Pixel& pixel : picture.Pixels())
        pixel = {shade += 7, 90, 160, 200};
    return picture;
}

// The first frame loads the driver and compiles the shaders, and is not counted. From one frame to the next an image
// moves by `shift`, so that neither side can draw its old buffers again.
void MeasureFrames(benchmark::State& state, FunctionRef<void(float shift)> draw) {
    int frame = 0;
    MeasureFinishedFrames(state, 1, [&] { draw(static_cast<float>(++frame % 2)); });
}

void CanvasFrame(benchmark::State& state) {
    SceneObject& root = SceneObject::Create("Canvas");
    const Ref<Canvas> canvas = root.AddComponent<Canvas>();
    // The reference size equals the screen's, because `AreaOf` gives positions in pixels.
    canvas->SetReferenceSize({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    const auto atlas = New<PictureTexture>(AtlasPicture());
    atlas->SetFilter(TextureFilter::Bilinear);
    for (int i = 0; i < IMAGES; ++i) {
        SceneObject& object = SceneObject::Create("Image", &root);
        object.SetLocalPosition({AreaOf(i).x, AreaOf(i).y, 0});
        const Ref<RawImage> image = object.AddComponent<RawImage>();
        image->SetAnchorMin({});
        image->SetAnchorMax({});
        image->SetPivot({});
        image->SetSize({ICON_SIDE, ICON_SIDE});
        image->SetTexture(atlas.Get());
        image->SetUvRect(UvOf(i));
    }

    DrawOrder order;
    MeasureFrames(state, [&](float shift) {
        // One moved image is enough to change the batch, and the hand side moves the same one.
        root.Children().front()->SetLocalPosition({shift, 0, 0});
        Application::Step(0);
        RenderPass pass(ScreenTarget());
        order.Begin(pass);
        order.Clear(Color{0, 0, 0, 1});
        canvas->Submit(order);
        order.Finish();
    });
    root.DestroyImmediate();
}

// Corners come in pixels; divided by half the screen, less one, they span -1 to 1. On a screen 800
// wide, x 0 gives -1 and x 400 gives 0.
GLuint PlainProgram() {
    constexpr std::pair<GLenum, const char*> STAGES[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 corner;
            layout(location = 1) in vec4 color;
            uniform vec2 halfScreen;
            out vec2 uv;
            out vec4 tint;
            void main() { gl_Position = vec4(corner.xy / halfScreen - 1.0, 0.0, 1.0); uv = corner.zw; tint = color; })"},
                                                         {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D atlas;
            in vec2 uv;
            in vec4 tint;
            out vec4 color;
            void main() { color = texture(atlas, uv) * tint; })"}};
    return LinkProgram(STAGES);
}

// The attribute pointers in `SetUpHandBatching` repeat this layout and have to change with it. The
// default colour is four full bytes, read as 1.0 each, so the tint leaves the texture as it is.
struct Corner {
    float x, y, u, v;
    std::uint32_t color = 0xFFFFFFFF;
};

void SetUpHandBatching() {
    const RenderPass pass(ScreenTarget());
    static const GLuint program = PlainProgram();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "halfScreen"), Screen::width / 2.0F, Screen::height / 2.0F);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only one level is uploaded, while the default minifying filter expects mipmaps and would
    // find the texture incomplete. The linear filter set below is therefore needed for more than
    // looks.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS_SIDE, ATLAS_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 AtlasPicture().Pixels().data());
    // Sampled as the canvas samples its atlas.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);

    std::vector<std::uint16_t> indices;
    // The highest index is 4 * 1999 + 3 = 7999. Sixteen bits suffice for up to 16,384 images.
    for (int i = 0; i < IMAGES; ++i) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(4 * i + corner));
    }
    GLuint layout = 0;
    GLuint buffers[2];
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    // The vertex array remembers this binding, so it has to be bound first. The attribute pointers
    // likewise take the array buffer that is bound when they are set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                          reinterpret_cast<void*>(offsetof(Corner, color)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
}

void HandBatchedFrame(benchmark::State& state) {
    SetUpHandBatching();
    std::vector<Corner> corners;
    MeasureFrames(state, [&](float shift) {
        corners.clear();
        for (int i = 0; i < IMAGES; ++i) {
            Rect area = AreaOf(i);
            area.x += i == 0 ? shift : 0;
            const Rect uv = UvOf(i);
            for (const auto [x, y] : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}})
                corners.push_back(
                    {area.x + area.width * x, area.y + area.height * y, uv.x + uv.width * x, uv.y + uv.height * y});
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Gives the buffer new storage each frame, so the driver need not wait until the GPU has
        // finished with the last contents.
        glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * IMAGES, GL_UNSIGNED_SHORT, nullptr);
    });
}

const Measure g_Canvas("draw.canvas", CanvasFrame, HandBatchedFrame);

} // namespace
} // namespace Quill::Bench
