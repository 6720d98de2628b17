#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "base/text.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The records that the game and the publisher's SDK exchange as JSON texts. The keys, their order and the types of
// their values are the format that the SDK reads, so they are kept as they are, misspellings included.
namespace Quill::Sdk {

using SdkJson = nlohmann::ordered_json;
using SdkPids = OrderedMap<std::string, std::string>;

enum class OrderStatus : std::int32_t {
    OS_PREPARING = 0,
    OS_SDK_CHECKING = 1,
    OS_SDK_CHECK_OK = 2,
    OS_SDK_CHECK_ERR = 3,
    OS_GS_CHECKING = 4,
    OS_GS_CHECK_OK = 5,
    OS_GS_CHECK_ERR = 6,
    OS_WRONG_PRODUCT_ID = 7,
    OS_SDK_INVALIDE_PRICE_LOCALE_ID = 8,
    OS_SDK_INVALID_CURRENCY = 9,
    OS_SDK_CHECK_RESTORE_OK = 10,
};

// A product registered for sale, by its id.
class OxloProduct final : public Object {
public:
    OxloProduct(std::string id, std::string name, float price, std::int32_t eRatio);
    OxloProduct(std::string id, std::string name, float price, std::int32_t eRatio, SdkPids sdkPids);

    std::string id;
    std::string name;
    float price = 0;
    std::int32_t eRatio = 0;
    // Empty for a product registered without per-channel ids.
    SdkPids sdkPids;
    std::string ffChannel;
};

// A purchase order, as it travels to the SDK and back. The receipt and the signature are the buyer's: they are never
// logged.
class OxloOrderInfo final : public Object {
public:
    static constexpr std::string_view ORDER_ID = "orderId", ORDER_SDK_ID = "sdkOrderId", PRODUCT_ID = "pid",
                                      PRODUCT_NAME = "productName", PRICE = "productPrice", ERATIO = "eRatio",
                                      SDKPIDS = "sdkPids", PRODUCT_PRICE = "productCurrentPrice",
                                      PRODUCT_COUNT = "productCount", ORDER_DESC = "orderDesc",
                                      ORDER_STATUS = "orderStatus", ORDER_ERR_REASON = "orderErrReason",
                                      ORDER_ETC = "orderEtc", SIGNATURE = "signature", ORDER_CHANNEL = "orderChannel",
                                      USER_DATA = "userData", TRANSACTION_RECEIPT = "transactionReceipt",
                                      ARR_PRICE_LOCALEID = "arrPriceLocaleId", CURRENCY_FOR_LOG = "currencyForLog",
                                      PRICE_FOR_LOG = "priceForLog",
                                      SDK_JAVA_CLASS_ORDERINFO = "com.velmora.oxlosarvo.base.OrderInfo";

    OxloOrderInfo();

    // The texts that travel; one that a script sets to nil travels as JSON null.
    NullableText orderId = "";
    NullableText sdkOrderId = "";
    NullableText productId = "";
    float productCurrentPrice = -1;
    std::int32_t productCount = 1;
    NullableText orderDesc = "";
    OrderStatus orderStatus = OrderStatus::OS_PREPARING;
    NullableText orderErrReason = "";
    NullableText orderEtc = "";
    NullableText signature = "";
    NullableText orderChannel = "";
    NullableText transactionReceipt = "";
    NullableText userData = "";
    std::vector<std::string> arrPriceLocaleId;
    std::string currencyForLog;
    std::string priceForLog;

    static inline TextMap<Ref<OxloProduct>> productList;

    SdkJson ToJsonData() const;
    std::string ToJsonText() const;
    // Raises for a missing or malformed number, and for a text member that is no string.
    static Ref<OxloOrderInfo> FromJsonData(const SdkJson& json);
    static Ref<OxloOrderInfo> FromJsonText(std::string_view text);
    // What may be logged of an order: its id and state, never its receipt.
    std::string Summary() const;

    // A product id that is registered already raises, before the SDK is told.
    static void regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio);
    static void regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio, SdkPids sdkPids);
    static Ref<OxloProduct> getProduct(std::string_view pId);
    // Asks the SDK; the local table is not consulted.
    static bool hasProduct(std::string_view pId);
    // The SDK is not told.
    static void UnRegisterProducts();
};

// A store's description of a product.
class SkuDetailsInfo final : public Object {
public:
    static constexpr std::string_view PRODUCT_ID = "productId", TYPE = "type", PRICE = "price",
                                      PRICE_AMOUNT_MICROS = "priceAmountMicros",
                                      PRICE_CURRENCY_CODE = "priceCurrencyCode", TITLE = "title",
                                      DESCRIPTION = "description";

    SkuDetailsInfo();

    // Details without a product id are never stored.
    NullableText productId = "";
    std::string type;
    std::string price;
    std::string priceAmountMicros;
    std::string priceCurrencyCode;
    std::string title;
    std::string description;

    static inline TextMap<Ref<SkuDetailsInfo>> skuDetailsInfoList;

    static Ref<SkuDetailsInfo> FromJsonData(const SdkJson& json);
    static Ref<SkuDetailsInfo> FromJsonText(std::string_view text);
    static void addSkuDetail(const Ref<SkuDetailsInfo>& sku);
    static Ref<SkuDetailsInfo> getSkuDetail(std::string_view productId);
    static bool hasSkuDetail(std::string_view productId);
    static void clearSkuDetails();
};

// An account of a social platform, as friend lists and ranks give it.
class AccountInfo final : public Object {
public:
    static constexpr std::string_view UNKNOWN = "unknown", ACOUNT_ID = "accountId", ID_TYPE = "idType",
                                      NICKNAME = "nickname", ICON = "icon", IN_GAME = "inGame",
                                      RANK_SCORE = "rankScore", RANK = "rank", REMARK = "remark";

    AccountInfo();

    std::string accountId;
    std::string idType;
    std::string nickname;
    std::string icon;
    bool inGame = false;
    double rankScore = 0;
    std::int64_t rank = 0;
    // Read, but never written back.
    std::string remark;

    // Every member is required.
    static Ref<AccountInfo> fromJsonData(const SdkJson& json);
    static Ref<AccountInfo> fromJsonText(std::string_view text);
    static std::vector<Ref<AccountInfo>> ListFromJsonData(const SdkJson& json);
    static std::vector<Ref<AccountInfo>> ListFromJsonText(std::string_view text);
    SdkJson toJsonData() const;
    std::string toJsonText() const;
};

// A request to share something on a social platform.
class ShareInfo final : public Object {
public:
    static constexpr std::string_view SCOPE_TOUSER = "SCOPE_TOUSER", SCOPE_MULTIUSER = "SCOPE_MULTIUSER",
                                      SCOPE_CIRCLE = "SCOPE_CIRCLE", TYPE_INVITE = "TYPE_INVITE",
                                      TYPE_IMAGE = "TYPE_IMAGE", TYPE_LINK = "TYPE_LINK", TYPE_VIDEO = "TYPE_VIDEO";

    ShareInfo();

    NullableText shareScope;
    NullableText shareType;
    NullableText toUser;
    NullableText title;
    NullableText desc;
    NullableText image;
    NullableText text;
    NullableText link;
    std::vector<std::string> toUserList;
    NullableText plinthshareThumb;
    NullableText plinthShareBitmap;
    std::int32_t shareChannel = 0;
    NullableText shareCommunity;
    NullableText localImage;

    // The recipients travel as the text of a JSON array, not as an array; a text never set travels as null.
    SdkJson ToJsonData() const;
    std::string ToJsonText() const;
};

// Which rank a rank query asks for.
class QueryRankInfo final : public Object {
public:
    static constexpr std::string_view QUERY_RANK_TYPE_SCORE = "QUERY_RANK_TYPE_SCORE",
                                      QUERY_RANK_TYPE_GRADE = "QUERY_RANK_TYPE_GRADE",
                                      QUERY_RANK_SCOPE_ALL = "QUERY_RANK_SCOPE_ALL",
                                      QUERY_RANK_SCOPE_FRIEND = "QUERY_RANK_SCOPE_FRIEND",
                                      QUERY_RANK_TYPE = "queryRankType", QUERY_RANK_Scope = "queryRankScope";

    QueryRankInfo();

    std::string queryRankType;
    std::string queryRankScope;

    SdkJson ToJsonData() const;
    std::string ToJsonText() const;
};

// Parses SDK text with the depth limit of all outside data; raises `FormatError`.
SdkJson ParseSdkJson(std::string_view text);
// Writes SDK JSON compactly; invalid UTF-8 in a text is replaced, never raised.
std::string SdkJsonText(const SdkJson& json);

} // namespace Quill::Sdk
