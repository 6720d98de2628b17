#include "device/app_side.h"
#include "engine/java.h"
#include "engine/paths.h"
#include "sdk/bindings/bindings.h"
#include "sdk/sdk_plinth.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Sdk {
namespace {

using testing::HasSubstr;
using Testing::ScriptError;

class SdkNil : public testing::Test {
protected:
    SdkNil() {
        Plinth::Paths::SetHome(home.Path());
        BindSdk();
        Device::AppSide::Prepare();
    }

    Testing::TempDir home;
};

TEST_F(SdkNil, DoWhatTheMemberSaysForNil) {
    const std::string_view cases[] = {
        // A text set to nil travels as JSON null, and comes back as the empty text.
        R"(local order = OxloOrderInfo()
           order.orderId = "o-1"
           order.userData = nil
           order.signature = nil
           local json = order:ToJsonData()
           assert(json:find('"signature":null', 1, true) and json:find('"userData":null}', 1, true), json)
           local back = OxloOrderInfo.FromJsonData(json)
           assert(back.orderId == "o-1" and back.userData == "" and back.signature == ""))",
        // Details without a product id are not stored.
        R"(local sku = SkuDetailsInfo()
           sku.productId = nil
           SkuDetailsInfo.addSkuDetail(sku)
           assert(#SkuDetailsInfo.skuDetailsInfoList == 0)
           assert(not SkuDetailsInfo.hasSkuDetail(""))
           sku.productId = "p"
           SkuDetailsInfo.addSkuDetail(sku)
           assert(SkuDetailsInfo.getSkuDetail("p") == sku))",
        R"(assert(SkuDetailsInfo.getSkuDetail("none") == nil))",
        R"(assert(OxloOrderInfo.getProduct("none") == nil))",
        R"(assert(SdkPlinth.Report(nil) == 0 and SdkPlinthInternal.Report(nil) == 0))",
        R"(assert(SdkPlinthCallbackInternal.GetInstance() == nil))",
        // No relay at start, and nil takes a relay away again.
        R"(assert(SdkPlinthCallbackInternal.OnSdkCallBack == nil)
           SdkPlinthCallbackInternal.OnSdkCallBack = function(text) end
           assert(SdkPlinthCallbackInternal.OnSdkCallBack ~= nil)
           SdkPlinthCallbackInternal.OnSdkCallBack = nil
           assert(SdkPlinthCallbackInternal.OnSdkCallBack == nil))",
    };
    for (const std::string_view source : cases)
        EXPECT_EQ(ScriptError(source), "") << source;
}

// The wrappers check nothing: a nil text reaches the Java side as null, and what that side makes of it reaches the
// caller.
TEST_F(SdkNil, ANilTextCrossesAsAJavaNull) {
    using Text = std::optional<std::string_view>;
    std::vector<std::string> seen;
    const auto shown = [](Text text) { return text ? std::string(*text) : std::string("null"); };
    Plinth::JavaObject& front =
        *Plinth::JavaClass::Find(SdkPlinth::SDK_JAVA_CLASS).Call<Ref<Plinth::JavaObject>>("getInst");
    front.Define("setPropStr", [&](Text key, Text value) { seen.push_back(shown(key) + "=" + shown(value)); })
        .Define("oxloExtendFunc", [&](Text json) { seen.push_back(shown(json)); })
        .Define("oxloOpenWebView", [&](Text url) { seen.push_back("web " + shown(url)); })
        .Define("getUserInfo", [](std::string_view) { return NullableText(); });
    EXPECT_EQ(ScriptError(R"(
        SdkPlinth.setPropStr("k", nil)
        SdkPlinthInternal.setPropStr(nil, "v")
        SdkPlinth.oxloExtendFunc(nil)
        SdkPlinth.oxloOpenWebView(nil)
        SdkPlinth.setSdk(nil)
        AdvertPlinth.trackEvent(nil, nil))"),
              "");
    EXPECT_THAT(seen, testing::ElementsAre("k=null", "null=v", "null", "web null"));
    // A Java method that needs a text, and a text answered null where one is needed, are failures of that side.
    for (const char* call : {"SdkPlinth.getPropStr(nil)", "SdkPlinth.getUserInfo('k')"})
        EXPECT_THAT(ScriptError(call), HasSubstr("expected a Java String, got null")) << call;
}

// Where nil means nothing, it stays the argument error that names the member.
TEST_F(SdkNil, StayArgumentErrorsWhereNilMeansNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"OxloOrderInfo.getProduct(nil)", "OxloOrderInfo.getProduct"},
        {"SkuDetailsInfo.getSkuDetail(nil)", "SkuDetailsInfo.getSkuDetail"},
        {"OxloOrderInfo.FromJsonData(nil)", "OxloOrderInfo.FromJsonData"},
    };
    for (const auto& [source, member] : cases)
        EXPECT_THAT(ScriptError(source), HasSubstr("bad argument #1 to '" + std::string(member) + "'")) << source;
}

} // namespace
} // namespace Quill::Sdk
