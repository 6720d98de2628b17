#include "richtext/bexa_symbol_parser.h"

#include <cstdlib>

namespace {

using Quill::RichText::CBexaSymbolParser;

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The first byte is the emoticon limit; the rest is the text. Text without brackets of its own must come out with
// every tag that the conversion opened closed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string converted = *CBexaSymbolParser::ConvertBexaTextToVellumText(text);
    if (text.find('[') == std::string::npos) {
        Require(Count(converted, "[c]") == Count(converted, "[/c]"));
        Require(Count(converted, "[b]") == Count(converted, "[/b]"));
        Require(Count(converted, "[u]") == Count(converted, "[/u]"));
    }
    const std::string filtered = *CBexaSymbolParser::FilterExceededEmoticons(text, static_cast<std::int8_t>(data[0]));
    Require(filtered.size() <= text.size());
    return 0;
}
