#include "game/message_mgr.h"

#include "data/design/design_data.h"
#include "script/hotfix.h"

namespace Quill {

MessageMgr::MessageMgr() {
    HOTFIX_CTOR(MessageMgr);
}

MessageMgr& MessageMgr::Inst() {
    HOTFIX_STATIC(MessageMgr, Inst);
    static MessageMgr& inst = *new MessageMgr;
    return inst;
}

NullableText MessageMgr::GetMessageByName(std::string_view messageName) {
    HOTFIX(MessageMgr, GetMessageByName, messageName);
    const Ref<BddTable> root = Engine::DesignData::_G;
    if (const Ref<BddValue> messages = root ? root->Item("Message_Message") : nullptr;
        messages && messages->IsNotNil()) {
        if (const Ref<BddValue> row = messages->Item(messageName); row->IsNotNil())
            return row->Item("Message")->StrValue();
    }
    return std::string(messageName);
}

} // namespace Quill
