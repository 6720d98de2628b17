/*
 * Builds the links of each kind, either from tag text or from an item or a player. A `Parse`
 * method splits the parameter text with `Read`, picks values with `Get`, checks those it needs and
 * hands the display markup, with the logic tag unchanged, to `Make`. Kinds of the same shape share
 * the templates `IdClick`, `RowText` and `UseItem`. `GenerateLink` works the other way: it writes
 * the logic tag as well as the markup, in the layout that the `Parse` of the same kind expects.
 * Some kinds also need the design data, so their result depends on the tables that are present at
 * that moment.
 */
#include "richtext/chat_link_kinds.h"

#include "data/design/bdd_table.h"
#include "data/design/bdd_value.h"
#include "data/design/design_data.h"
#include "data/properties/varbinary.h"
#include "game/game_common_defs.h"
#include "game/message_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Quill::RichText {
namespace {

using Params = BaseLink::ParamList;

// Null for a parameter text that names a key twice.
std::optional<Params> Read(std::string_view paramsStr) {
    // The pairs are views into `paramsStr`, so that text must outlive them. The `Parse` methods
    // hold it by reference for the whole call and copy what they keep into the new link.
    return BaseLink::ReadParams(paramsStr);
}

// Empty when the key is not there; keys are given once.
std::string_view Get(const Params& params, std::string_view key) {
    // The comparison is exact, so "id" does not answer for "Id". A missing key and an empty value
    // look the same to the caller, which lets one `empty()` test cover both.
    const auto found = std::find_if(params.begin(), params.end(), [&](const auto& pair) { return pair.first == key; });
    return found != params.end() ? found->second : std::string_view();
}

// Two action parameters as the action reads them, joined by a comma.
std::string Join(std::string_view first, std::string_view second) {
    // For example "42" and "Ann" give "42,Ann", and an empty second part still leaves the comma:
    // "42,".
    std::string joined;
    joined.reserve(first.size() + 1 + second.size());
    return joined.append(first).append(1, ',').append(second);
}

// Accepts a text only when the whole of it is one number that fits `T`. For `std::uint32_t`, "12"
// gives 12, while "12a" stops before the end, "4294967296" is out of range, and "-7" and " 7" do
// not start with a digit; these four give nothing.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The `end` test is what refuses trailing characters, because `from_chars` reports success for
    // the leading digits alone.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Checks only that the text can be read as an id, not that such an item exists.
bool IsItemId(std::string_view text) {
    return !text.empty() && Game::GameCommonDefs::ReadableStringToUuid(text) != nullptr;
}

// The "Name" of a design-data row, or nothing when the row is not there.
std::optional<std::string> RowName(std::string_view table, std::uint32_t id) {
    // Each level can be absent: the root, the table and the row are tested in turn before the next
    // is read from them.
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    const Ref<Data::BddValue> rows = root ? root->Item(table) : nullptr;
    if (!rows || rows->IsNil())
        return std::nullopt;
    // Rows are looked up by a `double` key; it holds every 32-bit integer exactly, so no id
    // changes in the cast.
    const Ref<Data::BddValue> row = rows->Item(static_cast<double>(id));
    if (!row || row->IsNil())
        return std::nullopt;
    // A row whose name has no string value gives an empty string, not nothing. Callers therefore
    // still make a link for it, with empty text.
    return row->Item("Name")->StrValue().value_or("");
}

// Returns the base type so that every parser has the same result type, whatever kind it makes.
template <class Kind>
Ref<BaseLink> Make(const std::string& logicTag, std::string displayTag) {
    return New<Kind>(logicTag, std::move(displayTag));
}

// The kinds that show Display behind a clickable tag and hand their 32-bit Id to their action.
template <class Kind>
Ref<BaseLink> IdClick(const std::string& logicTag, std::string_view paramsStr, std::string_view color) {
    const std::optional<Params> params = Read(paramsStr);
    // The number is only a check. The markup below carries the text as it was written, so "007"
    // stays "007".
    if (!params || !Number<std::uint32_t>(Get(*params, "Id")))
        return nullptr;
    // For `ChatAddFriendLink`, Id=7 and Display=Add give type "addfriend", action
    // "AddFriendClick", parameters "7" and the text "Add". A missing Display does not refuse the
    // link; its text is then empty.
    return Make<Kind>(logicTag, BaseLink::GenerateDisplayTag(Kind::UrlType, Kind::FuncName, Get(*params, "Id"), color,
                                                             Get(*params, "Display")));
}

// The kinds that show the name of a design-data row as plain text.
template <class Kind>
Ref<BaseLink> RowText(const std::string& logicTag, std::string_view paramsStr, std::string_view table) {
    const std::optional<Params> params = Read(paramsStr);
    // Each step runs only when the one before gave a value, so a repeated key, a bad number and an
    // absent row all end in the one test of `name`.
    const std::optional<std::uint32_t> id = params ? Number<std::uint32_t>(Get(*params, "Id")) : std::nullopt;
    const std::optional<std::string> name = id ? RowName(table, *id) : std::nullopt;
    if (!name)
        return nullptr;
    return Make<Kind>(logicTag, BaseLink::GenerateNoActionTag(BaseLink::NpcLinkColor, *name));
}

// "useitem" and "gotouseitem": Display, or the item's name when Display is empty.
template <class Kind>
Ref<BaseLink> UseItem(const std::string& logicTag, std::string_view paramsStr) {
    const std::optional<Params> params = Read(paramsStr);
    const std::optional<std::uint32_t> id = params ? Number<std::uint32_t>(Get(*params, "Id")) : std::nullopt;
    if (!id)
        return nullptr;
    // Optional, so that the lookup below can replace it with nothing when the row is absent.
    std::optional<std::string> display = std::string(Get(*params, "Display"));
    // The table is asked only when Display is empty. A tag with its own Display makes a link even
    // for an id that the table does not have.
    if (display->empty())
        display = RowName("Item_Item", *id);
    if (!display)
        return nullptr;
    return Make<Kind>(logicTag, BaseLink::GenerateNoActionTag(*display));
}

// An item without an id gives an empty text, which `IsItemId` refuses when a tag is parsed.
std::string ReadableId(const CCommonItem& item) {
    return item.Id ? Game::GameCommonDefs::UuidToReadableString(*item.Id) : std::string();
}

} // namespace

// Id is the address and Display the text on screen. Here the address only has to be non-empty;
// `WebLinkClick` tests its scheme when the link is tapped.
Ref<BaseLink> ChatToUrlLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatToUrlLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || Get(*params, "Id").empty())
        return nullptr;
    return Make<ChatToUrlLink>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Get(*params, "Id"), DefaultLinkColor, Get(*params, "Display")));
}

// Shows Text as plain coloured text: neither `UrlType` nor `FuncName` goes into the markup, so
// there is nothing to tap.
Ref<BaseLink> ChatDoClientActionLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatDoClientActionLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || Get(*params, "Text").empty())
        return nullptr;
    return Make<ChatDoClientActionLink>(logicTag, GenerateNoActionTag(DefaultLinkColor, Get(*params, "Text")));
}

Ref<BaseLink> ChatAddFriendLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatAddFriendLink, Parse, logicTag, paramsStr);
    return IdClick<ChatAddFriendLink>(logicTag, paramsStr, DefaultLinkColor);
}

// Differs from `ChatAddFriendLink` in passing a colour of its own.
Ref<BaseLink> ChatAddTempFriendLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatAddTempFriendLink, Parse, logicTag, paramsStr);
    return IdClick<ChatAddTempFriendLink>(logicTag, paramsStr, LinkColor);
}

Ref<BaseLink> ChatApplyTeamLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatApplyTeamLink, Parse, logicTag, paramsStr);
    return IdClick<ChatApplyTeamLink>(logicTag, paramsStr, DefaultLinkColor);
}

// Display is what the action receives and Id is what the player sees, the reverse of the "url"
// kind. With Id=Code and Display=AB12, the screen shows "Code" and a tap hands over "AB12".
Ref<BaseLink> ChatCopyToClipBoard::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatCopyToClipBoard, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || Get(*params, "Id").empty() || Get(*params, "Display").empty())
        return nullptr;
    return Make<ChatCopyToClipBoard>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Get(*params, "Display"), DefaultLinkColor, Get(*params, "Id")));
}

// The long item tag has no colour in it, so a link read from text gets `ItemLinkColor`, whereas
// `GenerateLink` uses the colour of the item at hand.
Ref<BaseLink> ChatItemLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatItemLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || !IsItemId(Get(*params, "Id")))
        return nullptr;
    const std::string_view name = Get(*params, "Name");
    // The joined text is a temporary that lives until the end of this statement; that is enough,
    // since the markup comes back as a string of its own.
    return Make<ChatItemLink>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Join(Get(*params, "Id"), name), ItemLinkColor, name));
}

Ref<BaseLink> ChatItemLink::GenerateLink(const CCommonItem& item) {
    HOTFIX_STATIC(ChatItemLink, GenerateLink, item);
    const std::string id = ReadableId(item);
    // Doubled braces are how the format library writes a single one: id "5" and name "Sword" give
    // `<link item={Id=5,Name="Sword"}>`.
    return Make<ChatItemLink>(
        fmt::format("<link item={{Id={},Name=\"{}\"}}>", id, item.NormalName),
        GenerateDisplayTag(UrlType, FuncName, id + "," + item.NormalName, item.Color, item.NormalName));
}

Ref<BaseLink> ChatItemChatLink::Parse(const std::string& logicTag, const std::string& name,
                                      const std::vector<std::string>& pieces) {
    HOTFIX_STATIC(ChatItemChatLink, Parse, logicTag, name, pieces);
    // The count is tested before the pieces are indexed. They are the colour and then the id, in
    // the order in which `GenerateLink` writes them.
    if (name.empty() || pieces.size() != 2 || !IsItemId(pieces[1]))
        return nullptr;
    // The action gets the id alone, without the name that `ChatItemLink` adds.
    return Make<ChatItemChatLink>(logicTag, GenerateDisplayTag(UrlType, FuncName, pieces[1], pieces[0], name));
}

Ref<BaseLink> ChatItemChatLink::GenerateLink(const CCommonItem& item) {
    HOTFIX_STATIC(ChatItemChatLink, GenerateLink, item);
    const std::string id = ReadableId(item);
    // The colour is part of this tag, so a link that is read back keeps the colour of its item.
    return Make<ChatItemChatLink>(fmt::format("[{}<i:{}:{}>]", item.NormalName, item.Color, id),
                                  GenerateDisplayTag(UrlType, FuncName, id, item.Color, item.NormalName));
}

Ref<BaseLink> ChatPlayerLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatPlayerLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    // Player ids are 64 bits wide; the 32-bit check of `IdClick` would refuse those above
    // 4294967295.
    if (!params || !Number<std::uint64_t>(Get(*params, "Id")))
        return nullptr;
    const std::string_view name = Get(*params, "Name");
    return Make<ChatPlayerLink>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Join(Get(*params, "Id"), name), PlayerLinkColor, name));
}

Ref<BaseLink> ChatPlayerLink::GenerateLink(std::uint64_t playerId, std::string_view name) {
    HOTFIX_STATIC(ChatPlayerLink, GenerateLink, playerId, name);
    // Id 42 and name "Ann" give the tag `<link player={Id=42,Name="Ann"}>` and the parameters
    // "42,Ann", the same parameters that `Parse` builds from that tag.
    return Make<ChatPlayerLink>(
        fmt::format("<link player={{Id={},Name=\"{}\"}}>", playerId, name),
        GenerateDisplayTag(UrlType, FuncName, fmt::format("{},{}", playerId, name), PlayerLinkColor, name));
}

Ref<BaseLink> ChatPlayerExLink::Parse(const std::string& logicTag, const std::string& name,
                                      const std::vector<std::string>& pieces) {
    HOTFIX_STATIC(ChatPlayerExLink, Parse, logicTag, name, pieces);
    // The single piece is the player id. Unlike the short item form, an empty name is not refused.
    if (pieces.size() != 1 || !Number<std::uint64_t>(pieces[0]))
        return nullptr;
    return Make<ChatPlayerExLink>(logicTag,
                                  GenerateDisplayTag(UrlType, FuncName, Join(pieces[0], name), PlayerLinkColor, name));
}

Ref<BaseLink> ChatPlayerExLink::GenerateLink(std::string_view playerId, std::string_view name) {
    HOTFIX_STATIC(ChatPlayerExLink, GenerateLink, playerId, name);
    // The id is written as given. It has to be the decimal text of a 64-bit number, or `Parse`
    // will not read the tag back.
    return Make<ChatPlayerExLink>(
        fmt::format("[{}<p:{}>]", name, playerId),
        GenerateDisplayTag(UrlType, FuncName, fmt::format("{},{}", playerId, name), PlayerLinkColor, name));
}

Ref<BaseLink> ChatJoinMsgLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatJoinMsgLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || !Number<std::uint64_t>(Get(*params, "Id")))
        return nullptr;
    // No colour is passed, unlike the other clickable kinds.
    return Make<ChatJoinMsgLink>(
        logicTag, GenerateWithoutColorDisplayTag(UrlType, FuncName, Get(*params, "Id"), Get(*params, "Display")));
}

Ref<BaseLink> ChatLocationLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatLocationLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || !Number<std::uint64_t>(Get(*params, "Id")))
        return nullptr;
    const std::string_view name = Get(*params, "Name");
    // Clickable markup although its action does nothing by itself: a script that replaces
    // `NoActionClick` receives the id and the name.
    return Make<ChatLocationLink>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Join(Get(*params, "Id"), name), DefaultLinkColor, name));
}

Ref<BaseLink> ChatSubmitTaskLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatSubmitTaskLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || !Number<std::uint64_t>(Get(*params, "Id")))
        return nullptr;
    // Same shape as the "location" kind, but the text comes from Display instead of Name.
    const std::string_view display = Get(*params, "Display");
    return Make<ChatSubmitTaskLink>(
        logicTag, GenerateDisplayTag(UrlType, FuncName, Join(Get(*params, "Id"), display), DefaultLinkColor, display));
}

Ref<BaseLink> ChatNpcLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatNpcLink, Parse, logicTag, paramsStr);
    return RowText<ChatNpcLink>(logicTag, paramsStr, "Npc_ext_Npc");
}

Ref<BaseLink> ChatGoToClickNpcLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatGoToClickNpcLink, Parse, logicTag, paramsStr);
    return RowText<ChatGoToClickNpcLink>(logicTag, paramsStr, "Npc_ext_Npc");
}

Ref<BaseLink> ChatTaskSubmitNpcLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatTaskSubmitNpcLink, Parse, logicTag, paramsStr);
    // Repeats the steps of `RowText` because the name is not shown by itself: it is first placed
    // into a message.
    const std::optional<Params> params = Read(paramsStr);
    const std::optional<std::uint32_t> id = params ? Number<std::uint32_t>(Get(*params, "Id")) : std::nullopt;
    const std::optional<std::string> name = id ? RowName("Npc_ext_Npc", *id) : std::nullopt;
    if (!name)
        return nullptr;
    const Script::Table args = Script::Table::Create();
    args.Set("name", *name);
    // The message takes the name from the table entry "name", so that key has to match the one
    // used in the message text. The whole sentence gets the colour, not just the name.
    const std::string text = Game::MessageMgr::Inst().FormatMessageByName("TASK_TRACE_FINISH_LINK_WITH_NPC_Desc", args);
    return Make<ChatTaskSubmitNpcLink>(logicTag, GenerateNoActionTag(NpcLinkColor, text));
}

Ref<BaseLink> ChatMonsterLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatMonsterLink, Parse, logicTag, paramsStr);
    return RowText<ChatMonsterLink>(logicTag, paramsStr, "Monster_ext_Monster");
}

Ref<BaseLink> ChatMonsterListLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatMonsterListLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    // Id must be present, but it is neither read as a number nor put into the markup.
    if (!params || Get(*params, "Id").empty() || Get(*params, "Display").empty())
        return nullptr;
    return Make<ChatMonsterListLink>(logicTag, GenerateNoActionTag(NpcLinkColor, Get(*params, "Display")));
}

Ref<BaseLink> ChatUseItemLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatUseItemLink, Parse, logicTag, paramsStr);
    return UseItem<ChatUseItemLink>(logicTag, paramsStr);
}

Ref<BaseLink> ChatGotoUseItemLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatGotoUseItemLink, Parse, logicTag, paramsStr);
    return UseItem<ChatGotoUseItemLink>(logicTag, paramsStr);
}

Ref<BaseLink> ChatPickItemLink::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatPickItemLink, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    // Id is checked and then not used. The item table is not asked for a name as in `UseItem`, so
    // a missing Display gives empty text.
    if (!params || !Number<std::uint32_t>(Get(*params, "Id")))
        return nullptr;
    return Make<ChatPickItemLink>(logicTag, GenerateNoActionTag(Get(*params, "Display")));
}

Ref<BaseLink> ChatToMechanism::Parse(const std::string& logicTag, const std::string& paramsStr) {
    HOTFIX_STATIC(ChatToMechanism, Parse, logicTag, paramsStr);
    const std::optional<Params> params = Read(paramsStr);
    if (!params || Get(*params, "SceneID").empty() || Get(*params, "Display").empty())
        return nullptr;
    return Make<ChatToMechanism>(logicTag, GenerateNoActionTag(Get(*params, "SceneID")));
}

} // namespace Quill::RichText
