/*
 * Declares the kinds of link that a chat tag can become, and the item record that item links are
 * made from. Each kind holds its type and action names as statics and has a static `Parse` that
 * returns a `BaseLink`, so callers need not know the concrete class. Long-form kinds derive from
 * `KeywordLink` and read a parameter text; the two short forms derive from `BaseLink` directly and
 * take a name with a list of pieces. Item and player kinds also offer `GenerateLink`, whose tag
 * layout must stay in step with `Parse`.
 */
#pragma once

#include "data/properties/varbinary.h"
#include "richtext/chat_link.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::RichText {

// The item that an item link is made of.
class CCommonItem : public Object {
public:
    // Used both as the text on screen and as the name inside the written tag.
    std::string NormalName;
    // May be null; the id is then written as empty text.
    Ref<Data::VARBINARY> Id;
    // Six hexadecimal digits.
    std::string Color;
};

// A link kind that is read from a long-form tag: its keyword, its action and the parser. Each kind answers null
// when a parameter that it needs is missing, empty or not a number, or when the design-data row it names is absent.
class KeywordLink : public BaseLink {
public:
    // Public, because an inherited constructor keeps the access it has in its base. The kinds
    // below inherit this one, and creating them from outside would fail if it were protected as in
    // `BaseLink`.
    KeywordLink(std::string logicTag, std::string displayTag) : BaseLink(std::move(logicTag), std::move(displayTag)) {}
};

// For kinds that need nothing beyond the two names and a parser. The names are mutable strings
// read at each parse, so a change affects links made afterwards, not those already built. The
// closing semicolon is left to each use.
#define QUILL_CHAT_LINK_KIND(Name, Keyword, Action)                                                                    \
    class Name final : public KeywordLink {                                                                            \
    public:                                                                                                            \
        static inline std::string UrlType = Keyword;                                                                   \
        static inline std::string FuncName = Action;                                                                   \
        using KeywordLink::KeywordLink;                                                                                \
        static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& paramsStr);                         \
    }

QUILL_CHAT_LINK_KIND(ChatToUrlLink, "url", "WebLinkClick");
QUILL_CHAT_LINK_KIND(ChatDoClientActionLink, "action", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatAddFriendLink, "addfriend", "AddFriendClick");
QUILL_CHAT_LINK_KIND(ChatApplyTeamLink, "applyTeam", "ApplyTeamClick");
QUILL_CHAT_LINK_KIND(ChatCopyToClipBoard, "copy", "CopyToClipBoardClick");
// "join", "location" and "submittask" write this action into clickable markup. The other kinds
// that name it produce plain text, where the action name does not appear.
QUILL_CHAT_LINK_KIND(ChatJoinMsgLink, "join", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatLocationLink, "location", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatSubmitTaskLink, "submittask", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatNpcLink, "npc", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatGoToClickNpcLink, "gotoclicknpc", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatTaskSubmitNpcLink, "tasksubmitnpc", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatMonsterLink, "monster", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatMonsterListLink, "monsterlist", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatUseItemLink, "useitem", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatGotoUseItemLink, "gotouseitem", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatPickItemLink, "pickitemid", "NoActionClick");
QUILL_CHAT_LINK_KIND(ChatToMechanism, "mechanism", "NoActionClick");

#undef QUILL_CHAT_LINK_KIND

// Written out by hand because it has a colour of its own, which the macro has no place for.
class ChatAddTempFriendLink final : public KeywordLink {
public:
    static inline std::string UrlType = "addtempfriend";
    static inline std::string FuncName = "AddTempFriendClick";
    static inline std::string LinkColor = "bc7905";
    using KeywordLink::KeywordLink;
    static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& paramsStr);
};

// An item with its own colour, written by the client as "<link item={Id=...,Name="..."}>".
class ChatItemLink final : public KeywordLink {
public:
    static inline std::string UrlType = "item";
    static inline std::string FuncName = "ItemClick";
    static inline std::string ItemLinkColor = "ab7df3";
    using KeywordLink::KeywordLink;
    static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& paramsStr);
    static Ref<BaseLink> GenerateLink(const CCommonItem& item);
};

// The long player form, `<link player={Id=42,Name="Ann"}>`, with the id as a 64-bit number.
class ChatPlayerLink final : public KeywordLink {
public:
    static inline std::string UrlType = "player";
    static inline std::string FuncName = "PlayerClick";
    using KeywordLink::KeywordLink;
    static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& paramsStr);
    static Ref<BaseLink> GenerateLink(std::uint64_t playerId, std::string_view name);
};

// The short item form "[name<i:colour:id>]".
class ChatItemChatLink final : public BaseLink {
public:
    // Goes into the click payload. The letter in the tag is written separately by `GenerateLink`,
    // so changing this string does not change the tag.
    static inline std::string UrlType = "i";
    static inline std::string FuncName = "ItemClick";
    // Written out, since inheriting the protected constructor of `BaseLink` would leave it
    // protected.
    ChatItemChatLink(std::string logicTag, std::string displayTag)
        : BaseLink(std::move(logicTag), std::move(displayTag)) {}
    // `pieces` holds exactly two texts, the colour and the id; any other count gives null, as does
    // an empty name.
    static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& name,
                               const std::vector<std::string>& pieces);
    static Ref<BaseLink> GenerateLink(const CCommonItem& item);
};

// The short player form "[name<p:id>]".
class ChatPlayerExLink final : public BaseLink {
public:
    static inline std::string UrlType = "p";
    static inline std::string FuncName = "PlayerClick";
    ChatPlayerExLink(std::string logicTag, std::string displayTag)
        : BaseLink(std::move(logicTag), std::move(displayTag)) {}
    // `pieces` holds exactly one text, the player id; another count or a text that is no number
    // gives null.
    static Ref<BaseLink> Parse(const std::string& logicTag, const std::string& name,
                               const std::vector<std::string>& pieces);
    // Takes the id as text, where `ChatPlayerLink` takes a number.
    static Ref<BaseLink> GenerateLink(std::string_view playerId, std::string_view name);
};

} // namespace Quill::RichText
