/*
 * Converts purchase orders, store details, accounts, share requests and rank queries to and from
 * the JSON exchanged with the SDK. Incoming text passes through `ParseSdkJson`, then a record's
 * own reader, which picks out members with the small helpers at the top; a malformed record raises
 * `FormatError` and no half-filled one is returned. Outgoing records build an ordered JSON value,
 * which `SdkJsonText` turns into text. Registered products and store details live in two static
 * tables. `regProduct` fills its table and tells the SDK, while the other product calls touch only
 * one of the two sides.
 */
#include "sdk/sdk_records.h"

#include "base/bytes.h"
#include "base/numbers.h"
#include "device/app_side.h"
#include "engine/log.h"
#include "script/hotfix.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>

namespace Quill::Sdk {
namespace {

// The deepest nesting accepted. The outermost object or array counts as depth 0, so a value inside
// 200 nested arrays still passes and one inside 201 raises.
constexpr int MAX_DEPTH = 200;

// Returns a pointer into `json`, valid only while that value lives, or null when the key is
// absent. A member that is present but JSON null gives a pointer to that null, so the callers can
// treat the two cases differently.
const SdkJson* Member(const SdkJson& json, std::string_view key) {
    if (!json.is_object())
        throw FormatError("an SDK record is not a JSON object");
    const auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

// A missing member and null are the empty text; anything else but a string raises.
std::string TextOf(const SdkJson& json, std::string_view key) {
    const SdkJson* member = Member(json, key);
    if (!member || member->is_null())
        return {};
    if (!member->is_string())
        throw FormatError(fmt::format("\"{}\" is not a string", key));
    return member->get<std::string>();
}

// Stricter than `TextOf`: a missing member and null raise as well. An empty string still passes.
std::string RequiredText(const SdkJson& json, std::string_view key) {
    const SdkJson* member = Member(json, key);
    if (!member || !member->is_string())
        throw FormatError(fmt::format("\"{}\" is missing or not a string", key));
    return member->get<std::string>();
}

// A number may come as a JSON number or as the text of one.
template <class T>
T NumberOf(const SdkJson& json, std::string_view key) {
    const SdkJson* member = Member(json, key);
    if (!member)
        throw FormatError(fmt::format("\"{}\" is missing", key));
    // Both forms are brought to text first, so 12 and "12" take the same path. A JSON null becomes
    // the text null, which no branch accepts, so it raises as not a number rather than as missing.
    const std::string text = member->is_string() ? member->get<std::string>() : SdkJsonText(*member);
    // Truth values are matched by word in two spellings; a 1 or 0 raises. A JSON true arrives here
    // as the text true, just like the quoted one.
    if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "True")
            return true;
        if (text == "false" || text == "False")
            return false;
    } else if (const std::optional<T> number = ParseNumber<T>(text)) {
        return *number;
    }
    // Reached when no branch above returned. At most 40 bytes of the value are quoted, which keeps
    // a huge member out of the message.
    throw FormatError(fmt::format("\"{}\" is not a number: {}", key, text.substr(0, 40)));
}

// A price is a float on every side; one that is not a finite float cannot be held or written back.
float PriceOf(const SdkJson& json, std::string_view key) {
    // Read as a double so that the range can be checked before narrowing: 1e39 is a valid double
    // but lies above the largest float, about 3.4e38, and raises here.
    const double price = NumberOf<double>(json, key);
    if (!std::isfinite(price) || std::fabs(price) > FLT_MAX)
        throw FormatError(fmt::format("\"{}\" is not a finite float: {}", key, price));
    return static_cast<float>(price);
}

// Logs the class and the method name but not the arguments, then makes the call.
void CallOrderRegistry(std::string_view method, const auto&... args) {
    Plinth::Log::Info(
        fmt::format("Plinth callRawSdkApi{}{} calling...", OxloOrderInfo::SDK_JAVA_CLASS_ORDERINFO, method));
    Device::AppSide::Class(OxloOrderInfo::SDK_JAVA_CLASS_ORDERINFO).Call(method, args...);
}

// Keeps null apart from empty: an unset text becomes JSON null, an empty one stays "".
SdkJson TextOrNull(const NullableText& text) {
    return text ? SdkJson(*text) : SdkJson(nullptr);
}

} // namespace

// Text that is empty, cut short or followed by anything but whitespace raises too, since the
// parser wants exactly one complete JSON value.
SdkJson ParseSdkJson(std::string_view text) {
    int deepest = 0;
    // The parser calls this for each start, key, value and end as it reads, so text that nests too
    // deeply is given up at the first event past the limit, before the rest is parsed. Returning
    // true keeps the element; false would drop it from the result.
    const SdkJson::parser_callback_t limitDepth = [&](int depth, SdkJson::parse_event_t, SdkJson&) {
        deepest = std::max(deepest, depth);
        if (deepest > MAX_DEPTH)
            throw FormatError("SDK JSON nests too deeply");
        return true;
    };
    try {
        return SdkJson::parse(text, limitDepth);
    } catch (const SdkJson::exception& e) {
        // Parser errors leave as `FormatError`, so callers need not know the JSON library's
        // exceptions.
        throw FormatError(std::string("malformed SDK JSON: ") + e.what());
    }
}

// The -1 asks for a single line without indentation, and false leaves non-ASCII characters as
// UTF-8 instead of escaping them. `NumberOf` also relies on this to get the plain text of a
// number.
std::string SdkJsonText(const SdkJson& json) {
    // A text cut by bytes may end inside a character; the record still goes out, with that character replaced.
    return json.dump(-1, ' ', false, SdkJson::error_handler_t::replace);
}

OxloProduct::OxloProduct(std::string id, std::string name, float price, std::int32_t eRatio)
    : id(std::move(id)), name(std::move(name)), price(price), eRatio(eRatio) {}

OxloProduct::OxloProduct(std::string id, std::string name, float price, std::int32_t eRatio, SdkPids sdkPids)
    : OxloProduct(std::move(id), std::move(name), price, eRatio) {
    // A delegating constructor cannot initialise members itself, so the ids are assigned in the
    // body; `this->` is needed because the parameter hides the member.
    this->sdkPids = std::move(sdkPids);
}

OxloOrderInfo::OxloOrderInfo() {
    HOTFIX_CTOR(OxloOrderInfo);
}

// `currencyForLog`, `priceForLog` and `arrPriceLocaleId` are not written. The price is widened
// from float, so 0.99 goes out as roughly 0.99000001, and the status travels as its number.
SdkJson OxloOrderInfo::ToJsonData() const {
    return {
        {ORDER_ID, TextOrNull(orderId)},
        {ORDER_SDK_ID, TextOrNull(sdkOrderId)},
        {PRODUCT_ID, TextOrNull(productId)},
        {PRODUCT_PRICE, static_cast<double>(productCurrentPrice)},
        {PRODUCT_COUNT, productCount},
        {ORDER_DESC, TextOrNull(orderDesc)},
        {ORDER_STATUS, static_cast<std::int32_t>(orderStatus)},
        {ORDER_ERR_REASON, TextOrNull(orderErrReason)},
        {ORDER_ETC, TextOrNull(orderEtc)},
        {SIGNATURE, TextOrNull(signature)},
        {ORDER_CHANNEL, TextOrNull(orderChannel)},
        {TRANSACTION_RECEIPT, TextOrNull(transactionReceipt)},
        {USER_DATA, TextOrNull(userData)},
    };
}

std::string OxloOrderInfo::ToJsonText() const {
    return SdkJsonText(ToJsonData());
}

// The text members, the two log texts included, may be absent; price, count and status must be
// present. Null texts come back as empty ones, so an order written with a null `userData` is read
// with "".
Ref<OxloOrderInfo> OxloOrderInfo::FromJsonData(const SdkJson& json) {
    Ref<OxloOrderInfo> order = New<OxloOrderInfo>();
    const std::pair<std::string_view, NullableText OxloOrderInfo::*> texts[] = {
        {ORDER_ID, &OxloOrderInfo::orderId},
        {ORDER_SDK_ID, &OxloOrderInfo::sdkOrderId},
        {PRODUCT_ID, &OxloOrderInfo::productId},
        {ORDER_DESC, &OxloOrderInfo::orderDesc},
        {ORDER_ERR_REASON, &OxloOrderInfo::orderErrReason},
        {ORDER_ETC, &OxloOrderInfo::orderEtc},
        {SIGNATURE, &OxloOrderInfo::signature},
        {ORDER_CHANNEL, &OxloOrderInfo::orderChannel},
        {TRANSACTION_RECEIPT, &OxloOrderInfo::transactionReceipt},
        {USER_DATA, &OxloOrderInfo::userData},
    };
    // The table pairs each key with the field it fills, so a further text member needs one more
    // row here and one in `ToJsonData`.
    for (const auto& [key, field] : texts)
        (*order).*field = TextOf(json, key);
    order->currencyForLog = TextOf(json, CURRENCY_FOR_LOG);
    order->priceForLog = TextOf(json, PRICE_FOR_LOG);
    order->productCurrentPrice = PriceOf(json, PRODUCT_PRICE);
    order->productCount = NumberOf<std::int32_t>(json, PRODUCT_COUNT);
    // The enum has a fixed underlying type, so a number without a name in it is kept as it came.
    order->orderStatus = static_cast<OrderStatus>(NumberOf<std::int32_t>(json, ORDER_STATUS));
    Plinth::Log::Info("### orderinfo from json: " + order->Summary());
    return order;
}

Ref<OxloOrderInfo> OxloOrderInfo::FromJsonText(std::string_view text) {
    return FromJsonData(ParseSdkJson(text));
}

// A null id shows as empty. Order A1 in state `OS_GS_CHECK_OK` gives "order A1 status 5".
std::string OxloOrderInfo::Summary() const {
    return fmt::format("order {} status {}", orderId.value_or(""), static_cast<std::int32_t>(orderStatus));
}

void OxloOrderInfo::regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio) {
    // `try_emplace` leaves an existing entry alone and reports false, so a duplicate id raises
    // with the first product still in place. The arguments are copied, not moved, because the
    // message and the SDK call below still need them.
    if (!productList.try_emplace(pId, New<OxloProduct>(pId, pName, pPrice, eRatio)).second)
        throw std::invalid_argument("a product with the same id is registered already: " + pId);
    CallOrderRegistry("regProduct", pId, pName, pPrice, eRatio);
}

// Unlike the version without channel ids, which passes four separate values, this one hands the
// SDK a single JSON text with the channel ids as a nested object.
void OxloOrderInfo::regProduct(std::string pId, std::string pName, float pPrice, std::int32_t eRatio, SdkPids sdkPids) {
    // Starts as an object so that an empty list of ids is written as {} and not as null. It must
    // be filled before `sdkPids` is moved into the product below.
    SdkJson pids = SdkJson::object();
    for (const auto& [channel, id] : sdkPids)
        pids[channel] = id;
    if (!productList.try_emplace(pId, New<OxloProduct>(pId, pName, pPrice, eRatio, std::move(sdkPids))).second)
        throw std::invalid_argument("a product with the same id is registered already: " + pId);
    const SdkJson json = {{PRODUCT_ID, pId},
                          {PRODUCT_NAME, pName},
                          {PRICE, static_cast<double>(pPrice)},
                          {ERATIO, eRatio},
                          {SDKPIDS, std::move(pids)}};
    CallOrderRegistry("regProduct", SdkJsonText(json));
}

// Looks only in the local table and gives null for an unknown id. After `UnRegisterProducts` it
// finds nothing, whatever `hasProduct` answers.
Ref<OxloProduct> OxloOrderInfo::getProduct(std::string_view pId) {
    HOTFIX_STATIC(OxloOrderInfo, getProduct, pId);
    const auto found = productList.find(pId);
    return found == productList.end() ? nullptr : found->second;
}

bool OxloOrderInfo::hasProduct(std::string_view pId) {
    HOTFIX_STATIC(OxloOrderInfo, hasProduct, pId);
    Plinth::Log::Info(fmt::format("Plinth callRawSdkApi{}hasProduct calling...", SDK_JAVA_CLASS_ORDERINFO));
    return Device::AppSide::Class(SDK_JAVA_CLASS_ORDERINFO).Call<bool>("hasProduct", pId);
}

void OxloOrderInfo::UnRegisterProducts() {
    HOTFIX_STATIC(OxloOrderInfo, UnRegisterProducts);
    // Once the table is empty, an id used before can be registered again without raising, and the
    // SDK is then told of it again.
    productList.clear();
}

SkuDetailsInfo::SkuDetailsInfo() = default;

Ref<SkuDetailsInfo> SkuDetailsInfo::FromJsonData(const SdkJson& json) {
    Ref<SkuDetailsInfo> sku = New<SkuDetailsInfo>();
    // Read apart from the loop because this field is nullable and the others are plain strings, so
    // its member pointer has another type.
    sku->productId = TextOf(json, PRODUCT_ID);
    // The price and its micros are texts here, so a JSON number in either raises; nothing is
    // converted.
    const std::pair<std::string_view, std::string SkuDetailsInfo::*> texts[] = {
        {TYPE, &SkuDetailsInfo::type},
        {PRICE, &SkuDetailsInfo::price},
        {PRICE_AMOUNT_MICROS, &SkuDetailsInfo::priceAmountMicros},
        {PRICE_CURRENCY_CODE, &SkuDetailsInfo::priceCurrencyCode},
        {TITLE, &SkuDetailsInfo::title},
        {DESCRIPTION, &SkuDetailsInfo::description},
    };
    for (const auto& [key, field] : texts)
        (*sku).*field = TextOf(json, key);
    return sku;
}

Ref<SkuDetailsInfo> SkuDetailsInfo::FromJsonText(std::string_view text) {
    return FromJsonData(ParseSdkJson(text));
}

// A null record or a null id is ignored silently. A repeated id replaces the earlier details,
// whereas `regProduct` refuses one.
void SkuDetailsInfo::addSkuDetail(const Ref<SkuDetailsInfo>& sku) {
    if (sku && sku->productId)
        skuDetailsInfoList.insert_or_assign(*sku->productId, sku);
}

Ref<SkuDetailsInfo> SkuDetailsInfo::getSkuDetail(std::string_view productId) {
    const auto found = skuDetailsInfoList.find(productId);
    return found == skuDetailsInfoList.end() ? nullptr : found->second;
}

bool SkuDetailsInfo::hasSkuDetail(std::string_view productId) {
    return skuDetailsInfoList.contains(productId);
}

void SkuDetailsInfo::clearSkuDetails() {
    skuDetailsInfoList.clear();
}

AccountInfo::AccountInfo() = default;

// One absent member refuses the whole account. The numbers and `inGame` may be quoted, so
// "rank":"12" reads as 12.
Ref<AccountInfo> AccountInfo::fromJsonData(const SdkJson& json) {
    Ref<AccountInfo> account = New<AccountInfo>();
    account->accountId = RequiredText(json, ACOUNT_ID);
    account->idType = RequiredText(json, ID_TYPE);
    account->nickname = RequiredText(json, NICKNAME);
    account->icon = RequiredText(json, ICON);
    account->remark = RequiredText(json, REMARK);
    account->inGame = NumberOf<bool>(json, IN_GAME);
    account->rankScore = NumberOf<double>(json, RANK_SCORE);
    account->rank = NumberOf<std::int64_t>(json, RANK);
    return account;
}

Ref<AccountInfo> AccountInfo::fromJsonText(std::string_view text) {
    return fromJsonData(ParseSdkJson(text));
}

// One bad element raises for the whole list, so no partial list is returned; an empty array gives
// an empty list.
std::vector<Ref<AccountInfo>> AccountInfo::ListFromJsonData(const SdkJson& json) {
    if (!json.is_array())
        throw FormatError("an account list is not a JSON array");
    std::vector<Ref<AccountInfo>> accounts;
    for (const SdkJson& element : json)
        accounts.push_back(fromJsonData(element));
    return accounts;
}

std::vector<Ref<AccountInfo>> AccountInfo::ListFromJsonText(std::string_view text) {
    return ListFromJsonData(ParseSdkJson(text));
}

// Because `remark` is left out, `fromJsonData` does not accept this output as it stands.
SdkJson AccountInfo::toJsonData() const {
    return {{ACOUNT_ID, accountId}, {ID_TYPE, idType},       {NICKNAME, nickname}, {ICON, icon},
            {IN_GAME, inGame},      {RANK_SCORE, rankScore}, {RANK, rank}};
}

std::string AccountInfo::toJsonText() const {
    return SdkJsonText(toJsonData());
}

ShareInfo::ShareInfo() = default;

// Two recipients a and b travel as the string "[\"a\",\"b\"]", and none as "[]". `shareScope` and
// `shareType` go under the shorter keys scope and type; `shareCommunity` and `localImage` are not
// written.
SdkJson ShareInfo::ToJsonData() const {
    return {{"toUser", TextOrNull(toUser)},
            {"title", TextOrNull(title)},
            {"desc", TextOrNull(desc)},
            {"image", TextOrNull(image)},
            {"text", TextOrNull(text)},
            {"link", TextOrNull(link)},
            {"toUserList", SdkJsonText(SdkJson(toUserList))},
            {"shareChannel", shareChannel},
            {"plinthshareThumb", TextOrNull(plinthshareThumb)},
            {"plinthShareBitmap", TextOrNull(plinthShareBitmap)},
            {"scope", TextOrNull(shareScope)},
            {"type", TextOrNull(shareType)}};
}

std::string ShareInfo::ToJsonText() const {
    return SdkJsonText(ToJsonData());
}

QueryRankInfo::QueryRankInfo() = default;

// Both texts are plain strings, so one left unset travels as "" and not as null.
SdkJson QueryRankInfo::ToJsonData() const {
    return {{QUERY_RANK_TYPE, queryRankType}, {QUERY_RANK_Scope, queryRankScope}};
}

std::string QueryRankInfo::ToJsonText() const {
    return SdkJsonText(ToJsonData());
}

} // namespace Quill::Sdk
