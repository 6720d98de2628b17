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
    Quill::SdkCallbackMessage message;
    try {
        message = Quill::ReadSdkCallbackMessage(text);
    } catch (const Quill::FormatError&) {
        return 0;
    }
    (void)Quill::Summarize(message);
    const Quill::SdkJson again = {
        {"callbackType", message.callbackType}, {"code", message.code}, {"data", message.data}};
    const Quill::SdkCallbackMessage read = Quill::ReadSdkCallbackMessage(again.dump());
    Require(read.callbackType == message.callbackType && read.code == message.code && read.data == message.data);
    if (message.data.is_object()) {
        try {
            (void)Quill::OxloOrderInfo::FromJsonData(message.data)->ToJsonText();
        } catch (const Quill::FormatError&) {
        }
    }
    return 0;
}
