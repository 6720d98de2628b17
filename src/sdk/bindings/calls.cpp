/*
 * Exposes the static calls of the SDK bridge to scripts, along with the advertising bridge and a
 * few classes of plain constants. The simple calls of SdkPlinth come from macro lists, and the
 * remaining ones are written out by hand below them. Overloads share one script name and are told
 * apart by the parameter types given to Pick. None of the classes here is given a constructor, so
 * scripts work with them through statics and constants.
 */
#include "script/bind.h"
#include "sdk/bindings/bindings.h"
#include "sdk/sdk_plinth.h"

namespace Quill::Sdk {

using namespace Script;

// The strings are the names that scripts use, while the pointers are checked by the compiler.
// Renaming a C++ member therefore fails to build here until its pointer is changed, but changing a
// string alone still compiles and breaks the scripts that use the old name.
void BindSdkCalls() {
    using S = SdkPlinth;
    // This one is a named variable and not a temporary like the classes below, because the macro
    // lists expand to separate statements that each need an object to call.
    Class<S, Plinth::Behaviour> sdk("SdkPlinth");
    sdk.Constant("SDK_JAVA_CLASS", S::SDK_JAVA_CLASS)
        .Constant("SDKMGR_JAVA_CLASS", S::SDKMGR_JAVA_CLASS)
        .Constant("SDK_JAVA_CLASS_ORDERINFO", S::SDK_JAVA_CLASS_ORDERINFO)
        .Constant("SDK_INIT_CLASS", S::SDK_INIT_CLASS)
        .Constant("SDKUTIL_JAVA_CLASS", S::SDKUTIL_JAVA_CLASS);
// Turns a list entry into one binding whose script name is the member's own name: an entry init
// would become sdk.Static("init", &S::init). The semicolon is part of the macro, so the lists need
// no separators.
#define QUILL_BIND(Name) sdk.Static(#Name, &S::Name);
    // A name in these lists has to stand for a single function, since the address of an overloaded
    // one is ambiguous without Pick. That is why regProduct, oxloCheckOrder and oxloOpenWebView
    // are bound by hand. The first two differ in the number of arguments, 4 or 5 and 1 or 4;
    // oxloOpenWebView takes one argument either way and differs only in its type, a boolean or a
    // text.
    QUILL_SDK_PLAIN_CALLS(QUILL_BIND)
    QUILL_SDK_TEXT_GETTERS(QUILL_BIND)
    QUILL_SDK_TEXT_CALLS(QUILL_BIND)
#undef QUILL_BIND
    sdk.Static("init", &S::init)
        .Static("showCompactView", &S::showCompactView)
        .Static("oxloBranvelGmView", &S::oxloBranvelGmView)
        .Static("OpenRealNameVerifiedWnd", &S::OpenRealNameVerifiedWnd)
        .Static("regProduct", Pick<std::string, std::string, float, std::int32_t>(&S::regProduct))
        .Static("regProduct", Pick<std::string, std::string, float, std::int32_t, SdkPids>(&S::regProduct))
        .Static("oxloCheckOrder", Pick<const Ref<OxloOrderInfo>&>(&S::oxloCheckOrder))
        .Static("oxloCheckOrder", Pick<SdkText, SdkText, SdkText, SdkText>(&S::oxloCheckOrder))
        .Static("oxloConsume", &S::oxloConsume)
        .Static("oxloQuerySkuDetails", &S::oxloQuerySkuDetails)
        .Static("oxloQueryRank", &S::oxloQueryRank)
        .Static("oxloShare", &S::oxloShare)
        .Static("setCallbackModule", &S::setCallbackModule)
        .Static("oxloHasSharePlatform", &S::oxloHasSharePlatform)
        .Static("oxloHasPlatform", &S::oxloHasPlatform)
        .Static("setDebugMode", &S::setDebugMode)
        .Static("getPropStr", &S::getPropStr)
        .Static("setPropStr", &S::setPropStr)
        .Static("getPropInt", &S::getPropInt)
        .Static("setPropInt", &S::setPropInt)
        .Static("hasLogin", &S::hasLogin)
        .Static("getSDKVersion", &S::getSDKVersion)
        .Static("getFFChannel", &S::getFFChannel)
        .Static("getFFChannelByPid", &S::getFFChannelByPid)
        .Static("getAuthType", &S::getAuthType)
        .Static("hasFeature", &S::hasFeature)
        .Static("isBinded", &S::isBinded)
        .Static("getUserInfo", &S::getUserInfo)
        .Static("setUserInfo", &S::setUserInfo)
        .Static("oxloSetFloatBtnVisible", &S::oxloSetFloatBtnVisible)
        .Static("oxloPreFF", &S::oxloPreFF)
        .Static("oxloUpdateRank", &S::oxloUpdateRank)
        .Static("oxloOpenWebView", Pick<bool>(&S::oxloOpenWebView))
        .Static("oxloOpenWebView", Pick<SdkText>(&S::oxloOpenWebView))
        .Static("oxloGetNotice", &S::oxloGetNotice)
        .Static("oxloPresentQRCodeScanner", &S::oxloPresentQRCodeScanner)
        .Static("oxloUpdateEvent", &S::oxloUpdateEvent)
        .Static("oxloUpdateAchievement", &S::oxloUpdateAchievement)
        .Static("oxloTrackCustomEvent", &S::oxloTrackCustomEvent)
        .Static("oxloSendProfile", &S::oxloSendProfile)
        .Static("oxloVerifyMobile", &S::oxloVerifyMobile)
        .Static("oxloUpdateApi", &S::oxloUpdateApi)
        .Static("oxloInitAppDump", &S::oxloInitAppDump)
        .Static("requestPermission", &S::requestPermission)
        .Static("hasPermission", &S::hasPermission)
        .Static("oxloLogin", &S::oxloLogin)
        .Static("setSdk", &S::setSdk)
        .Static("removeCheckedOrders", &S::removeCheckedOrders)
        .Static("setBillingAuthWithKey", &S::setBillingAuthWithKey)
        .Static("ShareToFacebook", &S::ShareToFacebook)
        .Static("ShareToKRFriend", &S::ShareToKRFriend)
        .Static("KRQueryRank", &S::KRQueryRank)
        .Static("getCheckedOrders", &S::getCheckedOrders)
        .Static("Report", &S::Report)
        .Static("oxloHasNotification", &S::oxloHasNotification)
        .Static("log", &S::log);

    using I = SdkPlinthInternal;
    // Several names, such as init and setPropStr, exist on SdkPlinth too. They are bound here to
    // this class's own functions, so the class a script names decides which one runs. AddBasicInfo
    // reads the udid, channel and platform of its report from here.
    Class<I, Plinth::Behaviour>("SdkPlinthInternal")
        .Constant("SDK_JAVA_CLASS", I::SDK_JAVA_CLASS)
        .Constant("SDK_JAVA_CLASS_ORDERINFO", I::SDK_JAVA_CLASS_ORDERINFO)
        .Constant("SDK_INIT_CLASS", I::SDK_INIT_CLASS)
        .Static("init", &I::init)
        .Static("setCallbackModule", &I::setCallbackModule)
        .Static("setPropStr", &I::setPropStr)
        .Static("setPropInt", &I::setPropInt)
        .Static("getUdid", &I::getUdid)
        .Static("getChannel", &I::getChannel)
        .Static("getPlatform", &I::getPlatform)
        .Static("requestPermission", &I::requestPermission)
        .Static("initAppDump", &I::initAppDump)
        .Static("setAppdumpUrl", &I::setAppdumpUrl)
        .Static("Report", &I::Report);

    // The two forms of trackEvent take one value or three after the event's text, so a script call
    // with two or four arguments matches one of them.
    Class<AdvertPlinth>("AdvertPlinth")
        .Constant("REGION_CHINA_MAINLAND", AdvertPlinth::REGION_CHINA_MAINLAND)
        .Constant("REGION_DEFAULT", AdvertPlinth::REGION_DEFAULT)
        .StaticField("channels", &AdvertPlinth::channels)
        .Static("init", &AdvertPlinth::init)
        .Static("trackEvent", Pick<SdkText, const Value&>(&AdvertPlinth::trackEvent))
        .Static("trackEvent", Pick<SdkText, const Value&, const Value&, const Value&>(&AdvertPlinth::trackEvent))
        .Static("getPropStr", &AdvertPlinth::getPropStr)
        .Static("getRegion", &AdvertPlinth::getRegion);

    // The last three classes carry constants alone, which lets scripts compare against the same
    // values as the C++ code.
    Class<SarvoConfig>("SarvoConfig").Constant("accountPrefix", SarvoConfig::accountPrefix);
    Class<AppChannelDefine>("AppChannelDefine").Constant("APP_STORE", AppChannelDefine::APP_STORE);
    Class<PlatformDefine>("PlatformDefine")
        .Constant("ANDROID", PlatformDefine::ANDROID)
        .Constant("IOS", PlatformDefine::IOS)
        .Constant("PC", PlatformDefine::PC);
}

} // namespace Quill::Sdk
