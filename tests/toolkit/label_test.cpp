/*
 * Checks how ToolkitLabel wraps, shrinks, colours and draws its text, and how it answers questions
 * about links, words and emoticons. Most tests show one label in a fresh scene, set its text and
 * read the layout back; those that look at pixels step a frame before capturing the screen. Layout
 * works through settings in VellumText that labels share, so some tests check that a label leaves
 * them as it should. The emoticon tests add static hooks that supply picture sizes and icon ids
 * and collect warnings.
 */
#include "drawing/stage.h"
#include "engine/graphics/font.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bitmap_font_component.h"
#include "toolkit/label.h"
#include "toolkit/toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Vellum {
namespace {

using namespace Plinth::Testing;
using Plinth::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;

// A root of 200 units over the 200 pixels of the stage's screen, with its UI camera and one panel, so that a unit is
// a pixel and the screen's middle is the origin.
std::string Screen(const std::string& children) {
    return R"({ "components": [{ "class": "ToolkitRoot", "scalingStyle": "Constrained", "manualHeight": 200,
                                 "manualWidth": 100 },
                               { "class": "Plinth.Camera", "orthographic": true, "orthographicSize": 1,
                                 "nearPlane": -10, "farPlane": 10, "backgroundColor": [0, 0, 0, 1] }],
                "children": [{ "name": "Panel", "components": [{ "class": "ToolkitPanel" }],
                               "children": [)" +
           children + "] }] }";
}

// Captured pictures keep their bottom row first.
Pixel At(const Plinth::Picture& screen, int x, int yFromTop) {
    return screen.At(x, screen.Height() - 1 - yFromTop);
}

// The box of the pixels brighter than the background, in the screen's pixels, y from the top.
struct Ink {
    // The box starts inside out, so the first bright pixel sets all four sides through min and
    // max. Afterwards right and bottom are the last bright column and row, not one past them.
    int left = 1000;
    int top = 1000;
    int right = -1;
    int bottom = -1;

    // Right stays at -1 until a pixel is taken in, and columns are never negative.
    bool Any() const { return right >= 0; }
};

Ink InkIn(int fromX, int fromY, int toX, int toY) {
    const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
    Ink ink;
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const Pixel p = At(screen, x, y);
            // The channels are added up, so pure red at 255 counts as ink, while a faint edge such
            // as 60, 60, 60 adds up to 180 and is left out.
            if (p.r + p.g + p.b < 200)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
        }
    }
    return ink;
}

// The count of pixels in the box that are mostly the one colour channel.
int CountOf(int channel, int fromX, int fromY, int toX, int toY) {
    const Plinth::Picture screen = Plinth::Graphics::CaptureScreen();
    int count = 0;
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            const Pixel p = At(screen, x, y);
            const int values[] = {p.r, p.g, p.b};
            // The remainder wraps round to the other two channels: for blue, 2, these are 0 and 1.
            const int others = values[(channel + 1) % 3] + values[(channel + 2) % 3];
            // A glyph edge blended with black still counts above 120, whereas white fails because
            // its other two channels add up to far more than 60.
            count += values[channel] > 120 && others < 60 ? 1 : 0;
        }
    }
    return count;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    // The lines are copied into strings, because views would point into the argument, which may be
    // gone after the call.
    for (const std::string_view line : Quill::Split(text, '\n'))
        lines.emplace_back(line);
    return lines;
}

class LabelTest : public Stage {
protected:
    LabelTest() { BindToolkit(); }

    // A label of that size with its pivot at the screen's middle.
    ToolkitLabel& ShowLabel(int width, int height, const std::string& fields = "") {
        // The extra fields are pasted in directly after the height, so a non-empty `fields` has to
        // begin with a comma.
        shown = &Show(Screen(R"({ "name": "Label", "components": [{ "class": "ToolkitLabel", "width": )" +
                             std::to_string(width) + R"(, "height": )" + std::to_string(height) + fields + " }] }"));
        // `shown` now points to the newest scene. An earlier one is not destroyed here, so a test
        // that shows several labels and looks at pixels must do that itself.
        auto* label = shown->Find("Panel/Label")->GetComponent<ToolkitLabel>();
        // Its pivot, whatever it is, at the screen's middle.
        label->Owner().SetLocalPosition({0, 0, 0});
        label->SetTrueTypeFont(font.Get());
        return *label;
    }

    void Frame() { Quill::Testing::StepFrames(1); }

    Ref<Plinth::Font> font = Quill::New<Plinth::Font>(FontFile());
    Plinth::SceneObject* shown = nullptr;
};

TEST_F(LabelTest, MixedParagraphWrapsInsideItsWidthAndKeepsNumbersWholeOnRequest) {
    ToolkitLabel& label = ShowLabel(96, 150, R"(, "pivot": "Left", "overflowMethod": "ClampContent", "fontSize": 16)");
    const std::string text = "中文和English混排的一段文字，价1234567元。";
    label.SetText(text);
    const std::vector<std::string> broken = Lines(label.ProcessedText());
    // The wrap must give several lines, or the number might fit without being broken and the next
    // check would mean nothing.
    ASSERT_GT(broken.size(), 2U);
    // Without the switch the number is split somewhere; with it, it moves down whole.
    bool split = true;
    for (const std::string& line : broken)
        split = split && !Quill::Contains(line, "1234567");
    EXPECT_TRUE(split) << label.ProcessedText();
    label.disableDigitsBreak = true;
    // The switch is a plain field, so setting it does not lay the text out again; the label has to
    // be told.
    label.MarkAsChanged();
    const std::vector<std::string> whole = Lines(label.ProcessedText());
    // Exactly one line holds the full number, so it was neither split nor repeated.
    EXPECT_EQ(std::ranges::count_if(whole, [](const std::string& line) { return Quill::Contains(line, "1234567"); }), 1)
        << label.ProcessedText();

    Frame();
    // Label's left edge is the screen's middle; every line stays inside its 96 pixels, and the lines go downwards.
    const Ink ink = InkIn(0, 0, 100, 200);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 99);
    const int lines = static_cast<int>(whole.size());
    // The last line's ink must lie lower by a full line for each line before it: four lines give
    // at least 48 pixels. The printed height below counts whole lines, so four would give 64.
    EXPECT_GE(ink.bottom - ink.top, (lines - 1) * 16);
    EXPECT_EQ(label.PrintedSize().y, static_cast<float>(lines * 16));
}

TEST_F(LabelTest, AlignmentPlacesEachLineInTheRectangle) {
    // The rectangle runs from 10 to 90 on the screen, and the line is narrower.
    using A = ToolkitLabel::Alignment;
    for (const A alignment : {A::Left, A::Center, A::Right, A::Automatic}) {
        ToolkitLabel& label = ShowLabel(80, 40, R"(, "fontSize": 16)");
        label.SetAlignment(alignment);
        label.SetText("ab中文");
        Frame();
        const Ink ink = InkIn(0, 80, 100, 120);
        ASSERT_TRUE(ink.Any());
        // Left and Right are checked at the edge they hold on to, with a few pixels allowed for
        // the blank sides of glyphs. Otherwise the ink must lie evenly about column 50, so its two
        // ends add up to about 100. Automatic is expected to centre here, as the label has a
        // centre pivot.
        if (alignment == A::Left)
            EXPECT_THAT(ink.left, testing::AllOf(testing::Ge(10), testing::Le(12)));
        else if (alignment == A::Right)
            EXPECT_THAT(ink.right, testing::AllOf(testing::Ge(87), testing::Le(90)));
        else
            EXPECT_NEAR(ink.left + ink.right, 100, 3) << static_cast<int>(alignment);
        // The line has to be clearly narrower than the rectangle's 80, or the alignments would
        // look alike.
        EXPECT_LT(ink.right - ink.left, 60);
        // The centre pivot puts the one line in the middle of the rectangle's height.
        EXPECT_NEAR(ink.top + ink.bottom, 200, 6);
        // Without this the next label would be drawn over the old one and the ink of both would be
        // measured.
        shown->Destroy();
    }
}

TEST_F(LabelTest, ColourTagsAreShownAndHiddenFromTheText) {
    ToolkitLabel& label = ShowLabel(96, 40, R"(, "overflowMethod": "ClampContent", "fontSize": 20)");
    label.SetText("[ff0000]红红[-][00ff00]绿绿[-]");
    // The tags stay in the processed text and are taken out only when it is drawn.
    EXPECT_EQ(label.ProcessedText(), "[ff0000]红红[-][00ff00]绿绿[-]");
    Frame();
    // Centred from 10 to 90: the first half is red, the second green.
    EXPECT_GT(CountOf(0, 8, 85, 48, 115), 20);
    // The halves meet at column 50. The search for green stops at 46, and the one for red below
    // starts at 54, so that glyph edges near the border do not count.
    EXPECT_EQ(CountOf(1, 8, 85, 46, 115), 0);
    EXPECT_GT(CountOf(1, 52, 85, 92, 115), 20);
    EXPECT_EQ(CountOf(0, 54, 85, 92, 115), 0);

    // Without markup the tags are text.
    label.SetSupportEncoding(false);
    // Written out as letters, the tags make the text too long for 96 pixels, so it has to wrap.
    EXPECT_GT(Lines(label.ProcessedText()).size(), 1U);
}

TEST_F(LabelTest, ShrinkingToFitStopsAtItsFloorAndCutsWhatStillDoesNotFit) {
    ToolkitLabel& label = ShowLabel(60, 20, R"(, "pivot": "Left", "fontSize": 20)");
    label.SetText("中文中文中文");
    // At size 20 the six characters need about 120 units in one line, or two lines and 40 units of
    // height, and the label has 60 by 20. The size must therefore fall, but not to the floor, and
    // no character or line break may change.
    EXPECT_LT(label.PrintedFontSize(), 20);
    EXPECT_GT(label.PrintedFontSize(), ToolkitLabel::MIN_SHRUNK_FONT_SIZE);
    EXPECT_EQ(label.ProcessedText(), "中文中文中文");

    label.SetText(std::string(60, 'w'));
    // Sixty wide letters do not fit even at the smallest size, so the size stops there and the
    // text is cut, though not to nothing.
    EXPECT_EQ(label.PrintedFontSize(), ToolkitLabel::MIN_SHRUNK_FONT_SIZE);
    EXPECT_FALSE(label.ProcessedText().empty());
    EXPECT_LT(label.ProcessedText().size(), 60U);
    Frame();
    EXPECT_TRUE(InkIn(50, 88, 100, 112).Any());
}

TEST_F(LabelTest, ResizingModesFollowTheText) {
    ToolkitLabel& label = ShowLabel(20, 20, R"(, "overflowMethod": "ResizeFreely", "fontSize": 16)");
    label.SetText("abc\nabcdef");
    // Two lines of 16 make 32. The width is the wider line's, rounded up to a whole unit so that
    // the text is not cut.
    EXPECT_EQ(label.Height(), 32);
    EXPECT_EQ(label.Width(), static_cast<int>(std::ceil(label.PrintedSize().x)));
    EXPECT_EQ(label.ProcessedText(), "abc\nabcdef");

    label.SetOverflowMethod(ToolkitLabel::Overflow::ResizeHeight);
    label.SetWidth(30);
    label.SetText("abcdefabcdefabcdef");
    // In this mode the width stays as set and only the height follows, one 16 for each wrapped
    // line. More than 32 means that the text took at least three lines.
    EXPECT_EQ(label.Width(), 30);
    EXPECT_EQ(label.Height(), 16 * static_cast<int>(Lines(label.ProcessedText()).size()));
    EXPECT_GT(label.Height(), 32);
}

TEST_F(LabelTest, AGrowingAtlasFillsTheLabelAgain) {
    ToolkitLabel& label = ShowLabel(90, 40, R"(, "pivot": "Left", "fontSize": 24)");
    label.SetText("字字");
    Frame();
    const Plinth::Picture before = Plinth::Graphics::CaptureScreen();
    std::u16string many;
    // Four hundred glyphs at size 40 are far more than an atlas 256 wide can hold beside each
    // other and in rows, which forces it to grow.
    for (char16_t c = u'一'; c < u'一' + 400; ++c)
        many += c;
    font->RequestCharacters(many, 40, Plinth::Font::Style::Normal);
    // If the atlas had not grown, the comparison below would pass without testing anything.
    ASSERT_GT(font->Atlas().Size().width, 256);
    Frame();
    const Plinth::Picture after = Plinth::Graphics::CaptureScreen();
    int changed = 0;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x)
            changed += after.At(x, y) == before.At(x, y) ? 0 : 1;
    }
    // The label's own text was never touched. Had it kept its old texture coordinates after the
    // atlas changed, it would draw other parts of the texture and pixels would differ.
    EXPECT_EQ(changed, 0);
}

TEST_F(LabelTest, EffectsDrawUnderTheTextInTheirColour) {
    ToolkitLabel& label =
        ShowLabel(90, 40, R"(, "pivot": "Left", "fontSize": 24, "color": [0, 0, 0, 1], "effectStyle": "Outline",
                                            "effectColor": [0, 0, 1, 1], "effectDistance": [2, 2])");
    label.SetText("口");
    Frame();
    // Black text on black shows only the blue outline.
    EXPECT_GT(CountOf(2, 50, 85, 100, 115), 20);
    EXPECT_EQ(CountOf(0, 50, 85, 100, 115), 0);
}

class Emoticons : public LabelTest {
protected:
    // The hooks are static and are set anew for each test. An unknown emoticon id gets a zero size
    // and an unknown icon name gets 0, which lets the tests reach the paths for missing pictures.
    Emoticons() {
        ToolkitLabel::emotionSizeSource = [](const std::string& id) {
            return id == "12" ? Plinth::Vector2{20, 20} : id == "301" ? Plinth::Vector2{10.2F, 7} : Plinth::Vector2{};
        };
        ToolkitLabel::iconIdSource = [](const std::string& name) { return name == "gold" ? 301 : 0; };
        ToolkitLabel::warningSink = [this](const std::string& message) { warnings.push_back(message); };
    }

    std::vector<std::string> warnings;
};

TEST_F(Emoticons, RecordsGetScaledSizesAndIconIds) {
    ToolkitLabel& label = ShowLabel(90, 40);
    label.SetEnableEmotion(true);
    struct Case {
        std::u16string_view text;
        std::vector<std::string> ids;
        std::vector<Plinth::Vector2> sizes;
    };
    // Emoticon 12 is 20 wide and is scaled by 1.5 to 30. An icon is not scaled but rounded up, so
    // 10.2 becomes 11. A code takes at most two digits, which makes \"#999\" the id 99 followed by
    // a plain 9. Ids without a size are still recorded, with zeros, while an icon without a name
    // gives no record.
    const Case cases[] = {
        {u"hi#12", {"12"}, {{30, 30}}},
        {u"#I(gold,5)", {"301"}, {{11, 7}}},
        {u"#999 #100", {"99", "10"}, {{0, 0}, {0, 0}}},
        {u"#I()#I(\n)", {}, {}},
    };
    for (const Case& c : cases) {
        // ProcessEmotion does nothing unless this flag is set, so each case sets it again.
        label.shouldProcessEmotion = true;
        label.ProcessEmotion(c.text);
        std::vector<std::string> ids;
        std::vector<Plinth::Vector2> sizes;
        for (const EmotionInfo& info : label.emotionInfoList) {
            ids.push_back(info.imgIndex);
            sizes.push_back(info.size);
            // The index stays at -1 because the text was only parsed here; it is filled in when
            // the label is drawn.
            EXPECT_EQ(info.vertsIndex, -1);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(sizes, c.sizes);
    }
    // The sink collects over all the cases, so this also shows that the others gave no warning.
    EXPECT_THAT(warnings, ElementsAre("表情资源为空:99", "表情资源为空:10"));

    // Nothing is rebuilt while the listener has not asked for it.
    label.shouldProcessEmotion = false;
    label.ProcessEmotion(u"#12#12");
    // The last case left the list empty, so a record here could come only from the two codes just
    // passed.
    EXPECT_EQ(label.emotionInfoList.size(), 0U);
}

TEST_F(Emoticons, AnEmoticonLineIsAsTallAsItsPictureAndTellsTheListenerWhereItIs) {
    ToolkitLabel& label = ShowLabel(90, 80, R"(, "pivot": "TopLeft", "fontSize": 16)");
    int told = 0;
    label.OnProcessEmotion = [&] {
        ++told;
        // The listener lowers the flag itself, so it is not told again until something raises it.
        label.shouldProcessEmotion = false;
    };
    label.SetEnableEmotion(true);
    label.SetText("hi#12ok\nab");
    ASSERT_EQ(label.emotionInfoList.size(), 1U);
    const EmotionInfo& info = label.emotionInfoList[0];
    EXPECT_EQ(info.size, (Plinth::Vector2{30, 30}));
    EXPECT_GT(info.x, 8);
    EXPECT_LT(info.x, 24);
    // The picture sits on the bottom of its 30-pixel line.
    EXPECT_EQ(info.y, 0);
    // The first line is as tall as its picture, 30, and the second has the usual 16.
    EXPECT_EQ(label.PrintedSize().y, 46);
    EXPECT_EQ(told, 1);

    // Raising the flag by hand makes the coming frame tell the listener a second time, now with
    // the picture's place among the drawn vertices.
    label.shouldProcessEmotion = true;
    Frame();
    EXPECT_EQ(told, 2);
    EXPECT_GE(info.vertsIndex, 0);
    // Text of the first line is moved down to the picture's bottom: no ink in the line's top half.
    EXPECT_FALSE(InkIn(50, 100, 100, 110).Any());
    // The label hangs from the screen's middle, so its first line covers rows 100 to 130, and text
    // of 16 standing on the bottom begins at about 114.
    EXPECT_TRUE(InkIn(50, 112, 100, 130).Any());
}

TEST_F(Emoticons, SwitchingAndChangingTellTheListenerAgain) {
    ToolkitLabel& label = ShowLabel(90, 40);
    label.SetEnableEmotion(true);
    label.shouldProcessEmotion = false;
    // Switching on what is already on is no change and must leave the flag down. A new text raises
    // it, and so does switching emoticons off, so the listener can drop its pictures.
    label.SetEnableEmotion(true);
    EXPECT_FALSE(label.shouldProcessEmotion);
    label.SetText("a#12");
    EXPECT_TRUE(label.shouldProcessEmotion);
    label.shouldProcessEmotion = false;
    label.SetEnableEmotion(false);
    EXPECT_TRUE(label.shouldProcessEmotion);
}

TEST_F(Emoticons, AScriptThatLaysOutAnotherLabelWhileAskedAboutACodeLeavesTheWrapAsItWas) {
    shown = &Show(Screen(R"({ "name": "Outer", "components": [{ "class": "ToolkitLabel", "width": 70, "height": 300,
                                                                 "pivot": "TopLeft", "fontSize": 16 }] },
                            { "name": "Inner", "components": [{ "class": "ToolkitLabel", "width": 400, "height": 50,
                                                                 "fontSize": 30, "spacingX": 3 }] })"));
    auto* outer = shown->Find("Panel/Outer")->GetComponent<ToolkitLabel>();
    auto* inner = shown->Find("Panel/Inner")->GetComponent<ToolkitLabel>();
    outer->SetTrueTypeFont(font.Get());
    inner->SetTrueTypeFont(font.Get());
    outer->SetEnableEmotion(true);
    const std::string text = "ab #12 cd #12 efgh ij #12 klmn op qr #12 st uv";
    const auto layOut = [&] {
        // Setting the same text twice does nothing, so it is emptied first to force a new layout.
        outer->SetText("");
        outer->SetText(text);
        return std::pair(outer->ProcessedText(), outer->PrintedSize());
    };
    const auto plain = layOut();
    // Several line breaks are needed, so that settings lost in the middle of the wrap would show
    // in the lines after it.
    ASSERT_GT(Lines(plain.first).size(), 3U);

    // The replacement runs while the outer label is being wrapped and lays out the inner one,
    // which has another size, width and spacing. Both go through the same VellumText settings, so
    // the inner label has to put back what it found. The count in its text makes each one new, as
    // an unchanged text would not be laid out.
    RunScript(R"(
        local inner = root:Find("Panel/Inner"):GetComponent(ToolkitLabel)
        asked = 0
        hotfix(VellumText, "ExtraParseEmotion", function(text, offset)
            asked = asked + 1
            inner.text = "another label, laid out " .. asked .. " times"
            inner:UpdateText()
            assert(inner.printedSize.x > 0)
            return 0
        end))");
    EXPECT_EQ(layOut(), plain);
    // The count shows that the script was really asked; otherwise the equal results would prove
    // nothing.
    RunScript(R"(assert(asked > 0) hotfix(VellumText, "ExtraParseEmotion"))");
    EXPECT_NE(inner->ProcessedText(), "");
}

TEST_F(LabelTest, MoneyStyleColoursByAmountAndSameTextDoesNothing) {
    ToolkitLabel& label = ShowLabel(90, 40);
    label.useMoneyColorStyle = true;
    struct Case {
        std::string_view text;
        std::uint32_t rgb;
    };
    // The colour steps up with the amount: 9999 is still white and 10000 is the first with a
    // colour. Text that is no plain number, such as \"12a\" or \"-5\", gets the same colour as the
    // largest amounts.
    const Case cases[] = {
        {"9999", 0xffffff}, {"10000", 0x66cc99}, {"999999999", 0x00ff00}, {"1000000000", 0xff7800},
        {"12a", 0xff7800},  {"-5", 0xff7800},    {"100000", 0xff66ff},    {"18446744073709551615", 0xff7800}};
    for (const Case& c : cases) {
        label.SetText(std::string(c.text));
        const Pixel shown = Pixel::From(label.Color());
        EXPECT_EQ((shown.r << 16 | shown.g << 8 | shown.b), c.rgb) << c.text;
    }
    label.SetColor({0, 0, 1, 1});
    // This must be the text of the last case above. Being unchanged it is not coloured again, so
    // the blue set by hand stays.
    label.SetText("18446744073709551615");
    EXPECT_EQ(label.Color(), (Plinth::Color{0, 0, 1, 1}));
}

TEST_F(LabelTest, LinksAreFoundUnderCharactersOnly) {
    ToolkitLabel& label = ShowLabel(90, 40, R"(, "pivot": "Left", "fontSize": 16)");
    label.SetText("[url=a]b[/url]");
    std::vector<std::optional<std::string>> found;
    for (int index = -1; index <= 9; ++index)
        found.push_back(label.GetUrlAtCharacterIndex(index));
    const std::optional<std::string> a = "a";
    // The answers run from index -1 to 9. The opening tag takes 0 to 6 and the \"b\" is 7, and
    // these eight give the link; from 8 on the closing tag no longer does.
    EXPECT_THAT(found, ElementsAre(std::nullopt, a, a, a, a, a, a, a, a, std::nullopt, std::nullopt));
    EXPECT_EQ(label.GetUrlAtCharacterIndex(std::numeric_limits<int>::min()), std::nullopt);

    label.SetText("[url=x]link[/url] and more");
    const Plinth::Matrix4& toWorld = label.Owner().LocalToWorld();
    EXPECT_EQ(label.GetUrlAtPosition(toWorld.TransformPoint({3, 0, 0})), "x");
    // Blank space past the text answers no character, not the first.
    EXPECT_EQ(label.GetUrlAtPosition(toWorld.TransformPoint({88, 0, 0})), std::nullopt);
    EXPECT_EQ(label.GetCharacterIndexAtPosition(toWorld.TransformPoint({88, 0, 0}), true), -1);
    EXPECT_EQ(label.GetWordAtPosition(toWorld.TransformPoint({3, 0, 0})), "link");
    EXPECT_EQ(label.GetWordAtPosition(toWorld.TransformPoint({88, 0, 0})), std::nullopt);
}

TEST_F(LabelTest, WrapUsesTheLabelsSettingsAndLeavesNoFontPushed) {
    ToolkitLabel& label = ShowLabel(40, 200, R"(, "fontSize": 16)");
    std::string wrapped;
    EXPECT_TRUE(label.Wrap("中文中文中文", wrapped));
    // Two characters of 16 fit in 40 and a third would need 48, so six make three lines.
    EXPECT_EQ(Lines(wrapped).size(), 3U);
    // The font is a shared setting, and Wrap must clear it again after its own use.
    EXPECT_FALSE(VellumText::dynamicFont);
    EXPECT_FALSE(label.Wrap("中文中文中文", wrapped, 20));
    // A height of 20 has room for one line of 16. Wrap then answers false but still hands back the
    // part that fitted.
    EXPECT_EQ(wrapped, "中文");
}

TEST_F(LabelTest, ATemplateChainsFontsAndAPackedOneTakesNoGradient) {
    // The label's font hands its text to the packed one, which hands it to nobody.
    const std::string glyph = R"([[65, 0, 0, 10, 16, 10, 0, 0, 1]])";
    Plinth::SceneObject& fonts = Show(R"({ "components": [{ "class": "ToolkitBitmapFont", "defaultSize": 16,
                                             "replacement": { "$object": "Packed", "$component": "ToolkitBitmapFont" } }],
                                          "children": [{ "name": "Packed", "components": [{ "class": "ToolkitBitmapFont",
                                             "defaultSize": 32, "packedChannels": true, "glyphs": )" +
                                      glyph + " }] }] }");
    auto* first = fonts.GetComponent<ToolkitBitmapFont>();
    BitmapFont* packed = fonts.Find("Packed")->GetComponent<ToolkitBitmapFont>()->Font();
    ASSERT_TRUE(first && packed && packed->packedChannels);
    // Resolving follows the replacement to the end of the chain, so the label ends up drawing with
    // the packed font.
    EXPECT_EQ(first->Font()->Resolve().bitmap, packed);

    ToolkitLabel& label = ShowLabel(90, 40, R"(, "applyGradient": true, "fontSize": 16)");
    // ShowLabel gave the label a TrueType font, which is taken away so that the bitmap font is
    // used.
    label.SetTrueTypeFont(nullptr);
    label.SetBitmapFont(first->Font());
    label.SetText("A");
    label.UpdateText();
    // The label asks for a gradient, but the packed font at the end of the chain turns it off.
    // Below, the same label gets it once that font is no longer packed, so the choice is made anew
    // at each update.
    EXPECT_FALSE(VellumText::gradient);
    // Drawn at half its size: the font's own size is the one it was packed at.
    EXPECT_EQ(VellumText::fontScale, 0.5F);
    packed->packedChannels = false;
    label.UpdateText();
    EXPECT_TRUE(VellumText::gradient);
}

TEST_F(LabelTest, PixelSnappingPutsTheTextOnWholePixelsUnlessTurnedOff) {
    // An odd width centred on the pivot leaves the text's left edge half a pixel off the grid.
    ToolkitLabel& label = ShowLabel(91, 40, R"(, "text": "abc")");
    // Half of 91 is 45.5, and the edge at -45.5 is moved down to -46.
    EXPECT_EQ(label.LayoutOffset().x, -46);
    label.SetPixelSnap(false);
    EXPECT_EQ(label.LayoutOffset().x, -45.5F);
}

TEST_F(LabelTest, ToggleColourFollowsTheToggle) {
    ToolkitLabel& label = ShowLabel(90, 40, R"(, "color": [1, 0, 0, 1])");
    EXPECT_EQ(label.orgColor, (Plinth::Color{1, 0, 0, 1}));
    label.SetToggleColor({0, 1, 0, 1});
    // The toggle sits on the scene's root, not on the label: ChangeToggleColor looks for it on the
    // object it is given.
    auto& toggle = *shown->AddComponent<ToolkitToggle>();
    toggle.Set(true, false);
    label.ChangeToggleColor(shown);
    EXPECT_EQ(label.Color(), (Plinth::Color{0, 1, 0, 1}));
    toggle.Set(false, false);
    label.ChangeToggleColor(shown);
    EXPECT_EQ(label.Color(), (Plinth::Color{1, 0, 0, 1}));
    label.SetColor({0, 0, 1, 1});
    // With no object there is no toggle to follow, so the colour set by hand stays.
    label.ChangeToggleColor(nullptr);
    EXPECT_EQ(label.Color(), (Plinth::Color{0, 0, 1, 1}));
}

TEST_F(LabelTest, ScriptsSeeEveryMemberAndReplaceSetText) {
    ShowLabel(90, 40);
    // The label has no font size in its scene, so a printed height of 16 is the default. \"中\"
    // takes bytes 0 to 2 and the opening tag 3 to 9, which puts the \"b\" at 10. The replacement
    // of SetText comes last, because from then on setting the text no longer stores it.
    RunScript(R"(
        local label = root:Find("Panel/Label"):GetComponent(ToolkitLabel)
        label.text = "abc"
        assert(label.processedText == "abc" and label.printedSize.y == 16)
        label.overflowMethod = ToolkitLabel.Overflow.ClampContent
        label.effectStyle = ToolkitLabel.Effect.Shadow
        label.EnableEmotion = true
        assert(label.ShouldProcessEmotion and #label.EmotionInfoList == 0)
        local fits, final = label:Wrap("abc")
        assert(fits and final == "abc")
        assert(label:GetUrlAtCharacterIndex(0) == nil)
        -- Indices are byte offsets of the UTF-8 text: the link starts after the three bytes of "中".
        label.EnableEmotion = false
        label.text = "中[url=a]b[/url]"
        assert(label:GetUrlAtCharacterIndex(3) == "a" and label:GetUrlAtCharacterIndex(10) == "a")
        assert(label:GetUrlAtCharacterIndex(0) == nil)
        -- A negative index finds none, even before a text that starts with a link.
        label.text = "[url=a]b[/url]"
        assert(label:GetUrlAtCharacterIndex(0) == "a")
        assert(label:GetUrlAtCharacterIndex(-1) == nil and label:GetUrlAtCharacterIndex(-2147483648) == nil)
        label.text = "abc"
        assert(ToolkitLabel.s_EmotionScale == 1.5 and ToolkitLabel.regex:sub(1, 2) == "#(")
        hotfix(ToolkitLabel, "SetText", function(self, value) self.fontSize = 30 end))");
    auto* label = shown->Find("Panel/Label")->GetComponent<ToolkitLabel>();
    label->SetText("x");
    // The call from C++ reaches the script's function as well: the font size changes and the old
    // text stays.
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->Text(), "abc");
}

} // namespace
} // namespace Vellum
