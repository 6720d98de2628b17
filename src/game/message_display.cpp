/*
 * Routes a client message to the components that show it. Scripts register components by character
 * code, getComponent turns a message's mode text into a list of them, and
 * DisplayMessageToComponent passes the text to each in turn. A message without a registered mode
 * falls back to the log component, so the list is not empty. Both singletons are created at first
 * use.
 */
#include "game/message_display.h"

#include "core/log_mgr.h"
#include "data/design/design_data.h"
#include "game/message_mgr.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quill::Game {

DefaultMsgCmp& DefaultMsgCmp::Inst() {
    HOTFIX_STATIC(DefaultMsgCmp, Inst);
    // The object is never deleted by this function, so it does not vanish during static
    // destruction while others still refer to it.
    static DefaultMsgCmp& inst = *new DefaultMsgCmp;
    return inst;
}

void DefaultMsgCmp::Display(std::uint32_t messageId, const NullableText& message) {
    HOTFIX(DefaultMsgCmp, Display, messageId, message);
    if (!message)
        throw std::invalid_argument("DefaultMsgCmp.Display: the message is nil");
    Core::CLogMgr::Log(fmt::format("{}:{}", messageId, *message));
}

MsgDisplayerHolder& MsgDisplayerHolder::Inst() {
    HOTFIX_STATIC(MsgDisplayerHolder, Inst);
    static MsgDisplayerHolder& inst = *new MsgDisplayerHolder;
    return inst;
}

void MsgDisplayerHolder::RegisterComponent(std::int32_t displayMode, const Ref<MessageComponent>& msgCmp) {
    HOTFIX(MsgDisplayerHolder, RegisterComponent, displayMode, msgCmp);
    if (!msgCmp)
        return;
    // try_emplace leaves an existing entry alone, so the error is raised with the first component
    // still in place.
    if (!displayComponents.try_emplace(displayMode, msgCmp).second)
        throw std::invalid_argument(fmt::format("a display component is registered under {} already", displayMode));
}

std::vector<Ref<MessageComponent>> MsgDisplayerHolder::getComponent(std::uint32_t messageId) {
    HOTFIX(MsgDisplayerHolder, getComponent, messageId);
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    if (!root)
        throw std::runtime_error("MsgDisplayerHolder.getComponent: the design data is not loaded");
    const Ref<Data::BddValue> row = root->Item("AppMessage_Message")->Item(static_cast<double>(messageId));
    if (row->IsNil())
        throw std::runtime_error(fmt::format("MsgDisplayerHolder.getComponent: no client message {}", messageId));
    const NullableText modes = row->Item("DisplayMode")->StrValue();
    if (!modes)
        throw std::runtime_error(fmt::format("MsgDisplayerHolder.getComponent: message {} has no modes", messageId));
    std::vector<Ref<MessageComponent>> chosen;
    // The keys are codes of characters, not numbers: "12" looks up 49 and then 50, not 12.
    // Characters without a component are skipped, and "11" puts the same component in the list
    // twice.
    ForEachUtf16Unit(*modes, [&](char16_t unit) {
        if (const auto found = displayComponents.find(unit); found != displayComponents.end())
            chosen.push_back(found->second);
    });
    if (chosen.empty())
        chosen.emplace_back(&DefaultMsgCmp::Inst());
    return chosen;
}

void MsgDisplayerHolder::DisplayMessageToComponent(const std::vector<Ref<MessageComponent>>& displayComponents,
                                                   std::uint32_t messageId, const std::string& message) {
    HOTFIX(MsgDisplayerHolder, DisplayMessageToComponent, displayComponents, messageId, message);
    // The parameter hides the member map of the same name, so the registered components play no
    // part here. Null entries are skipped.
    for (const Ref<MessageComponent>& component : displayComponents)
        if (component)
            component->Display(messageId, message);
}

void MsgDisplayerHolder::DisplayMessage(std::string_view messageName, const std::vector<Script::Value>& datas) {
    HOTFIX(MsgDisplayerHolder, DisplayMessage, messageName, datas);
    PassesRepeatInterval(messageName, msgLastReachTimeDict);
}

} // namespace Quill::Game
