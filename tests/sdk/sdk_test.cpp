/*
 * Tests the SDK bridge in both directions. Outgoing calls go from the C++ or script wrappers to
 * the Java side, where they are recorded or answered by functions the test defines. Incoming
 * messages are JSON texts that pass from the launcher's receiver, `SdkPlinthCallbackInternal`, to
 * the game's dispatcher, `SdkPlinthCallbackMessage`, whose hooks the scripts replace to note what
 * arrived. Most answers need frames to be stepped, and the receivers have to be started before a
 * message is sent. The rest covers the JSON records, the limits on messages and answers, what may
 * be logged, and the development server's accounts.
 */
#include "base/files.h"
#include "base/settings.h"
#include "core/log_mgr.h"
#include "device/app_side.h"
#include "device/zembla_mgr.h"
#include "devserver/file_server.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "sdk/bindings/bindings.h"
#include "sdk/const_prop.h"
#include "sdk/sdk_callback.h"
#include "sdk/sdk_callback_message.h"
#include "sdk/sdk_plinth.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <limits>

namespace Quill::Sdk {
namespace {

using namespace Testing;
using Plinth::JavaClass;
using Plinth::JavaObject;
using Plinth::JavaValue;
using Plinth::SceneObject;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Records every call that crosses to the Java side, but for the fetching of singletons.
class JavaCalls {
public:
    // Takes the one static observer, so only one recorder can be active at a time. Each entry
    // reads like `static Owner.method(String, int)`; the prefix is added when the owner is a class
    // rather than an object.
    JavaCalls() {
        JavaObject::s_CallObserver = [this](const JavaObject& owner, std::string_view method,
                                            std::span<const JavaValue> arguments) {
            // Wrappers fetch their singleton through `getInst` first. Leaving it out makes the
            // first entry the call the wrapper is about.
            if (method != "getInst")
                calls.push_back((dynamic_cast<const JavaClass*>(&owner) ? "static " : "") +
                                Plinth::DescribeCall(owner, method, arguments));
        };
    }
    // The observer captured `this`, so it must not outlive the recorder.
    ~JavaCalls() { JavaObject::s_CallObserver = nullptr; }

    // In the order the calls were made, nested ones included.
    std::vector<std::string> calls;
};

// Gives each test a fresh home directory, the script bindings and the app side. Receivers are left
// out, because some tests need them only partly or in another order.
class Sdk : public testing::Test {
protected:
    Sdk() {
        // `home` is a member, so the directory exists by the time this body runs.
        Plinth::Paths::SetHome(home.Path());
        BindSdk();
        Device::AppSide::Prepare();
    }

    // The launcher's start-up, and the game's dispatcher, whose hooks the scripts replace to see what arrives.
    void StartReceivers() {
        // The object's name and the module name given to `setCallbackModule` below must be the
        // same, as that name is how the SDK's answers find their receiver.
        SceneObject& receiver = SceneObject::Create("SarvoCallback");
        receiver.AddComponent<SdkPlinthCallbackInternal>();
        receiver.KeepAcrossScenes();
        SdkPlinthInternal::setCallbackModule("SarvoCallback");
        // Called for its effect: the first call creates the dispatcher. The frame stepped after it
        // lets the new component take up its work before a test sends anything.
        SdkPlinthCallbackMessage::GetInstance();
        StepFrames();
    }

    TempDir home;
};

// The Java classes by their full names, as recorded calls show them. `FRONT` also serves to find
// the class whose singleton a test redefines.
const std::string FRONT = "com.velmora.oxlosarvo.base.SdkPlinth";
const std::string MANAGER = "com.velmora.oxlosarvo.base.SdkMgr";
const std::string ORDERS = "com.velmora.oxlosarvo.base.OrderInfo";
const std::string ACTIVITY = "com.velmora.MainActivity";

TEST_F(Sdk, EachWrapperMakesItsOneJavaCall) {
    // Pairs a wrapper call with the Java call it must make, written as receiver, method and
    // argument types. The types tell overloads apart: `oxloOpenWebView` appears once with a String
    // and once with a boolean. The lambdas capture nothing, which is what lets them convert to
    // plain function pointers.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { SdkPlinth::init(); }, "static com.velmora.orvalet.AndroidPlugin.init()"},
        {[] { SdkPlinth::showCompactView(true); }, FRONT + ".oxloShowCompactView(boolean)"},
        {[] { SdkPlinth::getPropInt("FEATURE_REAL_NAME", 7); }, FRONT + ".getPropInt(String, int)"},
        {[] { SdkPlinth::oxloUpdateRank("score", 2.5); }, FRONT + ".oxloUpdateRank(String, double)"},
        {[] { SdkPlinth::oxloOpenWebView(std::string_view("u")); }, FRONT + ".oxloOpenWebView(String)"},
        {[] { SdkPlinth::oxloOpenWebView(false); }, FRONT + ".oxloOpenWebView(boolean)"},
        {[] { SdkPlinth::oxloHasSharePlatform("qq"); }, MANAGER + ".oxloHasPlatform(String)"},
        {[] { SdkPlinth::oxloHasPlatform("qq"); }, FRONT + ".oxloHasPlatform(String)"},
        {[] { SdkPlinth::getFFChannel(); }, FRONT + ".getPayChannel()"},
        {[] { SdkPlinth::getFFChannelByPid("p"); }, FRONT + ".getPayChannelByPid(String)"},
        {[] { SdkPlinth::oxloPreFF(); }, FRONT + ".oxloPrePay()"},
        {[] { SdkPlinth::oxloCheckOrder("p", "o", "etc", "user"); },
         "static " + FRONT + ".oxloCheckOrder(String, String, String)"},
        {[] { SdkPlinth::oxloCheckOrder(New<OxloOrderInfo>()); }, "static " + FRONT + ".oxloCheckOrder(String)"},
        {[] { SdkPlinth::oxloConsume(New<OxloOrderInfo>()); }, "static " + FRONT + ".oxloConsume(String)"},
        {[] { SdkPlinth::oxloShare(New<ShareInfo>()); }, "static " + FRONT + ".oxloShare(String)"},
        {[] { SdkPlinth::setCallbackModule("m"); }, "static " + FRONT + ".setCallbackModule(String)"},
        {[] { SdkPlinth::oxloUpdateAchievement("a", 3); }, FRONT + ".oxloUpdateAchievement(String, int)"},
        {[] { SdkPlinth::oxloSendProfile("{}", true); }, FRONT + ".oxloSendProfile(String, boolean)"},
        {[] { SdkPlinth::oxloLogout(); }, FRONT + ".oxloLogout()"},
        {[] { SdkPlinth::getUdid(); }, FRONT + ".getUdid()"},
        {[] { SdkPlinth::requestPermission("a;b", 4); }, ACTIVITY + ".requestPermission(String, int)"},
        {[] { SdkPlinthInternal::requestPermission("a;b", 4); }, FRONT + ".requestPermission(String, int)"},
        {[] { SdkPlinth::hasPermission("cam"); }, ACTIVITY + ".hasPermission(String)"},
        {[] { SdkPlinth::regProduct("gem", "Gem", 6, 10); },
         "static " + ORDERS + ".regProduct(String, String, float, int)"},
        {[] {
             // With ids per channel the product crosses as a single String, where the form without
             // them passes four separate arguments.
             SdkPids pids;
             pids.try_emplace("qq", "q1");
             SdkPlinth::regProduct("pack", "Pack", 6, 10, pids);
         },
         "static " + ORDERS + ".regProduct(String)"},
        {[] { OxloOrderInfo::hasProduct("gem"); }, "static " + ORDERS + ".hasProduct(String)"},
        {[] { SdkPlinth::OpenRealNameVerifiedWnd(); }, FRONT + ".oxloExtendFunc(String)"},
    };
    for (const auto& [call, expected] : cases) {
        // A new recorder for each case, so that the first entry belongs to this call and not to an
        // earlier one.
        JavaCalls recorded;
        try {
            call();
        } catch (const Plinth::JavaError&) {
            // Some have no counterpart on a desktop; the call was made all the same.
        }
        // The desktop's stand-in may call on from there.
        EXPECT_THAT(recorded.calls, testing::Not(testing::IsEmpty()));
        // Only the first call is compared, since further ones may follow from the Java side.
        EXPECT_EQ(recorded.calls.front(), expected);
    }

    // These wrappers must answer without a Java call of their own: a report without a text gives
    // 0, the list of checked orders is empty, and there is no notification. A fetched singleton
    // would not show here, as the recorder skips it.
    JavaCalls none;
    SdkPlinth::oxloLogin();
    EXPECT_EQ(SdkPlinth::Report(std::nullopt), 0);
    EXPECT_TRUE(SdkPlinth::getCheckedOrders().empty());
    EXPECT_FALSE(SdkPlinth::oxloHasNotification());
    EXPECT_THAT(none.calls, ElementsAre());
}

TEST_F(Sdk, ArgumentsCrossUnchangedAndJavaErrorsReachTheCaller) {
    std::vector<std::string> seen;
    // The wrappers fetch this same singleton, so what is defined on it here answers their calls.
    JavaObject& front = *JavaClass::Find(FRONT).Call<Ref<JavaObject>>("getInst");
    front.Define("getPropInt", [&](std::string key, int fallback) {
        seen.push_back(fmt::format("{} {}", key, fallback));
        return 42;
    });
    front.Define("oxloExtendFunc", [&](std::string json) { seen.push_back(json); });
    front.Define("oxloUpdateRank", [&](std::string, double score) { seen.push_back(fmt::format("{}", score)); });
    // The fallback is -5 and the answer 42, so the result can only come from the Java side and not
    // from the fallback.
    EXPECT_EQ(SdkPlinth::getPropInt("k", -5), 42);
    SdkPlinth::OpenRealNameVerifiedWnd();
    SdkPlinth::oxloUpdateRank("r", 0.1);
    // The score has to stay a double all the way. Narrowed to a float and widened again, 0.1 would
    // be printed as 0.10000000149011612.
    EXPECT_THAT(seen, ElementsAre("k -5", R"({"methodId":"showRealnameDialog"})", "0.1"));
    // What a desktop's SDK does not have says so.
    EXPECT_THAT([] { SdkPlinth::oxloShowFAQs(); },
                testing::ThrowsMessage<Plinth::JavaError>(HasSubstr("unavailable on this platform")));
}

TEST_F(Sdk, ScriptsCallTheBridgeAndSeeTheConstants) {
    StartReceivers();
    // The property is set through the constant `UID` and read back by the literal "UIN", which
    // checks the constant's value and the store together. A property that was never set gives the
    // fallback, here 9.
    RunScript(R"(
        SdkPlinth.setPropStr(ConstProp.UID, "u1")
        assert(SdkPlinth.getPropStr("UIN") == "u1" and SdkPlinth.getPropInt("none", 9) == 9)
        assert(ConstProp.INVALID_UID == "" and ConstProp.PSEUDO_UID == "0" and ConstProp.C_MAX_PRICE == 10000.0)
        assert(ConstProp.USERINFO_STAGE_FF_SUCESS == "USERINFO_STAGE_PAY_SUCESS")
        assert(ConstProp.ITEM_TYPE_CONSUMABLE == "00" and ConstProp.ITEM_TYPE_ALL == "10")
        assert(ConstProp.MODE_HAS_TESSIK_RECORD == "FEATURE_HAS_TESSIKRECORD" and ConstProp.MODE_USE_IAP == "MODE_USE_IAP")
        assert(ConstProp.CALLBACKTYPE_OnLogoutDone == "onLogoutDone" and ConstProp.AUTH_KAKAO == 13)
        assert(ConstProp.TESSIK_PERFORMANCE_NOT_SUPPORT == -1 and ConstProp.OXLO_SHARE_TYPE_FACEBOOK_MESSENGER == 115)
        assert(AdvertConstProp.GOOGLE_ANALYTICS_LABEL == "label" and AdvertConstProp.ADMOB_LABEL == "label")
        assert(AdvertConstProp.FB_VALUE2SUM == "FB_VALUE2SUM" and AdvertPlinth.getRegion() == "NONE")
        assert(SarvoConfig.accountPrefix == "QUORB" and PlatformDefine.PC == "pc")
        assert(not SdkPlinth.oxloHasSharePlatform("qq") and not SdkPlinth.hasLogin())
        local order = OxloOrderInfo()
        order.orderId = "o-1"
        SdkPlinth.oxloCheckOrder(order)
        hotfix(SdkPlinth, "getPropStr", function(key) return "replaced " .. key end)
    )");
    // The replacement installed by the script holds for C++ callers too.
    EXPECT_EQ(SdkPlinth::getPropStr("x"), "replaced x");
    // A wrong argument is refused with an error that names the member, which is what a script
    // author has to go by.
    EXPECT_THAT(ScriptError("SdkPlinth.getPropInt({}, 1)"), HasSubstr("getPropInt"));
    EXPECT_THAT(ScriptError("SdkPlinth.oxloCheckOrder(12)"), HasSubstr("oxloCheckOrder"));

    // Each macro turns one entry of the included list into an increment, so the two counters end
    // up as the number of entries of each kind. The include has to stand inside the function,
    // after the macros, because it expands to statements.
    int prop = 0, advert = 0;
#define PROP_NAME(Name) ++prop;
#define PROP_TEXT(Name, value) ++prop;
#define PROP_INT(Name, value) ++prop;
#define PROP_REAL(Name, value) ++prop;
#define ADVERT_NAME(Name) ++advert;
#define ADVERT_TEXT(Name, value) ++advert;
#include "sdk/sdk_constants.inc"
    // Adding or removing a constant in the list means changing these totals as well.
    EXPECT_EQ(prop, 411);
    EXPECT_EQ(advert, 80);
}

TEST_F(Sdk, OrdersTravelAsTheirJson) {
    const Ref<OxloOrderInfo> fresh = New<OxloOrderInfo>();
    // The exact text matters, field order and defaults included: a new order has a price of -1.0
    // and a count of 1. `priceForLog` is not written, though the reader below accepts it.
    EXPECT_EQ(fresh->ToJsonText(),
              R"({"orderId":"","sdkOrderId":"","pid":"","productCurrentPrice":-1.0,"productCount":1,"orderDesc":"",)"
              R"("orderStatus":0,"orderErrReason":"","orderEtc":"","signature":"","orderChannel":"",)"
              R"("transactionReceipt":"","userData":""})");

    // Numbers may arrive as text or as numbers, and both forms of the count must give 3. The
    // doubled braces are fmt's escape for a single one.
    for (const std::string_view count : {R"("3")", "3"}) {
        const auto order = OxloOrderInfo::FromJsonText(fmt::format(
            R"({{"orderId":"a","productCurrentPrice":"6.5","productCount":{},"orderStatus":2,"priceForLog":"6"}})",
            count));
        EXPECT_EQ(order->productCount, 3);
        EXPECT_EQ(order->productCurrentPrice, 6.5f);
        EXPECT_EQ(order->orderStatus, OrderStatus::OS_SDK_CHECK_OK);
        // A text field that is missing from the JSON is read as empty and is no error.
        EXPECT_EQ(order->signature, "");
        EXPECT_EQ(order->priceForLog, "6");
    }
    // The second pair of functions, which scripts use, must lose nothing on the way there and
    // back.
    const auto back = OxloOrderInfo::FromJsonData(fresh->ToJsonData());
    EXPECT_EQ(back->ToJsonText(), fresh->ToJsonText());
    // In turn: no price, a count that is not a number, a number where a text belongs, and an array
    // instead of an object. Unlike the text fields, the price may not be left out.
    for (const std::string_view bad :
         {R"({"productCount":1,"orderStatus":0})", R"({"productCurrentPrice":1,"productCount":"x","orderStatus":0})",
          R"({"productCurrentPrice":1,"productCount":1,"orderStatus":0,"pid":5})", "[1]"})
        EXPECT_THROW(OxloOrderInfo::FromJsonText(bad), FormatError) << bad;

    const Ref<ShareInfo> share = New<ShareInfo>();
    share->shareScope = "SCOPE_CIRCLE";
    share->shareType = "TYPE_LINK";
    // `shareScope` and `shareType` go out under the shorter names `scope` and `type`. The user
    // list is a JSON array written into a text, so an empty one appears as "[]" in quotes.
    EXPECT_THAT(share->ToJsonText(), AllOf(HasSubstr(R"("toUserList":"[]","shareChannel":0)"),
                                           HasSubstr(R"("scope":"SCOPE_CIRCLE","type":"TYPE_LINK"})")));
    // The reader is lenient about kinds where the writer is strict: "true" comes back as the
    // boolean true and "9" as the number 9. `remark` is accepted but not written again.
    const auto accounts = AccountInfo::ListFromJsonText(
        R"([{"accountId":"1","idType":"qq","nickname":"n","icon":"i","inGame":"true","rankScore":2.5,"rank":"9","remark":"r"}])");
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]->toJsonText(),
              R"({"accountId":"1","idType":"qq","nickname":"n","icon":"i","inGame":true,"rankScore":2.5,"rank":9})");
    // An account with nothing but its id is refused, so other fields are required here, unlike the
    // texts of an order.
    EXPECT_THROW(AccountInfo::fromJsonText(R"({"accountId":"1"})"), FormatError);
}

// A price is held as a float: one that no float can hold is refused, and every one that is taken is written back the
// same.
TEST_F(Sdk, OrderPricesOutsideAFloatAreRefusedAndTheRestComeBackTheSame) {
    // A float ends near 3.4e38, so 1e300 and -1e39 are valid JSON numbers that would turn into
    // infinity when narrowed. The quoted forms check the path that reads a price from a text,
    // where words such as "nan" and "inf" can pass for numbers.
    for (const std::string_view price : {"1e300", "-1e39", R"("1e300")", R"("nan")", R"("inf")", R"("-infinity")"})
        EXPECT_THROW(OxloOrderInfo::FromJsonText(
                         fmt::format(R"({{"productCurrentPrice":{},"productCount":1,"orderStatus":0}})", price)),
                     FormatError)
            << price;
    // The two ends of the range, a fraction that binary cannot hold exactly, and the default price
    // of a new order.
    for (const float price : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0.1f, -1.f}) {
        const Ref<OxloOrderInfo> order = New<OxloOrderInfo>();
        order->productCurrentPrice = price;
        const auto back = OxloOrderInfo::FromJsonText(order->ToJsonText());
        // Exact equality is meant: the written digits have to lead back to the same float, not to
        // a near one.
        EXPECT_EQ(back->productCurrentPrice, price);
        EXPECT_EQ(back->ToJsonText(), order->ToJsonText());
    }
}

// A text cut by bytes still makes a record; the broken character is replaced as notifications do.
TEST_F(Sdk, RecordsWithInvalidUtf8AreWrittenWithTheCharacterReplaced) {
    // The bytes e4 b8 open a three-byte character whose last byte is cut off. Together they become
    // one U+FFFD, which is ef bf bd in UTF-8, so "ab" is followed by a single replacement and not
    // by two.
    const std::string cut = "ab\xe4\xb8";
    const std::string replaced = "ab\xef\xbf\xbd";
    const Ref<OxloOrderInfo> order = New<OxloOrderInfo>();
    order->orderDesc = cut;
    const Ref<ShareInfo> share = New<ShareInfo>();
    share->title = cut;
    share->toUserList = {cut};
    const Ref<QueryRankInfo> rank = New<QueryRankInfo>();
    rank->queryRankType = cut;
    const Ref<AccountInfo> account = New<AccountInfo>();
    account->nickname = cut;
    // Each record type has its own writer, so each is run on its own; the name tells which one
    // failed.
    const std::pair<std::string_view, std::function<std::string()>> records[] = {
        {"order", [&] { return order->ToJsonText(); }},
        {"share", [&] { return share->ToJsonText(); }},
        {"rank", [&] { return rank->ToJsonText(); }},
        {"account", [&] { return account->toJsonText(); }},
    };
    for (const auto& [name, write] : records) {
        std::string text;
        // The assertion stops the test if the writer throws, since the checks after it need the
        // text.
        ASSERT_NO_THROW(text = write()) << name;
        EXPECT_THAT(text, HasSubstr(replaced)) << name;
        // Replacing the character is not enough by itself: the result must still be JSON that the
        // SDK's own parser reads.
        EXPECT_NO_THROW(ParseSdkJson(text)) << name;
    }
    SdkPids pids;
    // Registration with channel ids builds JSON as well, here with the cut text both as the
    // product's name and as an id.
    pids.insert_or_assign("google", cut);
    EXPECT_NO_THROW(SdkPlinth::regProduct("cut", cut, 1, 1, std::move(pids)));
}

TEST_F(Sdk, ProductsAreRegisteredOnceAndTheSdkIsAskedAboutThem) {
    SdkPlinth::regProduct("gem", "Gem", 6, 10);
    {
        JavaCalls recorded;
        // A known product id is refused before anything crosses to Java, so the two sides cannot
        // come to differ. The name checked below is still the first one, "Gem".
        EXPECT_THROW(SdkPlinth::regProduct("gem", "Gem again", 1, 1), std::invalid_argument);
        EXPECT_THAT(recorded.calls, ElementsAre());
    }
    EXPECT_EQ(OxloOrderInfo::getProduct("gem")->name, "Gem");
    OxloOrderInfo::UnRegisterProducts();
    EXPECT_EQ(OxloOrderInfo::getProduct("gem"), nullptr);
    // Unregistering empties the list on this side alone. `hasProduct` asks the Java side, which
    // still knows "gem", while `getProduct` looks in the emptied list.
    EXPECT_TRUE(OxloOrderInfo::hasProduct("gem"));

    // Two details for the same product: the later one replaces the earlier one. A null is ignored
    // and leaves the stored entry in place.
    const Ref<SkuDetailsInfo> first = SkuDetailsInfo::FromJsonText(R"({"productId":"gem","price":"1"})");
    const Ref<SkuDetailsInfo> second = SkuDetailsInfo::FromJsonText(R"({"productId":"gem","price":"2"})");
    SkuDetailsInfo::addSkuDetail(first);
    SkuDetailsInfo::addSkuDetail(second);
    SkuDetailsInfo::addSkuDetail(nullptr);
    EXPECT_EQ(SkuDetailsInfo::getSkuDetail("gem"), second);
    // A field that is present must have the right kind, here a text for the title.
    EXPECT_THROW(SkuDetailsInfo::FromJsonText(R"({"title":3})"), FormatError);
}

// What each callback type hands its hook, as a script replacement of the hook sees it.
TEST_F(Sdk, CallbacksReachTheirHooksWithTheirFields) {
    StartReceivers();
    // The loop replaces ten hooks with one function body. Lua makes a new `name` for each turn, so
    // every closure notes its own hook's name beside the code and payload it was given.
    RunScript(R"(
        seen = {}
        for _, name in ipairs({"OnFinishInit", "OnLoginDone", "OnLogoutDone", "OnOrderCheck", "OnShare", "OnSuccess",
                               "OnFailure", "OnCodeScannerFinish", "OnIsDarenUpdated", "TessikSDK_FinishRecord"}) do
            hotfix(SdkPlinthCallbackMessage, name, function(self, code, payload)
                seen[#seen + 1] = name .. " " .. tostring(code) .. " " .. tostring(payload)
            end)
        end
    )");
    // An empty expectation means that no hook ran. The type's spelling counts: "onLogoutDone"
    // reaches `OnLogoutDone`, while "OnLogoutDone" reaches nothing. For `OnSuccess`, `OnFailure`
    // and `OnCodeScannerFinish` the code comes from inside `data`, so the outer 9 gives way to 4,
    // 5 and 6. An order arrives at its hook as JSON text.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"callbackType":"OnLoginDone","code":0,"data":"d"})", "OnLoginDone 0 d"},
        {R"({"callbackType":"onLogoutDone","code":1,"data":""})", "OnLogoutDone 1 "},
        {R"({"callbackType":"OnLogoutDone","code":1,"data":""})", ""},
        {R"({"callbackType":"OnShare","code":0,"data":true})", "OnShare 0 true"},
        {R"({"callbackType":"OnIsDarenUpdated","code":2,"data":false})", "OnIsDarenUpdated 2 false"},
        {R"({"callbackType":"OnSuccess","code":9,"data":{"code":4,"message":"m"}})", "OnSuccess 4 m"},
        {R"({"callbackType":"OnFailure","code":9,"data":{"code":5,"message":"f"}})", "OnFailure 5 f"},
        {R"({"callbackType":"OnCodeScannerFinish","code":9,"data":{"code":6,"extra":"x"}})", "OnCodeScannerFinish 6 x"},
        {R"({"callbackType":"TessikSDK_FinishRecord","code":3,"data":"r"})", "TessikSDK_FinishRecord 3 r"},
        {R"({"callbackType":"OnOrderCheck","code":0,"data":{"orderId":"o"}})", R"(OnOrderCheck 0 {"orderId":"o"})"},
        {R"({"callbackType":"OnFinishInit","code":0,"data":"ready"})", "OnFinishInit 0 ready"},
    };
    // Dereferenced without a check, which relies on `StartReceivers` having created the instance.
    SdkPlinthCallbackInternal& receiver = *SdkPlinthCallbackInternal::GetInstance();
    for (const auto& [message, expected] : cases) {
        // Emptied before each message, so that `seen[1]` belongs to this one.
        RunScript("seen = {}");
        receiver.OnSdkMsgCallback(message);
        EXPECT_EQ(RunScript<std::string>("return seen[1] or ''"), expected) << message;
    }
}

TEST_F(Sdk, BuiltInHandlersShowShareResultsAndAnnounceTheRealNameCheck) {
    StartReceivers();
    SdkPlinthCallbackMessage& dispatcher = SdkPlinthCallbackMessage::GetInstance();
    // Notes what would be shown to the player, together with the two flags, which the expected
    // texts below fix as false and true.
    RunScript(R"(
        shown = {}
        hotfix(MessageMgr, "ShowMessageByName", function(self, name, enqueue, sound)
            shown[#shown + 1] = name .. " " .. tostring(enqueue) .. " " .. tostring(sound)
        end)
    )");
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"OnShare","code":0,"data":true})");
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"OnShare","code":0,"data":false})");
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"onPCShareFinish","code":0,"data":"/q.png"})");
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"onPCShareFinish","code":1,"data":"/q.png"})");
    // Four messages give three notices: the two `OnShare` results show success and failure, and of
    // the two `onPCShareFinish` results just one shows anything.
    EXPECT_EQ(RunScript<std::string>("return table.concat(shown, ',')"),
              "SHARE_SUCCESS false true,SHARE_FAILED false true,SHARE_FAILED false true");

    // The handler is to announce this property's value, so the listener must receive 3.
    SdkPlinth::setPropInt("FEATURE_REAL_NAME", 3);
    RunScript(R"(
        results = {}
        EventManager.AddListener(EnumEventType.RealNameVerifiedResult, function(v) results[#results + 1] = v end)
    )");
    // `data` is itself JSON inside a text, hence the escaped quotes. The second message names
    // another `methodId` and must not reach the listener, which leaves a single result.
    dispatcher.OnSdkMsgCallback(
        R"({"callbackType":"OnExtendFuncCall","code":0,"data":"{\"methodId\":\"showRealnameDialog\"}"})");
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"OnExtendFuncCall","code":0,"data":"{\"methodId\":\"other\"}"})");
    EXPECT_EQ(RunScript<std::string>("return table.concat(results, ',')"), "3");
}

TEST_F(Sdk, MalformedMessagesAreKeptAsErrorsAndNeverRaise) {
    StartReceivers();
    SdkPlinthCallbackInternal& receiver = *SdkPlinthCallbackInternal::GetInstance();
    // Catches what is logged from here on, apart from what starting the receivers wrote.
    LogCapture log;
    // What cannot be read at all passes the launch's receiver to the dispatcher, which drops it with a debug line.
    for (const std::string_view unreadable :
         {"{not json", R"({"code":0,"data":""})", R"({"callbackType":"OnShare","data":1})",
          R"({"callbackType":"OnShare","code":"0","data":true})"}) {
        log.lines.clear();
        EXPECT_NO_THROW(receiver.OnSdkMsgCallback(unreadable)) << unreadable;
        // The receiver keeps the reason although nothing is thrown to its caller.
        EXPECT_FALSE(SdkPlinthCallbackInternal::LastError().empty());
        // Other lines may be logged on the way through the receiver, so only the presence of this
        // one is checked.
        EXPECT_THAT(log.lines, Contains("json parse error ")) << unreadable;
    }
    EXPECT_THAT(log.errors, IsEmpty());
    // These are well-formed messages with a type and a code, but their payload does not fit the
    // type: "true" as a text where `OnShare` takes a boolean, or a result without its message.
    // They count as errors, where the unreadable ones above gave none.
    for (const std::string_view bad : {R"({"callbackType":"OnShare","code":0,"data":"true"})",
                                       R"({"callbackType":"OnSuccess","code":0,"data":{"code":1}})",
                                       R"({"callbackType":"OnOrderCheck","code":0,"data":{"productCount":"x"}})",
                                       R"({"callbackType":"OnWebViewNativeCall","code":0,"data":"finish"})"}) {
        // Cleared for each message, because exactly one error is expected from each.
        log.errors.clear();
        EXPECT_NO_THROW(receiver.OnSdkMsgCallback(bad)) << bad;
        EXPECT_FALSE(SdkPlinthCallbackInternal::LastError().empty());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("refused an SDK message"))) << bad;
    }
}

TEST_F(Sdk, TheDispatcherDropsAnUnreadableMessageWithADebugLineAndFilesNoCrashReport) {
    StartReceivers();
    SdkPlinthCallbackMessage& dispatcher = SdkPlinthCallbackMessage::GetInstance();
    std::vector<std::string> reports;
    // Stands in for the app's crash reporting and keeps the category of every report that is
    // filed.
    Device::AppSide::Activity()->Define(
        "PostToDump", [&](std::string, std::string category, std::string) { reports.push_back(category); });
    // Logging and the reporter both have to run, or the empty lists checked below would prove
    // nothing.
    Plinth::Log::SetEnabled(true);
    Device::ZemblaMgr::Inst().start();
    LogCapture log;
    for (const std::string_view bad : {"{\"SESSION", "[\"SESSION\"]", R"({"code":0,"data":"SESSION"})",
                                       R"({"callbackType":"OnShare","data":"SESSION"})",
                                       R"({"callbackType":"OnShare","code":"0","data":"SESSION"})"}) {
        log.lines.clear();
        EXPECT_NO_THROW(dispatcher.OnSdkMsgCallback(bad)) << bad;
        // The whole log must be this one fixed line. A parser's message that quoted its input
        // would bring "SESSION" into the log and fail here.
        EXPECT_THAT(log.lines, ElementsAre("json parse error ")) << bad;
    }
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(reports, IsEmpty());

    // A message that was read but carries the wrong kind of payload is still refused as an error.
    dispatcher.OnSdkMsgCallback(R"({"callbackType":"OnShare","code":0,"data":"true"})");
    Device::ZemblaMgr::Inst().stop();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("refused an SDK message")));
    // The same setup does file a report for an error, so the empty list before came from how
    // unreadable messages are treated and not from a reporter that was off.
    EXPECT_THAT(reports, ElementsAre("PLINTH_ERROR"));
}

// Reading a message of tens of megabytes held the frame for seconds; past the limit one is not read at all.
TEST_F(Sdk, AMessageLongerThanTheLimitIsDroppedUnreadByEitherReceiver) {
    StartReceivers();
    // Counts the messages that get as far as the hook, whichever receiver they entered by.
    RunScript(R"(
        logins = 0
        hotfix(SdkPlinthCallbackMessage, "OnLoginDone", function(self, code, data) logins = logins + 1 end)
    )");
    // Builds a valid message of exactly `length` bytes. The frame loses its closing quote and
    // brace, 2 bytes, then comes the filler of `length` minus the frame's size, then the 2 bytes
    // again. `length` must not be below the frame's size, or the filler's count would go negative
    // and wrap.
    const auto message = [](std::int64_t length) {
        const std::string frame = R"({"callbackType":"OnLoginDone","code":0,"data":""})";
        return frame.substr(0, frame.size() - 2) + std::string(length - frame.size(), 'x') + R"("})";
    };
    const std::int64_t limit = Settings::Integer("sdk.max_message_bytes");
    // The limit itself is still accepted and one byte more is not. 50 << 20 is 52,428,800 bytes,
    // large enough for the time check below to notice a message that was parsed.
    const std::pair<std::int64_t, int> cases[] = {{limit, 1}, {limit + 1, 0}, {50 << 20, 0}};
    LogCapture log;
    for (const auto& [length, logins] : cases) {
        const std::string text = message(length);
        ASSERT_EQ(std::ssize(text), length);
        // Both entries need the limit: the dispatcher can be called directly as well as through
        // the launcher's receiver.
        for (const bool direct : {false, true}) {
            RunScript("logins = 0");
            log.errors.clear();
            // Taken after the script run, so that only the receiver's work and the reading of the
            // counter are timed.
            const auto start = std::chrono::steady_clock::now();
            if (direct)
                SdkPlinthCallbackMessage::GetInstance().OnSdkMsgCallback(text);
            else
                SdkPlinthCallbackInternal::GetInstance()->OnSdkMsgCallback(text);
            EXPECT_EQ(RunScript<int>("return logins"), logins) << length;
            if (logins == 0) {
                // Exactly one error, with the length and none of the content. It also shows that
                // the launcher's receiver does not pass a dropped message on, which would be
                // reported a second time.
                EXPECT_THAT(log.errors,
                            ElementsAre(HasSubstr(fmt::format("dropped an SDK message of {} bytes", length))));
                // Leaves ample room for a length check, but not for reading 50 megabytes.
                EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
            }
        }
    }
}

TEST_F(Sdk, MessagesAreLoggedByTypeCodeAndOrderAlone) {
    StartReceivers();
    // Both switches are turned on so that the lines are really written. With logging off, the
    // search for secrets at the end would succeed on an empty log.
    Plinth::Log::SetEnabled(true);
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    // The order's id may be logged, its signature and receipt may not.
    SdkPlinthCallbackInternal::GetInstance()->OnSdkMsgCallback(
        R"({"callbackType":"OnOrderCheck","code":0,"data":{"orderId":"o-7","productCurrentPrice":1,)"
        R"("productCount":1,"orderStatus":2,"signature":"SIGNED","transactionReceipt":"RECEIPT"}})");
    // The payload is a text that holds a session. The log may give the message's type and code,
    // but none of this text.
    SdkPlinthCallbackInternal::GetInstance()->OnSdkMsgCallback(
        R"({"callbackType":"OnLoginDone","code":0,"data":"{\"session\":\"SESSION-SECRET\"}"})");
    // The outgoing direction is held to the same rule: the check of an order logs "o-8" without
    // the signature.
    const Ref<OxloOrderInfo> order = New<OxloOrderInfo>();
    order->orderId = "o-8";
    order->signature = "SIGNED";
    SdkPlinth::oxloCheckOrder(order);
    // These three expectations also prove that the log was being captured, which gives the absence
    // of the secrets its meaning.
    EXPECT_THAT(log.lines, Contains(HasSubstr("o-7")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("o-8")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("type=OnLoginDone code=0")));
    for (const std::string_view secret : {"SIGNED", "RECEIPT", "SESSION-SECRET"})
        EXPECT_THAT(log.lines, Not(Contains(HasSubstr(secret))));
}

TEST_F(Sdk, PaymentsAreDispatchedAfterTheDispatchersObjectIsGone) {
    StartReceivers();
    RunScript(R"(
        orders = 0
        hotfix(SdkPlinthCallbackMessage, "OnOrderCheck", function(self, code, order) orders = orders + 1 end)
    )");
    // Destroys only the dispatcher's object; the launcher's receiver sits on another one and lives
    // on. The frame that follows lets the destruction take effect.
    SdkPlinthCallbackMessage::GetInstance().Owner().Destroy();
    StepFrames();
    SdkPlinthCallbackInternal::GetInstance()->OnSdkMsgCallback(
        R"({"callbackType":"OnOrderCheck","code":0,"data":{"orderId":"o"}})");
    // The order still reached the hook, so a payment that arrives between two dispatchers is not
    // lost.
    EXPECT_EQ(RunScript<int>("return orders"), 1);
    // A new dispatcher takes the relay over.
    SdkPlinthCallbackMessage::GetInstance();
    StepFrames();
    SdkPlinthCallbackInternal::GetInstance()->OnSdkMsgCallback(
        R"({"callbackType":"OnOrderCheck","code":0,"data":{"orderId":"o"}})");
    // The count is 2 and not 3: the new dispatcher replaces the old relay, so one order is not
    // handled twice.
    EXPECT_EQ(RunScript<int>("return orders"), 2);
}

TEST_F(Sdk, LocalTimesUseTheOffsetOfTheirDate) {
    // Central European time by rule: one hour ahead of UTC, and two from the last Sunday of March
    // to the last Sunday of October. `tzset` makes the C library take up the changed variable.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // Noon in July is 10:00 UTC and noon in January 11:00 UTC. Using today's offset for both dates
    // would put one of them an hour off, whichever season the test runs in.
    EXPECT_EQ(SdkPlinthCallbackInternal::ConvertToTimestamp(DateTime(2024, 7, 1, 12)), 1719828000);
    EXPECT_EQ(SdkPlinthCallbackInternal::ConvertToTimestamp(DateTime(2024, 1, 1, 12)), 1704106800);
    // The part of a second is dropped, not rounded: 0.75 s later still gives the same timestamp.
    EXPECT_EQ(SdkPlinthCallbackInternal::ConvertToTimestamp(DateTime(2024, 7, 1, 12).AddSeconds(0.75)), 1719828000);
}

TEST_F(Sdk, BasicReportNamesTheNetworkAndRefusesKeysThatAreThere) {
    OrderedMap<std::string, Script::Value> report;
    SdkPlinthCallbackInternal::AddBasicInfo(report);
    std::vector<std::string> keys;
    for (const auto& [key, value] : report)
        keys.push_back(key);
    // The order is part of the check, as the map keeps its entries in the order they were added.
    EXPECT_THAT(keys, ElementsAre("project", "source", "udid", "app_ver", "app_channel", "device_model", "os_name",
                                  "os_ver", "mac_addr", "network"));
    EXPECT_EQ(*report.find("os_name")->second.IfText(), "pc");
    // Each of these network types must be named "none". A new map is needed for each turn, because
    // one that is already filled is refused.
    for (const int type : {0, 2, 7}) {
        Device::AppSide::Class(JavaClass::TOOLS).Define("GetDetailNetworkInfo", [type] { return type; });
        OrderedMap<std::string, Script::Value> again;
        SdkPlinthCallbackInternal::AddBasicInfo(again);
        EXPECT_EQ(*again.find("network")->second.IfText(), "none");
    }
    // `report` still holds the fields from the first call, so the first key to be added is already
    // there.
    EXPECT_THROW(SdkPlinthCallbackInternal::AddBasicInfo(report), std::invalid_argument);

    // A script's own table is filled, beside what it held; one that holds a field already is left as it was.
    RunScript(R"(
        local report = { role = 7 }
        SdkPlinthCallbackInternal.AddBasicInfo(report)
        assert(report.role == 7 and report.os_name == "pc" and report.network == "none")
        local ok, message = pcall(SdkPlinthCallbackInternal.AddBasicInfo, report)
        assert(not ok and message:find('holds "project" already'), message)
        local partial = { network = "wifi" }
        assert(not pcall(SdkPlinthCallbackInternal.AddBasicInfo, partial))
        assert(next(partial) == "network" and next(partial, "network") == nil)
    )");
}

// The desktop's SDK logs in at the development server and has its sandbox take an order; without the sandbox the
// same order fails its check.
TEST_F(Sdk, LoginAndSandboxOrderAgainstTheDevelopmentServer) {
    // The empty root means that no files are served; the accounts are what answers the login and
    // order requests.
    DevServer::FileServer server("", {.sdkAccounts = std::make_shared<DevServer::SdkAccounts>()});
    // As the files' root is given, with its slash.
    Settings::Set("sdk.login_server", server.Url());
    // Read when an order is checked, which is why the same session can go through both outcomes
    // below.
    Settings::Set("sdk.sandbox_orders", "true");
    StartReceivers();
    // The hooks are installed before the login is requested, so the answer cannot come too early
    // to be noted.
    RunScript(R"(
        logins, orders = {}, {}
        hotfix(SdkPlinthCallbackMessage, "OnLoginDone", function(self, code, data) logins[#logins + 1] = code end)
        hotfix(SdkPlinthCallbackMessage, "OnOrderCheck", function(self, code, data)
            local order = OxloOrderInfo.FromJsonData(data)
            orders[#orders + 1] = code .. " " .. order.orderId .. " " .. order.sdkOrderId .. " " .. order.orderStatus
        end)
        SdkPlinth.oxloExtendFunc('{"methodId":"login"}')
    )");
    // The answer comes over a connection and arrives in some later frame, so frames are stepped
    // until it is there. The assertion ends the test on a timeout, before `logins[1]` would be
    // read as nil.
    ASSERT_TRUE(StepUntil([] { return RunScript<int>("return #logins") == 1; }));
    EXPECT_EQ(RunScript<int>("return logins[1]"), 0);
    // The login also fills the properties: the user id that the server gave, and a session of 32
    // characters.
    EXPECT_EQ(SdkPlinth::getPropStr(ConstProp::UID), "10001");
    EXPECT_EQ(SdkPlinth::getPropStr(ConstProp::SESSION).size(), 32u);
    EXPECT_TRUE(SdkPlinth::hasLogin());

    RunScript(R"(
        local order = OxloOrderInfo()
        order.orderId, order.productId = "o-1", "gem"
        SdkPlinth.oxloCheckOrder(order)
    )");
    ASSERT_TRUE(StepUntil([] { return RunScript<int>("return #orders") == 1; }));
    // Reads as code 0, the game's own order id, the id the sandbox gave, and status 2, which is
    // `OS_SDK_CHECK_OK`.
    EXPECT_EQ(RunScript<std::string>("return orders[1]"), "0 o-1 sandbox-1 2");

    Settings::Set("sdk.sandbox_orders", "false");
    // Uses the form with four texts, so both forms of the order check run against the server.
    RunScript(R"(SdkPlinth.oxloCheckOrder("gem", "o-2", "", ""))");
    ASSERT_TRUE(StepUntil([] { return RunScript<int>("return #orders") == 2; }));
    // Code 1 and status 3 mark the failed check. The two spaces stand around an SDK order id that
    // is empty, since no sandbox gave one.
    EXPECT_EQ(RunScript<std::string>("return orders[2]"), "1 o-2  3");
}

// An answer longer than any the development server gives is refused by its own limit as it comes, not by the general
// one once it is held whole.
TEST_F(Sdk, AnOverlongAnswerIsRefusedWithoutBeingHeld) {
    const TempDir root;
    // 64 << 10 is 65,536 spaces, served as a plain file under the path that a login asks for.
    WriteFileAtomically(root / "sdk/login", Bytes(64 << 10, ' '));
    DevServer::FileServer server(root.Path());
    // With `endless` set the answer does not finish by itself, so a client that waited for its end
    // before checking the length would never report the login.
    server.Fail({.path = "sdk/login", .endless = true});
    Settings::Set("sdk.login_server", server.Url());
    StartReceivers();
    LogCapture log;
    RunScript(R"(
        logins = {}
        hotfix(SdkPlinthCallbackMessage, "OnLoginDone", function(self, code, data) logins[#logins + 1] = code end)
    )");
    RunScript(R"(SdkPlinth.oxloExtendFunc('{"methodId":"login"}'))");
    ASSERT_TRUE(StepUntil([] { return RunScript<int>("return #logins") == 1; }));
    // The refusal still reaches the game as a failed login with code 1, so a script that waits for
    // an answer gets one.
    EXPECT_EQ(RunScript<int>("return logins[1]"), 1);
    // The warning names the login's own limit, which shows that this one stopped the answer and
    // not a larger general one.
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("longer than the 4099 bytes")));
}

TEST(SdkAccounts, TakeOrdersOnlyUnderASessionThatALoginGave) {
    // Questions the accounts directly, without a server or a connection.
    DevServer::SdkAccounts accounts;
    const auto login = nlohmann::json::parse(accounts.Answer("GET", "/sdk/login?udid=d1").body);
    const std::string session = login.at("session");
    EXPECT_EQ(login.at("uin"), "10001");
    // Covers how the status is chosen: a missing or unknown session gives 401, while a missing
    // order id, a parameter given twice, or a missing or overlong `udid` gives 400. An unknown
    // path gives 404.
    const std::pair<std::string, int> cases[] = {
        {"/sdk/order?session=" + session + "&orderId=o&pid=p&count=1", 200},
        {"/sdk/order?session=" + session + "&orderId=o&pid=p&pid=q", 400},
        {"/sdk/order?session=forged&orderId=o&pid=p", 401},
        {"/sdk/order?orderId=o&pid=p", 401},
        {"/sdk/order?session=" + session + "&pid=p", 400},
        {"/sdk/login", 400},
        {"/sdk/login?udid=" + std::string(200, 'x'), 400},
        {"/sdk/other", 404},
    };
    for (const auto& [target, status] : cases)
        EXPECT_EQ(accounts.Answer("GET", target).status, status) << target;
    EXPECT_EQ(accounts.Answer("POST", "/sdk/login?udid=d1").status, 405);
    // A target this long is refused for its length alone with 414; the shorter one above, with 200
    // characters, got as far as the check of `udid` and gave 400.
    EXPECT_EQ(accounts.Answer("GET", "/sdk/login?udid=" + std::string(600, 'x')).status, 414);
}

TEST(SdkAccounts, KeepOnlyTheLatestSessions) {
    DevServer::SdkAccounts accounts;
    const auto login = [&] {
        // Copied into a string, because the parsed document is a temporary that is gone after this
        // statement.
        return std::string(nlohmann::json::parse(accounts.Answer("GET", "/sdk/login?udid=d1").body).at("session"));
    };
    const auto order = [&](const std::string& session) {
        return accounts.Answer("GET", "/sdk/order?session=" + session + "&orderId=o&pid=p").status;
    };
    const std::string first = login();
    const std::string second = login();
    // Starts at 2 because `first` and `second` already count, so the store is exactly full
    // afterwards and nothing has been dropped yet.
    for (std::size_t i = 2; i < DevServer::SdkAccounts::MAX_SESSIONS; ++i)
        login();
    EXPECT_EQ(order(first), 200);
    const std::string latest = login();
    // One login too many drops the oldest session and no other. `first` was used for an order just
    // before and goes all the same, so age counts from the login and not from the last use.
    EXPECT_EQ(order(first), 401);
    EXPECT_EQ(order(second), 200);
    EXPECT_EQ(order(latest), 200);
}

// The wrappers that come in two forms can be replaced by scripts like every other.
TEST_F(Sdk, OverloadedWrappersHaveHotFixSlots) {
    // `select("#", ...)` counts the arguments passed, which tells from the result which form was
    // called.
    RunScript(R"(
        replaced = {}
        for _, name in ipairs({"oxloCheckOrder", "regProduct", "oxloOpenWebView"}) do
            hotfix(SdkPlinth, name, function(...) replaced[#replaced + 1] = name .. ":" .. select("#", ...) end)
        end
    )");
    // Nothing may be recorded below: each replacement takes the place of the whole wrapper, its
    // Java call included.
    JavaCalls recorded;
    SdkPlinth::oxloCheckOrder("p", "o", "e", "u");
    SdkPlinth::oxloCheckOrder(New<OxloOrderInfo>());
    SdkPlinth::regProduct("gem", "Gem", 6, 10);
    // The empty braces stand for the channel ids and select the form with five parameters, even
    // though they name no channel.
    SdkPlinth::regProduct("gem", "Gem", 6, 10, {});
    SdkPlinth::oxloOpenWebView("https://example.invalid/");
    SdkPlinth::oxloOpenWebView(true);
    EXPECT_THAT(recorded.calls, ElementsAre());
    // One slot serves both forms of a wrapper: the same function saw `oxloCheckOrder` once with 4
    // arguments and once with 1.
    EXPECT_EQ(RunScript<std::string>("return table.concat(replaced, ',')"),
              "oxloCheckOrder:4,oxloCheckOrder:1,regProduct:4,regProduct:5,oxloOpenWebView:1,oxloOpenWebView:1");
    // The replaced `regProduct` did not register anything on this side either.
    EXPECT_EQ(OxloOrderInfo::getProduct("gem"), nullptr);
}

// Without a dispatcher the desktop's answers wait, but only so many: the oldest go, and the log says so.
TEST_F(Sdk, DesktopHoldsABoundedNumberOfAnswersForADispatcher) {
    // The launcher's half is set up by hand, without the dispatcher that `StartReceivers` would
    // create, so that the answers have nobody to go to.
    SceneObject& receiver = SceneObject::Create("SarvoCallback");
    receiver.AddComponent<SdkPlinthCallbackInternal>();
    SdkPlinthInternal::setCallbackModule("SarvoCallback");
    SdkPlinthInternal::init();
    RunScript(R"(
        shares = 0
        hotfix(SdkPlinthCallbackMessage, "OnShare", function(self, code, ok) shares = shares + 1 end)
    )");
    LogCapture log;
    // 70 answers meet room for 64, so the 6 oldest are dropped with one warning each. No frame is
    // stepped in the loop.
    for (int i = 0; i < 70; ++i)
        SdkPlinth::oxloShare(New<ShareInfo>());
    EXPECT_EQ(std::ranges::count_if(log.warnings,
                                    [](const std::string& line) { return line.find("dropped") != std::string::npos; }),
              6);
    SdkPlinthCallbackMessage::GetInstance();
    StepFrames(2);
    // Everything that was still held is delivered once a dispatcher is there and frames have
    // passed.
    EXPECT_EQ(RunScript<int>("return shares"), 64);
}

TEST_F(Sdk, DesktopAnswersArriveInALaterFrameAndWaitForTheDispatcher) {
    SceneObject& receiver = SceneObject::Create("SarvoCallback");
    receiver.AddComponent<SdkPlinthCallbackInternal>();
    SdkPlinthInternal::setCallbackModule("SarvoCallback");
    int finished = 0;
    // Counts the answer to `init`, which the launcher's receiver takes itself. It therefore needs
    // a frame but no dispatcher, unlike the answer to the share.
    SdkPlinthCallbackInternal::s_FinishInit = [&](std::int32_t, std::string_view) { ++finished; };
    RunScript(R"(
        shares = {}
        hotfix(SdkPlinthCallbackMessage, "OnShare", function(self, code, ok) shares[#shares + 1] = tostring(ok) end)
    )");
    SdkPlinthInternal::init();
    SdkPlinth::oxloShare(New<ShareInfo>());
    // No frame has passed since the calls, so nothing may have been answered from inside them.
    // Callers can rely on their own code finishing before an answer arrives.
    EXPECT_EQ(finished, 0);
    StepFrames(2);
    EXPECT_EQ(finished, 1);
    // The frames that delivered the end of `init` did not deliver the share, nor lose it: it is
    // handed over below, once the dispatcher exists.
    EXPECT_EQ(RunScript<int>("return #shares"), 0);
    SdkPlinthCallbackMessage::GetInstance();
    StepFrames(2);
    // A single "false": the desktop reports the share as not done, and reports it once.
    EXPECT_EQ(RunScript<std::string>("return table.concat(shares, ',')"), "false");
}

} // namespace
} // namespace Quill::Sdk
