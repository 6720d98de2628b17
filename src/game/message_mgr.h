#pragma once

#include "base/object.h"
#include "base/text.h"

#include <atomic>

namespace Quill {

// The catalogue of the texts that the player is shown, which the design data holds by name. Main thread only.
class MessageMgr final : public Object {
public:
    static MessageMgr& Inst();

    // The name itself while the design data is not loaded, or has no such message.
    NullableText GetMessageByName(std::string_view messageName);

    // Cleared when a game server shows another key than the pinned one. It is static so that the network thread
    // need not touch the catalogue.
    static inline std::atomic<bool> bSSLCertSucc = true;

private:
    MessageMgr();
};

} // namespace Quill
