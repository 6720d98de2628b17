/*
 * Carries calls over to static methods of the service's Java class. The plain entry points reset
 * the shared result and go on to the _Android methods, which check for null, call Java through the
 * two raw helpers and keep the outcome in s_EnvMgrResCode or s_EnvMgrResStr. The _IOS methods call
 * nothing and return what those two statics hold. A review does not check that an initialisation
 * came first.
 */
#include "text/env_word_monitor_mgr.h"

#include "script/hotfix.h"

namespace Quill::Text {

using Plinth::JavaClass;
using Plinth::JavaValue;

EnvWordMonitorMgr::EnvWordMonitorMgr() {
    HOTFIX_CTOR(EnvWordMonitorMgr);
}

std::uint32_t EnvWordMonitorMgr::EnvMgrInitSDK(Argument gameId, Argument secretKey, Argument host) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrInitSDK, gameId, secretKey, host);
    s_EnvMgrResCode = NULL_ARGUMENT;
    // The returned code can be dropped, because the callee leaves the same value in
    // s_EnvMgrResCode.
    EnvMgrInitSDK_Android(gameId, secretKey, host);
    return s_EnvMgrResCode;
}

NullableText EnvWordMonitorMgr::EnvMgrReviewNicknameV2(Argument nickname) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewNicknameV2, nickname);
    s_EnvMgrResStr = "";
    return EnvMgrReviewNicknameV2_Android(nickname);
}

NullableText EnvWordMonitorMgr::EnvMgrReviewWordsV2(Argument level, Argument channel, Argument content) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewWordsV2, level, channel, content);
    s_EnvMgrResStr = "";
    return EnvMgrReviewWordsV2_Android(level, channel, content);
}

std::uint32_t EnvWordMonitorMgr::EnvMgrInitSDK_Android(Argument gameId, Argument secretKey, Argument host) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrInitSDK_Android, gameId, secretKey, host);
    s_EnvMgrResCode = NULL_ARGUMENT;
    // Only null is refused here; an empty string goes on to Java.
    if (!gameId || !secretKey || !host)
        return s_EnvMgrResCode;
    // Replaces the activity of an earlier initialisation even when there is none now, so
    // curActivity may become null again.
    curActivity = JavaClass::CurrentActivity();
    if (!curActivity)
        return s_EnvMgrResCode = NO_ACTIVITY;
    // Set before the calls, so if one of them throws, the caller gets the exception while the
    // static already reads ISSUED, which EnvMgrInitSDK_IOS then returns.
    s_EnvMgrResCode = ISSUED;
    // Comes before "initSDK" so that logging is already switched on while that call runs.
    callRawSdkApi(SDK_JAVA_CLASS, "enableLog", {true});
    callRawSdkApi(SDK_JAVA_CLASS, "initSDK", {curActivity, *gameId, *secretKey, *host});
    return s_EnvMgrResCode;
}

NullableText EnvWordMonitorMgr::EnvMgrReviewNicknameV2_Android(Argument nickname) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewNicknameV2_Android, nickname);
    // Cleared first, so that if the Java call throws, EnvMgrReviewNicknameV2_IOS gives an empty
    // text and not the verdict on an earlier one.
    s_EnvMgrResStr = "";
    // The complaint comes back the same way as a verdict, so a caller that parses answers must be
    // ready for plain text such as "nickname null".
    if (!nickname)
        return s_EnvMgrResStr = "nickname null";
    return s_EnvMgrResStr = callRawSdkApiReturnString(SDK_JAVA_CLASS, "reviewNicknameV2", {*nickname});
}

NullableText EnvWordMonitorMgr::EnvMgrReviewWordsV2_Android(Argument level, Argument channel, Argument content) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewWordsV2_Android, level, channel, content);
    s_EnvMgrResStr = "";
    if (!level || !channel || !content)
        return s_EnvMgrResStr = "level == null || String channel == null || String content == null";
    return s_EnvMgrResStr = callRawSdkApiReturnString(SDK_JAVA_CLASS, "reviewWordsV2", {*level, *channel, *content});
}

std::uint32_t EnvWordMonitorMgr::EnvMgrInitSDK_IOS(Argument gameId, Argument secretKey, Argument host) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrInitSDK_IOS, gameId, secretKey, host);
    return s_EnvMgrResCode;
}

NullableText EnvWordMonitorMgr::EnvMgrReviewNicknameV2_IOS(Argument nickname) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewNicknameV2_IOS, nickname);
    return s_EnvMgrResStr;
}

NullableText EnvWordMonitorMgr::EnvMgrReviewWordsV2_IOS(Argument level, Argument channel, Argument content) {
    HOTFIX_STATIC(EnvWordMonitorMgr, EnvMgrReviewWordsV2_IOS, level, channel, content);
    return s_EnvMgrResStr;
}

void EnvWordMonitorMgr::callRawSdkApi(std::string_view className, std::string_view apiName,
                                      const std::vector<JavaValue>& args) {
    HOTFIX_STATIC(EnvWordMonitorMgr, callRawSdkApi, className, apiName, args);
    // Whatever the method answers is discarded; callRawSdkApiReturnString is the one that keeps
    // it.
    JavaClass::Find(className).Invoke(apiName, args);
}

NullableText EnvWordMonitorMgr::callRawSdkApiReturnString(std::string_view className, std::string_view apiName,
                                                          const std::vector<JavaValue>& args) {
    HOTFIX_STATIC(EnvWordMonitorMgr, callRawSdkApiReturnString, className, apiName, args);
    JavaValue answer = JavaClass::Find(className).Invoke(apiName, args);
    // An answer without a value becomes a null text, which callers can tell apart from an empty
    // one.
    if (std::holds_alternative<std::monostate>(answer))
        return std::nullopt;
    return Plinth::Detail::FromJava<std::string>(std::move(answer));
}

} // namespace Quill::Text
