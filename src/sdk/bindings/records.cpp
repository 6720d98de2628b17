/*
 * Exposes the SDK's data records to scripts: orders and their products, SKU details, accounts,
 * sharing and rank queries, with the enum of order states. Fields are bound by member pointer, and
 * the upper-case constants sit beside them under their C++ names. Conversions are bound to the
 * functions ending in Text although their script names end in Data, so a script passes and
 * receives strings. Orders and SKU details also carry static lists that are shared by the whole
 * process.
 */
#include "script/bind.h"
#include "sdk/bindings/bindings.h"
#include "sdk/sdk_records.h"

namespace Quill::Sdk {

using namespace Script;

// The records' JSON crosses as its text.
void BindSdkRecords() {
    using enum OrderStatus;
    // The using declaration above lets each state be written bare, once as the script's name and
    // once as the value. The spelling of a name such as OS_SDK_INVALIDE_PRICE_LOCALE_ID is what
    // scripts look up, so correcting it in the string alone would break them without a compile
    // error.
    Enum<OrderStatus>("OrderStatus", {{"OS_PREPARING", OS_PREPARING},
                                      {"OS_SDK_CHECKING", OS_SDK_CHECKING},
                                      {"OS_SDK_CHECK_OK", OS_SDK_CHECK_OK},
                                      {"OS_SDK_CHECK_ERR", OS_SDK_CHECK_ERR},
                                      {"OS_GS_CHECKING", OS_GS_CHECKING},
                                      {"OS_GS_CHECK_OK", OS_GS_CHECK_OK},
                                      {"OS_GS_CHECK_ERR", OS_GS_CHECK_ERR},
                                      {"OS_WRONG_PRODUCT_ID", OS_WRONG_PRODUCT_ID},
                                      {"OS_SDK_INVALIDE_PRICE_LOCALE_ID", OS_SDK_INVALIDE_PRICE_LOCALE_ID},
                                      {"OS_SDK_INVALID_CURRENCY", OS_SDK_INVALID_CURRENCY},
                                      {"OS_SDK_CHECK_RESTORE_OK", OS_SDK_CHECK_RESTORE_OK}});

    // There is no constructor without arguments here, unlike the other records: a script has to
    // give two strings, a float and an integer, and may add the SdkPids as a fifth argument. With
    // four arguments the first constructor is chosen, with five the second. Neither takes a sixth,
    // so a script that wants its own ffChannel assigns the field afterwards.
    Class<OxloProduct>("OxloProduct")
        .Constructor<std::string, std::string, float, std::int32_t>()
        .Constructor<std::string, std::string, float, std::int32_t, SdkPids>()
        .Field("id", &OxloProduct::id)
        .Field("name", &OxloProduct::name)
        .Field("price", &OxloProduct::price)
        .Field("eRatio", &OxloProduct::eRatio)
        .Field("sdkPids", &OxloProduct::sdkPids)
        .Field("ffChannel", &OxloProduct::ffChannel);

    using Order = OxloOrderInfo;
    // An order refers to its product through productId, and holds no name, ratio or pids of its
    // own. The constants PRODUCT_NAME, ERATIO and SDKPIDS thus have no matching field here, though
    // OxloProduct has one for each. The product functions are static and belong to no single
    // order; regProduct has the same two signatures as the one on SdkPlinth, with 4 or 5
    // arguments. ToJsonData needs an order to work on, while FromJsonData is called on the class.
    // OnOrderCheck uses that same reading function for the orders that the SDK reports.
    Class<Order>("OxloOrderInfo")
        .Constructor<>()
        .Constant("ORDER_ID", Order::ORDER_ID)
        .Constant("ORDER_SDK_ID", Order::ORDER_SDK_ID)
        .Constant("PRODUCT_ID", Order::PRODUCT_ID)
        .Constant("PRODUCT_NAME", Order::PRODUCT_NAME)
        .Constant("PRICE", Order::PRICE)
        .Constant("ERATIO", Order::ERATIO)
        .Constant("SDKPIDS", Order::SDKPIDS)
        .Constant("PRODUCT_PRICE", Order::PRODUCT_PRICE)
        .Constant("PRODUCT_COUNT", Order::PRODUCT_COUNT)
        .Constant("ORDER_DESC", Order::ORDER_DESC)
        .Constant("ORDER_STATUS", Order::ORDER_STATUS)
        .Constant("ORDER_ERR_REASON", Order::ORDER_ERR_REASON)
        .Constant("ORDER_ETC", Order::ORDER_ETC)
        .Constant("SIGNATURE", Order::SIGNATURE)
        .Constant("ORDER_CHANNEL", Order::ORDER_CHANNEL)
        .Constant("USER_DATA", Order::USER_DATA)
        .Constant("TRANSACTION_RECEIPT", Order::TRANSACTION_RECEIPT)
        .Constant("ARR_PRICE_LOCALEID", Order::ARR_PRICE_LOCALEID)
        .Constant("CURRENCY_FOR_LOG", Order::CURRENCY_FOR_LOG)
        .Constant("PRICE_FOR_LOG", Order::PRICE_FOR_LOG)
        .Constant("SDK_JAVA_CLASS_ORDERINFO", Order::SDK_JAVA_CLASS_ORDERINFO)
        .StaticField("productList", &Order::productList)
        .Field("orderId", &Order::orderId)
        .Field("sdkOrderId", &Order::sdkOrderId)
        .Field("productId", &Order::productId)
        .Field("productCurrentPrice", &Order::productCurrentPrice)
        .Field("productCount", &Order::productCount)
        .Field("orderDesc", &Order::orderDesc)
        .Field("orderStatus", &Order::orderStatus)
        .Field("orderErrReason", &Order::orderErrReason)
        .Field("orderEtc", &Order::orderEtc)
        .Field("signature", &Order::signature)
        .Field("orderChannel", &Order::orderChannel)
        .Field("transactionReceipt", &Order::transactionReceipt)
        .Field("userData", &Order::userData)
        .Field("arrPriceLocaleId", &Order::arrPriceLocaleId)
        .Field("currencyForLog", &Order::currencyForLog)
        .Field("priceForLog", &Order::priceForLog)
        .Method("ToJsonData", &Order::ToJsonText)
        .Static("FromJsonData", &Order::FromJsonText)
        .Static("regProduct", Pick<std::string, std::string, float, std::int32_t>(&Order::regProduct))
        .Static("regProduct", Pick<std::string, std::string, float, std::int32_t, SdkPids>(&Order::regProduct))
        .Static("getProduct", &Order::getProduct)
        .Static("hasProduct", &Order::hasProduct)
        .Static("UnRegisterProducts", &Order::UnRegisterProducts);

    using Sku = SkuDetailsInfo;
    // The seven constants and the seven fields pair up in the same order, from PRODUCT_ID with
    // productId to DESCRIPTION with description, so a new field would normally need both lines.
    // Text is only read into this record; no conversion back is bound. The list and the four
    // functions that add, find, test and clear are static, so a change made by one script is seen
    // by every other user of the list.
    Class<Sku>("SkuDetailsInfo")
        .Constructor<>()
        .Constant("PRODUCT_ID", Sku::PRODUCT_ID)
        .Constant("TYPE", Sku::TYPE)
        .Constant("PRICE", Sku::PRICE)
        .Constant("PRICE_AMOUNT_MICROS", Sku::PRICE_AMOUNT_MICROS)
        .Constant("PRICE_CURRENCY_CODE", Sku::PRICE_CURRENCY_CODE)
        .Constant("TITLE", Sku::TITLE)
        .Constant("DESCRIPTION", Sku::DESCRIPTION)
        .StaticField("skuDetailsInfoList", &Sku::skuDetailsInfoList)
        .Field("productId", &Sku::productId)
        .Field("type", &Sku::type)
        .Field("price", &Sku::price)
        .Field("priceAmountMicros", &Sku::priceAmountMicros)
        .Field("priceCurrencyCode", &Sku::priceCurrencyCode)
        .Field("title", &Sku::title)
        .Field("description", &Sku::description)
        .Static("FromJsonData", &Sku::FromJsonText)
        .Static("addSkuDetail", &Sku::addSkuDetail)
        .Static("getSkuDetail", &Sku::getSkuDetail)
        .Static("hasSkuDetail", &Sku::hasSkuDetail)
        .Static("clearSkuDetails", &Sku::clearSkuDetails);

    // Script names differ in case between the records: here they are fromJsonData and toJsonData,
    // on the order FromJsonData and ToJsonData, while ListFromJsonData has its capital in this
    // class as well. ACOUNT_ID is likewise spelled as in C++. Apart from UNKNOWN, each constant
    // has a field beside it, as RANK_SCORE has rankScore.
    Class<AccountInfo>("AccountInfo")
        .Constructor<>()
        .Constant("UNKNOWN", AccountInfo::UNKNOWN)
        .Constant("ACOUNT_ID", AccountInfo::ACOUNT_ID)
        .Constant("ID_TYPE", AccountInfo::ID_TYPE)
        .Constant("NICKNAME", AccountInfo::NICKNAME)
        .Constant("ICON", AccountInfo::ICON)
        .Constant("IN_GAME", AccountInfo::IN_GAME)
        .Constant("RANK_SCORE", AccountInfo::RANK_SCORE)
        .Constant("RANK", AccountInfo::RANK)
        .Constant("REMARK", AccountInfo::REMARK)
        .Field("accountId", &AccountInfo::accountId)
        .Field("idType", &AccountInfo::idType)
        .Field("nickname", &AccountInfo::nickname)
        .Field("icon", &AccountInfo::icon)
        .Field("inGame", &AccountInfo::inGame)
        .Field("rankScore", &AccountInfo::rankScore)
        .Field("rank", &AccountInfo::rank)
        .Field("remark", &AccountInfo::remark)
        .Static("fromJsonData", &AccountInfo::fromJsonText)
        .Static("ListFromJsonData", &AccountInfo::ListFromJsonText)
        .Method("toJsonData", &AccountInfo::toJsonText);

    // A script creates an empty record, fills in the fields it needs and turns it into text with
    // ToJsonData. No function that reads the text back is bound. The field names are not uniform,
    // as plinthshareThumb and plinthShareBitmap show, and must be written in scripts exactly as
    // here.
    Class<ShareInfo>("ShareInfo")
        .Constructor<>()
        .Constant("SCOPE_TOUSER", ShareInfo::SCOPE_TOUSER)
        .Constant("SCOPE_MULTIUSER", ShareInfo::SCOPE_MULTIUSER)
        .Constant("SCOPE_CIRCLE", ShareInfo::SCOPE_CIRCLE)
        .Constant("TYPE_INVITE", ShareInfo::TYPE_INVITE)
        .Constant("TYPE_IMAGE", ShareInfo::TYPE_IMAGE)
        .Constant("TYPE_LINK", ShareInfo::TYPE_LINK)
        .Constant("TYPE_VIDEO", ShareInfo::TYPE_VIDEO)
        .Field("shareScope", &ShareInfo::shareScope)
        .Field("shareType", &ShareInfo::shareType)
        .Field("toUser", &ShareInfo::toUser)
        .Field("title", &ShareInfo::title)
        .Field("desc", &ShareInfo::desc)
        .Field("image", &ShareInfo::image)
        .Field("text", &ShareInfo::text)
        .Field("link", &ShareInfo::link)
        .Field("toUserList", &ShareInfo::toUserList)
        .Field("plinthshareThumb", &ShareInfo::plinthshareThumb)
        .Field("plinthShareBitmap", &ShareInfo::plinthShareBitmap)
        .Field("shareChannel", &ShareInfo::shareChannel)
        .Field("shareCommunity", &ShareInfo::shareCommunity)
        .Field("localImage", &ShareInfo::localImage)
        .Method("ToJsonData", &ShareInfo::ToJsonText);

    // Like ShareInfo, this is only written out as text, not read back. QUERY_RANK_TYPE and
    // QUERY_RANK_Scope are constants in their own right beside the longer names that begin alike,
    // and the second is in mixed case.
    Class<QueryRankInfo>("QueryRankInfo")
        .Constructor<>()
        .Constant("QUERY_RANK_TYPE_SCORE", QueryRankInfo::QUERY_RANK_TYPE_SCORE)
        .Constant("QUERY_RANK_TYPE_GRADE", QueryRankInfo::QUERY_RANK_TYPE_GRADE)
        .Constant("QUERY_RANK_SCOPE_ALL", QueryRankInfo::QUERY_RANK_SCOPE_ALL)
        .Constant("QUERY_RANK_SCOPE_FRIEND", QueryRankInfo::QUERY_RANK_SCOPE_FRIEND)
        .Constant("QUERY_RANK_TYPE", QueryRankInfo::QUERY_RANK_TYPE)
        .Constant("QUERY_RANK_Scope", QueryRankInfo::QUERY_RANK_Scope)
        .Field("queryRankType", &QueryRankInfo::queryRankType)
        .Field("queryRankScope", &QueryRankInfo::queryRankScope)
        .Method("ToJsonData", &QueryRankInfo::ToJsonText);
}

} // namespace Quill::Sdk
