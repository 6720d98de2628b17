#include "device/app_side.h"
#include "engine/paths.h"
#include "sdk/bindings/bindings.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill {
namespace {

using testing::HasSubstr;
using Testing::ScriptError;

class SdkNil : public testing::Test {
protected:
    SdkNil() {
        Plinth::Paths::SetHome(home.Path());
        BindSdk();
        AppSide::Prepare();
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

// Where nil means nothing, it stays the argument error that names the member.
TEST_F(SdkNil, StayArgumentErrorsWhereNilMeansNothing) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"OxloOrderInfo.getProduct(nil)", "OxloOrderInfo.getProduct"},
        {"SkuDetailsInfo.getSkuDetail(nil)", "SkuDetailsInfo.getSkuDetail"},
        {"OxloOrderInfo.FromJsonData(nil)", "OxloOrderInfo.FromJsonData"},
        {"SdkPlinth.getPropStr(nil)", "SdkPlinth.getPropStr"},
    };
    for (const auto& [source, member] : cases)
        EXPECT_THAT(ScriptError(source), HasSubstr("bad argument #1 to '" + std::string(member) + "'")) << source;
}

} // namespace
} // namespace Quill
