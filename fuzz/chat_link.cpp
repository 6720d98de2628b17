#include "richtext/chat_link.h"

#include "base/bytes.h"
#include "base/pattern.h"
#include "richtext/bindings/bindings.h"
#include "script/convert.h"
#include "script/machine.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using Quill::RichText::ChatLinkMgr;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void Prepare() {
    Quill::RichText::BindRichText();
    Quill::Script::Machine::Inst().Run(R"(
        function UUIDToReadableString(bytes) return bytes end
        function ReadableStringToUUID(text)
            if #text == 0 or #text > 16 then return end
            return text:byte(1, -1)
        end)",
                                       "fuzz");
}

using Pairs = std::optional<std::map<std::string, std::string>>;

// The pairs as the grammar's own pattern reads them, nullopt for a key given twice; the pattern may give up, which
// is no answer at all.
std::optional<Pairs> PairsByPattern(std::string_view text) {
    static const Quill::Pattern pattern("(?J)" + Quill::RichText::BaseLink::LuaTableRegex,
                                        Quill::Pattern::Mode::SingleLine);
    std::map<std::string, std::string> pairs;
    try {
        for (const Quill::PatternMatch& pair : pattern.SearchAll(text)) {
            if (!pairs.try_emplace(std::string(pair[1]), pair[3].empty() ? pair[4] : pair[3]).second)
                return Pairs();
        }
    } catch (const Quill::PatternError&) {
        return std::nullopt;
    }
    return pairs;
}

Pairs PairsByReader(std::string_view text) {
    try {
        return Quill::RichText::BaseLink::ParseParamsStr(text);
    } catch (const Quill::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

// Chat text from any sender: the translation must take time in proportion to it and must not fail, and a click on
// whatever it holds must not either. Read as link parameters, it gives the pairs that their pattern finds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = (Prepare(), true);
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Quill::NullableText translated = ChatLinkMgr::TranslateToVellumText(text);
    Require(translated.has_value());
    Require(!text.empty() || translated->empty());
    ChatLinkMgr::ProcessLinkClick(text, std::nullopt);
    (void)ChatLinkMgr::ParseLinkParam(text);
    if (const std::optional<Pairs> expected = PairsByPattern(text))
        Require(PairsByReader(text) == *expected);
    return 0;
}
