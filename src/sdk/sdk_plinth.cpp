#include "sdk/sdk_plinth.h"

#include "core/log_mgr.h"
#include "device/app_side.h"
#include "script/hotfix.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quill::Sdk {
namespace {

using Plinth::JavaError;
using Plinth::JavaObject;

template <class R>
constexpr std::string_view FRONT_ROUTINE = "callSdkApi";
template <>
constexpr std::string_view FRONT_ROUTINE<std::string> = "callSdkApiReturnString";
template <>
constexpr std::string_view FRONT_ROUTINE<std::int32_t> = "callSdkApiReturnInt";
template <>
constexpr std::string_view FRONT_ROUTINE<bool> = "callSdkApiReturnBool";

template <class R>
constexpr std::string_view RawRoutine() {
    if constexpr (std::is_same_v<R, bool>)
        return "callRawSdkApiBool";
    else if constexpr (std::is_same_v<R, std::int32_t>)
        return "callRawSdkApiInt";
    else
        return "callRawSdkApi";
}

Ref<JavaObject> SingletonOf(std::string_view className) {
    Ref<JavaObject> instance = Device::AppSide::Class(className).Call<Ref<JavaObject>>("getInst");
    if (!instance)
        throw JavaError(fmt::format("{}.getInst answered null", className));
    return instance;
}

template <class R = void, class... Args>
R OnFront(std::string_view api, const Args&... args) {
    return SingletonOf(SdkPlinth::SDK_JAVA_CLASS)->Call<R>(api, args...);
}

template <class R = void, class... Args>
R CallFront(std::string_view api, const Args&... args) {
    SdkPlinth::log(fmt::format("{} Plinth {} calling...", FRONT_ROUTINE<R>, api));
    return OnFront<R>(api, args...);
}

template <class R = void, class... Args>
R CallManager(std::string_view api, const Args&... args) {
    SdkPlinth::log(fmt::format("callSdkMgrReturnBool Plinth {} calling...", api));
    return SingletonOf(SdkPlinth::SDKMGR_JAVA_CLASS)->Call<R>(api, args...);
}

template <class R = void, class... Args>
R CallStatic(std::string_view className, std::string_view api, const Args&... args) {
    SdkPlinth::log(fmt::format("Plinth {} {} {} calling...", RawRoutine<R>(), className, api));
    return Device::AppSide::Class(className).Call<R>(api, args...);
}

template <class R = void, class... Args>
R CallActivity(std::string_view method, const Args&... args) {
    const Ref<JavaObject> activity = Device::AppSide::Activity();
    if (!activity)
        throw JavaError("there is no current activity");
    return activity->Call<R>(method, args...);
}

} // namespace

#define QUILL_DEFINE_VOID(Name)                                                                                        \
    void SdkPlinth::Name() {                                                                                           \
        HOTFIX_STATIC(SdkPlinth, Name);                                                                                \
        CallFront(#Name);                                                                                              \
    }
#define QUILL_DEFINE_TEXT(Name)                                                                                        \
    std::string SdkPlinth::Name() {                                                                                    \
        HOTFIX_STATIC(SdkPlinth, Name);                                                                                \
        return CallFront<std::string>(#Name);                                                                          \
    }
#define QUILL_DEFINE_TEXT_CALL(Name)                                                                                   \
    void SdkPlinth::Name(SdkText text) {                                                                               \
        HOTFIX_STATIC(SdkPlinth, Name, text);                                                                          \
        CallFront(#Name, text);                                                                                        \
    }
QUILL_SDK_PLAIN_CALLS(QUILL_DEFINE_VOID)
QUILL_SDK_TEXT_GETTERS(QUILL_DEFINE_TEXT)
QUILL_SDK_TEXT_CALLS(QUILL_DEFINE_TEXT_CALL)
#undef QUILL_DEFINE_TEXT_CALL
#undef QUILL_DEFINE_TEXT
#undef QUILL_DEFINE_VOID

void SdkPlinth::init() {
    HOTFIX_STATIC(SdkPlinth, init);
    CallStatic(SDK_INIT_CLASS, "init");
}

void SdkPlinth::showCompactView(bool isRead) {
    HOTFIX_STATIC(SdkPlinth, showCompactView, isRead);
    CallFront("oxloShowCompactView", isRead);
}

void SdkPlinth::oxloBranvelGmView() {
    HOTFIX_STATIC(SdkPlinth, oxloBranvelGmView);
    oxloExtendFunc(R"({"methodId":"branvelCustomerService"})");
}

void SdkPlinth::OpenRealNameVerifiedWnd() {
    HOTFIX_STATIC(SdkPlinth, OpenRealNameVerifiedWnd);
    oxloExtendFunc(R"({"methodId":"showRealnameDialog"})");
    log("OnOpenVerifyRealNameWnd");
}

void SdkPlinth::regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio) {
    HOTFIX_STATIC(SdkPlinth, regProduct, pId, pName, pPrice, eRatio);
    OxloOrderInfo::regProduct(std::move(pId), std::move(pName), pPrice, eRatio);
}

void SdkPlinth::regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio, SdkPids sdkPids) {
    HOTFIX_STATIC(SdkPlinth, regProduct, pId, pName, pPrice, eRatio, sdkPids);
    OxloOrderInfo::regProduct(std::move(pId), std::move(pName), pPrice, eRatio, std::move(sdkPids));
}

void SdkPlinth::oxloCheckOrder(SdkText pid, SdkText orderId, SdkText orderEtc, SdkText userData) {
    HOTFIX_STATIC(SdkPlinth, oxloCheckOrder, pid, orderId, orderEtc, userData);
    CallStatic(SDK_JAVA_CLASS, "oxloCheckOrder", pid, orderId, orderEtc);
}

void SdkPlinth::oxloCheckOrder(const Ref<OxloOrderInfo>& order) {
    HOTFIX_STATIC(SdkPlinth, oxloCheckOrder, order);
    log("oxloCheckOrder " + order->Summary());
    CallStatic(SDK_JAVA_CLASS, "oxloCheckOrder", order->ToJsonText());
}

void SdkPlinth::oxloConsume(const Ref<OxloOrderInfo>& order) {
    HOTFIX_STATIC(SdkPlinth, oxloConsume, order);
    log("oxloConsume " + order->Summary());
    CallStatic(SDK_JAVA_CLASS, "oxloConsume", order->ToJsonText());
}

void SdkPlinth::oxloQuerySkuDetails(SdkText itemType, SdkText jsonStr) {
    HOTFIX_STATIC(SdkPlinth, oxloQuerySkuDetails, itemType, jsonStr);
    CallStatic(SDK_JAVA_CLASS, "oxloQuerySkuDetails", itemType, jsonStr);
}

void SdkPlinth::oxloQueryRank(const Ref<QueryRankInfo>& queryRank) {
    HOTFIX_STATIC(SdkPlinth, oxloQueryRank, queryRank);
    const std::string json = queryRank->ToJsonText();
    log(json);
    CallStatic(SDK_JAVA_CLASS, "oxloQueryRank", json);
}

void SdkPlinth::oxloShare(const Ref<ShareInfo>& shareInfo) {
    HOTFIX_STATIC(SdkPlinth, oxloShare, shareInfo);
    const std::string json = shareInfo->ToJsonText();
    log(json);
    CallStatic(SDK_JAVA_CLASS, "oxloShare", json);
}

void SdkPlinth::setCallbackModule(SdkText module) {
    HOTFIX_STATIC(SdkPlinth, setCallbackModule, module);
    CallStatic(SDK_JAVA_CLASS, "setCallbackModule", module);
}

bool SdkPlinth::oxloHasSharePlatform(SdkText platform) {
    HOTFIX_STATIC(SdkPlinth, oxloHasSharePlatform, platform);
    return CallManager<bool>("oxloHasPlatform", platform);
}

bool SdkPlinth::oxloHasPlatform(SdkText platform) {
    HOTFIX_STATIC(SdkPlinth, oxloHasPlatform, platform);
    return CallFront<bool>("oxloHasPlatform", platform);
}

void SdkPlinth::setDebugMode(bool v) {
    HOTFIX_STATIC(SdkPlinth, setDebugMode, v);
    CallFront("setDebugMode", v);
}

std::string SdkPlinth::getPropStr(SdkText prop) {
    HOTFIX_STATIC(SdkPlinth, getPropStr, prop);
    return CallFront<std::string>("getPropStr", prop);
}

void SdkPlinth::setPropStr(SdkText prop, SdkText val) {
    HOTFIX_STATIC(SdkPlinth, setPropStr, prop, val);
    CallFront("setPropStr", prop, val);
}

std::int32_t SdkPlinth::getPropInt(SdkText prop, std::int32_t defaultVal) {
    HOTFIX_STATIC(SdkPlinth, getPropInt, prop, defaultVal);
    return CallFront<std::int32_t>("getPropInt", prop, defaultVal);
}

void SdkPlinth::setPropInt(SdkText prop, std::int32_t val) {
    HOTFIX_STATIC(SdkPlinth, setPropInt, prop, val);
    CallFront("setPropInt", prop, val);
}

bool SdkPlinth::hasLogin() {
    HOTFIX_STATIC(SdkPlinth, hasLogin);
    return CallFront<bool>("hasLogin");
}

std::string SdkPlinth::getSDKVersion(SdkText channel) {
    HOTFIX_STATIC(SdkPlinth, getSDKVersion, channel);
    return CallFront<std::string>("getSDKVersion", channel);
}

std::string SdkPlinth::getFFChannel() {
    HOTFIX_STATIC(SdkPlinth, getFFChannel);
    return CallFront<std::string>("getPayChannel");
}

std::string SdkPlinth::getFFChannelByPid(SdkText pid) {
    HOTFIX_STATIC(SdkPlinth, getFFChannelByPid, pid);
    return CallFront<std::string>("getPayChannelByPid", pid);
}

std::int32_t SdkPlinth::getAuthType() {
    HOTFIX_STATIC(SdkPlinth, getAuthType);
    return CallFront<std::int32_t>("getAuthType");
}

bool SdkPlinth::hasFeature(SdkText feature) {
    HOTFIX_STATIC(SdkPlinth, hasFeature, feature);
    return CallFront<bool>("hasFeature", feature);
}

bool SdkPlinth::isBinded(SdkText authName) {
    HOTFIX_STATIC(SdkPlinth, isBinded, authName);
    return CallFront<bool>("isBinded", authName);
}

std::string SdkPlinth::getUserInfo(SdkText prop) {
    HOTFIX_STATIC(SdkPlinth, getUserInfo, prop);
    return CallFront<std::string>("getUserInfo", prop);
}

void SdkPlinth::setUserInfo(SdkText prop, SdkText val) {
    HOTFIX_STATIC(SdkPlinth, setUserInfo, prop, val);
    CallFront("setUserInfo", prop, val);
}

void SdkPlinth::oxloSetFloatBtnVisible(bool v) {
    HOTFIX_STATIC(SdkPlinth, oxloSetFloatBtnVisible, v);
    CallFront("oxloSetFloatBtnVisible", v);
}

void SdkPlinth::oxloPreFF() {
    HOTFIX_STATIC(SdkPlinth, oxloPreFF);
    CallFront("oxloPrePay");
}

void SdkPlinth::oxloUpdateRank(SdkText rankType, double score) {
    HOTFIX_STATIC(SdkPlinth, oxloUpdateRank, rankType, score);
    CallFront("oxloUpdateRank", rankType, score);
}

void SdkPlinth::oxloOpenWebView(SdkText url) {
    HOTFIX_STATIC(SdkPlinth, oxloOpenWebView, url);
    CallFront("oxloOpenWebView", url);
}

void SdkPlinth::oxloOpenWebView(bool isRead) {
    HOTFIX_STATIC(SdkPlinth, oxloOpenWebView, isRead);
    CallFront("oxloOpenWebView", isRead);
}

void SdkPlinth::oxloGetNotice(bool isforce) {
    HOTFIX_STATIC(SdkPlinth, oxloGetNotice, isforce);
    CallFront("oxloGetNotice", isforce);
}

void SdkPlinth::oxloPresentQRCodeScanner(SdkText extra, std::int32_t requestCode) {
    HOTFIX_STATIC(SdkPlinth, oxloPresentQRCodeScanner, extra, requestCode);
    CallFront("oxloPresentQRCodeScanner", extra, requestCode);
}

void SdkPlinth::oxloUpdateEvent(SdkText eventId, std::int32_t incrementAmount) {
    HOTFIX_STATIC(SdkPlinth, oxloUpdateEvent, eventId, incrementAmount);
    CallFront("oxloUpdateEvent", eventId, incrementAmount);
}

void SdkPlinth::oxloUpdateAchievement(SdkText achievenmentId, std::int32_t step) {
    HOTFIX_STATIC(SdkPlinth, oxloUpdateAchievement, achievenmentId, step);
    CallFront("oxloUpdateAchievement", achievenmentId, step);
}

void SdkPlinth::oxloTrackCustomEvent(SdkText eventName, SdkText json) {
    HOTFIX_STATIC(SdkPlinth, oxloTrackCustomEvent, eventName, json);
    CallFront("oxloTrackCustomEvent", eventName, json);
}

void SdkPlinth::oxloSendProfile(SdkText json, bool isUpdate) {
    HOTFIX_STATIC(SdkPlinth, oxloSendProfile, json, isUpdate);
    CallFront("oxloSendProfile", json, isUpdate);
}

void SdkPlinth::oxloVerifyMobile(std::int32_t requestCode) {
    HOTFIX_STATIC(SdkPlinth, oxloVerifyMobile, requestCode);
    CallFront("oxloVerifyMobile", requestCode);
}

void SdkPlinth::oxloUpdateApi(SdkText key, SdkText platform) {
    HOTFIX_STATIC(SdkPlinth, oxloUpdateApi, key, platform);
    CallFront("oxloUpdateApi", key, platform);
}

void SdkPlinth::oxloInitAppDump(SdkText projectID, SdkText appKey, SdkText engineVersion, SdkText resourceVersion) {
    HOTFIX_STATIC(SdkPlinth, oxloInitAppDump, projectID, appKey, engineVersion, resourceVersion);
    CallActivity("initAppDump", projectID, appKey, engineVersion, resourceVersion);
}

void SdkPlinth::requestPermission(SdkText permissionStrList, std::int32_t requestCode) {
    HOTFIX_STATIC(SdkPlinth, requestPermission, permissionStrList, requestCode);
    CallActivity("requestPermission", permissionStrList, requestCode);
}

bool SdkPlinth::hasPermission(SdkText permission) {
    HOTFIX_STATIC(SdkPlinth, hasPermission, permission);
    return CallActivity<bool>("hasPermission", permission);
}

void SdkPlinth::oxloLogin() {
    HOTFIX_STATIC(SdkPlinth, oxloLogin);
}

void SdkPlinth::setSdk(SdkText /*sdk*/) {}

void SdkPlinth::removeCheckedOrders(SdkText /*OrderID*/) {}

void SdkPlinth::setBillingAuthWithKey(SdkText /*key*/, SdkText /*value*/, bool /*urlencode*/) {}

void SdkPlinth::ShareToFacebook(const Ref<ShareInfo>& /*shareInfo*/) {}

void SdkPlinth::ShareToKRFriend(SdkText /*pId*/) {}

void SdkPlinth::KRQueryRank() {}

std::vector<Ref<OxloOrderInfo>> SdkPlinth::getCheckedOrders() {
    return {};
}

std::int32_t SdkPlinth::Report(const NullableText& /*jsonStr*/) {
    return 0;
}

bool SdkPlinth::oxloHasNotification() {
    log("Android doesn't support this API");
    return false;
}

void SdkPlinth::log(std::string_view msg) {
    HOTFIX_STATIC(SdkPlinth, log, msg);
    Core::CLogMgr::Log(msg);
}

void SdkPlinthInternal::init() {
    Device::AppSide::Class(SDK_INIT_CLASS).Call("init");
}

void SdkPlinthInternal::setCallbackModule(SdkText module) {
    Device::AppSide::Class(SDK_JAVA_CLASS).Call("setCallbackModule", module);
}

void SdkPlinthInternal::setPropStr(SdkText prop, SdkText val) {
    OnFront("setPropStr", prop, val);
}

void SdkPlinthInternal::setPropInt(SdkText prop, std::int32_t val) {
    OnFront("setPropInt", prop, val);
}

std::string SdkPlinthInternal::getUdid() {
    return OnFront<std::string>("getUdid");
}

std::string SdkPlinthInternal::getChannel() {
    return OnFront<std::string>("getChannel");
}

std::string SdkPlinthInternal::getPlatform() {
    return OnFront<std::string>("getPlatform");
}

void SdkPlinthInternal::requestPermission(SdkText permissionStrList, std::int32_t requestCode) {
    OnFront("requestPermission", permissionStrList, requestCode);
}

void SdkPlinthInternal::initAppDump(SdkText projectID, SdkText appKey, SdkText engineVersion, SdkText resourceVersion) {
    CallActivity("initAppDump", projectID, appKey, engineVersion, resourceVersion);
}

void SdkPlinthInternal::setAppdumpUrl(SdkText url) {
    CallActivity("setAppdumpUrl", url);
}

std::int32_t SdkPlinthInternal::Report(const NullableText& /*jsonStr*/) {
    return 0;
}

void AdvertPlinth::init() {}

void AdvertPlinth::trackEvent(SdkText /*eventName*/, const Script::Value& /*param*/) {}

void AdvertPlinth::trackEvent(SdkText /*eventName*/, const Script::Value& /*chnlDtl*/, const Script::Value& /*bundle*/,
                              const Script::Value& /*paramType*/) {}

std::string AdvertPlinth::getPropStr(SdkText /*prop*/) {
    return {};
}

std::string AdvertPlinth::getRegion() {
    return std::string(REGION_DEFAULT);
}

} // namespace Quill::Sdk
