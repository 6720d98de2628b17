#include "core/bindings/bindings.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gtest/gtest.h>

namespace Quill::Core {
namespace {

using namespace Testing;

// Members that scripts may call with nil, and what nil means there. Each chunk raises when the member does otherwise.
TEST(NullArguments, EachMemberDoesWhatNilMeansThere) {
    BindCore();
    CLogMgr::EnableLog = true;
    const LogCapture log;
    const struct {
        const char* member;
        const char* script;
    } rows[] = {
        // A running routine is left alone.
        {"CCoroutineMgr.CancelCoroutine", R"(
            local runner = Quill.Engine.CCoroutineMgr.Inst
            local waiting = runner:StartCoroutine(function() coroutine.yield(Quill.Engine.WaitForNextUpdate()) end)
            runner:CancelCoroutine(nil)
            assert(not waiting.Cancelled and not waiting:IsReady()))"},
        {"PlinthEngineObjectExtention.IsNull", "assert(PlinthEngineObjectExtention.IsNull(nil) == true)"},
        {"CLogMgr.LogError", "Quill.CLogMgr.LogError(nil, 'x', nil)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScriptError(row.script), "") << row.member;
    EXPECT_THAT(log.errors, testing::ElementsAre("null, x, null"));
}

// A nil key comes back as it is while no language table is loaded; once one is, it is an argument error.
TEST(NullArguments, ANilKeyIsAnErrorOnceALanguageIsLoaded) {
    BindCore();
    // Another test of this program may have loaded a table already; the child that runs this test alone has none.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ScriptError("assert(LocalString.GetString(nil) == nil)").empty() ? 0 : 1),
                testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    LineReader reader("en\na\n1");
    LocalString::Init(&reader);
    EXPECT_THAT(ScriptError("LocalString.GetString(nil)"),
                testing::HasSubstr("bad argument #1 to 'LocalString.GetString' (string expected"));
    EXPECT_EQ(RunScript<std::string>("return LocalString.GetString('a') .. LocalString.GetString('b')"), "1b");
}

} // namespace
} // namespace Quill::Core

namespace Quill::Core {
namespace {

// The shared helpers do nothing with a nil collection or identifier, or answer nil, false or 0, without asking
// the scripts' own functions.
TEST(NullArguments, TheHelpersLeaveANilCollectionOrIdentifierAlone) {
    Core::BindCore();
    Testing::RunScript(R"(
        asked = 0
        function UUIDToReadableString() asked = asked + 1 return "id" end
        function GetTemplateIdFromStringUUID() asked = asked + 1 return 17000000 end)");
    const std::pair<const char*, const char*> rows[] = {
        {"UuidToReadableString", "return CommonDefs.UuidToReadableString(nil) == nil"},
        {"GetTemplateIdFromStringUUID", "return CommonDefs.GetTemplateIdFromStringUUID(nil) == nil"},
        {"SceneIdToTemplateId", "return CommonDefs.SceneIdToTemplateId(nil) == 0"},
        {"list helpers", R"(
             CommonDefs.ListAdd(nil, "int32", 1)
             CommonDefs.ListRemove(nil, "int32", 1)
             CommonDefs.ListRemoveAt(nil, 0)
             CommonDefs.ListClear(nil)
             CommonDefs.HashSetAddInt(nil, 1)
             CommonDefs.HashSetRemoveString(nil, "a")
             return true)"},
        {"dictionary helpers", R"(
             local called = false
             CommonDefs.DictIterate(nil, function() called = true end)
             CommonDefs.DictAdd(nil, "int32", 1, "string", "a")
             CommonDefs.DictRemove(nil, "int32", 1)
             CommonDefs.DictClear(nil)
             return not called and CommonDefs.DictGetValue(nil, "int32", 1) == nil
                 and not CommonDefs.DictContains(nil, "int32", 1) and CommonDefs.DictGetAllKeys(nil) == nil)"},
        {"listeners", R"(
             CommonDefs.AddOnDoubleClickListener(nil, print, false)
             CommonDefs.AddOnPressListener(nil, print, true)
             return true)"},
        {"text filters", R"(
             return CommonDefs.GenericStringFilter(nil, "a", 0, "*") == nil and CommonDefs.DecodeUnicode(nil) == nil
                 and not CommonDefs.ConstainsInvalidCharsInName(nil))"},
        {"IsEncryptBytes", "return CommonDefs.IsEncryptBytes(nil) == false"},
    };
    for (const auto& [member, check] : rows) {
        try {
            EXPECT_TRUE(Testing::RunScript<bool>(check)) << member;
        } catch (const std::exception& error) {
            ADD_FAILURE() << member << ": " << error.what();
        }
    }
    EXPECT_EQ(Testing::RunScript<int>("return asked"), 0);
}

} // namespace
} // namespace Quill::Core
