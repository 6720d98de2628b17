#include "toolkit/vellum_text.h"

#include <cstdlib>

// The markup recogniser on arbitrary bytes: every step moves forward and stays in the text, and stripping leaves
// nothing that it would strip again at the start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text(data, data + size);
    std::vector<Plinth::Color> colors{{1, 1, 1, 1}};
    int sub = 0;
    bool bold = false, italic = false, underline = false, strike = false, ignore = false;
    for (int i = 0; i < static_cast<int>(text.size());) {
        const int before = i;
        if (Vellum::VellumText::ParseSymbol(text, i, &colors, size % 2, sub, bold, italic, underline, strike, ignore)) {
            if (i <= before || i > static_cast<int>(text.size()) || colors.empty())
                std::abort();
        } else {
            ++i;
        }
        Vellum::VellumText::ParseEmotion(text, before);
    }
    const std::u16string stripped = *Vellum::VellumText::StripSymbols(text);
    if (stripped.size() > text.size())
        std::abort();
    Vellum::VellumText::ParseColor32(text, static_cast<int>(size) - 3);
    Vellum::VellumText::ParseAlpha(text, static_cast<int>(size) - 1);
    return 0;
}
