#pragma once

#include "base/object.h"
#include "richtext/chat_link_kinds.h"

#include <map>
#include <string>

namespace Quill {

enum class EInputLinkType { Item = 0, ItemChat = 1 };

// An item link as the chat input box holds it: the bracketed name that the player sees while typing, turned into a
// logic tag when the message is sent. The box keeps at most one of each type, so choosing a second item of a type
// replaces the first where it stands.
class ChatInputLink : public Object {
public:
    using Map = std::map<EInputLinkType, Ref<ChatInputLink>>;

    std::string Name;
    Ref<Game::Properties::VARBINARY> Id;
    Ref<CCommonItem> Item;
    EInputLinkType Type = EInputLinkType::Item;

    // The new input text; `links` is updated in place. Without an item the text stays and an error is logged.
    static std::string AppendItemLink(const std::string& input, const Ref<CCommonItem>& item, Map& links);
    static std::string AppendItemChatLink(const std::string& input, const Ref<CCommonItem>& item, Map& links);
    static std::string Encapsulate(const std::string& input, const Map& links);

private:
    static std::string Append(const std::string& input, const Ref<CCommonItem>& item, Map& links, EInputLinkType type);
};

} // namespace Quill
