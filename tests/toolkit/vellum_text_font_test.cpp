#include "base/files.h"
#include "base/text.h"
#include "support/scripting.h"
#include "text_fixture.h"
#include "toolkit/bindings/bindings.h"

#include <gtest/gtest.h>

namespace Vellum::Testing {
namespace {

using Text = VellumText;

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
        EXPECT_LE(Text::CalculatePrintedSize(line).x, 231) << Quill::ToUtf8(line);
        joined += line;
    }
    EXPECT_EQ(joined.size(), paragraph.size() - std::ranges::count(paragraph, u' ') + std::ranges::count(joined, u' '));
    const auto whole = [&](std::u16string_view number) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(number) != std::u16string::npos; });
    };
    EXPECT_TRUE(whole(u"1234567"));
    EXPECT_TRUE(whole(u"20240615"));
    // Han text is eastern: lines end mid-sentence rather than at spaces.
    EXPECT_FALSE(lines[0].ends_with(u' '));
    Text::dynamicFont = nullptr;
}

TEST(VellumTextFont, ScriptsHitTestInUtf8AndReplaceTheExtraCodes) {
    ResetLayout();
    BindToolkit();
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
    EXPECT_EQ(Text::ParseEmotion(u"中#ok", 1), 2);
    Quill::Testing::RunScript(R"(hotfix(VellumText, "ExtraParseEmotion"))");
    EXPECT_EQ(Text::ParseEmotion(u"中#ok", 1), -1);
}

} // namespace
} // namespace Vellum::Testing
