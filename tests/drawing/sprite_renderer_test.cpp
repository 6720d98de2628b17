/*
 * Checks where a SpriteRenderer draws a piece of a texture and which pieces Sprite.Create turns
 * down. A camera scene is shown from a template, scripts put sprites cut from the quarters'
 * picture on it, and single screen pixels tell where the edges and colours fall.
 */
#include "engine/graphics/sprite_renderer.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

using testing::HasSubstr;

class SpriteRendererTest : public Stage {};

// The quarters' picture is 16 pixels a side: red at the bottom left, green above it, blue to its right.
TEST_F(SpriteRendererTest, ASpriteShowsItsRectangleAboutItsPivotAtItsPixelsToAUnit) {
    Show(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "components": [{"class": "Camera", "fieldOfView": 90}]},
        {"name": "Sign", "components": [{"class": "SpriteRenderer"}]}]})");
    // Show fills `bundle`, so the script can be given it only afterwards.
    SetGlobal("bundle", bundle);
    RunScript(R"(
        sign = root:Find("Sign"):GetComponent("SpriteRenderer")
        local quarters = bundle:LoadAsset("quarters.png")
        -- The green quarter, eight pixels to a unit: one unit a side, its bottom-left corner on the origin.
        sign.sprite = Plinth.Sprite.Create(quarters, Plinth.Rect(0, 8, 8, 8), Plinth.Vector2(0, 0), 8)
        assert(sign.sprite.pixelsPerUnit == 8))");
    // Ten screen pixels make a unit and the origin is at (50, 100), so the sprite covers x 50 to
    // 60 and y 100 to 110.
    EXPECT_EQ(ScreenAt(55, 105), GREEN);
    EXPECT_EQ(ScreenAt(45, 105), BLACK);
    EXPECT_EQ(ScreenAt(55, 95), BLACK);

    RunScript(R"(
        sign.sprite = Plinth.Sprite.Create(bundle:LoadAsset("quarters.png"), Plinth.Rect(8, 0, 8, 8),
                                           Plinth.Vector2(0.5, 0.5), 4)
        sign.color = Plinth.Color(1, 1, 1, 0.5))");
    // Eight pixels at four to a unit make two units, centred: x 40 to 60, y 90 to 110.
    // Half-transparent blue over black leaves 128.
    EXPECT_THAT(ScreenAt(45, 95), Near(Pixel{0, 0, 128, 255}));
    EXPECT_THAT(ScreenAt(55, 105), Near(Pixel{0, 0, 128, 255}));
    EXPECT_EQ(ScreenAt(62, 100), BLACK);

    // From 8, a width of 9 ends at 17, one past the texture's 16.
    EXPECT_THAT(ScriptError("Plinth.Sprite.Create(bundle:LoadAsset('quarters.png'), Plinth.Rect(8, 8, 9, 8), "
                            "Plinth.Vector2(0, 0))"),
                HasSubstr("outside its texture"));
    EXPECT_THAT(ScriptError("Plinth.Sprite.Create(bundle:LoadAsset('quarters.png'), Plinth.Rect(0, 0, 8, 8), "
                            "Plinth.Vector2(0, 0), 0)"),
                HasSubstr("pixels to a unit"));
}

} // namespace
} // namespace Plinth::Testing
