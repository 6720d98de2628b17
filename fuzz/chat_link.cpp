#include "richtext/chat_link.h"

#include "richtext/bindings/bindings.h"
#include "script/machine.h"

#include <cstdlib>

namespace {

using Quill::ChatLinkMgr;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void Prepare() {
    Quill::BindRichText();
    Quill::Script::Machine::Inst().Run(R"(
        function UUIDToReadableString(bytes) return bytes end
        function ReadableStringToUUID(text)
            if #text == 0 or #text > 16 then return end
            return text:byte(1, -1)
        end)",
                                       "fuzz");
}

} // namespace

// Chat text from any sender: the translation must take time in proportion to it and must not fail, and a click on
// whatever it holds must not either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (Prepare(), true);
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Quill::NullableText translated = ChatLinkMgr::TranslateToVellumText(text);
    Require(translated.has_value());
    Require(!text.empty() || translated->empty());
    ChatLinkMgr::ProcessLinkClick(text, std::nullopt);
    (void)ChatLinkMgr::ParseLinkParam(text);
    return 0;
}
