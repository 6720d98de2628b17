#pragma once

#include "sdk/sdk_records.h"

#include <nlohmann/json.hpp>

namespace Quill::Sdk {

// One message of the SDK: {"callbackType": text, "code": integer, "data": per type}, with "extradata" for a few.
// NOLINTNEXTLINE(bugprone-exception-escape): the JSON values' moves do not throw, though they are not marked so.
struct SdkCallbackMessage {
    std::string callbackType;
    std::int32_t code = 0;
    SdkJson data;
    // Null when the message has none.
    SdkJson extradata;
};

// Raises `FormatError` for text that is not such a message. A value of the wrong JSON type is an error, not a
// conversion.
SdkCallbackMessage ReadSdkCallbackMessage(std::string_view text);
// What may be logged of a message: its type and code. Login data, receipts and signatures stay out of the log.
std::string Summarize(const SdkCallbackMessage& message);

} // namespace Quill::Sdk
