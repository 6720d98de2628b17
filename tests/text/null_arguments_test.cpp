/*
 * Checks from script what the text bindings do when nil arrives in place of a string. Both tests
 * bind the text module first and then run small chunks through ScriptError, which answers an empty
 * string for a chunk that raised nothing. The first test expects that silence, so the asserts
 * inside its chunks do the checking; the second expects an argument error.
 */
#include "support/scripting.h"
#include "text/bindings/bindings.h"

namespace Quill::Text {
namespace {

using Testing::RunScript;
using Testing::ScriptError;

// No Java side is defined here, so an answer without an error shows that nothing was called.
TEST(TextNilArguments, DoWhatTheMemberSaysForNil) {
    BindText();
    // Both names are globals rather than locals, because the chunks below run separately and still
    // have to see them.
    RunScript(R"(
        Monitor = Quill.UI.EnvWordMonitorMgr
        REFUSED = "level == null || String channel == null || String content == null"
    )");
    // Nil moves through the argument positions one at a time and then fills them all, so a check
    // left out for one position shows.
    const std::string_view cases[] = {
        R"(assert(PinYinConverter.Get(nil) == "" and PinYinConverter.GetFirst(nil) == ""))",
        R"(assert(Monitor.curActivity == nil)
           assert(Monitor.EnvMgrInitSDK(nil, "key", "host") == 0)
           assert(Monitor.EnvMgrInitSDK_Android("game", nil, "host") == 0)
           assert(Monitor.EnvMgrInitSDK("game", "key", nil) == 0)
           assert(Monitor.EnvMgrInitSDK_IOS(nil, nil, nil) == 0)
           assert(Monitor.curActivity == nil))",
        R"(assert(Monitor.EnvMgrReviewNicknameV2(nil) == "nickname null")
           assert(Monitor.EnvMgrReviewNicknameV2_Android(nil) == "nickname null")
           assert(Monitor.EnvMgrReviewNicknameV2_IOS(nil) == "nickname null"))",
        R"(assert(Monitor.EnvMgrReviewWordsV2(nil, "channel", "text") == REFUSED)
           assert(Monitor.EnvMgrReviewWordsV2_Android("1", nil, "text") == REFUSED)
           assert(Monitor.EnvMgrReviewWordsV2("1", "channel", nil) == REFUSED)
           assert(Monitor.EnvMgrReviewWordsV2_IOS(nil, nil, nil) == REFUSED))",
    };
    for (const std::string_view source : cases)
        EXPECT_EQ(ScriptError(source), "") << source;
}

// Where nil means nothing, it stays the argument error that names the member.
TEST(TextNilArguments, StayArgumentErrorsWhereNilMeansNothing) {
    BindText();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Quill.UI.EnvWordMonitorMgr.callRawSdkApi(nil, 'api', {})", "#1 to 'EnvWordMonitorMgr.callRawSdkApi'"},
        {"Quill.UI.EnvWordMonitorMgr.callRawSdkApiReturnString('C', nil, {})",
         "#2 to 'EnvWordMonitorMgr.callRawSdkApiReturnString'"},
    };
    // The number is the position of the nil argument, from 1.
    for (const auto& [source, where] : cases)
        EXPECT_THAT(ScriptError(source), testing::HasSubstr("bad argument " + std::string(where))) << source;
}

} // namespace
} // namespace Quill::Text
