#include "richtext/bexa_symbol_parser.h"

#include "script/hotfix.h"

#include <algorithm>
#include <array>

namespace Quill::RichText {
namespace {

struct ColourCode {
    char code;
    std::string_view tag;
};

constexpr ColourCode COLOURS[] = {
    {'A', "[9cf46c]"}, {'B', "[0000ff]"}, {'G', "[00ff00]"}, {'K', "[000000]"}, {'N', "[ff1200]"},
    {'P', "[ff40ff]"}, {'R', "[ff0000]"}, {'V', "[8000ff]"}, {'W', "[ffffff]"}, {'Y', "[ffff00]"},
};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One conversion's output and its open tags. A code closes everything before it opens anything, so no more than
// a tint-free switch and its colour are ever open at once.
class Converter {
public:
    explicit Converter(std::size_t size) { m_Out.reserve(size + size / 4 + 16); }

    void Segment(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] != '#') {
                const std::size_t code = std::min(text.find('#', i), text.size());
                m_Out.append(text, i, code - i);
                i = code;
                continue;
            }
            if (i + 1 == text.size())
                break;
            CloseAll();
            i += Code(text.substr(i));
        }
    }

    void Literal() { m_Out += '#'; }

    std::string Finish() {
        CloseAll();
        return std::move(m_Out);
    }

private:
    // Writes what the code at the start of `text` (a '#' and at least one more character) stands for, and answers
    // how many characters it consumed.
    std::size_t Code(std::string_view text) {
        const char code = text[1];
        for (const ColourCode& colour : COLOURS)
            if (colour.code == code) {
                Open("[c]", "[/c]");
                Open(colour.tag, "[-]");
                return 2;
            }
        switch (code) {
        case 'C':
        case 'c':
            if (text.size() >= 8 && std::all_of(text.begin() + 2, text.begin() + 8, IsHexDigit)) {
                Open("[c]", "[/c]");
                m_Out += '[';
                m_Out += text.substr(2, 6);
                m_Out += ']';
                Open({}, "[-]");
                return 8;
            }
            return 1;
        case 'b':
            Open("[b]", "[/b]");
            return 2;
        case 'u':
            Open("[u]", "[/u]");
            return 2;
        case 'r':
            m_Out += '\n';
            return 2;
        case 'n':
        case 'Z':
            return 2;
        case 'I':
            Literal();
            return 1;
        default:
            // Emoticon digits stay for the label; any other character stays too, without its '#'.
            if (IsDigit(code))
                Literal();
            return 1;
        }
    }

    void Open(std::string_view tag, std::string_view closer) {
        m_Out += tag;
        m_Open[m_OpenCount++] = closer;
    }

    void CloseAll() {
        while (m_OpenCount > 0)
            m_Out += m_Open[--m_OpenCount];
    }

    std::string m_Out;
    std::array<std::string_view, 2> m_Open;
    std::size_t m_OpenCount = 0;
};

} // namespace

std::string CBexaSymbolParser::GreenColor = "[00ff00]";
std::string CBexaSymbolParser::YellowColor = "[ffff00]";

NullableText CBexaSymbolParser::ConvertBexaTextToVellumText(const NullableText& text) {
    HOTFIX_STATIC(CBexaSymbolParser, ConvertBexaTextToVellumText, text);
    if (!text || text->size() < 2)
        return text;
    const std::string_view source = *text;
    Converter converter(source.size());
    std::size_t start = 0;
    for (std::size_t i = source.find("##"); i != std::string_view::npos; i = source.find("##", start)) {
        converter.Segment(source.substr(start, i - start));
        converter.Literal();
        start = i + 2;
    }
    converter.Segment(source.substr(start));
    // Tags still open when the text ends in "##" are closed too, so that nothing leaks into text written after it.
    return converter.Finish();
}

NullableText CBexaSymbolParser::FilterExceededEmoticons(const NullableText& text, std::int32_t reserveNum) {
    HOTFIX_STATIC(CBexaSymbolParser, FilterExceededEmoticons, text, reserveNum);
    if (!text || text->empty())
        return text;
    const std::string_view source = *text;
    std::string out;
    out.reserve(source.size());
    std::int64_t count = 0;
    for (std::size_t i = 0; i < source.size();) {
        if (source[i] != '#') {
            out += source[i++];
            continue;
        }
        std::size_t digits = 0;
        while (digits < 3 && i + 1 + digits < source.size() && IsDigit(source[i + 1 + digits]))
            ++digits;
        if (digits > 0 && ++count > reserveNum) {
            i += 1 + digits;
            continue;
        }
        out += source[i++];
    }
    return out;
}

} // namespace Quill::RichText
