/*
 * Checks text layout with a real TrueType font and through the script bindings. The font tests
 * follow characters through measuring, wrapping and printing, and make the glyph atlas grow so
 * that texture coordinates taken earlier go out of date. The script tests bind the toolkit and run
 * Lua source whose own asserts check the results, on the same static fields that the C++ side
 * uses. Those fields and the script hooks outlive a test, so tests that lay out with them start
 * with ResetLayout and take their hooks out again.
 */
#include "base/files.h"
#include "base/text.h"
#include "support/scripting.h"
#include "text_fixture.h"
#include "toolkit/bindings/bindings.h"

#include <gtest/gtest.h>

namespace Vellum::Testing {
namespace {

using Text = VellumText;

// Starts with one empty line, so an empty text gives one line and "a\n" gives "a" and "".
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (const char16_t unit : text)
        if (unit == u'\n')
            lines.emplace_back();
        else
            lines.back().push_back(unit);
    return lines;
}

TEST(VellumTextFont, AMixedParagraphWrapsWithinItsWidthAndKeepsNumbersWhole) {
    ResetLayout();
    Text::bitmapFont = nullptr;
    Text::dynamicFont = Quill::New<Plinth::Font>(Quill::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    Text::fontSize = 20;
    Text::regionWidth = 230;
    // Without this a number may be cut where the line is full; both numbers are looked for whole
    // below.
    Text::disableDigitsBreak = true;
    Text::Update();
    const std::u16string paragraph = u"今天的活动从上午开始，参加人数达到了1234567人。Players from many servers joined "
                                     u"the event and 中文和English混排的文本也要正确换行，编号20240615不会被拆开。";
    std::u16string wrapped;
    Text::WrapText(paragraph, wrapped, false);
    const auto lines = Lines(wrapped);
    ASSERT_GT(lines.size(), 3U);
    std::u16string joined;
    for (const auto& line : lines) {
        // The measured width is one more than the widest line, so a line that fills the 230 pixels
        // measures 231.
        EXPECT_LE(Text::CalculatePrintedSize(line).x, 231) << Quill::ToUtf8(line);
        joined += line;
    }
    // Wrapping may drop a space where it breaks a line but nothing else, so the count of units
    // other than spaces must not change.
    EXPECT_EQ(joined.size(), paragraph.size() - std::ranges::count(paragraph, u' ') + std::ranges::count(joined, u' '));
    const auto whole = [&](std::u16string_view number) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(number) != std::u16string::npos; });
    };
    EXPECT_TRUE(whole(u"1234567"));
    EXPECT_TRUE(whole(u"20240615"));
    // Han text is eastern: lines end mid-sentence rather than at spaces.
    EXPECT_FALSE(lines[0].ends_with(u' '));

    // At every width, closing punctuation takes the character before it to the next line rather than start one.
    constexpr std::u16string_view CLOSING = u"，。、；：？！）」』】〉》”,.;:?!)";
    const std::u16string quoted = paragraph + u"他说：“好的。”（完）「是」、《书》！真的？";
    int moved = 0;
    // Steps of 9 try 21 widths, so the breaks fall at many different characters.
    for (int width = 150; width <= 330; width += 9) {
        Text::regionWidth = width;
        Text::WrapText(quoted, wrapped, false);
        const auto split = Lines(wrapped);
        for (std::size_t i = 0; i < split.size(); ++i) {
            EXPECT_LE(Text::CalculatePrintedSize(split[i]).x, width + 1) << Quill::ToUtf8(split[i]);
            if (i > 0 && !split[i].empty()) {
                EXPECT_EQ(CLOSING.find(split[i][0]), std::u16string_view::npos) << width << Quill::ToUtf8(split[i]);
            }
            // A closing mark in second place is the trace of the rule at work. If no width showed
            // one, the check above could pass without the rule ever being applied.
            if (i > 0 && split[i].size() > 1 && CLOSING.find(split[i][1]) != std::u16string_view::npos)
                ++moved;
        }
    }
    EXPECT_GT(moved, 0);
    // dynamicFont is static and would otherwise keep this font referenced after the test.
    Text::dynamicFont = nullptr;
}

TEST(VellumTextFont, GlyphsTakeTheTextureCoordinatesOfTheAtlasAsItIsNow) {
    auto font = Quill::New<Plinth::Font>(Quill::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    using Style = Plinth::Font::Style;
    // Copied by value, so that these coordinates stay as they were before the atlas grew.
    const Plinth::Font::Character before = *font->CharacterAt(U'A', 20, Style::Normal);
    const std::uint64_t epoch = Plinth::GlyphAtlas::Epoch();
    const int side = font->Atlas().Size().width;
    // Large Han characters fill the first atlas, which grows: every coordinate taken before shrinks with it.
    std::u16string big;
    for (char16_t c = u'一'; big.size() < 40; ++c) {
        big += c;
        font->GlyphAt(c, 120, 0);
    }
    ASSERT_NE(Plinth::GlyphAtlas::Epoch(), epoch);
    const Plinth::Font::Character after = *font->CharacterAt(U'A', 20, Style::Normal);
    // The advance is a distance in the text and does not depend on the atlas, while the
    // coordinates are fractions of its side.
    EXPECT_EQ(after.advance, before.advance);
    EXPECT_NE(after.uvTopLeft, before.uvTopLeft);
    // Old side over new side: growing from 512 to 1024 would give 0.5, and a glyph spanning 0.04
    // would then span 0.02. One factor serves both axes, so width and height are expected to grow
    // alike.
    const auto shrink = static_cast<float>(side) / static_cast<float>(font->Atlas().Size().width);
    ASSERT_LT(shrink, 1);
    EXPECT_EQ(after.uvBottomRight - after.uvTopLeft, (before.uvBottomRight - before.uvTopLeft) * shrink);
    // Each character of a request holds together with the others.
    font->RequestCharacters(big, 120, Style::Normal);
    // The 40 characters went in with one request, so finding each one afterwards shows that room
    // for a later one was not made by dropping an earlier one.
    for (const char16_t unit : big) {
        const auto* drawn = font->Find(unit, 120, Style::Normal);
        ASSERT_TRUE(drawn);
        EXPECT_GT(drawn->maxX, drawn->minX);
    }
    // Find answers null where there is no glyph: U+E000 is a private use code point, and the next
    // value lies beyond U+10FFFF, the end of Unicode.
    EXPECT_FALSE(font->Find(0xE000, 20, Style::Normal));
    EXPECT_FALSE(font->Find(0x10FFFF + 5, 20, Style::Bold));
}

TEST(VellumTextFont, EachPrintingTakesTheGlyphsOfItsCharactersAsTheAtlasHasThemNow) {
    auto font = Quill::New<Plinth::Font>(Quill::ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    using Style = Plinth::Font::Style;
    TextSettings settings;
    settings.dynamicFont = font;
    settings.fontSize = 20;
    settings.Update();
    // Long enough for the layout to keep the glyphs it meets. 'A' and U+4E41 share their low byte, and so does U+4E00
    // with the blank; the markup breaks the text into runs.
    constexpr int TIMES = 8;
    std::u16string text;
    std::u16string measured;
    float width = 0;
    const float a = font->CharacterAt(U'A', 20, Style::Normal)->advance;
    const float han = font->CharacterAt(U'\u4E41', 20, Style::Normal)->advance;
    // With equal advances, a glyph mistaken for the one sharing its low byte would not show in the
    // width.
    ASSERT_NE(a, han);
    for (int i = 0; i < TIMES; ++i) {
        text += u"A\u4E41A [b]\u4E41[/b]\u4E00A";
        measured += u"A\u4E41A\u4E41A\u4E41A\u4E41";
        // Adds the advances one by one from the left. Written as width + (a + han), the floats
        // could round differently and miss the exact comparison below.
        for (int pair = 0; pair < 4; ++pair)
            width = width + a + han;
    }
    EXPECT_EQ(Text::CalculatePrintedSize(settings, measured).x, width + 1);

    // Each time: A, U+4E41, A, U+4E41 four times over in bold, U+4E00, A.
    constexpr std::pair<std::size_t, char16_t> QUADS[] = {{0, u'A'},      {1, u'\u4E41'}, {2, u'A'},
                                                          {3, u'\u4E41'}, {7, u'\u4E00'}, {8, u'A'}};
    // The blank draws nothing, so each time gives nine quads of four coordinates. Quad 3 of time 1
    // starts at (9 + 3) * 4 = 48.
    const auto expectTheFontsGlyphs = [&](const std::vector<Plinth::Vector2>& uvs) {
        ASSERT_EQ(uvs.size(), std::size_t{TIMES} * 9 * 4);
        for (std::size_t time = 0; time < TIMES; ++time) {
            for (const auto& [quad, unit] : QUADS) {
                // The bold character is looked up in the normal style too, because bold repeats
                // the normal glyph's quad.
                const Plinth::Font::Character c = *font->CharacterAt(unit, 20, Style::Normal);
                const std::size_t at = (time * 9 + quad) * 4;
                EXPECT_EQ(uvs[at], c.uvTopLeft) << time << " " << quad;
                EXPECT_EQ(uvs[at + 2], c.uvBottomRight) << time << " " << quad;
            }
        }
    };
    settings.encoding = true;
    std::vector<Plinth::Vector3> verts;
    std::vector<Plinth::Vector2> first;
    Text::Print(settings, text, verts, &first, nullptr);
    expectTheFontsGlyphs(first);

    // Large Han characters fill the atlas, which grows and moves every glyph.
    const std::uint64_t epoch = Plinth::GlyphAtlas::Epoch();
    for (char16_t c = u'\u5000'; Plinth::GlyphAtlas::Epoch() == epoch; ++c)
        font->GlyphAt(c, 120, 0);
    verts.clear();
    std::vector<Plinth::Vector2> again;
    // The settings are used again without another Update, so the printing itself has to notice
    // that the atlas changed.
    Text::Print(settings, text, verts, &again, nullptr);
    expectTheFontsGlyphs(again);
    // Proves that 'A' moved, so the second check cannot have passed on the old coordinates.
    EXPECT_NE(again[0], first[0]);
}

TEST(VellumTextFont, ScriptsHitTestInUtf8AndReplaceTheExtraCodes) {
    ResetLayout();
    BindToolkit();
    // Lists count from 0 and offsets are UTF-8 bytes: 中 takes three, so "a" is at 3. A point at x
    // = 15 falls in the second 10-pixel character; one at x = 500 hits nothing and gives 0. The
    // hook adds 1 to its offset because Lua strings count from 1, and returns 2, the characters
    // after the '#'.
    Quill::Testing::RunScript(R"(
        VellumText.regionWidth = 1000
        local verts, indices = VellumText.PrintExactCharacterPositions("中a")
        assert(#indices == 2 and indices[1] == 3, tostring(indices[1]))
        assert(VellumText.GetExactCharacterIndex(verts, indices, { x = 15, y = -5 }) == 3)
        assert(VellumText.GetExactCharacterIndex(verts, indices, { x = 500, y = -5 }) == 0)
        local wrapped, fits = nil, nil
        fits, wrapped = VellumText.WrapText("ab cd", false)
        assert(fits and wrapped == "ab cd")
        hotfix(VellumText, "ExtraParseEmotion", function(text, offset)
            return text:sub(offset + 1, offset + 3) == "#ok" and 2 or 0
        end)
    )");
    // Unit 1 reaches the script as byte 3, so its sub(4, 6) reads "#ok".
    EXPECT_EQ(Text::ParseEmotion(u"中#ok", 1), 2);
    // Calling hotfix without a function takes the hook out, and the code is plain text again.
    Quill::Testing::RunScript(R"(hotfix(VellumText, "ExtraParseEmotion"))");
    EXPECT_EQ(Text::ParseEmotion(u"中#ok", 1), -1);
}

TEST(VellumTextFont, AScriptsCodesAreAskedAtTheirBytesAfterWideCharactersInEveryPass) {
    ResetLayout();
    BindToolkit();
    FakeLabel label;
    label.sizes[u"ok"] = {20, 16};
    UseLabel(label);
    // Asked with the whole text in UTF-8: the byte offset counts four for the pair and three for each Chinese unit.
    Quill::Testing::RunScript(R"(
        hotfix(VellumText, "ExtraParseEmotion", function(text, offset)
            return text:sub(offset + 1, offset + 3) == "#ok" and 2 or 0
        end))");
    // The second '#' is unit 8 but byte 4 + 3 + 3 + 1 + 3 = 14.
    const std::u16string text = u"\U0001F600中#ok 文#ok";
    std::u16string wrapped;
    EXPECT_TRUE(Text::WrapText(text, wrapped, false));
    EXPECT_EQ(wrapped, text);
    EXPECT_EQ(label.emotionInfoList.size(), 2U);
    // Each code takes its picture's 20 pixels instead of three glyphs' 30; the font has no glyph for the pair.
    label.shouldProcessEmotion = true;
    EXPECT_EQ(Text::CalculatePrintedSize(text).x, 10 * 3 + 20 * 2 + 1);
    Quill::Testing::RunScript(R"(hotfix(VellumText, "ExtraParseEmotion"))");
}

TEST(VellumTextFont, ScriptsReachTheWrapsPassesAndFontLookUpsByTheToolkitsNames) {
    // An advance of 14 differs from a plain glyph's 10, so the script can tell that the symbol was
    // matched.
    ResetLayout()->AddSymbol({{0, 0, 8, 8, 14, 0, 0}, u":)"});
    BindToolkit();
    // The raw string needs its own delimiter because the script contains a parenthesis followed by
    // a quote, which would end a plain one. At 25 pixels "#1中文#1" breaks on both sides of the two
    // characters, since a 20-pixel picture leaves no room for a glyph. Approximate positions give
    // two entries a character, one for each edge, hence 0, 3, 3, 4 for "中a".
    Quill::Testing::RunScript(R"lua(
        assert(Vellum == nil or (Vellum.BitmapFont == nil and Vellum.GlyphInfo == nil and Vellum.EmotionInfo == nil))
        local font = BitmapFont()
        local glyph = BitmapFont.Glyph()
        glyph.advance = 12
        font:AddGlyph(0x4E2D, glyph)
        assert(font:GetGlyph(0x4E2D).advance == 12 and font:GetGlyph(0x41) == nil)
        assert(BitmapFont.Symbol() ~= nil)
        local bitmap, dynamic = font:Resolve()
        assert(bitmap == font and dynamic == nil)
        local packed = VellumText.bitmapFont
        assert(packed:MatchSymbol("中:)", 3).advance == 14 and packed:MatchSymbol("中:)", 0) == nil)
        assert(VellumText.GetGlyph(0x41, 0).advance == 10 and VellumText.GlyphInfo() ~= nil)

        VellumText.regionWidth = 25
        local fits, wrapped = VellumText.WrapText_WithNoEmotion("ab cd", false, false)
        assert(fits and wrapped == "ab\ncd", wrapped)
        local info = ToolkitLabel.EmotionInfo()
        info.imgIndex = "1"
        info.size = { x = 20, y = 16 }
        local records
        fits, wrapped, records = VellumText.WrapText_WithEmotion("#1中文#1", false, false, { info })
        assert(fits and wrapped == "#1\n中文\n#1", wrapped)
        assert(#records == 1)

        local verts, indices = VellumText.PrintExactCharacterPositions_WithNoEmotion("中a")
        assert(#indices == 2 and indices[1] == 3)
        verts, indices = VellumText.PrintApproximateCharacterPositions_WithNoEmotion("中a")
        assert(#indices == 4 and indices[1] == 3 and indices[3] == 4)
        verts, indices = VellumText.PrintExactCharacterPositions_WithEmotion("a")
        assert(#indices == 1)
        verts, indices = VellumText.PrintApproximateCharacterPositions_WithEmotion("a")
        assert(#indices == 2)
        local moved = VellumText.AlignFontWithEmotion(nil, 0, { { x = 1, y = 2, z = 0 } }, 0, 0, 16)
        assert(#moved == 1 and moved[0].y == 2)
        assert(#VellumText.AlignFontWithEmotion_CharacterIndex(nil, 0, {}, 0, 0, 16) == 0)
        assert(#VellumText.AlignFontWithEmotion_ApproximateCharacterIndex(nil, 0, {}, 0, 0, 16) == 0)
    )lua");
}

} // namespace
} // namespace Vellum::Testing
