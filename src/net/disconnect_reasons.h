#pragma once

#include "base/ordered_map.h"

namespace Quill::Net {

#define REASON(code, name, ...) name = (code),
enum class EnumDisconnectReason {
#include "net/disconnect_reasons.inc"
};

enum class EnumMirraDisconnectReason {
#include "net/mirra_disconnect_reasons.inc"
};
#undef REASON

// The name of the catalogue's message for each reason that has one.
OrderedMap<EnumDisconnectReason, std::string> DefaultDisconnectMessageKeys();
OrderedMap<EnumMirraDisconnectReason, std::string> DefaultDisconnectTexts();

// The code in decimal when it has no name.
std::string NameOf(EnumMirraDisconnectReason reason);

} // namespace Quill::Net
