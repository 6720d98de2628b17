#include "sdk/sdk_callback_message.h"

#include "base/bytes.h"

#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// Messages from the publisher's SDK: the reader refuses what is not one with `FormatError` alone, and what it takes
// reads back the same once written again. An order among the data converts or is refused the same way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Quill::Sdk::SdkCallbackMessage message;
    try {
        message = Quill::Sdk::ReadSdkCallbackMessage(text);
    } catch (const Quill::FormatError&) {
        return 0;
    }
    (void)Quill::Sdk::Summarize(message);
    const Quill::Sdk::SdkJson again = {
        {"callbackType", message.callbackType}, {"code", message.code}, {"data", message.data}};
    const Quill::Sdk::SdkCallbackMessage read = Quill::Sdk::ReadSdkCallbackMessage(again.dump());
    Require(read.callbackType == message.callbackType && read.code == message.code && read.data == message.data);
    if (message.data.is_object()) {
        try {
            (void)Quill::Sdk::OxloOrderInfo::FromJsonData(message.data)->ToJsonText();
        } catch (const Quill::FormatError&) {
        }
    }
    return 0;
}
