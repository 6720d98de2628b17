#pragma once

#include "base/object.h"
#include "richtext/chat_link_kinds.h"

#include <map>
#include <string>

namespace Quill::RichText {

enum class EInputLinkType { Item = 0, ItemChat = 1 };

class ChatInputLinks;

class ChatInputLinks;

// An item link as the chat input box holds it: the bracketed name that the player sees while typing, turned into a
// logic tag when the message is sent. The box keeps at most one of each type, so choosing a second item of a type
// replaces the first where it stands.
class ChatInputLink : public Object {
public:
    using Map = std::map<EInputLinkType, Ref<ChatInputLink>>;

    std::string Name;
    Ref<Data::VARBINARY> Id;
    Ref<CCommonItem> Item;
    EInputLinkType Type = EInputLinkType::Item;

    // The new input text; `links` is updated in place. Without an item or the links the text stays and an error is
    // logged.
    static std::string AppendItemLink(const std::string& input, const Ref<CCommonItem>& item, ChatInputLinks* links);
    static std::string AppendItemChatLink(const std::string& input, const Ref<CCommonItem>& item,
                                          ChatInputLinks* links);
    // Without the links the text is sent as it is.
    static std::string Encapsulate(const std::string& input, const ChatInputLinks* links);

private:
    static std::string Append(const std::string& input, const Ref<CCommonItem>& item, ChatInputLinks* links,
                              EInputLinkType type);
};

// The input box's item links by type, one object so that a script that holds it sees what the operations change.
class ChatInputLinks final : public Object {
public:
    ChatInputLink::Map entries;
};

} // namespace Quill::RichText
