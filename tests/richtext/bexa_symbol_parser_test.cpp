#include "richtext/bexa_symbol_parser.h"
#include "richtext/bindings/bindings.h"
#include "support/scripting.h"

namespace Quill::RichText {
namespace {

using namespace Testing;

struct Case {
    std::string_view in;
    std::string_view out;
};

TEST(BexaSymbolParser, ConvertsCodesToMarkupAndNeverNestsStyles) {
    const Case cases[] = {
        {"", ""},
        {"#", "#"},
        {"##", "#"},
        {"####", "##"},
        {"###R", "#[c][ff0000][-][/c]"},
        {"ab#", "ab"},
        {"#bx#", "[b]x[/b]"},
        {"#r", "\n"},
        {"#n", ""},
        {"a#Zb", "ab"},
        {"#x", "x"},
        {"#中文", "中文"},
        {"#c1234abX", "[c][1234ab]X[-][/c]"},
        {"#C00FFaa", "[c][00FFaa][-][/c]"},
        {"#c1234a", "c1234a"},
        {"#c12g4abX", "c12g4abX"},
        // The six digits must lie in the segment: "##" ends it.
        {"#c1234a##b", "c1234a#b"},
        {"#b粗#5", "[b]粗[/b]#5"},
        {"#Ggreen#uunder", "[c][00ff00]green[-][/c][u]under[/u]"},
        {"#Rred#bbold##x#12", "[c][ff0000]red[-][/c][b]bold#x[/b]#12"},
        {"#I(gold,5)", "#I(gold,5)"},
        {"#Yhi#I(a)", "[c][ffff00]hi[-][/c]#I(a)"},
        {"#A#B#K#N#P#V#W", "[c][9cf46c][-][/c][c][0000ff][-][/c][c][000000][-][/c][c][ff1200][-][/c]"
                           "[c][ff40ff][-][/c][c][8000ff][-][/c][c][ffffff][-][/c]"},
        // A tag open at a closing "##" is still closed, so that it cannot leak into text appended later.
        {"#bbold##", "[b]bold#[/b]"},
        // Kept as players know them: a code the parser does not know loses its "#" even inside a web address,
        // and an escaped "#" before digits is an emoticon code again for the label.
        {"https://a.cn/#top", "https://a.cn/top"},
        {"##5", "#5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBexaSymbolParser::ConvertBexaTextToVellumText(std::string(c.in)), c.out) << c.in;
    EXPECT_EQ(CBexaSymbolParser::ConvertBexaTextToVellumText(std::nullopt), std::nullopt);
}

TEST(BexaSymbolParser, KeepsOnlyTheFirstEmoticonCodes) {
    struct Limit {
        std::string_view in;
        std::int32_t keep;
        std::string_view out;
    };
    const Limit cases[] = {
        {"#1a#22b#333c#4444", 2, "#1a#22bc4"},
        {"#1a#22b#333c#4444", 3, "#1a#22b#333c4"},
        {"x#1#y#", 0, "x#y#"},
        {"#1#2", -5, ""},
        {"中#12文#7", 1, "中#12文"},
        {"", 0, ""},
    };
    for (const Limit& c : cases)
        EXPECT_EQ(CBexaSymbolParser::FilterExceededEmoticons(std::string(c.in), c.keep), c.out) << c.in;
    EXPECT_EQ(CBexaSymbolParser::FilterExceededEmoticons(std::nullopt, 1), std::nullopt);
}

TEST(BexaSymbolParser, ScriptsCallAndReplaceIt) {
    BindRichText();
    RunScript(R"(
        local P = CBexaSymbolParser
        assert(P.ConvertBexaTextToVellumText("#Rred") == "[c][ff0000]red[-][/c]")
        assert(P.ConvertBexaTextToVellumText(nil) == nil)
        assert(P.FilterExceededEmoticons("#1#2", 1) == "#1")
        assert(P.GreenColor == "[00ff00]" and P.YellowColor == "[ffff00]")
        hotfix(P, "ConvertBexaTextToVellumText", function(text) return "<" .. text .. ">" end))");
    EXPECT_EQ(CBexaSymbolParser::ConvertBexaTextToVellumText("#b"), "<#b>");
}

} // namespace
} // namespace Quill::RichText
