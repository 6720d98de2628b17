#include "core/bindings/bindings.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

void Load(std::string_view file) {
    LineReader reader(file);
    LocalString::Init(&reader);
    EXPECT_THROW(reader.ReadLine(), std::logic_error);
}

TEST(LocalString, ReadsEveryLineEndAndEscape) {
    Load("\xEF\xBB\xBF"
         "en\r\n确定\rOK\n"
         R"(a\nb\r)"
         "\r\n"
         R"(\\n \\\n \t \N \)"
         "\n\nblank\ntorn\n\xe4\nlast");
    const std::pair<const char*, const char*> cases[] = {
        {"确定", "OK"}, {"确定 ", "确定 "}, {"a\nb\r", "\\n \\\n \\t \\N \\"},
        {"", "blank"},  {"torn", "\uFFFD"}, {"last", ""},
    };
    for (const auto& [key, translation] : cases)
        EXPECT_EQ(LocalString::GetString(key), translation);
    EXPECT_EQ(LocalString::CurrentLanguage(), "en");
}

TEST(LocalString, OnlyAFileWithEntriesReplacesTheTable) {
    Load("en\na\n1");
    Load("fr\n");
    EXPECT_EQ(LocalString::CurrentLanguage(), "fr");
    Load("");
    EXPECT_EQ(LocalString::CurrentLanguage(), std::nullopt);
    EXPECT_EQ(LocalString::GetString("a"), "1");
    Load("de\nb\n2");
    EXPECT_EQ(LocalString::GetString("a"), "a");
}

TEST(LocalString, FailedLoadIsLoggedAndKeepsWhatCameBefore) {
    Core::BindCore();
    CLogMgr::EnableLog = true;
    const Testing::LogCapture log;
    Load("en\na\n1\na\n2\nb\n3");
    Testing::RunScript(R"(
        LocalString.Init(nil)
        assert(LocalString.GetString("a") == "1" and LocalString.GetString("b") == "b")
        assert(LocalString.CurrentLanguage == "en"))");
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_THAT(log.lines[1], testing::HasSubstr("line 5"));
}

} // namespace
} // namespace Quill::Core
