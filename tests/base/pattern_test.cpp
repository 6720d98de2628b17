#include "base/pattern.h"

#include <gmock/gmock.h>

namespace Quill {
namespace {

using testing::ElementsAre;

TEST(Pattern, SearchesCharactersAndReportsGroups) {
    const auto match = Pattern(R"((a)?([\u4e00-\u9fa5].)(\d+)(z)?)").Search("x中文12!");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->position, 1U);
    EXPECT_THAT(match->groups, ElementsAre("中文12", "", "中文", "12", ""));
    EXPECT_FALSE(Pattern("a.b").IsMatch("a\nb"));
    EXPECT_TRUE(Pattern("a.b", Pattern::Mode::SingleLine).IsMatch("a\nb"));
    EXPECT_TRUE(Pattern("").IsMatch(std::string_view()));
}

TEST(Pattern, ReplacesEveryMatchLiterally) {
    EXPECT_EQ(Pattern("(ab)").Replace("ababc", "$1"), "$1$1c");
    EXPECT_EQ(Pattern("b*").Replace("中bb文", "-"), "-中--文-");
    EXPECT_EQ(Pattern("<(.)>").Replace("<a><b>", [](const PatternMatch& match) { return std::string(match[1]); }),
              "ab");
}

TEST(Pattern, MalformedBytesHideNothingAndSurvive) {
    EXPECT_EQ(Pattern("x.y").Replace("\xE4x\xFFy\xE4\xB8", "*"), "\xE4*\xE4\xB8");
}

TEST(Pattern, MistakesAndRunawaySearchesRaiseButLongTextsDoNot) {
    EXPECT_THROW(Pattern("(a"), PatternError);
    EXPECT_THROW(Pattern("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), PatternError);
    EXPECT_TRUE(Pattern("^(a|b)*$").IsMatch(std::string(60'000, 'a')));
}

} // namespace
} // namespace Quill
