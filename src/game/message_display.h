#pragma once

#include "base/object.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "script/value.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quill::Game {

// Something that shows a message in its own way: a notice, a box, a log line.
class MessageComponent : public Object {
public:
    // A component that gives null no meaning raises for it.
    virtual void Display(std::uint32_t messageId, const NullableText& message) = 0;
};

// The component of a message that names no registered one: it writes the message to the log as "id:message".
class DefaultMsgCmp final : public MessageComponent {
public:
    static DefaultMsgCmp& Inst();

    void Display(std::uint32_t messageId, const NullableText& message) override;

private:
    DefaultMsgCmp() = default;
};

// The components that the scripts register, each under the character code of a display mode (49 for "1"), and the
// choice of a client message's components by the characters of its "DisplayMode". Main thread only.
class MsgDisplayerHolder final : public Object {
public:
    static MsgDisplayerHolder& Inst();

    // Ignores a null component; a key registered twice raises and keeps the first.
    void RegisterComponent(std::int32_t displayMode, const Ref<MessageComponent>& msgCmp);
    // One component for each character of the mode text that has one, in order; the default one when none has.
    std::vector<Ref<MessageComponent>> getComponent(std::uint32_t messageId);
    void DisplayMessageToComponent(const std::vector<Ref<MessageComponent>>& displayComponents, std::uint32_t messageId,
                                   const std::string& message);
    // Runs the repeat check of the name and shows nothing.
    void DisplayMessage(std::string_view messageName, const std::vector<Script::Value>& datas);

    std::map<std::int32_t, Ref<MessageComponent>> displayComponents;
    OrderedMap<std::string, float> msgLastReachTimeDict;

private:
    MsgDisplayerHolder() = default;
};

} // namespace Quill::Game
