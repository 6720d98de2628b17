#include "drawing/stage.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using Plinth::Picture;
using Plinth::Pixel;
using Flip = ToolkitSprite::Flip;
using Direction = ToolkitSprite::FillDirection;

constexpr Pixel CLEAR{0, 0, 0, 0};

// Paints a picture of the atlas, given in rows from its top as atlases count them.
void Paint(Picture& picture, int x, int y, int size, const std::function<Pixel(int, int)>& colour) {
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column)
            picture.Set(x + column, picture.Height() - 1 - (y + row), colour(column, size - 1 - row));
    }
}

// Four pictures with room between them: "frame" (12 pixels, borders of 4: red corners, green edges, a blue middle),
// "halves" (red, then green to its right), "quarters" (red, blue to its right, green and white above them) and
// "solid" (blue). Their pixels are given from the bottom left.
Quill::Bytes AtlasPng() {
    Picture picture(32, 32, CLEAR);
    Paint(picture, 0, 0, 12, [](int x, int y) {
        const int edges = (x < 4 || x >= 8 ? 1 : 0) + (y < 4 || y >= 8 ? 1 : 0);
        return edges == 2 ? RED : edges == 1 ? GREEN : BLUE;
    });
    Paint(picture, 16, 0, 8, [](int x, int) { return x < 4 ? RED : GREEN; });
    Paint(picture, 0, 16, 8, [](int x, int y) { return y < 4 ? (x < 4 ? RED : BLUE) : (x < 4 ? GREEN : WHITE); });
    Paint(picture, 16, 16, 8, [](int, int) { return BLUE; });
    return picture.EncodePng();
}

constexpr std::string_view ATLAS = R"({ "components": [{ "class": "ToolkitAtlas", "texture": { "$asset": "atlas.png" },
  "spriteList": [
    { "name": "frame", "x": 0, "y": 0, "width": 12, "height": 12,
      "borderLeft": 4, "borderBottom": 4, "borderRight": 4, "borderTop": 4 },
    { "name": "halves", "x": 16, "y": 0, "width": 8, "height": 8 },
    { "name": "quarters", "x": 0, "y": 16, "width": 8, "height": 8 },
    { "name": "solid", "x": 16, "y": 16, "width": 8, "height": 8 }] }] })";

// A root of 200 units over the stage's 200 pixels, so that a unit is a pixel and the screen's middle is the origin,
// and one sprite there of the atlas template, with `fields` spliced in.
std::string Screen(const std::string& fields) {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] }],
                "children": [{ "name": "Panel", "components": [{ "class": "ToolkitPanel" }],
                  "children": [{ "name": "Sprite", "components": [{ "class": "ToolkitSprite",
                    "atlas": { "$asset": "atlas.prefab", "$component": "ToolkitAtlas" }, )" +
           fields + " }] }] }] }";
}

class SpriteTest : public Stage {
protected:
    SpriteTest() { BindToolkit(); }

    ToolkitSprite& ShowSprite(const std::string& fields) {
        Plinth::SceneObject& shown =
            Show(Screen(fields), {{"atlas.prefab", std::string(ATLAS)}, {"atlas.png", AtlasPng()}});
        Quill::Testing::StepFrames(1);
        return *shown.Find("Panel/Sprite")->GetComponent<ToolkitSprite>();
    }
};

// The sprite spans x 20 to 80 and y 60 to 140 of the screen; the screen's pixels count from its bottom left.
TEST_F(SpriteTest, SlicedSpriteKeepsItsBordersAtTheirSizeAndStretchesTheRest) {
    ShowSprite(R"("spriteName": "frame", "type": "Sliced", "width": 60, "height": 80)");
    struct Case {
        int x, y;
        Pixel colour;
    };
    const Case cases[] = {
        {21, 62, RED},
        {23, 63, RED},
        {77, 138, RED},
        {78, 63, RED}, // corners, 4 pixels a side
        // Stretched, the edges blend into the corners over half a pixel of the picture: 6.5 pixels here.
        {34, 62, GREEN},
        {50, 63, GREEN},
        {21, 100, GREEN},
        {78, 126, GREEN}, // edges
        {35, 75, BLUE},
        {50, 100, BLUE},
        {65, 125, BLUE}, // the middle
        {18, 100, BLACK},
        {50, 58, BLACK},
    };
    for (const Case& each : cases)
        EXPECT_THAT(ScreenAt(each.x, each.y), Near(each.colour)) << each.x << ", " << each.y;
}

TEST_F(SpriteTest, SlicedSpriteWithoutItsMiddleAndSmallerThanItsBorders) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "frame", "type": "Sliced", "width": 60, "height": 80,
                                          "fillCenter": false)");
    EXPECT_THAT(ScreenAt(50, 100), Near(BLACK));
    EXPECT_THAT(ScreenAt(21, 100), Near(GREEN));
    EXPECT_EQ(sprite.Border(), (Vector4{4, 4, 4, 4}));

    // Borders that do not fit share what there is: all four corners, no edges.
    sprite.SetDimensions(4, 4);
    Quill::Testing::StepFrames(1);
    for (const auto& [x, y] : {std::pair{48, 98}, {51, 98}, {48, 101}, {51, 101}})
        EXPECT_THAT(ScreenAt(x, y), Near(RED)) << x << ", " << y;
}

// Tiles of 8 pixels from the left edge at 40: the third is cut to its red half.
TEST_F(SpriteTest, TiledSpriteRepeatsItsPictureAndCutsTheLastTile) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "halves", "type": "Tiled", "width": 20, "height": 8)");
    const std::pair<int, Pixel> row[] = {{41, RED}, {46, GREEN}, {49, RED},   {54, GREEN},
                                         {57, RED}, {59, RED},   {61, BLACK}, {38, BLACK}};
    for (const auto& [x, colour] : row)
        EXPECT_THAT(ScreenAt(x, 100), Near(colour)) << x;

    // Of a picture with borders, only what lies inside them repeats.
    sprite.SetSpriteName("frame");
    Quill::Testing::StepFrames(1);
    for (const int x : {41, 44, 48, 52, 59})
        EXPECT_THAT(ScreenAt(x, 98), Near(BLUE)) << x;
}

// A 40-pixel square from 30 to 70 each way, filled from the side or turning about the point that the origin names.
TEST_F(SpriteTest, FilledSpriteShowsThePartThatItsAmountAsks) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "solid", "type": "Filled", "width": 40, "height": 40)");
    struct Case {
        Direction direction;
        int origin;
        bool invert;
        float amount;
        std::vector<std::pair<int, int>> shown, hidden;
    };
    const Case cases[] = {
        {Direction::Horizontal, 0, false, 0.25F, {{32, 100}, {38, 115}}, {{42, 100}, {65, 100}}},
        {Direction::Horizontal, 1, false, 0.25F, {{66, 100}}, {{58, 100}, {35, 100}}},
        {Direction::Horizontal, 0, true, 0.5F, {{55, 100}}, {{45, 100}}},
        {Direction::Vertical, 0, false, 0.5F, {{50, 85}}, {{50, 115}}},
        {Direction::Vertical, 1, false, 0.25F, {{50, 116}}, {{50, 105}}},
        // Clockwise from the top, like a clock.
        {Direction::Radial360, 2, false, 0.25F, {{60, 115}}, {{40, 115}, {60, 85}, {40, 85}}},
        {Direction::Radial360, 2, false, 0.5F, {{60, 115}, {60, 85}}, {{40, 115}, {40, 85}}},
        {Direction::Radial360, 2, false, 0.75F, {{60, 115}, {60, 85}, {40, 85}}, {{40, 115}}},
        {Direction::Radial360, 2, true, 0.25F, {{40, 115}}, {{60, 115}, {60, 85}, {40, 85}}},
        {Direction::Radial360, 0, false, 0.25F, {{40, 85}}, {{60, 85}, {40, 115}}},
        {Direction::Radial360, 2, false, 0.125F, {{52, 116}}, {{62, 105}}},
        // About the bottom left corner, clockwise from the left edge: the half above the diagonal.
        {Direction::Radial90, 0, false, 0.5F, {{35, 115}}, {{65, 85}}},
        {Direction::Radial90, 0, true, 0.5F, {{65, 85}}, {{35, 115}}},
        // About the middle of the bottom edge, from the left.
        {Direction::Radial180, 0, false, 0.5F, {{35, 100}}, {{65, 100}}},
        {Direction::Radial180, 0, false, 0.0F, {}, {{35, 100}, {50, 110}}},
        {Direction::Radial180, 0, false, 1.0F, {{35, 100}, {65, 100}, {50, 115}}, {}},
    };
    for (const Case& each : cases) {
        sprite.SetFillDirection(each.direction);
        sprite.SetFillOrigin(each.origin);
        sprite.SetInvert(each.invert);
        sprite.SetFillAmount(each.amount);
        Quill::Testing::StepFrames(1);
        const std::string name = fmt::format("direction {} origin {} invert {} amount {}",
                                             static_cast<int>(each.direction), each.origin, each.invert, each.amount);
        for (const auto& [x, y] : each.shown)
            EXPECT_THAT(ScreenAt(x, y), Near(BLUE)) << name << " at " << x << ", " << y;
        for (const auto& [x, y] : each.hidden)
            EXPECT_THAT(ScreenAt(x, y), Near(BLACK)) << name << " at " << x << ", " << y;
    }
}

// The quarters, at the bottom left and the top right of a 40-pixel square.
TEST_F(SpriteTest, FlipMirrorsThePicture) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "quarters", "width": 40, "height": 40)");
    const std::tuple<Flip, Pixel, Pixel> cases[] = {
        {Flip::Nothing, RED, WHITE},
        {Flip::Horizontally, BLUE, GREEN},
        {Flip::Vertically, GREEN, BLUE},
        {Flip::Both, WHITE, RED},
    };
    for (const auto& [flip, bottomLeft, topRight] : cases) {
        sprite.SetFlip(flip);
        Quill::Testing::StepFrames(1);
        EXPECT_THAT(ScreenAt(40, 90), Near(bottomLeft)) << static_cast<int>(flip);
        EXPECT_THAT(ScreenAt(60, 110), Near(topRight)) << static_cast<int>(flip);
    }
}

TEST_F(SpriteTest, AtlasFindsSpritesAndHandsLookupsToItsReplacement) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "solid", "width": 20, "height": 20)");
    ToolkitAtlas* atlas = sprite.Atlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"frame", "halves", "quarters", "solid"}));
    EXPECT_EQ(atlas->GetListOfSprites("al"), (std::vector<std::string>{"halves"}));
    EXPECT_EQ(atlas->GetSprite(""), nullptr);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    EXPECT_THAT(ScreenAt(50, 100), Near(BLUE));
    // Without mipmaps, whose smaller levels would mix neighbouring pictures.
    EXPECT_EQ(dynamic_cast<Plinth::PictureTexture&>(*atlas->Texture()).Filter(), Plinth::TextureFilter::Bilinear);

    // A replacement whose "solid" is where the other's "halves" is: the sprite shows it at the next frame.
    auto other = Plinth::SceneObject::CreateTemplate("Other");
    const Ref<ToolkitAtlas> replacement = other->AddComponent<ToolkitAtlas>();
    replacement->SetTexture(atlas->Texture());
    replacement->SetSpriteList({{.name = "solid", .x = 16, .y = 0, .width = 8, .height = 8}});
    atlas->SetReplacement(replacement.Get());
    Quill::Testing::StepFrames(1);
    EXPECT_EQ(atlas->GetSprite("frame"), nullptr);
    EXPECT_THAT(ScreenAt(45, 100), Near(RED));
    EXPECT_THAT(ScreenAt(55, 100), Near(GREEN));
    EXPECT_THROW(replacement->SetReplacement(atlas), std::invalid_argument);

    atlas->SetReplacement(nullptr);
    Quill::Testing::StepFrames(1);
    EXPECT_THAT(ScreenAt(45, 100), Near(BLUE));
}

TEST_F(SpriteTest, MakePixelPerfectTakesThePictureSizeAndWholePixels) {
    ToolkitSprite& sprite = ShowSprite(R"("spriteName": "frame", "width": 31, "height": 40)");
    sprite.Owner().SetLocalPosition({3.3F, -2.6F, 0});
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Width(), 12);
    EXPECT_EQ(sprite.Height(), 12);
    // The middle of an even size falls between pixels.
    EXPECT_EQ(sprite.Owner().LocalPosition(), (Vector3{3, -3, 0}));

    sprite.SetType(ToolkitSprite::Type::Sliced);
    sprite.SetDimensions(31, 40);
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.Width(), 31);
    EXPECT_EQ(sprite.Owner().LocalPosition(), (Vector3{3.5F, -3, 0}));
}

TEST_F(SpriteTest, ScriptsSeeEveryMember) {
    ShowSprite(R"("spriteName": "frame", "type": "Sliced", "width": 60, "height": 80)");
    RunScript(R"(
        local sprite = root:Find("Panel/Sprite"):GetComponent("ToolkitSprite")
        assert(sprite.spriteName == "frame" and sprite.type == ToolkitSprite.Type.Sliced)
        assert(sprite.border.x == 4 and sprite.hasBorder and sprite.atlasSprite.width == 12)
        sprite.type = ToolkitSprite.Type.Filled
        sprite.fillDirection = ToolkitSprite.FillDirection.Radial90
        sprite.fillOrigin, sprite.invert, sprite.fillAmount = 1, true, 2
        assert(sprite.type == ToolkitSprite.Type.Filled)
        assert(sprite.fillDirection == ToolkitSprite.FillDirection.Radial90)
        assert(sprite.fillAmount == 1 and sprite.fillOrigin == 1 and sprite.invert)
        sprite.flip = ToolkitSprite.Flip.Both
        sprite.centerType = ToolkitSprite.AdvancedType.Tiled
        sprite.fillCenter = false
        assert(sprite.flip == ToolkitSprite.Flip.Both and sprite.centerType == ToolkitSprite.AdvancedType.Tiled)
        assert(not sprite.fillCenter)
        local atlas = sprite.atlas
        assert(atlas:GetSprite("halves").x == 16 and atlas:GetSprite("nothing") == nil)
        assert(#atlas:GetListOfSprites("a") == 3 and atlas.spriteList[0].name == "frame")
        assert(atlas.texture.Width == 32 and atlas.replacement == nil)
        sprite:MakePixelPerfect()
        assert(sprite.width == 12)
    )");
}

} // namespace
} // namespace Vellum
