/*
 * Pins down what the pinyin converter, the word filter and the text review answer, from C++ and
 * through their script bindings. The pinyin tests walk whole code ranges and compare counts and
 * runs. The filter tests write rows with LoadWords, and a filter that already exists takes them up
 * through ReloadWords. The review tests answer through Java methods that the test defines, or from
 * a word list in a temporary content folder. The filter and the Java classes outlive a single
 * call, so the steps within a test build on one another.
 */
#include "base/files.h"
#include "engine/paths.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "text/bindings/bindings.h"
#include "text/desktop_review.h"
#include "text/env_word_monitor_mgr.h"
#include "text/pin_yin_converter.h"
#include "text/word_filter_mgr.h"

#include <iconv.h>

#include <set>

namespace Quill::Text {
namespace {

using namespace Testing;
using Plinth::JavaClass;
using testing::HasSubstr;
using Monitor = Text::EnvWordMonitorMgr;

TEST(PinYin, SpellsGb2312AndLeavesTheRestAlone) {
    // 略 and 锊 share a sound but are spelled differently, Lue and Lve; the converter keeps that
    // difference.
    EXPECT_EQ(PinYinConverter::Get("啊擦座驴略亍齄锊嗲嗯"), "ACaZuoLvLueChuZhaLveDiaEn");
    // Each is sorted under a reading that is not its first.
    EXPECT_EQ(PinYinConverter::Get("长厦"), "ChangXia");
    EXPECT_EQ(PinYinConverter::Get("a，國丂😀。"), "a，國丂😀。");
    BindText();
    RunScript(R"(
        assert(PinYinConverter.GetFirst("中国abc國") == "ZGabc國" and PinYinConverter.Get(nil) == "")
        assert(PinYinConverter.Get(0x4E2D) == "Zhong" and PinYinConverter.GetFirst(0x9A74) == "L"))");

    int spelled = 0;
    // A spelled character gives one letter, while one that is left alone takes three bytes in
    // UTF-8, so a size of 1 counts the spelled ones. The total is both levels together: 3755 +
    // 3008 = 6763.
    for (char16_t character = 0x4E00; character <= 0x9FA5; ++character)
        spelled += PinYinConverter::GetFirst(character).size() == 1 ? 1 : 0;
    EXPECT_EQ(spelled, 6763);
}

// GB2312's Chinese characters from the code `first` to `last`, in code order, with their codes.
std::vector<std::pair<unsigned, std::string>> Gb2312Characters(unsigned first, unsigned last) {
    const iconv_t decoder = iconv_open("UTF-8", "GB2312");
    std::vector<std::pair<unsigned, std::string>> characters;
    for (unsigned code = first; code <= last; ++code) {
        char encoded[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        char decoded[4];
        char* in = encoded;
        char* out = decoded;
        std::size_t inLeft = sizeof encoded, outLeft = sizeof decoded;
        // A second byte runs from 0xA1 to 0xFE, so a code such as 0xB0FF is skipped before iconv
        // sees it, and a code without a character makes iconv fail. On success `out` stands just
        // past the decoded bytes, which gives the string its length.
        if ((code & 0xFF) >= 0xA1 && (code & 0xFF) <= 0xFE && iconv(decoder, &in, &inLeft, &out, &outLeft) == 0)
            characters.emplace_back(code, std::string(decoded, out));
    }
    iconv_close(decoder);
    return characters;
}

// Level 1 is sorted by reading, one run of characters for each syllable; level 2 is not.
TEST(PinYin, Level1IsOneRunPerSyllableAndLevel2HasItsOwnFew) {
    struct Run {
        std::string syllable;
        unsigned start, length;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs;
    const auto level1 = Gb2312Characters(0xB0A1, 0xD7F9);
    ASSERT_EQ(level1.size(), 3755U);
    for (const auto& [code, character] : level1) {
        const std::string syllable = PinYinConverter::Get(character);
        // A run starts with length 0 and the line below counts its first character. 0xB0A1 and
        // 0xB0A2 both read A, giving {"A", 0xB0A1, 2}; 0xB0A3 then opens the run of Ai.
        if (runs.empty() || runs.back().syllable != syllable)
            runs.push_back({syllable, code, 0});
        ++runs.back().length;
    }
    ASSERT_EQ(runs.size(), 396U);
    const std::pair<std::size_t, Run> telling[] = {
        {0, {"A", 0xB0A1, 2}},     {1, {"Ai", 0xB0A3, 13}},   {21, {"Ca", 0xB2C1, 1}},      {124, {"Ji", 0xBBF7, 53}},
        {176, {"Lv", 0xC2BF, 14}}, {350, {"Yi", 0xD2BB, 53}}, {378, {"Zhong", 0xD6D0, 11}}, {395, {"Zuo", 0xD7F2, 8}},
    };
    for (const auto& [index, run] : telling)
        EXPECT_EQ(runs.at(index), run) << run.syllable;

    std::set<std::string> syllables1, syllables2;
    for (const Run& run : runs)
        syllables1.insert(run.syllable);
    const auto level2 = Gb2312Characters(0xD8A1, 0xF7FE);
    ASSERT_EQ(level2.size(), 3008U);
    for (const auto& [code, character] : level2)
        syllables2.insert(PinYinConverter::Get(character));
    // As many distinct syllables as runs means that no syllable comes back in a second run.
    EXPECT_EQ(syllables1.size(), 396U);
    EXPECT_EQ(syllables2.size(), 374U);
    std::vector<std::string> onlyInLevel2;
    std::ranges::set_difference(syllables2, syllables1, std::back_inserter(onlyInLevel2));
    EXPECT_THAT(onlyInLevel2, testing::ElementsAre("Cen", "Dia", "Ei", "Lve", "Nou", "Pou"));
}

void LoadWords(std::string_view refuse, std::string_view replace) {
    LoadDesignTables(fmt::format("{{ WordFilter_Match = {}, WordFilter_Replace = {} }}", refuse, replace));
}

TEST(WordFilter, RefusesAndMasksInTheOrderOfTheRows) {
    LoadWords("{ { Data = 'b.d' }, { Data = '^$' } }", "{ { Data = '坏蛋' }, { Data = '7' } }");
    const WordFilterMgr& filter = WordFilterMgr::Inst();
    // The dot has to match a line break, a Chinese character and a malformed byte alike. The last
    // literal is split because \xFF would otherwise take the d as another hex digit.
    for (const char* refused : {"so bad", "b\nd", "b中d",
                                "b\xFF"
                                "d"})
        EXPECT_TRUE(filter.ApplyRefuseFilter(refused)) << refused;
    // The empty text passes although '^$' would match it, and null comes back as null.
    for (const NullableText& clean : {NullableText("BAD"), NullableText(""), NullableText()}) {
        EXPECT_FALSE(filter.ApplyRefuseFilter(clean));
        EXPECT_EQ(filter.ApplyReplaceFilter(clean), clean);
    }
    // The first row turns each 坏蛋 into #76, then the second turns the 7 inside that into #76
    // again, which leaves ##766.
    EXPECT_EQ(filter.ApplyReplaceFilter("你坏蛋坏蛋!"), "你##766##766!");

    BindText();
    // The replaced method applies only the first row, so the 7 survives.
    RunScript(R"(
        local Filter = Quill.Game.WordFilterMgr
        hotfix(Filter, "_DoReplace", function(_, filters, text) return filters[0]:Replace(text, "*") end)
        assert(Filter.Inst:ApplyReplaceFilter("坏蛋7") == "*7"))");
}

TEST(WordFilter, AFailedLoadRaisesAndKeepsTheOldLists) {
    EXPECT_ANY_THROW(WordFilterMgr::Inst());
    LoadWords("{ { Data = 'old' } }", "{ { Data = 'old' } }");
    WordFilterMgr& filter = WordFilterMgr::Inst();
    for (const char* mistake : {"nil", "{ 1 }", "{ { Data = 1 } }", "{ {} }", "{ { Data = '(' } }"}) {
        // The refusing rows are valid in each round and only the replacing ones are wrong. A
        // reload that stored the first list before it had read the second would already have lost
        // 'old'.
        LoadWords("{ { Data = 'new' } }", mistake);
        EXPECT_THROW(filter.ReloadWords(), std::runtime_error) << mistake;
        EXPECT_TRUE(filter.ApplyRefuseFilter("old"));
        EXPECT_EQ(filter.ApplyReplaceFilter("old"), "#76");
    }
    LoadWords("{ { Data = '^(a+)+$' } }", "{}");
    filter.ReloadWords();
    EXPECT_FALSE(filter.ApplyRefuseFilter("old"));
    // The nested repeats can split sixty a's in an enormous number of ways, and the final !
    // defeats them all. Such a search has to raise an error, not pass as "no match".
    EXPECT_THROW(filter.ApplyRefuseFilter(std::string(60, 'a') + "!"), PatternError);
}

// The refusing patterns are looked up by their first character or searched as alternations, which must refuse exactly
// what the patterns one by one do: also for patterns that refer to their own groups or set options, whose first
// character may be skipped, or that meet a malformed text.
TEST(WordFilter, RefusesWhatOnePatternAfterAnotherWould) {
    // Joined carelessly, some of these change their meaning: in (a)\1|(c)(d)\2 the second group is
    // c, not d, so "cdd" would no longer match. Likewise (?i) would reach the alternatives after
    // it.
    const std::vector<std::string> patterns = {R"((a)\1)",        "(?i)abc", R"(x\Qy)",      "b.d",     R"((c)(d)\2)",
                                               R"((?<n>q)\k<n>)", "e(?=f)",  "(*COMMIT)g|h", "[(?]z",   "(?:k|l)m",
                                               R"(\d{3})",        "n?o",     "p*r",          "s{0,2}t", "u+v",
                                               "wy|j2",           "😀!",     "中.文",        "\x1A!"};
    std::string rows;
    for (const std::string& pattern : patterns)
        rows += fmt::format("{{ Data = [[{}]] }}, ", pattern);
    LoadWords("{ " + rows + "}", "{}");
    const WordFilterMgr& filter = WordFilterMgr::Inst();
    filter.ApplyRefuseFilter("warm up");
    std::vector<Pattern> alone;
    for (const std::string& pattern : patterns)
        alone.emplace_back(pattern, Pattern::Mode::SingleLine);
    for (const char* text :
         {"aa", "ab", "ABC", "xy", "x",  "b\nd", "cdd", "cd", "qq",    "q",    "ef",       "e",
          "g",  "h",  "(z",  "?z", "z",  "lm",   "km",  "m",  "123",   "12",   "hello",    "o",
          "r",  "t",  "uuv", "v",  "j2", "wy",   "😀!", "😀", "中a文", "中文", "中\xFF文", "\xFF!"}) {
        // The expected answer comes from the patterns run singly, not from a list kept by hand.
        const bool expected = std::ranges::any_of(alone, [&](const Pattern& p) { return p.IsMatch(text); });
        EXPECT_EQ(filter.ApplyRefuseFilter(text), expected) << text;
    }
}

TEST(WordMonitor, ForwardsInOrderAndRemembersTheLastAnswer) {
    using Text = const std::string&;
    std::string calls;
    JavaClass& service = JavaClass::Add(Monitor::SDK_JAVA_CLASS);
    service.Define("enableLog", [&](bool on) { calls += on ? "log " : "quiet "; })
        .Define("initSDK", [&](const Ref<Plinth::JavaObject>&, Text a, Text b, Text c) { calls += a + b + c; })
        .Define("reviewWordsV2", [](Text level, Text channel, Text content) { return level + channel + content; });

    EXPECT_EQ(Monitor::EnvMgrInitSDK("a", "b", std::nullopt), 0U);
    EXPECT_EQ(Monitor::EnvMgrInitSDK("a", "b", "c"), 2U);
    // Null arguments start nothing here; the 2 is the state left by the call before.
    EXPECT_EQ(Monitor::EnvMgrInitSDK_IOS({}, {}, {}), 2U);
    JavaClass::Find(JavaClass::PLAYER).Set("currentActivity", nullptr);
    EXPECT_EQ(Monitor::EnvMgrInitSDK("a", "b", "c"), 1U);
    EXPECT_FALSE(Monitor::curActivity);
    // Neither the call with a null argument nor the one without an activity reached the service,
    // not even to switch its log on.
    EXPECT_EQ(calls, "log abc");

    EXPECT_EQ(Monitor::EnvMgrReviewNicknameV2(std::nullopt), "nickname null");
    EXPECT_THAT(*Monitor::EnvMgrReviewWordsV2("1", std::nullopt, "3"), HasSubstr("String channel == null"));
    EXPECT_EQ(Monitor::EnvMgrReviewWordsV2("1", "2", "3"), "123");
    EXPECT_EQ(Monitor::EnvMgrReviewNicknameV2_IOS({}), "123");
    // An empty nickname is not null, so it goes on to the service, which has no method for
    // nicknames here. The failure also empties the remembered "123".
    EXPECT_THROW(Monitor::EnvMgrReviewNicknameV2(""), Plinth::JavaError);
    EXPECT_EQ(Monitor::EnvMgrReviewNicknameV2_IOS({}), "");
}

TEST(WordMonitor, ADesktopAnswersFromItsWordListAndNeverLogsTheKey) {
    const TempDir content;
    const LogCapture log;
    Plinth::Paths::SetContent(content.Path());
    Text::DefineContentReview();
    BindText();
    RunScript(R"(
        Monitor = Quill.UI.EnvWordMonitorMgr
        assert(Monitor.EnvMgrInitSDK("game", "SECRET", "host") == 2)
        assert(Monitor.EnvMgrReviewNicknameV2("anyone") == '{"result":"unavailable"}'))");
    // The blank line must not count as a word, since an empty word is found in any text and
    // "anyone" would be refused. The carriage returns must not become part of the words either.
    WriteFileAtomically(content / "review_words.txt", "Cheat\r\n\r\n外挂\r\n");
    RunScript(R"(
        Monitor.EnvMgrInitSDK("game", "SECRET", "host")
        assert(Monitor.EnvMgrReviewNicknameV2("anyone") == '{"result":"pass"}')
        assert(Monitor.EnvMgrReviewNicknameV2("xCHEATx") == '{"result":"refuse"}')
        assert(Monitor.EnvMgrReviewWordsV2("1", "world", "卖外挂") == '{"result":"refuse"}'))");
    // Each holds for an empty list too, so the log must also have lines.
    EXPECT_THAT(log.lines, AllOf(Not(testing::IsEmpty()), Each(Not(HasSubstr("SECRET")))));
}

} // namespace
} // namespace Quill::Text
