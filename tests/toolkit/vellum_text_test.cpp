#include "base/text.h"
#include "text_fixture.h"
#include "toolkit/vellum_text.h"
#include "toolkit/vellum_text_scan.h"

#include <gtest/gtest.h>

#include <array>

namespace Vellum::Testing {
namespace {

using Text = VellumText;

TEST(VellumText, EmoticonCodesTakeTheLongestNumberAndIconsReachTheirParenthesis) {
    // length counts the units after the '#', and -1 means no code. "#105" is taken whole, but
    // "#100" and "#190" stop after two digits and "#05" after its 0. An icon runs to its
    // parenthesis, even across a line feed: "#I(gold)" gives 7. An empty "#I()" is a code when
    // something follows it, but not at the end of the text.
    const struct {
        std::u16string_view text;
        int offset;
        int length;
    } cases[] = {
        {u"#100", 0, 2},     {u"#190", 0, 2},     {u"#123", 0, 3},  {u"#105", 0, 3},  {u"ab#12", 2, 2},
        {u"#1", 0, 1},       {u"#", 0, -1},       {u"#05", 0, 1},   {u"##5", 1, 1},   {u"##5", 0, -1},
        {u"#I(gold)", 0, 7}, {u"#I(gold", 0, -1}, {u"#I()", 0, -1}, {u"#I()x", 0, 3}, {u"#I(a\nb#)", 0, 7},
        {u"#x", 0, -1},      {u"1", 5, -1},
    };
    for (const auto& [text, offset, length] : cases)
        EXPECT_EQ(Text::ParseEmotion(text, offset), length) << std::string(text.begin(), text.end());
}

TEST(VellumText, MarkupIsHiddenAndWhatIsNotMarkupStays) {
    // A tag of the wrong shape, such as "[ffzz00]", is text and stays, while an unclosed "[url="
    // hides the rest. The text is read once: taking "[b]" out of "[[b]-]" leaves "[-]", which is
    // not read again as a tag.
    const struct {
        std::u16string_view text;
        std::u16string_view stripped;
    } cases[] = {
        {u"[ff0000]red[-]", u"red"},
        {u"[ffzz00]x", u"[ffzz00]x"},
        {u"[b]a[/b][i][/i][u][/u][s][/s]", u"a"},
        {u"[c]a[/c][80]b", u"ab"},
        {u"[sub]1[/sub][sup]2[/sup]", u"12"},
        {u"[url=x]y[/url]", u"y"},
        {u"a[url=never closed", u"a"},
        {u"[[b]-]", u"[-]"},
        {u"[FF0000CC]z", u"z"},
        {u"[x]", u"[x]"},
        {u"[", u"["},
        {u"[f", u"[f"},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(*Text::StripSymbols(text), stripped) << std::string(text.begin(), text.end());
    EXPECT_FALSE(Text::StripSymbols(std::nullopt));
}

TEST(VellumText, TheColourStackKeepsItsBottomAndPushesTakeTheTopAlpha) {
    std::vector<Plinth::Color> colors{{1, 1, 1, 0.5F}};
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false, ignore = false;
    int index = 0;
    // index goes in at the bracket and comes out just past the tag, so it is set back to 0 before
    // each further call. The tag names no alpha, so the new colour takes the 0.5 of the one on
    // top.
    ASSERT_TRUE(Text::ParseSymbol(u"[ff0000]", index, &colors, false, sub, bold, italic, underline, strike, ignore));
    EXPECT_EQ(index, 8);
    EXPECT_EQ(colors.back(), (Plinth::Color{1, 0, 0, 0.5F}));
    // The first pop removes the red. The other two find just the bottom colour and leave it, yet
    // still report the tag as read.
    for (int pops = 0; pops < 3; ++pops) {
        index = 0;
        EXPECT_TRUE(Text::ParseSymbol(u"[-]", index, &colors, false, sub, bold, italic, underline, strike, ignore));
    }
    EXPECT_EQ(colors.size(), 1U);
    index = 0;
    EXPECT_TRUE(Text::ParseSymbol(u"[b]", index, &colors, false, sub, bold, italic, underline, strike, ignore));
    EXPECT_TRUE(bold);
}

TEST(VellumText, ColoursReadPastTheEndAsDigitsThatAreNotHex) {
    // Each text is the start of a longer one whose digits past its end would change the answer.
    const std::u16string_view backing = u"[0000000000";
    // Red comes from the two zeros inside the view; the four digits past its end count as F, so
    // green and blue become 1. Reading on into the backing text would make them 0.
    EXPECT_EQ(Text::ParseColor24(backing.substr(1, 2), 0), (Plinth::Color{0, 1, 1, 1}));
    EXPECT_EQ(Text::ParseColor32(backing.substr(1, 6), 0), (Plinth::Color{0, 0, 0, 1}));
    EXPECT_EQ(Text::ParseColor24(backing.substr(1, 0), 100), (Plinth::Color{1, 1, 1, 1}));
    // ParseAlpha skips the bracket at its offset. The digit 0 and a missing one make 0F, which is
    // 15.
    EXPECT_EQ(Text::ParseAlpha(backing.substr(0, 2), 0), 15.0F / 255);
    EXPECT_EQ(Text::EncodeColor24({1, 0.5F, 0, 1}), "FF8000");
    // Channels outside 0 to 1 are clamped: 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(Text::EncodeColor32({2, -1, 0, 1}), "FF0000FF");
    EXPECT_EQ(Text::EncodeColor(u"a", {1, 0, 0, 1}), u"[c][FF0000]a[-][/c]");
}

TEST(VellumText, LayoutRoundsHalfToEvenAtEveryMagnitude) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2. 0.49999999999999994 is the
    // largest double below one half, and taking the floor after adding 0.5 would turn it into 1.
    // 3e9, 1e300 and NaN do not fit a 32-bit int, and there both functions must still agree.
    for (const double value : {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 1e9 + 0.5, 3e9, -3e9, 1e300,
                               std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Detail::Round(value), Quill::RoundHalfToEven<int>(value)) << value;
}

TEST(VellumText, MeasuresOneMoreThanTheWidestLine) {
    ResetLayout();
    EXPECT_EQ(Text::CalculatePrintedSize(u""), (Plinth::Vector2{1, 0}));
    Text::spacingX = 2;
    Text::Update();
    // The spacing after the last glyph is left out at the end of the text, 10 + 2 + 10 + 1 = 23,
    // but counted on a line closed by a line feed, 24 + 1 = 25.
    EXPECT_EQ(Text::CalculatePrintedSize(u"ab"), (Plinth::Vector2{23, 16}));
    EXPECT_EQ(Text::CalculatePrintedSize(u"ab\nc"), (Plinth::Vector2{25, 32}));
    Text::encoding = true;
    EXPECT_EQ(Text::CalculatePrintedSize(u"[ff0000]ab[-]"), (Plinth::Vector2{23, 16}));
}

TEST(VellumText, WrapsAtSpacesAndStopsAtTheLastLine) {
    ResetLayout();
    Text::regionWidth = 45;
    std::u16string wrapped;
    // "ab cd" needs 50 pixels of the 45, so the line ends at the space, and the line feed takes
    // its place.
    EXPECT_TRUE(Text::WrapText(u"ab cd ef", wrapped, false));
    EXPECT_EQ(wrapped, u"ab\ncd\nef");
    // Into the text it reads, and again into another.
    wrapped = u"gh ij kl";
    // Source and target are one string here, so the wrap must not lose its input while it writes
    // its output.
    EXPECT_TRUE(Text::WrapText(wrapped, wrapped, false));
    EXPECT_EQ(wrapped, u"gh\nij\nkl");
    std::u16string other;
    EXPECT_TRUE(Text::WrapText(u"ab cd ef", other, false));
    EXPECT_EQ(other, u"ab\ncd\nef");
    EXPECT_EQ(wrapped, u"gh\nij\nkl");
    Text::maxLines = 1;
    Text::Update();
    // The result tells whether the whole text fitted. "cd" has no line left, so it is false; a
    // line feed with nothing after it leaves no text out, so "ab\n" gives true.
    EXPECT_FALSE(Text::WrapText(u"ab\ncd", wrapped, false));
    EXPECT_EQ(wrapped, u"ab");
    EXPECT_TRUE(Text::WrapText(u"ab\n", wrapped, false));
    // A space that overflows the last line ends it; nothing is taken from before the word that was appended.
    Text::regionWidth = 35;
    EXPECT_FALSE(Text::WrapText(u"abc def", wrapped, false));
    EXPECT_EQ(wrapped, u"abc");
    EXPECT_FALSE(Text::WrapText(u"abcdef", wrapped, false));
    EXPECT_EQ(wrapped, u"abc");
}

TEST(VellumText, ClosingPunctuationTakesTheCharacterBeforeItToTheNextLine) {
    const auto font = ResetLayout();
    for (const char32_t c : U"，。」")
        font->AddGlyph(c, {{0, 0, 10, 16, 10, 0, 0}, 0});
    // A line holds two characters at 25 and three at 35. At 35, "中文。」字" would break before 」;
    // taking 。 along would start the line with another closing mark, so 文 goes too. At 25, going
    // back from 」 past 。 would reach 文 and empty the line, so 」 stays at the start.
    const struct {
        std::u16string_view text;
        int width;
        std::u16string_view wrapped;
    } cases[] = {
        {u"中文，字", 25, u"中\n文，\n字"},
        {u"中文。」字", 35, u"中\n文。」\n字"},
        {u"中文,字", 25, u"中\n文,\n字"},
        // Moving it would leave the line empty.
        {u"中，", 15, u"中\n，"},
        {u"中文。」字", 25, u"中\n文。\n」字"},
        // Western text breaks at spaces; a word broken for its length keeps the ASCII forms as they fall.
        {u"ab,cd", 25, u"ab\n,c\nd"},
    };
    std::u16string wrapped;
    // The same with emoticons on, where the wrap also keeps their records.
    FakeLabel label;
    for (const bool emoticons : {false, true}) {
        if (emoticons)
            UseLabel(label);
        for (const auto& [text, width, expected] : cases) {
            Text::regionWidth = width;
            Text::WrapText(text, wrapped, false);
            EXPECT_EQ(wrapped, expected) << Quill::ToUtf8(text) << " in " << width << (emoticons ? " (emoticons)" : "");
        }
    }
    Text::layoutLabel = nullptr;
    // On the last line nothing follows, so nothing moves.
    Text::regionWidth = 25;
    Text::maxLines = 1;
    EXPECT_FALSE(Text::WrapText(u"中文，", wrapped, false));
    EXPECT_EQ(wrapped, u"中文");
}

TEST(VellumText, ANumberMovesWholeToTheNextLineButNotOutOfAnEmoticon) {
    ResetLayout();
    Text::regionWidth = 60;
    std::u16string wrapped;
    Text::WrapText(u"中文123456", wrapped, false);
    EXPECT_EQ(wrapped, u"中文1234\n56");
    // The line now ends before the number, which just fits a line of its own: 6 * 10 = 60.
    Text::disableDigitsBreak = true;
    Text::WrapText(u"中文123456", wrapped, false);
    EXPECT_EQ(wrapped, u"中文\n123456");
    Text::encoding = true;
    // Tags inside a number take no width and do not end it, so the six digits move together with
    // the markup among them.
    Text::WrapText(u"中文12[b]3[/b]456", wrapped, false);
    EXPECT_EQ(wrapped, u"中文\n12[b]3[/b]456");

    FakeLabel label;
    label.sizes[u"189"] = {20, 16};
    UseLabel(label);
    // The code takes 189, so the number to keep whole is 4567. The characters and the picture use
    // 40 pixels, and 40 more do not fit in 60.
    Text::WrapText(u"中文#1894567", wrapped, false);
    EXPECT_EQ(wrapped, u"中文#189\n4567");
    // The number starts right after the code: the code stays whole, and the number moves.
    Text::regionWidth = 45;
    Text::WrapText(u"中文#1894567", wrapped, false);
    EXPECT_EQ(wrapped, u"中文#189\n4567");
}

TEST(VellumText, EmoticonsRaiseTheirLineAndSitOnItsBottom) {
    ResetLayout();
    FakeLabel label;
    label.sizes[u"1"] = {40, 40};
    UseLabel(label);
    // 20 for "ab", 40 for the picture, 20 for "cd" and the added 1 make 81. The first line is as
    // high as its picture, so the height is 40 + 16 = 56.
    EXPECT_EQ(Text::CalculatePrintedSize(u"ab#1cd\nx"), (Plinth::Vector2{81, 56}));
    ASSERT_EQ(label.emotionInfoList.size(), 1U);
    EXPECT_EQ(label.emotionInfoList[0].x, 20);
    EXPECT_EQ(label.emotionInfoList[0].y, 0);

    std::vector<Plinth::Vector3> verts;
    std::vector<Plinth::Vector2> uvs;
    std::vector<Plinth::Pixel> cols;
    Text::Print(u"ab#1cd", verts, &uvs, &cols);
    ASSERT_EQ(verts.size(), 20U);
    EXPECT_EQ(verts[0].y, -16 - 24);
    // "a" and "b" come first with four corners each, so the picture's corners begin at 8. They
    // start at the top left and go down, while a glyph's start at the bottom left.
    EXPECT_EQ(label.emotionInfoList[0].vertsIndex, 8);
    EXPECT_EQ(verts[8], (Plinth::Vector3{20, 0, 0}));
    EXPECT_EQ(verts[9], (Plinth::Vector3{20, -40, 0}));
    EXPECT_EQ(cols[8], (Plinth::Pixel{255, 0, 0, 1}));
}

TEST(VellumText, AWrapThatRunsOutOfHeightBeforeItsLineLimitSaysTextWasLeft) {
    ResetLayout();
    FakeLabel label;
    label.sizes[u"1"] = {20, 40};
    UseLabel(label);
    Text::regionWidth = 45;
    Text::regionHeight = 60;
    Text::maxLines = 3;
    // The emoticon's line is 40 high and the next 16, so a third line does not fit although three are allowed.
    std::u16string wrapped;
    // The first line holds the picture and two characters, the second four characters. They use 40
    // + 16 = 56 of the 60 in height, a third line would need 72, and two characters are left over.
    // Without those two, the next call reports that the text fits.
    EXPECT_FALSE(Text::WrapText(u"#1中文字中文字中文", wrapped, false));
    EXPECT_EQ(wrapped, u"#1中文\n字中文字");
    EXPECT_TRUE(Text::WrapText(u"#1中文字中文字", wrapped, false));
    EXPECT_EQ(wrapped, u"#1中文\n字中文字");
}

TEST(VellumText, ALabelThatIsGoneIsNeverLaidOutFor) {
    ResetLayout();
    auto label = Quill::New<FakeLabel>();
    label->sizes[u"1"] = {40, 40};
    UseLabel(*label);
    EXPECT_EQ(Text::CalculatePrintedSize(u"a#1").y, 40);
    // Dropping the last reference destroys the label, and layoutLabel must then read as empty
    // without being cleared by hand.
    label = nullptr;
    EXPECT_FALSE(Text::layoutLabel);
    EXPECT_EQ(Text::EmotionLabel(), nullptr);
    // Plain text now: the code's two characters take 10 pixels each.
    EXPECT_EQ(Text::CalculatePrintedSize(u"a#1"), (Plinth::Vector2{31, 16}));
}

TEST(VellumText, CodesWithoutARecordAreText) {
    ResetLayout();
    FakeLabel label;
    UseLabel(label);
    const std::u16string_view chat = u"#I()x #1 #I(";
    // Twelve units of 10 pixels and the added 1. "#1" parses as a code, but the label has no size
    // for it, so it is laid out as text.
    EXPECT_EQ(Text::CalculatePrintedSize(chat).x, 121);
    std::u16string wrapped;
    EXPECT_TRUE(Text::WrapText(chat, wrapped, false));
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    Text::PrintExactCharacterPositions(chat, verts, indices);
    EXPECT_EQ(indices.size(), chat.size());
    verts.clear();
    Text::Print(chat, verts, nullptr, nullptr);
    // The two blanks draw no quad.
    EXPECT_EQ(verts.size(), 4 * (chat.size() - 2));

    // Records that a stale list lacks, too.
    label.sizes[u"1"] = {20, 20};
    // With this off, the list stays as set here instead of being filled anew. It has one record
    // for three codes, so the first draws a picture and the other two draw four glyphs.
    label.shouldProcessEmotion = false;
    label.emotionInfoList = {{"1", 0, 0, -1, 0, {20, 20}}};
    verts.clear();
    Text::Print(u"#1#1#1", verts, nullptr, nullptr);
    EXPECT_EQ(verts.size(), 4U + 4 * 4);
}

TEST(VellumText, ATouchBesideEveryCharacterFindsNone) {
    ResetLayout();
    FakeLabel label;
    label.sizes[u"1"] = {40, 40};
    UseLabel(label);
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    Text::PrintExactCharacterPositions(u"#1b\nc", verts, indices);
    // A code is one entry at its '#', and the line feed has none: the picture is at 0, "b" at 2
    // and "c" at 4.
    ASSERT_EQ(indices, (std::vector<int>{0, 2, 4}));
    // Below the tall line, to the right of "c": no character, not the "b" above.
    EXPECT_EQ(Text::FindExactCharacterIndex(verts, indices, {45, -50}), std::nullopt);
    // This form turns a miss into 0, which is also the index of the first character;
    // FindExactCharacterIndex keeps the two apart.
    EXPECT_EQ(Text::GetExactCharacterIndex(verts, indices, {45, -50}), 0);
    // "b" covers x from 40 to 50 and stands on the bottom of the 40-pixel line, from -24 to -40.
    EXPECT_EQ(Text::FindExactCharacterIndex(verts, indices, {45, -30}), 2);
    EXPECT_EQ(Text::FindExactCharacterIndex(verts, indices, {5, -50}), 4);
    EXPECT_EQ(Text::FindExactCharacterIndex(verts, indices, {20, -10}), 0);
    EXPECT_EQ(Text::GetApproximateCharacterIndex({}, {}, {0, 0}), 0);
}

// Bottom-left, top-left, top-right, bottom-right, as the layout lays a quad.
std::vector<Plinth::Vector3> Quads(std::initializer_list<std::array<float, 4>> quads) {
    // Each entry is given as left, right, bottom, top.
    std::vector<Plinth::Vector3> out;
    for (const auto& [left, right, bottom, top] : quads)
        out.insert(out.end(), {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
    return out;
}

TEST(VellumText, TheCaretStandsBeforeItsCharacterOrAfterTheLast) {
    ResetLayout();
    // Position 2 of "ab\ncd" is still before the line feed, at x = 20 on the first line, and 3
    // starts the second. A position past the end, such as 99, counts as the end.
    const struct {
        std::u16string_view text;
        int position;
        float x;
        float top;
    } cases[] = {
        {u"abc", 0, 0, 0},      {u"abc", 2, 20, 0},    {u"abc", 3, 30, 0},   {u"abc", 99, 30, 0},
        {u"ab\ncd", 3, 0, -16}, {u"ab\ncd", 2, 20, 0}, {u"ab\n", 3, 0, -16}, {u"", 0, 0, 0},
    };
    for (const auto& [text, position, x, top] : cases) {
        std::vector<Plinth::Vector3> caret;
        // Equal positions select nothing, so just the caret is asked for. It is 2 pixels wide, one
        // on either side of x.
        Text::PrintCaretAndSelection(text, position, position, &caret, nullptr);
        EXPECT_EQ(caret, Quads({{x - 1, x + 1, top - 16, top}})) << Quill::ToUtf8(text) << " at " << position;
    }
}

TEST(VellumText, ASelectionLightsEachOfItsLinesAndAnEmptyOneNarrowly) {
    ResetLayout();
    std::vector<Plinth::Vector3> caret;
    std::vector<Plinth::Vector3> highlight;
    // Given from its end: the caret goes where the selection was started.
    Text::PrintCaretAndSelection(u"ab\ncd", 4, 1, &caret, &highlight);
    // The caret stands at the second position given, 1 here and 4 in the next case, while the
    // highlight is the same whichever end comes first.
    EXPECT_EQ(caret, Quads({{9, 11, -16, 0}}));
    EXPECT_EQ(highlight, Quads({{10, 20, -16, 0}, {0, 10, -32, -16}}));

    caret.clear();
    highlight.clear();
    Text::PrintCaretAndSelection(u"a\n\nb", 0, 4, &caret, &highlight);
    EXPECT_EQ(caret, Quads({{9, 11, -48, -32}}));
    // The empty middle line has no glyph to light and gets a bar 2 pixels wide.
    EXPECT_EQ(highlight, Quads({{0, 10, -16, 0}, {0, 2, -32, -16}, {0, 10, -48, -32}}));

    // A selection to the end of a text that ends in a line feed shows on the empty last line.
    highlight.clear();
    Text::PrintCaretAndSelection(u"a\n", 0, 2, nullptr, &highlight);
    EXPECT_EQ(highlight, Quads({{0, 10, -16, 0}, {0, 2, -32, -16}}));

    // Wrapped where it overflows, and centred with its line.
    ResetLayout();
    Text::regionWidth = 25;
    Text::rectWidth = 100;
    Text::alignment = Text::Alignment::Center;
    caret.clear();
    highlight.clear();
    Text::PrintCaretAndSelection(u"abc", 1, 3, &caret, &highlight);
    // "ab" and "c" start at (100 - 20) / 2 = 40 and (100 - 10) / 2 = 45, so "b" covers 50 to 60
    // and "c" 45 to 55.
    EXPECT_EQ(caret, Quads({{54, 56, -32, -16}}));
    EXPECT_EQ(highlight, Quads({{50, 60, -16, 0}, {45, 55, -32, -16}}));
}

TEST(VellumText, ApproximatePositionsFindTheNearestEdgeOnTheNearestLine) {
    ResetLayout();
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    Text::PrintApproximateCharacterPositions(u"ab\nc", verts, indices);
    // A glyph gives two points, its left and right edges, half way down its line; the line feed
    // gives one at the end of its line. "b" gives 1 at x = 10 and 2 at x = 20, and the line feed
    // gives 2 again.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 1, 2, 2, 3, 4}));
    EXPECT_EQ(verts, (std::vector<Plinth::Vector3>{
                         {0, -8, 0}, {10, -8, 0}, {10, -8, 0}, {20, -8, 0}, {20, -8, 0}, {0, -24, 0}, {10, -24, 0}}));
    const struct {
        Plinth::Vector2 point;
        int index;
    } taps[] = {
        {{-5, 0}, 0}, {{4, -8}, 0}, {{6, -8}, 1}, {{16, -10}, 2}, {{100, -3}, 2}, {{3, -20}, 3}, {{8, -40}, 4},
    };
    for (const auto& [point, index] : taps)
        EXPECT_EQ(Text::GetApproximateCharacterIndex(verts, indices, point), index) << point.x << ", " << point.y;

    // Right-aligned lines move their points with them.
    Text::rectWidth = 50;
    Text::alignment = Text::Alignment::Right;
    verts.clear();
    indices.clear();
    Text::PrintApproximateCharacterPositions(u"ab\nc", verts, indices);
    EXPECT_EQ(verts.front(), (Plinth::Vector3{30, -8, 0}));
    EXPECT_EQ(verts.back(), (Plinth::Vector3{50, -24, 0}));
}

TEST(VellumText, AlignmentCentresWithTheHalfPixelOfOddWidths) {
    ResetLayout();
    Text::rectWidth = 200;
    Text::alignment = Text::Alignment::Center;
    std::vector<Plinth::Vector3> verts{{0, 0, 0}};
    // (200 - 101) / 2 is 49.5, and the vertex lands on the whole pixel 50.
    Text::Align(verts, 0, 101, 1);
    EXPECT_EQ(verts[0].x, 50);
    Text::alignment = Text::Alignment::Right;
    // A line wider than its rectangle, 300 in 200, is not pushed out to the left, so the vertex
    // stays at 50.
    Text::Align(verts, 0, 300, 1);
    EXPECT_EQ(verts[0].x, 50);
}

TEST(VellumText, FitsTheEndOfALineCountingEntries) {
    ResetLayout();
    Text::regionWidth = 25;
    // The offset is how many entries to skip at the front: "de" takes 20 of the 25 pixels and a
    // third glyph would not fit, so 3 are skipped.
    EXPECT_EQ(Text::CalculateOffsetToFit(u"abcde"), 3);
    EXPECT_EQ(Text::GetEndOfLineThatFits(u"abcde"), u"de");
}

TEST(VellumText, AnEmoticonTakesTheSpacingTwiceInItsPositionsAndItsFit) {
    ResetLayout();
    FakeLabel label;
    label.sizes[u"1"] = {20, 16};
    UseLabel(label);
    Text::spacingX = 2;
    Text::Update();
    std::vector<Plinth::Vector3> verts;
    std::vector<int> indices;
    Text::PrintExactCharacterPositions(u"#1a", verts, indices);
    ASSERT_EQ(verts.size(), 4U);
    // The box holds the spacing once, and the pen moves on by it again.
    EXPECT_EQ(verts[1].x, 22);
    EXPECT_EQ(verts[2].x, 24);
    // 24 for the emoticon and 12 for "a": 23 pixels hold neither, and the offset counts the code as one entry.
    Text::regionWidth = 23;
    EXPECT_EQ(Text::CalculateOffsetToFit(u"a#1"), 2);
    Text::regionWidth = 24;
    // The code fits 24 pixels exactly, so just the "a" is skipped.
    EXPECT_EQ(Text::CalculateOffsetToFit(u"a#1"), 1);
}

TEST(VellumText, EmoticonsOnWrapAsIfNoCharacterCountWereKept) {
    ResetLayout();
    Text::regionWidth = 25;
    std::u16string wrapped;
    // With the third argument true and no label, the text stays on one line although it is 30 wide
    // in 25. With a label, even one without pictures, that argument loses its effect below.
    Text::WrapText(u"中文字", wrapped, true, false);
    EXPECT_EQ(wrapped, u"中文字");
    FakeLabel label;
    UseLabel(label);
    Text::WrapText(u"中文字", wrapped, true, false);
    EXPECT_EQ(wrapped, u"中文\n字");
}

TEST(VellumText, AHalfPixelOverTheWidthRoundsToEvenAndStillFits) {
    ResetLayout();
    Text::spacingX = 0.25F;
    Text::Update();
    // Two glyphs are 20.5 wide: 20 once rounded half to even, so they fit in 20; 21.5 wide do not.
    Text::regionWidth = 20;
    std::u16string wrapped;
    // The fit counts the spacing after the last glyph too, 2 * 10.25 = 20.5, although the printed
    // width leaves it out.
    EXPECT_TRUE(Text::WrapText(u"ab", wrapped, false));
    EXPECT_EQ(wrapped, u"ab");
    // Measuring wraps with the same rounding, so the height shows one line here and two lines
    // below.
    EXPECT_EQ(Text::CalculatePrintedSize(u"ab").y, 16);
    Text::spacingX = 0.75F;
    Text::Update();
    Text::WrapText(u"ab", wrapped, false);
    EXPECT_EQ(wrapped, u"a\nb");
    EXPECT_EQ(Text::CalculatePrintedSize(u"ab").y, 32);
}

TEST(VellumText, HostileChatCostsWorkInLineWithItsLength) {
    ResetLayout();
    Text::encoding = true;
    Text::regionWidth = 300;
    FakeLabel label;
    UseLabel(label);
    // None of the "#I(" is ever closed. Searching to the end of the text for each of these 10000
    // openings would read hundreds of millions of units, against a limit of one million below.
    std::u16string hostile;
    while (hostile.size() < 100000)
        hostile += u"[a<#I([url=[ff00]#I(";
    // The counter is global, so it is cleared before each part that is measured. Counting units
    // instead of time keeps the result independent of the machine.
    Detail::g_UnitsSearched = 0;
    std::u16string wrapped;
    Text::WrapText(hostile, wrapped, false);
    Text::CalculatePrintedSize(hostile);
    std::vector<Plinth::Vector3> verts;
    Text::Print(hostile, verts, nullptr, nullptr);
    Text::StripSymbols(hostile);
    EXPECT_LT(Detail::g_UnitsSearched, 10 * hostile.size());

    // Han text and long numbers that each move to a line of their own, with markup around them.
    Text::disableDigitsBreak = true;
    std::u16string numbers;
    while (numbers.size() < 100000)
        numbers += u"中文字[url=a]13800138000[/url]中[ff0000]4008123123[-]";
    Detail::g_UnitsSearched = 0;
    EXPECT_TRUE(Text::WrapText(numbers, wrapped, false));
    EXPECT_LT(Detail::g_UnitsSearched, 10 * numbers.size());
    // The tag in front of a number moves with it to the new line.
    EXPECT_NE(wrapped.find(u"\n[url=a]13800138000"), std::u16string::npos);
    // Other characters separate the numbers, so a line feed between two digits would mean that one
    // was cut. Testing at > 0 first keeps at - 1 inside the text; at + 1 may be the end, where a
    // string yields a null character.
    for (std::size_t at = wrapped.find(u'\n'); at != std::u16string::npos; at = wrapped.find(u'\n', at + 1))
        ASSERT_FALSE(at > 0 && Detail::IsDigit(wrapped[at - 1]) && Detail::IsDigit(wrapped[at + 1])) << at;
}

} // namespace
} // namespace Vellum::Testing
