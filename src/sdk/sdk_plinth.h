#pragma once

#include "engine/behaviour.h"
#include "script/value.h"
#include "sdk/sdk_records.h"

#include <set>

namespace Quill::Sdk {

// A text for the SDK, which may be null: the wrappers check nothing and pass a null text on as a Java null.
using SdkText = std::optional<std::string_view>;

// clang-format off
// The operations of the SDK that take nothing and answer nothing, each under the name it has there.
#define QUILL_SDK_PLAIN_CALLS(X) \
    X(oxloLogout) X(exit) X(oxloOpenManager) X(oxloOpenPauseView) X(oxloOpenExitView) X(resetCommonProp) \
    X(oxloUpLoadUserInfo) X(oxloDoSdkRealNameRegister) X(oxloGuestBind) X(oxloQueryFriendList) \
    X(oxloQueryAvailablesInvitees) X(oxloQueryMyAccount) X(oxloGameLoginSuccess) X(oxloShowDaren) \
    X(oxloIsDarenUpdated) X(handleOnPause) X(handleOnResume) X(oxloGetAnnouncementInfo) X(oxloShowFAQs) \
    X(oxloShowConversation) X(oxloOpenNearby) X(oxloDisplayAchievement) X(oxloSwitchAccount) X(oxloMoreGame) \
    X(oxloFlushCustomEvents) X(oxloQueryFriendListInGame) X(oxloCloseFlash) X(oxloVerifyOrder)

// Those that take nothing and answer a text.
#define QUILL_SDK_TEXT_GETTERS(X) \
    X(getChannel) X(getPlatform) X(getAppChannel) X(getUdid) X(getAuthTypeName) X(getChannelByImsi) \
    X(getChannelByImsiEx) X(oxloGetChannelID)

// Those that take one text and answer nothing.
#define QUILL_SDK_TEXT_CALLS(X) \
    X(oxloExtendFunc) X(oxloAntiAddiction) X(oxloApplyFriend) X(oxloShowWeb) X(oxloCollectEvent) \
    X(oxlovGenericFunctionCall) X(oxloSetUserIdentifier) X(oxloCallbackFail) X(oxloCallbackSuccess) \
    X(oxloDisplayLeaderboard)

// clang-format on

// The game's way to the publisher's SDK: login, payment, sharing, friends and ranks, web views, properties. Each
// operation is one call on the SDK's Java classes; what the SDK finishes later comes back as a callback message.
// A failure on the Java side reaches the caller. Orders are logged by their id alone.
class SdkPlinth final : public Plinth::Behaviour {
public:
    static constexpr std::string_view SDK_JAVA_CLASS = "com.velmora.oxlosarvo.base.SdkPlinth";
    static constexpr std::string_view SDKMGR_JAVA_CLASS = "com.velmora.oxlosarvo.base.SdkMgr";
    static constexpr std::string_view SDK_JAVA_CLASS_ORDERINFO = OxloOrderInfo::SDK_JAVA_CLASS_ORDERINFO;
    static constexpr std::string_view SDK_INIT_CLASS = "com.velmora.orvalet.AndroidPlugin";
    static constexpr std::string_view SDKUTIL_JAVA_CLASS = "com.velmora.oxlosarvo.base.SarvoUtils";

#define QUILL_DECLARE_VOID(Name) static void Name();
#define QUILL_DECLARE_TEXT(Name) static std::string Name();
#define QUILL_DECLARE_TEXT_CALL(Name) static void Name(SdkText text);
    QUILL_SDK_PLAIN_CALLS(QUILL_DECLARE_VOID)
    QUILL_SDK_TEXT_GETTERS(QUILL_DECLARE_TEXT)
    QUILL_SDK_TEXT_CALLS(QUILL_DECLARE_TEXT_CALL)
#undef QUILL_DECLARE_TEXT_CALL
#undef QUILL_DECLARE_TEXT
#undef QUILL_DECLARE_VOID

    static void init();
    static void showCompactView(bool isRead);
    static void oxloBranvelGmView();
    static void OpenRealNameVerifiedWnd();
    static void regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio);
    static void regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio, SdkPids sdkPids);
    // `userData` is not passed on.
    static void oxloCheckOrder(SdkText pid, SdkText orderId, SdkText orderEtc, SdkText userData);
    static void oxloCheckOrder(const Ref<OxloOrderInfo>& order);
    static void oxloConsume(const Ref<OxloOrderInfo>& order);
    static void oxloQuerySkuDetails(SdkText itemType, SdkText jsonStr);
    static void oxloQueryRank(const Ref<QueryRankInfo>& queryRank);
    static void oxloShare(const Ref<ShareInfo>& shareInfo);
    static void setCallbackModule(SdkText module);
    // Asks the SDK's manager; `oxloHasPlatform` asks the SDK itself.
    static bool oxloHasSharePlatform(SdkText platform);
    static bool oxloHasPlatform(SdkText platform);
    static void setDebugMode(bool v);
    static std::string getPropStr(SdkText prop);
    static void setPropStr(SdkText prop, SdkText val);
    // The SDK decides whether the default applies.
    static std::int32_t getPropInt(SdkText prop, std::int32_t defaultVal);
    static void setPropInt(SdkText prop, std::int32_t val);
    static bool hasLogin();
    static std::string getSDKVersion(SdkText channel);
    static std::string getFFChannel();
    static std::string getFFChannelByPid(SdkText pid);
    static std::int32_t getAuthType();
    static bool hasFeature(SdkText feature);
    static bool isBinded(SdkText authName);
    static std::string getUserInfo(SdkText prop);
    static void setUserInfo(SdkText prop, SdkText val);
    static void oxloSetFloatBtnVisible(bool v);
    static void oxloPreFF();
    static void oxloUpdateRank(SdkText rankType, double score);
    static void oxloOpenWebView(SdkText url);
    static void oxloOpenWebView(bool isRead);
    static void oxloGetNotice(bool isforce);
    static void oxloPresentQRCodeScanner(SdkText extra, std::int32_t requestCode);
    static void oxloUpdateEvent(SdkText eventId, std::int32_t incrementAmount);
    static void oxloUpdateAchievement(SdkText achievenmentId, std::int32_t step);
    static void oxloTrackCustomEvent(SdkText eventName, SdkText json);
    static void oxloSendProfile(SdkText json, bool isUpdate);
    static void oxloVerifyMobile(std::int32_t requestCode);
    static void oxloUpdateApi(SdkText key, SdkText platform);
    static void oxloInitAppDump(SdkText projectID, SdkText appKey, SdkText engineVersion, SdkText resourceVersion);
    static void requestPermission(SdkText permissionStrList, std::int32_t requestCode);
    static bool hasPermission(SdkText permission);

    // These reach nothing on this platform.
    static void oxloLogin();
    static void setSdk(SdkText sdk);
    static void removeCheckedOrders(SdkText OrderID);
    static void setBillingAuthWithKey(SdkText key, SdkText value, bool urlencode);
    static void ShareToFacebook(const Ref<ShareInfo>& shareInfo);
    static void ShareToKRFriend(SdkText pId);
    static void KRQueryRank();
    static std::vector<Ref<OxloOrderInfo>> getCheckedOrders();
    static std::int32_t Report(const NullableText& jsonStr);
    static bool oxloHasNotification();

    static void log(std::string_view msg);
};

// What the launcher needs of the SDK before the game's code is loaded. It writes no log lines.
class SdkPlinthInternal final : public Plinth::Behaviour {
public:
    static constexpr std::string_view SDK_JAVA_CLASS = SdkPlinth::SDK_JAVA_CLASS;
    static constexpr std::string_view SDK_JAVA_CLASS_ORDERINFO = SdkPlinth::SDK_JAVA_CLASS_ORDERINFO;
    static constexpr std::string_view SDK_INIT_CLASS = SdkPlinth::SDK_INIT_CLASS;

    static void init();
    static void setCallbackModule(SdkText module);
    static void setPropStr(SdkText prop, SdkText val);
    static void setPropInt(SdkText prop, std::int32_t val);
    static std::string getUdid();
    static std::string getChannel();
    static std::string getPlatform();
    // Asks the SDK, not the activity.
    static void requestPermission(SdkText permissionStrList, std::int32_t requestCode);
    static void initAppDump(SdkText projectID, SdkText appKey, SdkText engineVersion, SdkText resourceVersion);
    static void setAppdumpUrl(SdkText url);
    static std::int32_t Report(const NullableText& jsonStr);
};

// An advertising SDK that this platform does not have.
class AdvertPlinth final : public Object {
public:
    static constexpr std::string_view REGION_CHINA_MAINLAND = "CN";
    static constexpr std::string_view REGION_DEFAULT = "NONE";
    static inline std::set<std::string> channels = {"appsflyer", "facebook"};

    static void init();
    static void trackEvent(SdkText eventName, const Script::Value& param);
    static void trackEvent(SdkText eventName, const Script::Value& chnlDtl, const Script::Value& bundle,
                           const Script::Value& paramType);
    static std::string getPropStr(SdkText prop);
    static std::string getRegion();
};

struct SarvoConfig {
    static constexpr std::string_view accountPrefix = "QUORB";
};

struct AppChannelDefine {
    static constexpr std::string_view APP_STORE = "app_store";
};

struct PlatformDefine {
    static constexpr std::string_view ANDROID = "ad";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view PC = "pc";
};

} // namespace Quill::Sdk
