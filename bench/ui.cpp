/*
 * Times a frame of a screen of icons and labels in which one label's text changes, drawn by the
 * toolkit and from a hand-built mesh. ToolkitScreen makes a scene of panels under one root, and
 * for each frame sets the text, steps the application and submits the camera. HandBatchedScreen
 * lays everything out once, then for each frame rewrites one label's vertices and issues two
 * draws. The placement functions, the label text, the icon picture and the font serve both sides,
 * which keeps the two screens alike.
 */
#include "base/files.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/font.h"
#include "engine/graphics/window.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "gpu.h"
#include "measure.h"
#include "toolkit/atlas.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/root.h"
#include "toolkit/sprite.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <utf8.h>

namespace Quill::Bench {
namespace {

using namespace Plinth;
using namespace Vellum;

constexpr int PANELS = 20;
constexpr int SPRITES_PER_PANEL = 100;
constexpr int LABELS_PER_PANEL = 10;
constexpr int FONT_SIZE = 12;
// Small icons, so that filling them, which both sides share, does not hide what the toolkit costs.
constexpr int ICON = 4;
constexpr int ICONS_PER_SIDE = 8;

// Panels in a grid of 4 by 5 cells of the screen; a panel's icons in rows of 10, its labels below them.
Vector2 PanelPlace(int panel) {
    // The division and remainder are on whole numbers, before the cast: panel 7 is in column 3 of
    // row 1, at (400, 200).
    return {static_cast<float>(panel % 4 * 130 + 10), static_cast<float>(panel / 4 * 180 + 20)};
}
Vector2 IconPlace(int icon) {
    // Icon 27 is in column 7 of row 2, at (77, 14). The last icon, 99, starts at y = 63, clear of
    // the labels, which start at 80.
    return {static_cast<float>(icon % 10 * 11), static_cast<float>(icon / 10 * 7)};
}
Vector2 LabelPlace(int label) {
    return {0, static_cast<float>(80 + label * 9)};
}

std::string LabelText(int label, int frame) {
    // Label 0 shows the frame number and the others their own. Frame 12345 shows as 2345: four
    // digits keep the length fixed, which HandBatchedScreen relies on when it overwrites the label
    // in place.
    return fmt::format("名字 Label {:04}", label == 0 ? frame % 10000 : label);
}

Picture IconsPicture() {
    Picture picture(ICON * ICONS_PER_SIDE, ICON * ICONS_PER_SIDE);
    std::uint8_t shade = 0;
    // The shade wraps round in its byte: 7, 14 and so on up to 252, then 3. As 7 is odd, it takes
    // 256 pixels to repeat.
    for (Pixel& pixel : picture.Pixels())
        pixel = {shade += 7, 90, 160, 255};
    return picture;
}

Font& SharedFont() {
    static Font& font = *New<Font>(ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")).Detach();
    return font;
}

// The first frames load the driver, compile the shaders and fill the glyph atlas, and are not counted.
void MeasureFrames(benchmark::State& state, FunctionRef<void(int frame)> draw) {
    // Counts from 1, so the first frame's text already differs from the 0 that both screens are
    // built with.
    int frame = 0;
    MeasureFinishedFrames(state, 3, [&] { draw(++frame); });
}

void ToolkitScreen(benchmark::State& state) {
    ScreenTarget();
    // A root whose units are the screen's pixels, with the screen's bottom left at the origin of its panels.
    SceneObject& root = SceneObject::Create("Root");
    const Ref<ToolkitRoot> uiRoot = root.AddComponent<ToolkitRoot>();
    uiRoot->scalingStyle = ScalingStyle::Constrained;
    uiRoot->manualHeight = Screen::height;
    uiRoot->manualWidth = Screen::width;
    uiRoot->UpdateScale();
    const Ref<Camera> camera = root.AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    // The camera sits on the root, in the plane of the panels at z = 0, so the near plane has to
    // lie behind it for them to be in view.
    camera->nearPlane = -10;
    camera->farPlane = 10;
    camera->clearMode = ClearMode::ColorAndDepth;

    const Ref<SceneObject> atlasTemplate = SceneObject::CreateTemplate("Icons");
    const Ref<ToolkitAtlas> atlas = atlasTemplate->AddComponent<ToolkitAtlas>();
    atlas->SetTexture(New<PictureTexture>(IconsPicture()).Get());
    std::vector<ToolkitAtlas::Sprite> sprites;
    // Sprites are named by index, which is how the icons below pick theirs. Sprite 10 is in column
    // 2 of row 1, at (8, 4) in the picture.
    for (int i = 0; i < ICONS_PER_SIDE * ICONS_PER_SIDE; ++i) {
        sprites.push_back({.name = std::to_string(i),
                           .x = i % ICONS_PER_SIDE * ICON,
                           .y = i / ICONS_PER_SIDE * ICON,
                           .width = ICON,
                           .height = ICON});
    }
    atlas->SetSpriteList(std::move(sprites));

    ToolkitLabel* changing = nullptr;
    // PanelPlace counts from the bottom left, but the root's origin is mid-screen: on a screen 800
    // wide, panel 0 at x = 10 goes to -390.
    const Vector2 corner{-Screen::width / 2.0F, -Screen::height / 2.0F};
    for (int p = 0; p < PANELS; ++p) {
        SceneObject& panelObject = SceneObject::Create(fmt::format("Panel{}", p), &root);
        const Vector2 place = PanelPlace(p) + corner;
        panelObject.SetLocalPosition({place.x, place.y, 0});
        panelObject.AddComponent<ToolkitPanel>()->SetDepth(p);
        for (int i = 0; i < SPRITES_PER_PANEL; ++i) {
            SceneObject& object = SceneObject::Create("Icon", &panelObject);
            const Ref<ToolkitSprite> sprite = object.AddComponent<ToolkitSprite>();
            sprite->SetPivot(Pivot::BottomLeft);
            object.SetLocalPosition({IconPlace(i).x, IconPlace(i).y, 0});
            sprite->SetDimensions(ICON, ICON);
            sprite->SetAtlas(atlas.Get());
            sprite->SetSpriteName(std::to_string((p + i) % (ICONS_PER_SIDE * ICONS_PER_SIDE)));
        }
        for (int i = 0; i < LABELS_PER_PANEL; ++i) {
            SceneObject& object = SceneObject::Create("Label", &panelObject);
            const Ref<ToolkitLabel> label = object.AddComponent<ToolkitLabel>();
            label->SetPivot(Pivot::BottomLeft);
            object.SetLocalPosition({LabelPlace(i).x, LabelPlace(i).y, 0});
            label->SetDepth(1);
            label->SetTrueTypeFont(&SharedFont());
            label->SetFontSize(FONT_SIZE);
            label->SetOverflowMethod(ToolkitLabel::Overflow::ResizeFreely);
            label->SetText(LabelText(p * LABELS_PER_PANEL + i, 0));
            if (p == 0 && i == 0)
                changing = label.Get();
        }
    }

    DrawOrder order;
    MeasureFrames(state, [&](int frame) {
        changing->SetText(LabelText(0, frame));
        Application::Step(0);
        RenderPass pass(ScreenTarget());
        order.Begin(pass);
        camera->Submit(order);
        order.Finish();
    });
    // Each run builds its own root, so the whole tree is removed before the next. `changing`
    // points into that tree and must not be used after this.
    root.DestroyImmediate();
}

// The same quads and glyphs from one mesh in two calls (icons, then glyphs), laid out by hand: a renderer that knows
// its whole screen, writing over only the glyphs of the label that changed.
void HandBatchedScreen(benchmark::State& state) {
    ScreenTarget();
    Font& font = SharedFont();
    const Ref<PictureTexture> icons = New<PictureTexture>(IconsPicture());
    icons->SetFilter(TextureFilter::Bilinear);
    // Maps x to 2x / width - 1, and y likewise: on a screen 800 wide, 0 goes to -1, 400 to 0 and
    // 800 to 1.
    const Matrix4 pixelsToClip = Matrix4::Compose(
        {-1, -1, 0}, {}, {2.0F / static_cast<float>(Screen::width), 2.0F / static_cast<float>(Screen::height), 1});

    // A label's glyph quads with the pen at `origin`, in the screen's pixels.
    const auto layOut = [&](const std::string& text, Vector2 origin, Geometry& into) {
        std::u16string units;
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
        font.RequestCharacters(units, FONT_SIZE, Font::Style::Normal);
        float x = origin.x;
        for (const char16_t unit : units) {
            const std::optional<Font::Character> c = font.CharacterAt(unit, FONT_SIZE, Font::Style::Normal);
            if (!c)
                continue;
            if (c->maxX > c->minX) {
                // Taken before the four vertices are added, so that the quad's indices count from
                // the first of them.
                const std::uint32_t first = into.NextIndex();
                const float left = x + static_cast<float>(c->minX);
                const float right = x + static_cast<float>(c->maxX);
                const float top = origin.y + static_cast<float>(c->maxY);
                const float bottom = origin.y + static_cast<float>(c->minY);
                into.vertices.push_back({{left, top, 0}, c->uvTopLeft});
                into.vertices.push_back({{left, bottom, 0}, c->uvBottomLeft});
                into.vertices.push_back({{right, bottom, 0}, c->uvBottomRight});
                into.vertices.push_back({{right, top, 0}, c->uvTopRight});
                into.AddQuad(first + 1, first + 2, first + 3, first);
            }
            x += c->advance;
        }
    };

    Mesh mesh;
    std::size_t iconIndices = 0;
    std::size_t changingFirstVertex = 0;
    Geometry changed;
    {
        Geometry& geometry = mesh.Edit();
        constexpr float SHARE = 1.0F / ICONS_PER_SIDE;
        for (int p = 0; p < PANELS; ++p) {
            for (int i = 0; i < SPRITES_PER_PANEL; ++i) {
                const Vector2 at = PanelPlace(p) + IconPlace(i);
                const int icon = (p + i) % (ICONS_PER_SIDE * ICONS_PER_SIDE);
                // Rows of the picture run down while v runs up: icon 10, in column 2 of row 1,
                // gets u = 2 / 8 = 0.25 and v = 1 - 2 / 8 = 0.75.
                geometry.AddRect({at.x, at.y, ICON, ICON},
                                 {icon % ICONS_PER_SIDE * SHARE, 1 - (icon / ICONS_PER_SIDE + 1) * SHARE, SHARE, SHARE},
                                 {255, 255, 255, 255});
            }
        }
        // Icons end and glyphs begin here. The index count splits the two draws, and the vertex
        // count marks the start of the changing label, which is laid out first for that reason.
        iconIndices = geometry.indices.size();
        changingFirstVertex = geometry.vertices.size();
        for (int p = 0; p < PANELS; ++p) {
            for (int i = 0; i < LABELS_PER_PANEL; ++i)
                layOut(LabelText(p * LABELS_PER_PANEL + i, 0), PanelPlace(p) + LabelPlace(i), geometry);
        }
    }

    Material glyphs;
    glyphs.mainTexture = &font.Atlas();
    Material plain;
    plain.mainTexture = icons;
    MeasureFrames(state, [&](int frame) {
        changed.Clear();
        // The text keeps its length from frame to frame, so the new vertices replace the old ones
        // one for one and the indices need no change.
        layOut(LabelText(0, frame), PanelPlace(0) + LabelPlace(0), changed);
        mesh.Overwrite(changingFirstVertex, changed.vertices, 0, {});
        RenderPass pass(ScreenTarget());
        pass.Clear(Color{0, 0, 0, 1});
        const std::size_t all = mesh.Triangles().size();
        // Two draws, because icons and glyphs use different textures. Each range is a start and a
        // count: with 60 icon indices out of 100, they are {0, 60} and {60, 40}.
        pass.Draw(mesh, plain, pixelsToClip, {0, iconIndices});
        pass.Draw(mesh, glyphs, pixelsToClip, {iconIndices, all - iconIndices});
    });
}

const Measure g_Frame("ui.frame", ToolkitScreen, HandBatchedScreen);

} // namespace
} // namespace Quill::Bench
