#pragma once

#include "engine/java.h"

namespace Quill::Text {

// The scripts' way to the content-review service on the app's Java side. It refuses null arguments, passes the rest
// on and hands the service's answer back as it is. Failures reach the caller, and nothing is logged, least of all
// the secret key. Main thread only.
class EnvWordMonitorMgr : public Object {
public:
    static constexpr std::string_view SDK_JAVA_CLASS = "com.velmora.environment.EnvManager";

    // What an initialisation answers. `ISSUED` does not say that the service accepted the arguments.
    static constexpr std::uint32_t NULL_ARGUMENT = 0;
    static constexpr std::uint32_t NO_ACTIVITY = 1;
    static constexpr std::uint32_t ISSUED = 2;

    using Argument = const NullableText&;

    EnvWordMonitorMgr();

    // These take the Android way.
    static std::uint32_t EnvMgrInitSDK(Argument gameId, Argument secretKey, Argument host);
    static NullableText EnvMgrReviewNicknameV2(Argument nickname);
    static NullableText EnvMgrReviewWordsV2(Argument level, Argument channel, Argument content);

    static std::uint32_t EnvMgrInitSDK_Android(Argument gameId, Argument secretKey, Argument host);
    static NullableText EnvMgrReviewNicknameV2_Android(Argument nickname);
    static NullableText EnvMgrReviewWordsV2_Android(Argument level, Argument channel, Argument content);

    // These only repeat the last answer.
    static std::uint32_t EnvMgrInitSDK_IOS(Argument gameId, Argument secretKey, Argument host);
    static NullableText EnvMgrReviewNicknameV2_IOS(Argument nickname);
    static NullableText EnvMgrReviewWordsV2_IOS(Argument level, Argument channel, Argument content);

    // Call a static method of any Java class.
    static void callRawSdkApi(std::string_view className, std::string_view apiName,
                              const std::vector<Plinth::JavaValue>& args);
    static NullableText callRawSdkApiReturnString(std::string_view className, std::string_view apiName,
                                                  const std::vector<Plinth::JavaValue>& args);

    // As the last initialisation found it.
    static inline Ref<Plinth::JavaObject> curActivity;

private:
    static inline std::uint32_t s_EnvMgrResCode = NULL_ARGUMENT;
    static inline NullableText s_EnvMgrResStr = "";
};

} // namespace Quill::Text
