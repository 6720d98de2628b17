/*
 * Follows chat links from the tag in a message to the action that a click calls. Translation turns
 * a logic tag into display markup whose url part is a JSON payload with a type, an action and
 * percent-encoded parameters; a click hands that payload back, and it is decoded and passed to an
 * action from a table. Malformed or unknown tags stay as plain text. The link table, formats and
 * hooks are static, so tests that translate bind the scripts first and register keywords before
 * the first translation, which freezes them.
 */
#include "base/pattern.h"
#include "core/log_mgr.h"
#include "richtext/bindings/bindings.h"
#include "richtext/chat_input_link.h"
#include "richtext/chat_link.h"
#include "richtext/chat_link_actions.h"
#include "richtext/chat_link_kinds.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace Quill::RichText {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// The sample's identifier texts: bytes as two hexadecimal digits each.
void DefineIdFunctions() {
    // Item links call these two global functions to write an identifier and to read it back. The
    // bytes 01 ab become "01ab", and that text gives the numbers 1 and 171 as separate results. An
    // empty text, an odd length or any character other than 0-9 and a-f gives no result, which
    // marks the identifier as invalid.
    RunScript(R"(
        function UUIDToReadableString(bytes)
            return (bytes:gsub(".", function(c) return string.format("%02x", c:byte()) end))
        end
        function ReadableStringToUUID(text)
            if #text == 0 or #text % 2 == 1 or text:find("[^0-9a-f]") then return end
            local bytes = {}
            for pair in text:gmatch("..") do bytes[#bytes + 1] = tonumber(pair, 16) end
            return table.unpack(bytes)
        end)");
}

// The parameters must be passed in already percent-encoded, with lower-case digits as the
// translator writes them. Doubled braces are the formatter's way to write one brace, so "p",
// "PlayerClick" and "12%2cBo" give
// [url={"type":"p","action":"PlayerClick","parameters":"12%2cBo"}].
std::string Url(std::string_view type, std::string_view action, std::string_view parameters) {
    return fmt::format(R"([url={{"type":"{}","action":"{}","parameters":"{}"}}])", type, action, parameters);
}

// Ends with the closing url tag, so it has to follow a `Url` text, which opens it.
std::string Shown(std::string_view color, std::string_view text) {
    return fmt::format("[{}][\r{}][-][/url]", color, text);
}

struct Case {
    std::string_view in;
    std::string out;
};

TEST(ChatLinkMgr, TranslatesRegisteredLinksAndLeavesOtherTagsAsText) {
    BindRichText();
    // Parameters are encoded because a quote or bracket in them would end the JSON or the tag
    // early: "&" becomes %26 and "/" becomes %2f. An unbraced value ends at white space even
    // inside quotes, so "go now" shows as "go", while {go, now} is kept whole. In the player form
    // empty pieces between colons are skipped, so <p::12:> reads as 12, but two pieces, as in
    // <p:1:2>, make it no link.
    const Case cases[] = {
        {"", ""},
        {"plain ##text", "plain #text"},
        {"See <link url={Id=https://a.cn/x?q=1&r=2,Display=guide}>",
         "See " + Url("url", "WebLinkClick", "https%3a%2f%2fa.cn%2fx%3fq%3d1%26r%3d2") + Shown("00C932", "guide")},
        // White space may stand around the equals signs and between the word link and its keyword.
        {"<link\n url={ Id = \"http://b\" }>", Url("url", "WebLinkClick", "http%3a%2f%2fb") + Shown("00C932", "")},
        {"<link action={Text=\"go now\"}>", "[00C932]\rgo[-]"},
        {"<link action={Text={go, now}}>", "[00C932]\rgo, now[-]"},
        // Identical tags read the same; a second parse of the same text would find nothing more.
        {"<link action={Text=a}><link action={Text=a}>", "[00C932]\ra[-][00C932]\ra[-]"},
        {"<link copy={Id=1,Display=2}>", "<link copy={Id=1,Display=2}>"},
        {"<link url={Display=guide}>", "<link url={Display=guide}>"},
        {"<linkurl={Id=http://b}>", "<linkurl={Id=http://b}>"},
        {"<link url={Id=http://b}", "<link url={Id=http://b}"},
        {"[Bo<p:12>] [Al<p:x>] [Cy<p:1:2>] [Di<q:1>]",
         Url("p", "PlayerClick", "12%2cBo") + Shown("80C5FF", "Bo") + " [Al<p:x>] [Cy<p:1:2>] [Di<q:1>]"},
        {"[a[Bo<p::12:>]", "[a" + Url("p", "PlayerClick", "12%2cBo") + Shown("80C5FF", "Bo")},
        // A code inside a link is converted before the link is read.
        {"<link url={Id=http://a/#top##x}>",
         Url("url", "WebLinkClick", "http%3a%2f%2fa%2ftop%23x") + Shown("00C932", "")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLinkMgr::TranslateToVellumText(std::string(c.in)), c.out) << c.in;
    EXPECT_EQ(ChatLinkMgr::TranslateToVellumText(std::nullopt), std::nullopt);
}

TEST(ChatLinkMgr, ATagThatNamesAKeyTwiceStaysAsTextAndTheRestIsTranslated) {
    BindRichText();
    const std::string tag = "<link url={Id=http://a,Id=http://b}>";
    // A repeated key spoils only its own tag; the translation carries on behind it.
    EXPECT_EQ(ChatLinkMgr::TranslateToVellumText(tag + "<link action={Text=ok}>"), tag + "[00C932]\rok[-]");
    // The reader reports the repeated key by throwing, and `Parse` turns that into a null link.
    // Null is what makes the translator leave the tag as it stands.
    EXPECT_THROW(BaseLink::ParseParamsStr("Id=1,Id=2"), FormatError);
    EXPECT_EQ(ChatToUrlLink::Parse(tag, "Id=http://a,Id=http://b"), nullptr);
}

// The pairs as the grammar's own pattern reads them; nullopt where a key is given twice.
std::optional<std::map<std::string, std::string>> PairsByPattern(std::string_view text) {
    // The leading option lets a group name occur more than once in the pattern. The pattern is
    // static, so it is compiled once and not again for each of the thousands of texts below.
    static const Pattern pattern("(?J)" + BaseLink::LuaTableRegex, Pattern::Mode::SingleLine);
    std::map<std::string, std::string> pairs;
    for (const PatternMatch& pair : pattern.SearchAll(text)) {
        // A value lies in group 3 or in group 4, depending on which form matched. `try_emplace`
        // reports a key that is already there, and that ends the reading with nullopt.
        if (!pairs.try_emplace(std::string(pair[1]), pair[3].empty() ? pair[4] : pair[3]).second)
            return std::nullopt;
    }
    return pairs;
}

// Turns the exception into nullopt, so that a text with a repeated key can be compared with the
// pattern's answer like any other.
std::optional<std::map<std::string, std::string>> PairsByReader(std::string_view text) {
    try {
        return BaseLink::ParseParamsStr(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

TEST(ChatLinkMgr, ParametersReadAsTheirPatternDoesOnAnyText) {
    // The first "=" ends the key, so "a==b" gives the value "=b", and a pair without a value is
    // dropped. Braces need at least one character between them: "{}}" therefore holds "}", and an
    // unclosed "{abc" is read as a plain value. The no-break space and the ideographic space count
    // as white space, the zero-width space does not. The pairs come out sorted by key, not in the
    // order of the text.
    const Case cases[] = {
        {"Id = 7 , Name=\"Bo Li\",x={a, b}", "Id:7|Name:Bo|x:a, b|"},
        {"a==b", "a:=b|"},
        {"a=,b=c", "b:c|"},
        {"k={}},j={\n}", "j:\n|k:}|"},
        {"k={abc", "k:{abc|"},
        {"k=\"\",j=\"x", "j:x|"},
        {"a\xE3\x80\x80=\xC2\xA0"
         "b\xE2\x80\x8B"
         "c",
         "a:b\xE2\x80\x8B"
         "c|"},
        {"\xC2=\x80,\xE1\xA0\x8E", "\xC2:\x80|"},
    };
    for (const Case& c : cases) {
        std::string read;
        for (const auto& [key, value] : BaseLink::ParseParamsStr(c.in))
            read += key + ":" + value + "|";
        EXPECT_EQ(read, c.out) << c.in;
    }

    // Pieces that the pattern treats alike or apart: white space of several widths, a character that only looks
    // like one, broken UTF-8, and every mark of the grammar.
    const std::string_view pieces[] = {"a",
                                       "b",
                                       "=",
                                       ",",
                                       "{",
                                       "}",
                                       "\"",
                                       " ",
                                       "\n",
                                       "\t",
                                       "\r",
                                       "\xC2\xA0",
                                       "\xE3\x80\x80",
                                       "\xE2\x80\x8B",
                                       "é",
                                       "\xC2",
                                       "\x80",
                                       "a={",
                                       "\xE1\xA0\x8E",
                                       "\xE2\x80\xA8",
                                       "k =\""};
    // The seed is fixed, so that a text that fails comes up again in the next run.
    std::mt19937 random(19);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // A length of 0 is included, so the empty text is compared too.
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        // Stops at the first difference, since the later rounds would mostly repeat it.
        ASSERT_EQ(PairsByReader(text), PairsByPattern(text)) << text;
    }

    // What any sender may write to make the reading slow: many keys whose braced values never close.
    for (const std::string_view unit : {"a ={b", "k={", "=\"{", "x==y\"", "q{=}{"}) {
        // Each text joins 400 units, each followed by its number, with a comma put in at every
        // seventh (0, 7, 14 and so on), so that some values end and others run on. No time is
        // measured: slow reading would show only in how long the test takes.
        std::string text;
        for (int n = 0; n < 400; ++n)
            text += std::string(unit) + (n % 7 == 0 ? "," : "") + std::to_string(n);
        EXPECT_EQ(PairsByReader(text), PairsByPattern(text)) << unit;
    }
}

TEST(ChatLinkMgr, ColourNamesAreReplacedFirstAndKeywordsAreFrozenAtTheFirstTranslation) {
    BindRichText();
    // The hook is given the whole message before any link is read, so the colour names are already
    // replaced in the text that the links are taken from.
    ChatLinkMgr::s_ConvertSpecialColorString = [](const std::string& text) {
        return ReplaceAll(text, "[gold]", "[FFD700]");
    };
    // Scripts can add a keyword too, as long as they do so before the first translation below.
    RunScript(R"(ChatLinkMgr._links.player = ChatPlayerLink.Parse)");
    EXPECT_EQ(ChatLinkMgr::TranslateToVellumText("[gold]<link player={Id=7,Name=\"Bo Li\"}>"),
              "[FFD700]" + Url("player", "PlayerClick", "7%2cBo") + Shown("80C5FF", "Bo"));
    // The table still takes the new entry, but the translator no longer looks at it, so the join
    // tag stays as text.
    ChatLinkMgr::_links.try_emplace("join", LinkParser(&ChatJoinMsgLink::Parse));
    EXPECT_EQ(ChatLinkMgr::TranslateToVellumText("<link join={Id=1,Display=x}>"), "<link join={Id=1,Display=x}>");
    EXPECT_EQ(RunScript<std::string>("return ChatLinkMgr.GeneratePlayerName(9, 'Bo Li')"),
              "<link player={Id=9,Name=Bo Li}>");
}

TEST(ChatLinkKinds, EachKindChecksItsParametersAndWritesItsTag) {
    BindRichText();
    // A refused link is null; it is shown as "none" so that refusals can be compared as texts like
    // the rest.
    const auto display = [](const Ref<BaseLink>& link) { return link ? link->displayTag() : std::string("none"); };
    EXPECT_EQ(display(ChatAddFriendLink::Parse("t", "Id=5,Display=Add")),
              Url("addfriend", "AddFriendClick", "5") + Shown("00C932", "Add"));
    EXPECT_EQ(display(ChatAddTempFriendLink::Parse("t", "Id=5,Display=Add")),
              Url("addtempfriend", "AddTempFriendClick", "5") + Shown("bc7905", "Add"));
    // The id must fit 32 bits without a sign: 4294967296 is 2^32, one more than the largest, and
    // -1 below is refused as well.
    EXPECT_EQ(display(ChatAddFriendLink::Parse("t", "Id=4294967296,Display=Add")), "none");
    EXPECT_EQ(display(ChatApplyTeamLink::Parse("t", "Id=-1")), "none");
    // The two values change places here: the id is the text shown, and the display text travels as
    // the parameter.
    EXPECT_EQ(display(ChatCopyToClipBoard::Parse("t", "Id=CODE,Display=copied")),
              Url("copy", "CopyToClipBoardClick", "copied") + Shown("00C932", "CODE"));
    // This kind takes ids up to the full unsigned 64 bits; 18446744073709551615 is 2^64 - 1. It
    // writes no colour, so there is no closing colour tag either.
    EXPECT_EQ(display(ChatJoinMsgLink::Parse("t", "Id=18446744073709551615,Display=Join")),
              R"([url={"type":"join","action":"NoActionClick","parameters":"18446744073709551615"}])"
              "\rJoin[/url]");
    // Two parameters are joined by a comma before they are encoded, so the comma appears as %2c
    // and splits them again after decoding.
    EXPECT_EQ(display(ChatLocationLink::Parse("t", "Id=3,Name=Here")),
              Url("location", "NoActionClick", "3%2cHere") + Shown("00C932", "Here"));
    EXPECT_EQ(display(ChatSubmitTaskLink::Parse("t", "Id=3,Display=Done")),
              Url("submittask", "NoActionClick", "3%2cDone") + Shown("00C932", "Done"));
    // From here on some kinds write only coloured text without a url tag, so there is nothing to
    // click.
    EXPECT_EQ(display(ChatMonsterListLink::Parse("t", "Id=a,Display=Wolves")), "[fbc701]\rWolves[-]");
    EXPECT_EQ(display(ChatPickItemLink::Parse("t", "Id=3")), "[00C932]\r[-]");
    EXPECT_EQ(display(ChatUseItemLink::Parse("t", "Id=3,Display=Potion")), "[00C932]\rPotion[-]");
    // Without design data no row exists.
    EXPECT_EQ(display(ChatUseItemLink::Parse("t", "Id=3")), "none");
    EXPECT_EQ(display(ChatNpcLink::Parse("t", "Id=3")), "none");
    EXPECT_EQ(display(ChatToMechanism::Parse("t", "SceneID=16000001,Display=Gate")), "[00C932]\r16000001[-]");
    EXPECT_EQ(display(ChatToMechanism::Parse("t", "SceneID=16000001")), "none");
}

TEST(ChatLinkKinds, TagsFollowTheFormatsAsScriptsChangeThem) {
    BindRichText();
    // The format is static and shared with every other link, so it is kept here and put back
    // before the last check.
    const std::string original = BaseLink::ColorFormatString;
    // Argument 0 is the colour and 1 the text, in whatever order the format names them. Doubled
    // braces come out single, so "{{}}" ends up as "{}".
    BaseLink::ColorFormatString = "<{1}|{0}>{{}}";
    EXPECT_EQ(BaseLink::GenerateNoActionTag("abc", "x"), "<x|abc>{}");
    // A field with a format of its own is the full formatter's.
    BaseLink::ColorFormatString = "[{0}]{1:>3}";
    EXPECT_EQ(BaseLink::GenerateNoActionTag("abc", "x"), "[abc]  x");
    // The format names a third argument, but only two are passed. The error reaches the caller and
    // no half-filled tag is returned.
    BaseLink::ColorFormatString = "[{0}]{2}";
    EXPECT_THROW(BaseLink::GenerateNoActionTag("abc", "x"), fmt::format_error);
    BaseLink::ColorFormatString = original;
    EXPECT_EQ(BaseLink::GenerateNoActionTag("abc", "x"), "[abc]\rx[-]");
}

TEST(ChatLinkKinds, ItemLinksUseTheScriptsIdentifierTexts) {
    BindRichText();
    DefineIdFunctions();
    const auto item = New<CCommonItem>();
    item->NormalName = "Blade";
    item->Color = "ff8000";
    // The length is passed along with the bytes, because an identifier is binary and may hold a
    // zero byte.
    item->Id = New<Data::VARBINARY>(Bytes("\x01\xab", 2));

    // The short chat form carries the colour in the tag itself, while the link form below carries
    // only the id and the quoted name.
    const Ref<BaseLink> chat = ChatItemChatLink::GenerateLink(*item);
    EXPECT_EQ(chat->logicTag(), "[Blade<i:ff8000:01ab>]");
    const Ref<BaseLink> full = ChatItemLink::GenerateLink(*item);
    EXPECT_EQ(full->logicTag(), "<link item={Id=01ab,Name=\"Blade\"}>");
    EXPECT_EQ(full->displayTag(), Url("item", "ItemClick", "01ab%2cBlade") + Shown("ff8000", "Blade"));

    ChatLinkMgr::_links.try_emplace("item", LinkParser(&ChatItemLink::Parse));
    // The link form lost the item's colour when it was written, so reading it back gives the
    // default ab7df3 where the generated link had ff8000. The short form keeps its colour. "xyz"
    // is no valid identifier, so that tag stays as text.
    EXPECT_EQ(ChatLinkMgr::TranslateToVellumText(chat->logicTag() + full->logicTag() + "[Bad<i:ff8000:xyz>]"),
              chat->displayTag() + Url("item", "ItemClick", "01ab%2cBlade") + Shown("ab7df3", "Blade") +
                  "[Bad<i:ff8000:xyz>]");
}

TEST(ChatInputLink, KeepsOneItemOfEachTypeAndWritesLogicTagsWhenSent) {
    BindRichText();
    DefineIdFunctions();
    const auto make = [](std::string name, Bytes id) {
        auto item = New<CCommonItem>();
        item->NormalName = std::move(name);
        item->Color = "ffffff";
        item->Id = New<Data::VARBINARY>(std::move(id));
        return item;
    };
    // `held` owns the links for the whole test; the calls below take the plain pointer.
    const auto held = New<ChatInputLinks>();
    ChatInputLinks* links = held.Get();
    std::string text = ChatInputLink::AppendItemLink("look ", make("Axe", Bytes("\x01", 1)), links);
    EXPECT_EQ(text, "look [Axe]");
    // An item of this type is already held and its bracketed name is still in the text, so each
    // "[Axe]" is replaced by "[Bow]" and nothing is appended.
    text = ChatInputLink::AppendItemLink(text + " and [Axe]", make("Bow", Bytes("\x02", 1)), links);
    EXPECT_EQ(text, "look [Bow] and [Bow]");
    // The chat form is a type of its own, so the cap is held beside the bow and does not replace
    // it.
    text = ChatInputLink::AppendItemChatLink(text, make("Cap", Bytes("\x03", 1)), links);
    EXPECT_EQ(text, "look [Bow] and [Bow][Cap]");
    // On sending, each bracketed name becomes the logic tag of its entry. "[Bow]" stands in the
    // text twice, so its tag is written twice.
    EXPECT_EQ(ChatInputLink::Encapsulate(text, links),
              "look <link item={Id=02,Name=\"Bow\"}> and <link item={Id=02,Name=\"Bow\"}>[Cap<i:ffffff:03>]");

    // The player deleted the bracketed name: the old entry goes and the new one is appended.
    text = ChatInputLink::AppendItemLink("look", make("Dirk", Bytes("\x04", 1)), links);
    EXPECT_EQ(text, "look[Dirk]");
    // The entry's name includes the brackets, since that is the text searched for in the input.
    EXPECT_EQ(links->entries.at(EInputLinkType::Item)->Name, "[Dirk]");

    EXPECT_EQ(RunScript<std::string>(R"(
        local item = CCommonItem()
        item.NormalName, item.Color = "Elm", "00ff00"
        local links = ChatInputLinks()
        local text = ChatInputLink.AppendItemChatLink("a ", item, links)
        assert(ChatInputLink.AppendItemChatLink("b", item, nil) == "b")
        return text .. "|" .. links.entries[EInputLinkType.ItemChat].Name .. "|" .. ChatInputLink.Encapsulate("c", nil))"),
              "a [Elm]|[Elm]|c");

    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    // A null item or null links leave the text as it was and log one error for each call.
    EXPECT_EQ(ChatInputLink::AppendItemLink("keep", nullptr, links), "keep");
    EXPECT_EQ(ChatInputLink::AppendItemLink("keep", make("Elm", Bytes("\x05", 1)), nullptr), "keep");
    EXPECT_THAT(log.errors, ElementsAre("Input parameters not valid!", "Input parameters not valid!"));
}

TEST(ChatLinkClicks, DecodesThePayloadAndCallsOnlyTheActionsOfTheTable) {
    BindRichText();
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    // Each of these is no complete payload: empty, not JSON, an array where an object is needed,
    // or an object without its parameters. They are refused with false and without a log line.
    const std::pair<std::string_view, bool> rejected[] = {
        {"", false},
        {"not json", false},
        {R"(["type","action","parameters"])", false},
        {R"({"type":"p","action":"PlayerClick"})", false},
    };
    for (const auto& [url, result] : rejected)
        EXPECT_EQ(ChatLinkMgr::ProcessLinkClick(std::string(url), std::nullopt), result) << url;
    EXPECT_FALSE(ChatLinkMgr::ProcessLinkClick(std::nullopt, std::nullopt));
    EXPECT_TRUE(log.lines.empty());

    // Neither the order of the members nor an extra one matters, and empty parameters still call
    // the action, with empty texts.
    EXPECT_TRUE(ChatLinkMgr::ProcessLinkClick(R"({"parameters":"","extra":1,"action":"PlayerClick","type":"p"})",
                                              std::nullopt));
    // Decodes to ",7,,Bo Li,x", with the plus sign read as a space. Empty pieces are skipped, so
    // the action gets "7" and "Bo Li"; the third piece "x" is ignored.
    EXPECT_TRUE(ChatLinkMgr::ProcessLinkClick(
        R"({"type":"p","action":"PlayerClick","parameters":"%2c7%2c%2cBo+Li%2cx"})", std::nullopt));
    EXPECT_THAT(log.lines, ElementsAre("连接回调 PlayerClick:  param2: ", "连接回调 PlayerClick: 7 param2: Bo Li"));

    // Names from chat reach only the table: neither another operation nor a global is called.
    log.lines.clear();
    RunScript("function InvokeAction() error('reached') end");
    // The result is true although no action runs: it says that the payload could be read, not that
    // its action exists. The unknown name is reported as an error in the log.
    for (const std::string_view name : {"InvokeAction", "print", "WebLinkClick2"})
        EXPECT_TRUE(ChatLinkMgr::ProcessLinkClick(fmt::format(R"({{"type":"x","action":"{}","parameters":"a"}})", name),
                                                  std::nullopt));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("InvokeAction"), HasSubstr("print"), HasSubstr("WebLinkClick2")));
}

TEST(ChatLinkClicks, WebLinksOpenOnlyWebAddresses) {
    BindRichText();
    std::vector<std::string> opened;
    // Takes the place of the real opening, so the test records addresses and starts no browser.
    ChatLinkActions::s_OpenURL = [&](const std::string& url) { opened.push_back(url); };
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    for (const std::string_view url : {"https://a.cn/x?q=1", "HTTP://b.cn", "file:///etc/passwd", "javascript:alert(1)",
                                       "http:/", "ftp://c", "; rm -rf ~", "", "http://"})
        ChatLinkActions::WebLinkClick(std::string(url));
    EXPECT_THAT(opened, ElementsAre("https://a.cn/x?q=1", "HTTP://b.cn"));
    EXPECT_EQ(log.warnings.size(), 7U);

    // A link written by the markup comes back as the address it was made from.
    opened.clear();
    const std::string shown = *ChatLinkMgr::TranslateToVellumText("<link url={Id=https://a.cn/p?x=1&y=[2]}>");
    // Cuts the payload out of the tag: 5 is the length of "[url=", and the 1 keeps the closing
    // brace. With that brace at index 60 the count is 60 + 1 - 5 = 56, which covers 5 to 60. The
    // brackets in the address are encoded, so the first "}]" is the end of the tag.
    const std::string url = shown.substr(5, shown.find("}]") + 1 - 5);
    EXPECT_TRUE(ChatLinkMgr::ProcessLinkClick(url, std::nullopt));
    EXPECT_THAT(opened, ElementsAre("https://a.cn/p?x=1&y=[2]"));
}

// A click payload whose "x" member holds objects or arrays inside one another, so that it nests `depth` levels.
std::string NestedPayload(int depth, bool arrays) {
    // The payload object itself is level 1, so both loops start at 2. A depth of 3 with arrays
    // gives "x":[[1]].
    std::string text = R"({"type":"a","action":"NoActionClick","parameters":"c","x":)";
    for (int level = 2; level <= depth; ++level)
        text += arrays ? "[" : R"({"a":)";
    text += "1";
    for (int level = 2; level <= depth; ++level)
        text += arrays ? "]" : "}";
    return text + "}";
}

TEST(ChatLinkClicks, APayloadNestedTooDeeplyIsNoPayloadAtAll) {
    BindRichText();
    for (const bool arrays : {false, true}) {
        // 32 levels are the deepest that is accepted, and 33 below is the first depth refused.
        const std::optional<Script::Table> kept = ChatLinkMgr::ParseLinkParam(NestedPayload(32, arrays));
        ASSERT_TRUE(kept) << arrays;
        // "x" is already level 2, so 30 steps lead from it to level 32, which holds the 1. Arrays
        // become tables that count from 1.
        Script::Table inner = kept->Get<Script::Table>("x");
        for (int level = 3; level <= 32; ++level)
            inner = arrays ? inner.Get<Script::Table>(1) : inner.Get<Script::Table>("a");
        EXPECT_EQ(arrays ? inner.Get<int>(1) : inner.Get<int>("a"), 1);
        EXPECT_TRUE(ChatLinkMgr::ProcessLinkClick(NestedPayload(32, arrays), std::nullopt));

        // Deeper is refused as a text that is no object is, however deep it goes.
        for (const int depth : {33, 100000}) {
            EXPECT_EQ(ChatLinkMgr::ParseLinkParam(NestedPayload(depth, arrays)), std::nullopt) << depth;
            EXPECT_FALSE(ChatLinkMgr::ProcessLinkClick(NestedPayload(depth, arrays), std::nullopt)) << depth;
        }
    }
}

TEST(ChatLinkClicks, ScriptsSeeThePayloadTheEnvironmentAndTheActions) {
    BindRichText();
    // With one parameter the action gets an empty second text, hence the two bars in "ab||bag".
    // The table passed with the click can be read as `s_Env` while the action runs. A wrong type
    // or a missing argument raises a script error, which `pcall` catches.
    RunScript(R"(
        local payload = ChatLinkMgr.ParseLinkParam('{"type":"p","action":"A","parameters":"1","n":[1,2]}')
        assert(payload.action == "A" and payload.parameters == "1" and payload.n[2] == 2)
        assert(ChatLinkMgr.ParseLinkParam('{"type":"p"}') == nil and ChatLinkMgr.ParseLinkParam("") == nil)
        local seen
        hotfix(ChatLinkActions, "ItemClick", function(id, second) seen = id .. "|" .. second .. "|" .. ChatLinkActions.s_Env.from end)
        assert(ChatLinkMgr.ProcessLinkClick('{"type":"i","action":"ItemClick","parameters":"ab"}', { from = "bag" }))
        assert(seen == "ab||bag", seen)
        assert(not pcall(ChatLinkMgr.ProcessLinkClick, {}, nil))
        assert(not pcall(ChatItemChatLink.Parse, "t"))
    )");
}

} // namespace
} // namespace Quill::RichText
