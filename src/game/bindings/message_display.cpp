/*
 * Declares the message display classes to scripts: a component that displays, its default
 * implementation, and the holder that registers components and passes messages to them.
 */
#include "game/message_display.h"

#include "game/bindings/bindings.h"
#include "script/bind.h"

namespace Quill::Game {

void BindMessageDisplay() {
    Script::Class<MessageComponent>("MessageComponent").Method("Display", &MessageComponent::Display);
    // Naming the base gives scripts `Display` on the default component too, so the base is
    // declared first.
    Script::Class<DefaultMsgCmp, MessageComponent>("DefaultMsgCmp").StaticProperty("Inst", &DefaultMsgCmp::Inst);
    // The two containers are bound as fields and the operations as methods, all reached through
    // the one `Inst`.
    Script::Class<MsgDisplayerHolder>("MsgDisplayerHolder")
        .StaticProperty("Inst", &MsgDisplayerHolder::Inst)
        .Field("displayComponents", &MsgDisplayerHolder::displayComponents)
        .Field("msgLastReachTimeDict", &MsgDisplayerHolder::msgLastReachTimeDict)
        .Method("RegisterComponent", &MsgDisplayerHolder::RegisterComponent)
        .Method("getComponent", &MsgDisplayerHolder::getComponent)
        .Method("DisplayMessageToComponent", &MsgDisplayerHolder::DisplayMessageToComponent)
        .Method("DisplayMessage", &MsgDisplayerHolder::DisplayMessage);
}

} // namespace Quill::Game
