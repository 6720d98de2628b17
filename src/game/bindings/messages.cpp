#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "script/bind.h"

namespace Quill::Game {

void BindMessages() {
    Script::Class<MessageMgr>("MessageMgr")
        .StaticProperty("Inst", &MessageMgr::Inst)
        .Property(
            "bSSLCertSucc", [](MessageMgr&) { return MessageMgr::bSSLCertSucc.load(); },
            [](MessageMgr&, bool succeeded) { MessageMgr::bSSLCertSucc = succeeded; })
        .Method("GetMessageByName", &MessageMgr::GetMessageByName);
}

} // namespace Quill::Game
