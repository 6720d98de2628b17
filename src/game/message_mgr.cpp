#include "game/message_mgr.h"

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
    return std::string(messageName);
}

} // namespace Quill
