/*
 * Checks the message catalogue from lookup to display: a name becomes a template, the template is
 * filled by a script formatter, and the result goes to a notice or a box chosen by the display
 * modes. Client rows in AppMessage_Message are consulted before Message_Message for modes, and
 * also hold the repeat intervals. The display hooks are replaced by lambdas that write lines, so
 * tests compare what would be shown. Formatting needs the script side set up first, and the timing
 * tests move the clock by hand. Role name checks and random names are covered at the end.
 */
#include "base/files.h"
#include "engine/clock.h"
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "script/convert.h"
#include "support/design_data.h"
#include "support/scripting.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quill::Testing {
namespace {

// Rows differ on purpose. BYE is in both tables, BUY only in the first, SILENT has an empty client
// mode over a "1" in the catalogue, and ODD has an interval that is not a number.
constexpr std::string_view TABLES = R"({
    Message_Message = {
        BYE = { Message = "再见" },
        BUY = { Message = "买下{count}件{item}", DisplayMode = "3;1" },
        TWICE = { Message = "二", DisplayMode = "1;1" },
        SILENT = { Message = "静", DisplayMode = "1" },
        BOXES = { Message = "选" },
        BUSY = { Message = "忙" },
    },
    AppMessage_Message = {
        BYE = { DisplayMode = "24", NoticeTitle = "公告", Title = "题", RepeatInterval = 5 },
        SILENT = { DisplayMode = "", RepeatInterval = 0 },
        BOXES = { DisplayMode = "24;;23", NoticeTitle = "看看", RepeatInterval = 0 },
        BUSY = { DisplayMode = "", RepeatInterval = 2 },
        ODD = { DisplayMode = "x", RepeatInterval = "soon" },
    },
})";

// What the catalogue handed to the notice queue and the boxes, in order.
struct Shown {
    std::vector<std::string> lines;

    // The static hooks capture this object, so it must stay alive and in place while messages are
    // being shown. The unpacking hook ignores its bytes and returns the same two arguments each
    // time, even when there are no bytes.
    Shown() {
        Game::MessageMgr::s_ShowMiddleNotice = [this](const std::string& text, float seconds, bool, bool) {
            lines.push_back(fmt::format("notice {} {}", text, seconds));
        };
        Game::MessageMgr::s_ShowMiddleNoticeWithName = [this](const std::string& name, float seconds, bool, bool) {
            lines.push_back(fmt::format("named {} {}", name, seconds));
        };
        Game::MessageMgr::s_ShowOKMessage = [this](const std::string& text) { lines.push_back("ok " + text); };
        Game::MessageMgr::s_ShowOKCancelWithNoticeMessage = [this](const std::string& text, const std::string& name) {
            lines.push_back("notice box " + text + " " + name);
        };
        Game::MessageMgr::s_UnpackArguments = [](std::optional<ByteView>) {
            Script::Table arguments = Script::Table::Create();
            arguments.Set("count", 2);
            arguments.Set("item", "墨");
            return arguments;
        };
    }
};

// Leaves CMessageMgr.FormatMessageByString defined, which is where compiled formatting looks for
// its formatter.
void LoadSampleFormatter() {
    Game::BindGame();
    RunScript(ReadFile(QUILL_SAMPLE_DIR "/scripts/sample/message_mgr.lua"));
}

TEST(MessageMgr, ANameWithoutAMessageStandsForItself) {
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    EXPECT_EQ(messages.GetMessageByName("BYE"), "BYE");
    EXPECT_EQ(messages.GetMessageDisplayModeByName("BYE"), std::nullopt);
    // The failed lookup above must not be remembered, since the same name now has a row.
    LoadDesignTables(R"({ Message_Message = { BYE = { Message = "再见" } } })");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "再见");
    EXPECT_EQ(messages.GetMessageByName("HELLO"), "HELLO");
}

// Templates are kept by name, so a lookup must still see a new file, a script table put in the catalogue's place,
// a change to that table (once the design data's own cache is cleared, as scripts do), and the file's table put back.
TEST(MessageMgr, KeptTemplatesFollowWhatTheCatalogueTableIs) {
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    LoadDesignTables(TABLES);
    EXPECT_EQ(messages.GetMessageByName("BYE"), "再见");
    // The repeated lookup lets the template be kept, so the next load has something outdated to
    // replace.
    EXPECT_EQ(messages.GetMessageByName("BYE"), "再见");
    LoadDesignTables(R"({ Message_Message = { BYE = { Message = "回见" } } })");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "回见");
    EXPECT_EQ(messages.GetMessageByName("BUY"), "BUY");
    // Lua evaluates the right-hand side before assigning, so the file's table is saved under the
    // new name in the same statement that replaces it.
    RunScript("FILE_CATALOGUE, Message_Message = Message_Message, { BYE = { Message = '拜' } }");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "拜");
    // The global is still the same table after this edit, so nothing about it signals a change;
    // clearing the cache is what makes the new text visible.
    RunScript("Message_Message.BYE.Message = '拜拜'; _bdd_clear_bddvalue_cache()");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "拜拜");
    // Putting the first table back must bring its own text back, 回见, and not the last one kept,
    // 拜拜.
    RunScript("Message_Message, FILE_CATALOGUE = FILE_CATALOGUE, nil");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "回见");
    RunScript("Message_Message = nil");
    EXPECT_EQ(messages.GetMessageByName("BYE"), "BYE");
}

TEST(MessageMgr, ClientRowsComeBeforeTheCatalogueAndMissingColumnsAreNull) {
    LoadDesignTables(TABLES);
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    EXPECT_EQ(messages.GetMessageDisplayModeByName("BYE"), "24");
    EXPECT_EQ(messages.GetMessageDisplayModeByName("BUY"), "3;1");
    // An empty mode in the client row counts as an answer and hides the "1" in the catalogue. Only
    // a missing value lets the search go on, as with BUY.
    EXPECT_EQ(messages.GetMessageDisplayModeByName("SILENT"), "");
    EXPECT_EQ(messages.GetMessageDisplayModeByName("NOWHERE"), std::nullopt);
    EXPECT_EQ(messages.GetNoticeTitleByName("BYE"), "公告");
    EXPECT_EQ(messages.GetTitleByName("BYE"), "题");
    // The row exists but lacks this column, which gives null just as a missing row does for BUY
    // below.
    EXPECT_EQ(messages.GetContentByName("BYE"), std::nullopt);
    EXPECT_EQ(messages.GetNoticeTitleByName("BUY"), std::nullopt);
}

TEST(MessageMgr, FormatterIsFoundOnceTheScriptsDefineItNotBefore) {
    LoadDesignTables(TABLES);
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // The failure is not held against later calls: the same object finds the formatter once the
    // script has defined it.
    EXPECT_THROW(messages.FormatMessageByName("BUY"), std::runtime_error);
    LoadSampleFormatter();
    Game::MessageMgr::ScriptMap arguments;
    arguments.insert_or_assign("count", Script::Value::From(3));
    arguments.insert_or_assign("item", Script::Value::From(std::string("纸")));
    EXPECT_EQ(messages.FormatMessageByName("BUY", arguments), "买下3件纸");
    EXPECT_EQ(messages.FormatMessageByName("BUY"), "买下{count}件{item}");
    // Server text can be the template: it is substituted, never run.
    EXPECT_EQ(messages.FormatMessageByString("{os}%1 {count}", RunScript<Script::Table>("return { count = '%0' }")),
              "{os}%1 %0");
}

TEST(MessageMgr, AFormatterAddedAfterItsTableIsFoundAndAHugeResultIsRefused) {
    Game::BindGame();
    LoadDesignTables(TABLES);
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // The table exists but has no formatter, so the call throws. Adding the function to that same
    // table afterwards is enough for the next call to find it.
    RunScript("CMessageMgr = {}");
    EXPECT_THROW(messages.FormatMessageByName("BUY"), std::runtime_error);
    RunScript("CMessageMgr.FormatMessageByString = MessageMgr.PlainFormatter");
    EXPECT_EQ(messages.FormatMessageByName("BUY"), "买下{count}件{item}");

    // A server name without a row is its own template, so it can ask for an argument thousands of times over.
    std::string many;
    // 4000 placeholders of three bytes make a 12000-byte template. With 100 bytes for each one,
    // the result would be 400000 bytes, which is refused.
    for (int n = 0; n < 4000; ++n)
        many += "{a}";
    Game::MessageMgr::ScriptMap arguments;
    arguments.insert_or_assign("a", Script::Value::From(std::string(100, 'x')));
    EXPECT_THROW(messages.FormatMessageByName(many, arguments), std::length_error);
    const Script::Table table = Script::Table::Create();
    table.Set("a", std::string(100, 'x'));
    // The same refusal shows up as a script error when the arguments are a table, and as a length
    // error when they are a map.
    EXPECT_THROW(messages.FormatMessageByString(many, table), Script::Error);
    // The first 300 bytes hold 100 whole placeholders, so the result is 100 times 100 bytes, which
    // is still accepted.
    EXPECT_EQ(messages.FormatMessageByName(many.substr(0, 300), arguments).size(), 10000u);
}

TEST(MessageMgr, TheSampleFormatterFillsWhatItHasAndLeavesTheRest) {
    LoadSampleFormatter();
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // The false value checks that only nil counts as missing. In Lua -2^63 is a float, so it
    // prints in exponent form, and 3.0 keeps its decimal part.
    const Script::Table arguments = RunScript<Script::Table>(
        "return { '一', name = '甲', off = false, [2.5] = 'x', count = 2.5, whole = 3.0, big = -2^63 }");
    const struct {
        std::string_view text;
        Script::Table arguments;
        std::string_view formatted;
    } CASES[] = {
        {"无括号", arguments, "无括号"},
        {"{1}{name}{off}{count} {whole} {big}", arguments, "一甲false2.5 3.0 -9.2233720368548e+18"},
        {"{missing}{}{na me}{name", arguments, "{missing}{}{na me}{name"},
        {"{name}", nullptr, "{name}"},
        {"", arguments, ""},
    };
    // A placeholder needs a closing brace and at least one letter, digit or underscore, with
    // nothing else between. So {}, {na me} and an unclosed {name are left as written, and without
    // arguments the whole template is.
    for (const auto& [text, args, formatted] : CASES)
        EXPECT_EQ(messages.FormatMessageByString(text, args), formatted) << text;
}

// The same rule written as a script: what a game would put in place of the engine's formatter.
constexpr std::string_view SCRIPT_FORMATTER = R"(
    return function(self, text, args)
        if args == nil then return text or "" end
        return (string.gsub(text or "", "{([%w_]+)}", function(key)
            local value = args[key]
            if value == nil and tonumber(key) ~= nil then value = args[tonumber(key)] end
            if value == nil then return nil end
            return tostring(value)
        end))
    end
)";

// Compiled callers skip the script call while the plain formatter is in place, so every path must agree with the
// script rule: a table from a script, a map from compiled code, and a call from a script.
TEST(MessageMgr, ThePlainFormatterAgreesWithTheScriptRuleOnEveryPath) {
    Game::BindGame();
    LoadSampleFormatter();
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // This function supplies the expected texts. It tries the key as text and then as a number,
    // and returns nil for an unknown key, which makes gsub leave the placeholder alone. The extra
    // parentheses around gsub drop its second result, the match count.
    const Script::Function script = RunScript<Script::Function>(SCRIPT_FORMATTER);
    // The metatables matter: "late" exists only through __index and the list has text only through
    // __tostring, so a formatter that read the table raw would differ. The entry at 16 is reached
    // by {0x10}, which tonumber turns into 16.
    const Script::Table arguments = RunScript<Script::Table>(R"(
        return setmetatable({ '一', name = '甲', off = false, [16] = '十六', count = 2.5, whole = 3.0, big = -2^63,
                              n = 7, list = setmetatable({}, { __tostring = function() return '表' end }) },
                            { __index = function(_, key) if key == 'late' then return '迟' end end }))");
    Game::MessageMgr::ScriptMap map;
    // Only string keys can go into the map, so the entries at 1 and 16 are left out.
    arguments.ForEach([&](const Script::Value& key, const Script::Value& value) {
        if (key.GetType() == Script::Type::String)
            map.insert_or_assign(key.As<std::string>(), value);
    });
    // In {{name}} the first brace cannot start a placeholder, so the match begins at the second
    // and the outer pair stays around the value. The lone braces at the start and end check that
    // scanning stops properly at the edges.
    constexpr std::string_view TEXTS[] = {
        "无括号",
        "{1}{name}{off}{count} {whole} {big} {n}{list}",
        "{missing}{}{na me}{name",
        "{{name}}",
        "{0x10}{late}",
        "{name}{",
        "",
        "}{name}{n}{",
        "{名}{name_}",
    };
    for (const std::string_view text : TEXTS) {
        const std::string expected = script.Call<std::string>(nullptr, text, arguments);
        EXPECT_EQ(messages.FormatMessageByString(text, arguments), expected) << text;
        // Globals carry the text and arguments into the script as they are, with no quoting that
        // could change braces or characters.
        SetGlobal("TEXT", std::string(text));
        SetGlobal("ARGS", arguments);
        EXPECT_EQ(RunScript<std::string>("return CMessageMgr:FormatMessageByString(TEXT, ARGS)"), expected) << text;
        // The map has no numeric keys and no metatable, so it is compared with a table made from it.
        LoadDesignTables(fmt::format(R"({{ Message_Message = {{ T = {{ Message = "{}" }} }} }})", text));
        const Script::Table plain = Script::Table::Create();
        for (const auto& [key, value] : map)
            plain.Set(key, value);
        EXPECT_EQ(messages.FormatMessageByName("T", map), script.Call<std::string>(nullptr, text, plain)) << text;
    }
    EXPECT_EQ(messages.FormatMessageByString("{name}", nullptr), "{name}");
    // The text may be a number, which is turned into a string, and false is treated like nil and
    // gives an empty string.
    EXPECT_EQ(RunScript<std::string>("return MessageMgr.PlainFormatter(nil, 12, {})"), "12");
    EXPECT_EQ(RunScript<std::string>("return MessageMgr.PlainFormatter(nil, false, {})"), "");
    // A table or true as text raises an error, and so does an argument value that cannot be
    // indexed once a placeholder needs it.
    for (const std::string_view wrong :
         {"MessageMgr.PlainFormatter(nil, {}, {})", "MessageMgr.PlainFormatter(nil, true)",
          "MessageMgr.PlainFormatter(nil, '{a}', 5)"})
        EXPECT_THROW(RunScript(wrong), Script::Error) << wrong;
}

// A formatter of the game's own, or a hot fix of the formatting call, must be seen by compiled callers too.
TEST(MessageMgr, CompiledCallersUseAFormatterOrHotFixPutInThePlainOnesPlace) {
    Game::BindGame();
    LoadSampleFormatter();
    LoadDesignTables(TABLES);
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    Game::MessageMgr::ScriptMap arguments;
    arguments.insert_or_assign("count", Script::Value::From(3));
    // This first call goes through the plain formatter, so the replacement below also checks that
    // the shortcut is not settled once and for all. {item} stays because only count is supplied.
    EXPECT_EQ(messages.FormatMessageByName("BUY", arguments), "买下3件{item}");
    RunScript("MessageMgr.Inst.m_FormatMessageByString = function(self, text, args) return 'own ' .. args.count end");
    EXPECT_EQ(messages.FormatMessageByName("BUY", arguments), "own 3");
    RunScript("MessageMgr.Inst.m_FormatMessageByString = MessageMgr.PlainFormatter");
    EXPECT_EQ(messages.FormatMessageByName("BUY", arguments), "买下3件{item}");
    // The member still holds the plain formatter here, so a compiled caller that looked only at
    // the member would miss the hot fix.
    RunScript("hotfix(MessageMgr, 'FormatMessageByString', function(self, text, args) return 'fixed' end)");
    EXPECT_EQ(messages.FormatMessageByName("BUY", arguments), "fixed");
}

TEST(MessageMgr, ScriptsReachEveryFormAndReplaceWhatCompiledCodeCalls) {
    Game::BindGame();
    LoadDesignTables(TABLES);
    LoadSampleFormatter();
    Shown shown;
    // With a table and two flags, ShowMessage formats the named message; with just a table, the
    // notice shows "BUY" as it stands. The hot fix comes last, because it would change the lookups
    // of earlier calls.
    RunScript(R"(
        local messages = MessageMgr.Inst
        assert(messages:FormatMessageByName("BUY", { count = 1, item = "笔" }) == "买下1件笔")
        assert(messages:GetMessageDisplayModeByName("NOWHERE") == nil)
        assert(MessageMgr.IsValidName("张三", "小") == NameCheckReturn.Passed)
        messages:ShowMessage("BUY", { count = 4, item = "墨" }, false, false)
        messages:ShowMessage("BUY", { "unused" })
        hotfix(MessageMgr, "GetMessageByName", function(self, name) return "改" .. name end)
    )");
    EXPECT_EQ(Game::MessageMgr::Inst().GetMessageByName("BYE"), "改BYE");
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"notice 买下4件墨 1", "notice BUY 1"}));
    // A wrong argument type must raise an error that names the method, so a script's author can
    // find the call.
    EXPECT_THAT(ScriptError("MessageMgr.Inst:ShowMessageByName({}, true, true)"),
                testing::HasSubstr("ShowMessageByName"));
}

TEST(MessageMgr, RepeatIntervalRefusesUpToItsEndAndARefusalKeepsTheRecordedTime) {
    LoadDesignTables(TABLES);
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // Time must be under manual control before the first check, because that check records the
    // current time as the start of the interval.
    Plinth::Clock::StepByHand();
    Plinth::Clock::Sleep(10.0);
    EXPECT_TRUE(messages.CheckMessageRepeatIntervel("BYE"));
    const struct {
        double at;
        // The interval is 5 and the first pass is at 10. At 15.0 exactly 5 have gone by and the
        // message is still refused; 15.1 passes and becomes the new start. Had the refusal at 15.0
        // been recorded, 15.1 would fail. Then 20.0 is 4.9 later and refused, and 20.2 is 5.1
        // later and passes.
        bool passes;
    } checks[] = {{14.0, false}, {15.0, false}, {15.1, true}, {20.0, false}, {20.2, true}};
    for (const auto& check : checks) {
        // Sleep takes a duration, so the absolute time in the table is turned into the distance
        // from now.
        Plinth::Clock::Sleep(check.at - Plinth::Clock::RealTime());
        EXPECT_EQ(messages.CheckMessageRepeatIntervel("BYE"), check.passes) << "at " << check.at;
    }
    // An interval of 0 passes without recording a time. A name with no client row is refused, and
    // an interval that is not a number throws.
    EXPECT_TRUE(messages.CheckMessageRepeatIntervel("SILENT"));
    EXPECT_FALSE(messages.msgLastReachTimeDict.contains("SILENT"));
    EXPECT_FALSE(messages.CheckMessageRepeatIntervel("BUY"));
    EXPECT_THROW(messages.CheckMessageRepeatIntervel("ODD"), std::exception);
}

TEST(MessageMgr, ServerMessagesActOnModeOneAndTakeTheServersModesOnlyWhenTheTablesHaveNone) {
    LoadDesignTables(TABLES);
    LoadSampleFormatter();
    Shown shown;
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // BUY has its own modes "3;1", so the server's "24" is ignored; mode 1 gives one notice and
    // mode 3 gives none. TWICE lists mode 1 twice and so shows twice.
    messages.ShowMessage("BUY", Bytes("\x82"), "24");
    messages.ShowMessage("TWICE", std::nullopt, "24");
    // The empty client mode of SILENT counts as the tables' answer, so the server's "1" is not
    // used and nothing appears.
    messages.ShowMessage("SILENT", std::nullopt, "1");
    // Without a row the name serves as the template and the server's modes apply. The missing
    // argument bytes still go through the unpacking hook, which is why {item} is filled.
    messages.ShowMessage("UNKNOWN {item}", std::nullopt, "2;1");
    EXPECT_EQ(shown.lines,
              (std::vector<std::string>{"notice 买下2件墨 1", "notice 二 1", "notice 二 1", "notice UNKNOWN 墨 1"}));
    // A mode that is not a number throws; it is not skipped.
    EXPECT_THROW(messages.ShowMessage("UNKNOWN", std::nullopt, "1;one"), std::invalid_argument);
}

TEST(MessageMgr, ClientMessagesOpenABoxPerModeOrANoticeWhenThrottledThrough) {
    LoadDesignTables(TABLES);
    LoadSampleFormatter();
    Plinth::Clock::StepByHand();
    Shown shown;
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    // In "24;;23" mode 24 opens the plain box and 23 the box with a notice, while the empty part
    // between them is passed over. The second box receives the message name, not its title.
    messages.ShowMessageWithAppMessage("BOXES");
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"ok 选", "notice box 选 BOXES"}));
    // BUY has modes in the catalogue, but this call needs a client row and throws without one.
    EXPECT_THROW(messages.ShowMessageWithAppMessage("BUY"), std::runtime_error);

    shown.lines.clear();
    // The clock does not move between these calls, so the second BUSY falls inside its interval of
    // 2 and is dropped. BUY has no client row and shows nothing.
    messages.ShowClientMessage("BUSY", std::nullopt);
    messages.ShowClientMessage("BUSY", std::nullopt);
    messages.ShowClientMessage("BUY", std::nullopt);
    messages.ShowClientMessage("BYE", std::nullopt);
    messages.ShowMessageByName("BYE", true, true);
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"named 忙 3", "named BYE 3"}));
}

TEST(MessageMgr, RoleNamesAreTwoToSevenChineseCharactersAndNicknamesOneToSix) {
    // Several rows break two rules to fix their order. "张a" with an empty nickname reports the
    // foreign letter, and "张" with a nickname of eight reports the short name, so the nickname's
    // length is judged last. Lengths count characters, not bytes: "张三" is 2, though it takes 6
    // bytes in UTF-8.
    const struct {
        std::string_view name, nickName;
        Game::NameCheckReturn result;
    } cases[] = {
        {"张三", "一二三四五六", Game::NameCheckReturn::Passed},
        {"张三", "一二三四五六七", Game::NameCheckReturn::NickNameTooLong},
        {"张a", "", Game::NameCheckReturn::NotAllChinese},
        {"张", "一二三四五六七八", Game::NameCheckReturn::NameTooShort},
        {"一二三四五六七八", "一", Game::NameCheckReturn::NameTooLong},
        {"一二三四五六七", "", Game::NameCheckReturn::NickNameTooShort},
        {"张三", "小z", Game::NameCheckReturn::NotAllChinese},
    };
    for (const auto& check : cases)
        EXPECT_EQ(Game::MessageMgr::IsValidName(check.name, check.nickName), check.result)
            << check.name << "/" << check.nickName;
    // An empty text has no character that fails the test, so it passes here and is left for the
    // length rules to reject. The range of accepted characters includes its upper end, U+9FA5.
    EXPECT_TRUE(Game::MessageMgr::IsAllChinese(""));
    EXPECT_TRUE(Game::MessageMgr::IsChinese(u'\u9FA5'));
    EXPECT_FALSE(Game::MessageMgr::IsChinese(u'\u9FA6'));
}

TEST(MessageMgr, RandomNamesComeFromTheScriptsGenerator) {
    Game::BindGame();
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    EXPECT_THROW(messages.GetRandomName(1), std::runtime_error);
    // The functions are stored apart from the generator, which must be passed as their self, or
    // self.prefix would fail. Random returns two values, and adding a and b requires that compiled
    // code passes numbers for both.
    RunScript(R"(
        local generator = { prefix = "李" }
        function generator:Random(gender, a, b) return self.prefix .. gender, a + b end
        function generator:Surname(name) return { surname = string.sub(name, 1, 3) } end
        MessageMgr.Inst.m_LuaRandomNameMgr = generator
        MessageMgr.Inst.m_GetRandomName = generator.Random
        MessageMgr.Inst.m_NameToSurname = generator.Surname
    )");
    const std::vector<Script::Value> names = messages.GetRandomName(2);
    // Both return values arrive in the list, not only the first. "李2" also shows that the gender
    // reaches the script as an integer, since a float would print as 2.0.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].As<std::string>(), "李2");
    // Taking three bytes of the name gives one Chinese character in UTF-8, and the compiled side
    // reads it from the surname field of the returned table.
    EXPECT_EQ(messages.NameToSurname("王五"), "王");
}

} // namespace
} // namespace Quill::Testing
