/*
 * Puts item names into chat input text and later swaps them for logic tags. Both append methods
 * share one routine and differ only in the type that keys the entry. The stored name is the only
 * tie between an entry and the text, so Encapsulate needs the same links object that the append
 * calls updated.
 */
#include "richtext/chat_input_link.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"

namespace Quill::RichText {

std::string ChatInputLink::Append(const std::string& input, const Ref<CCommonItem>& item, ChatInputLinks* links,
                                  EInputLinkType type) {
    if (!item || !links) {
        Core::CLogMgr::LogError("Input parameters not valid!");
        return input;
    }
    const std::string name = "[" + item->NormalName + "]";
    if (const auto held = links->entries.find(type); held != links->entries.end()) {
        const Ref<ChatInputLink> entry = held->second;
        // The old name must still stand in the text unedited. With "[Sword]" held and Shield
        // chosen, "buy [Sword]" becomes "buy [Shield]", but "buy [Swor" becomes "buy
        // [Swor[Shield]".
        if (entry && !input.empty() && !entry->Name.empty() && input.find(entry->Name) != std::string::npos) {
            std::string text = ReplaceAll(input, entry->Name, name);
            entry->Name = name;
            entry->Type = type;
            entry->Id = item->Id;
            entry->Item = item;
            return text;
        }
        // The stale entry has to go first, since emplace below leaves an existing key untouched.
        links->entries.erase(held);
    }
    auto entry = New<ChatInputLink>();
    entry->Name = name;
    entry->Type = type;
    entry->Id = item->Id;
    entry->Item = item;
    links->entries.emplace(type, entry);
    return input + name;
}

std::string ChatInputLink::AppendItemLink(const std::string& input, const Ref<CCommonItem>& item,
                                          ChatInputLinks* links) {
    HOTFIX_STATIC(ChatInputLink, AppendItemLink, input, item, links);
    return Append(input, item, links, EInputLinkType::Item);
}

std::string ChatInputLink::AppendItemChatLink(const std::string& input, const Ref<CCommonItem>& item,
                                              ChatInputLinks* links) {
    HOTFIX_STATIC(ChatInputLink, AppendItemChatLink, input, item, links);
    return Append(input, item, links, EInputLinkType::ItemChat);
}

std::string ChatInputLink::Encapsulate(const std::string& input, const ChatInputLinks* links) {
    HOTFIX_STATIC(ChatInputLink, Encapsulate, input, links);
    if (!links)
        return input;
    std::string text = input;
    // Entries without an item or a name are skipped, leaving their text as typed. The links
    // themselves stay unchanged, so clearing them is up to the caller.
    if (const auto item = links->entries.find(EInputLinkType::Item);
        item != links->entries.end() && item->second && item->second->Item && !item->second->Name.empty())
        text = ReplaceAll(text, item->second->Name, ChatItemLink::GenerateLink(*item->second->Item)->logicTag());
    if (const auto chat = links->entries.find(EInputLinkType::ItemChat);
        chat != links->entries.end() && chat->second && chat->second->Item && !chat->second->Name.empty())
        text = ReplaceAll(text, chat->second->Name, ChatItemChatLink::GenerateLink(*chat->second->Item)->logicTag());
    return text;
}

} // namespace Quill::RichText
