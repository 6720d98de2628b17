/*
 * Registers the chat links, their click actions and the input box's item links with the script
 * layer. BaseLink is declared first, then KeywordLink, then the kinds that derive from them, most
 * of which go through a shared helper. The manager, the actions and the input link types follow.
 * The quoted names are what scripts use, so renaming a C++ member leaves scripts working, while
 * changing a string breaks those that use it.
 */
#include "richtext/bindings/chat_links.h"

#include "data/properties/varbinary.h"
#include "richtext/chat_input_link.h"
#include "richtext/chat_link.h"
#include "richtext/chat_link_actions.h"
#include "richtext/chat_link_kinds.h"
#include "script/bind.h"

namespace Quill::RichText {

using namespace Script;

namespace {

// Binds what the keyword links have in common. A kind must have static `UrlType`, `FuncName` and
// `Parse` members, or the instantiation does not compile.
template <class Kind>
auto BindKeywordKind(std::string_view name) {
    // The builder is returned rather than dropped, so a caller can chain further members onto the
    // same class, as ChatItemLink does below.
    return Class<Kind, KeywordLink>(name)
        .StaticField("UrlType", &Kind::UrlType)
        .StaticField("FuncName", &Kind::FuncName)
        .Static("Parse", &Kind::Parse);
}

} // namespace

// The function pointer aliases pick one overload each, since the bare address of an overloaded
// function does not say which is meant. They must match the C++ signatures exactly: a changed
// parameter list stops the casts from compiling.
void BindChatLinks() {
    using DisplayTag =
        std::string (*)(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view);
    using ShortDisplayTag = std::string (*)(std::string_view, std::string_view, std::string_view, std::string_view);
    using NoActionTag = std::string (*)(std::string_view, std::string_view);
    using ShortNoActionTag = std::string (*)(std::string_view);
    // Declared before the links that name it as their base. GenerateDisplayTag is registered twice
    // under one name, with five and with four text arguments, and GenerateNoActionTag likewise
    // with two and with one.
    Class<BaseLink>("BaseLink")
        .StaticField("DefaultLinkColor", &BaseLink::DefaultLinkColor)
        .StaticField("DefaultNoActionLinkColor", &BaseLink::DefaultNoActionLinkColor)
        .StaticField("NpcLinkColor", &BaseLink::NpcLinkColor)
        .StaticField("PlayerLinkColor", &BaseLink::PlayerLinkColor)
        .StaticField("LuaTableRegex", &BaseLink::LuaTableRegex)
        .StaticField("UrlFormatString", &BaseLink::UrlFormatString)
        .StaticField("UrlWithoutColorFormatString", &BaseLink::UrlWithoutColorFormatString)
        .StaticField("ColorFormatString", &BaseLink::ColorFormatString)
        .Property("logicTag", &BaseLink::logicTag)
        .Property("displayTag", &BaseLink::displayTag)
        .Static("GenerateDisplayTag", DisplayTag(&BaseLink::GenerateDisplayTag))
        .Static("GenerateDisplayTag", ShortDisplayTag(&BaseLink::GenerateDisplayTag))
        .Static("GenerateWithoutColorDisplayTag", &BaseLink::GenerateWithoutColorDisplayTag)
        .Static("GenerateNoActionTag", NoActionTag(&BaseLink::GenerateNoActionTag))
        .Static("GenerateNoActionTag", ShortNoActionTag(&BaseLink::GenerateNoActionTag))
        .Static("ParseParamsStr", &BaseLink::ParseParamsStr);
    // Adds no members of its own, but has to be declared because the helper names it as the base
    // of each kind below.
    Class<KeywordLink, BaseLink>("KeywordLink");

    // The template argument picks the C++ class and the string gives its script name; nothing
    // checks that the two agree, so a new kind needs both written with care.
    BindKeywordKind<ChatToUrlLink>("ChatToUrlLink");
    BindKeywordKind<ChatDoClientActionLink>("ChatDoClientActionLink");
    BindKeywordKind<ChatAddFriendLink>("ChatAddFriendLink");
    BindKeywordKind<ChatApplyTeamLink>("ChatApplyTeamLink");
    BindKeywordKind<ChatCopyToClipBoard>("ChatCopyToClipBoard");
    BindKeywordKind<ChatJoinMsgLink>("ChatJoinMsgLink");
    BindKeywordKind<ChatLocationLink>("ChatLocationLink");
    BindKeywordKind<ChatSubmitTaskLink>("ChatSubmitTaskLink");
    BindKeywordKind<ChatNpcLink>("ChatNpcLink");
    BindKeywordKind<ChatGoToClickNpcLink>("ChatGoToClickNpcLink");
    BindKeywordKind<ChatTaskSubmitNpcLink>("ChatTaskSubmitNpcLink");
    BindKeywordKind<ChatMonsterLink>("ChatMonsterLink");
    BindKeywordKind<ChatMonsterListLink>("ChatMonsterListLink");
    BindKeywordKind<ChatUseItemLink>("ChatUseItemLink");
    BindKeywordKind<ChatGotoUseItemLink>("ChatGotoUseItemLink");
    BindKeywordKind<ChatPickItemLink>("ChatPickItemLink");
    BindKeywordKind<ChatToMechanism>("ChatToMechanism");
    // Has a colour of its own besides the common members, chained onto the builder that the helper
    // returns.
    BindKeywordKind<ChatAddTempFriendLink>("ChatAddTempFriendLink")
        .StaticField("LinkColor", &ChatAddTempFriendLink::LinkColor);
    // Besides being parsed from text, this kind can be produced by scripts through GenerateLink,
    // as can ChatPlayerLink below.
    BindKeywordKind<ChatItemLink>("ChatItemLink")
        .StaticField("ItemLinkColor", &ChatItemLink::ItemLinkColor)
        .Static("GenerateLink", &ChatItemLink::GenerateLink);
    BindKeywordKind<ChatPlayerLink>("ChatPlayerLink").Static("GenerateLink", &ChatPlayerLink::GenerateLink);

    // Written out in full because its base is BaseLink, whereas the helper always declares
    // KeywordLink as the base. The same goes for ChatPlayerExLink.
    Class<ChatItemChatLink, BaseLink>("ChatItemChatLink")
        .StaticField("UrlType", &ChatItemChatLink::UrlType)
        .StaticField("FuncName", &ChatItemChatLink::FuncName)
        .Static("Parse", &ChatItemChatLink::Parse)
        .Static("GenerateLink", &ChatItemChatLink::GenerateLink);
    Class<ChatPlayerExLink, BaseLink>("ChatPlayerExLink")
        .StaticField("UrlType", &ChatPlayerExLink::UrlType)
        .StaticField("FuncName", &ChatPlayerExLink::FuncName)
        .Static("Parse", &ChatPlayerExLink::Parse)
        .Static("GenerateLink", &ChatPlayerExLink::GenerateLink);

    // A plain record that scripts can construct empty and then fill.
    Class<CCommonItem>("CCommonItem")
        .Constructor<>()
        .Stored("NormalName", &CCommonItem::NormalName)
        .Stored("Id", &CCommonItem::Id)
        .Stored("Color", &CCommonItem::Color);

    // The names are paired with the enumerators and not with numbers, so a change of their values
    // in C++ carries through here. A new enumerator, however, has to be added by hand before
    // scripts can name it.
    Enum<EInputLinkType>("EInputLinkType", {{"Item", EInputLinkType::Item}, {"ItemChat", EInputLinkType::ItemChat}});
    // Scripts may construct a link themselves; the three functions are static and so are called on
    // the class, not on a link.
    Class<ChatInputLink>("ChatInputLink")
        .Constructor<>()
        .Stored("Name", &ChatInputLink::Name)
        .Stored("Id", &ChatInputLink::Id)
        .Stored("Item", &ChatInputLink::Item)
        .Stored("Type", &ChatInputLink::Type)
        .Static("AppendItemLink", &ChatInputLink::AppendItemLink)
        .Static("AppendItemChatLink", &ChatInputLink::AppendItemChatLink)
        .Static("Encapsulate", &ChatInputLink::Encapsulate);
    Class<ChatInputLinks>("ChatInputLinks").Constructor<>().Field("entries", &ChatInputLinks::entries);

    // Everything here is static and no constructor is bound, so scripts use the class itself;
    // `_links` is one table shared by all callers.
    Class<ChatLinkMgr>("ChatLinkMgr")
        .StaticField("_links", &ChatLinkMgr::_links)
        .Static("TranslateToVellumText", &ChatLinkMgr::TranslateToVellumText)
        .Static("GeneratePlayerName", &ChatLinkMgr::GeneratePlayerName)
        .Static("TranslateMirraPlotTemplateText", &ChatLinkMgr::TranslateMirraPlotTemplateText)
        .Static("ProcessLinkClick", &ChatLinkMgr::ProcessLinkClick)
        .Static("ParseLinkParam", &ChatLinkMgr::ParseLinkParam);

    // Also static throughout, with `s_Env` shared by all the actions. InvokeAction is bound beside
    // the single click handlers, so scripts can call either.
    Class<ChatLinkActions>("ChatLinkActions")
        .StaticField("s_Env", &ChatLinkActions::s_Env)
        .Static("InvokeAction", &ChatLinkActions::InvokeAction)
        .Static("ItemClick", &ChatLinkActions::ItemClick)
        .Static("AddFriendClick", &ChatLinkActions::AddFriendClick)
        .Static("AddTempFriendClick", &ChatLinkActions::AddTempFriendClick)
        .Static("ApplyTeamClick", &ChatLinkActions::ApplyTeamClick)
        .Static("PlayerClick", &ChatLinkActions::PlayerClick)
        .Static("CopyToClipBoardClick", &ChatLinkActions::CopyToClipBoardClick)
        .Static("NoActionClick", &ChatLinkActions::NoActionClick)
        .Static("WebLinkClick", &ChatLinkActions::WebLinkClick);
}

} // namespace Quill::RichText
