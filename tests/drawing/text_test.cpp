/*
 * Checks line breaking on its own and then text as it reaches the screen. BreakLines runs over a
 * table of strings with a fixed advance, so that no font is involved. The other tests draw a Label
 * on a canvas and measure the captured screen with Ink, or compare whole captures, to check
 * placement, sharpness and the glyph atlas.
 */
#include "base/text.h"
#include "engine/canvas/label.h"
#include "engine/graphics/text_layout.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

TEST(TextLayout, LinesBreakWhereReadersExpect) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    // Spaces at a break vanish but leading ones stay, and a word longer than the line is cut. A
    // final newline adds an empty line, and a width of 0 still places one character a line. A
    // closing mark does not start a line, an opening bracket does not end one, and "12.5MB" holds
    // together.
    const Case cases[] = {
        {"", 5, ""},
        {"one two  three", 7, "one two|three|"},
        {"one two   ", 7, "one two|"},
        {"  indented text", 10, "  indented|text|"},
        {"a unbreakable", 5, "a|unbre|akabl|e|"},
        {"well-known", 7, "well-|known|"},
        {"a\r\n\nb\n", 5, "a||b||"},
        {"ab", 0, "a|b|"},
        {"获取版本文件错误", 3, "获取版|本文件|错误|"},
        {"错误，是否「重试」", 2, "错|误，|是否|「重|试」|"},
        {"有12.5MB的更新", 6, "有|12.5MB|的更新|"},
    };
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = Quill::ToUtf32(text);
        std::vector<TextLine> lines;
        // Each character is one wide and kerning plays no part, so a width is simply a count of
        // characters.
        BreakLines(
            characters, width, [](char32_t, char32_t) { return 1.0F; }, lines);
        std::string joined;
        for (const TextLine& line : lines) {
            // The bar closes each line, so an empty line still shows in the joined string.
            joined += Quill::ToUtf8(line.text) + '|';
            EXPECT_EQ(line.width, line.text.size()) << text;
        }
        EXPECT_EQ(joined, expected);
    }
}

// The box around what is not black, and how much of that is fully white.
struct Ink {
    explicit Ink(const Picture& screen) {
        for (int y = 0; y < screen.Height(); ++y) {
            for (int x = 0; x < screen.Width(); ++x) {
                if (screen.At(x, y) == BLACK)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                // Rows are visited upwards, so the last one with ink sets the top. Like `right`,
                // it is one past the ink.
                top = y + 1;
                ++(screen.At(x, y).r > 240 ? solid : soft);
            }
        }
    }

    // A black screen leaves these starting values, so a `top` of 0 means that nothing was drawn.
    int left = INT_MAX, right = 0, bottom = INT_MAX, top = 0, solid = 0, soft = 0;
};

class Text : public Stage {
protected:
    Text() {
        // The canvas is as large as the screen, so a unit is a pixel and the centred label covers
        // x 5 to 95 and y 10 to 190.
        root = &Show(R"({"components": [{"class": "Canvas", "ReferenceSize": [100, 200]}],
                         "children": [{"components": [{"class": "Label", "Size": [90, 180], "FontSize": 20}]}]})");
        label = root->Children()[0]->GetComponent<Label>();
        label->SetFont(font.Get());
    }

    // Off the screen, and after the label that is looked at.
    Ref<Label> AddCrowd(char32_t first, int count, float size) {
        SceneObject& object = SceneObject::Create("Crowd", root);
        object.SetLocalPosition({0, -1000, 0});
        std::u32string text;
        for (int i = 0; i < count; ++i)
            text += first + i;
        const Ref<Label> crowd = object.AddComponent<Label>();
        crowd->SetFont(font.Get());
        crowd->SetFontSize(size);
        crowd->SetText(Quill::ToUtf8(text));
        return crowd;
    }

    Ref<Font> font = New<Font>(FontFile());
    SceneObject* root;
    Label* label;
};

TEST_F(Text, ChineseWrapsInItsRectangleAndFollowsTheAlignment) {
    label->SetText("国国国国国国");
    const Ink centred(Graphics::CaptureScreen());
    // Four characters of 20 fit in the width of 90, so the first line is 80 wide and runs from 10
    // to 90; the other two go below it.
    EXPECT_NEAR(centred.left, 10, 3);
    EXPECT_NEAR(centred.right, 90, 3);
    EXPECT_NEAR(centred.top, 122, 3);
    EXPECT_NEAR(centred.bottom, 78, 3);

    label->SetHorizontal(HorizontalAlignment::Right);
    label->SetVertical(VerticalAlignment::Top);
    const Ink cornered(Graphics::CaptureScreen());
    // The full line moves from 90 to the label's edge at 95.
    EXPECT_EQ(cornered.right, centred.right + 5);
    EXPECT_NEAR(cornered.top, 188, 3);

    label->SetWraps(false);
    EXPECT_NEAR(Ink(Graphics::CaptureScreen()).bottom, 169, 3);
    label->SetFont(nullptr);
    EXPECT_EQ(Ink(Graphics::CaptureScreen()).top, 0);
}

TEST_F(Text, StaysSharpOnALargerScreenAndBetweenPixels) {
    label->SetText("L");
    const Ink small(Graphics::CaptureScreen());
    // The canvas keeps its reference size, so the same label covers eight times as many pixels
    // each way.
    Screen::width *= 8;
    Screen::height *= 8;
    const Ink large(Graphics::CaptureScreen());
    EXPECT_NEAR(large.top - large.bottom, 8 * (small.top - small.bottom), 8);
    // A small glyph stretched eightfold would have wide grey edges; few soft pixels mean that it
    // was rasterised at the larger size.
    EXPECT_GT(large.solid, 5 * large.soft);

    // At eight pixels to a unit this is 0.48 of a pixel, which must not blur the edges.
    label->Owner().SetLocalPosition({0.06F, 0.06F, 0});
    const Ink nudged(Graphics::CaptureScreen());
    EXPECT_EQ(nudged.solid, large.solid);
    EXPECT_EQ(nudged.soft, large.soft);
}

TEST_F(Text, SurvivesTheAtlasGrowingAndBeingEmptied) {
    label->SetText("Quill 羽毛");
    const Bytes before = Graphics::CaptureScreen().EncodePng();
    const int firstSide = font->Atlas().Width();

    // Each crowd fills more than half of the largest atlas.
    for (const char32_t first : {0x9000, 0x9200}) {
        const Ref<Label> crowd = AddCrowd(first, 200, Font::MAX_PIXEL_SIZE);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole PNG.
        EXPECT_TRUE(Graphics::CaptureScreen().EncodePng() == before);
        crowd->DestroyImmediate();
    }
    // Starting below the largest side shows that the atlas did grow on the way.
    EXPECT_LT(firstSide, GlyphAtlas::MAX_SIDE);
    EXPECT_EQ(font->Atlas().Width(), GlyphAtlas::MAX_SIDE);
}

} // namespace
} // namespace Plinth::Testing
