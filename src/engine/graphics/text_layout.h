#pragma once

#include "base/function_ref.h"

#include <string_view>
#include <vector>

namespace Plinth {

// A view into the text that was broken, without the blanks at which it wrapped.
struct TextLine {
    std::u32string_view text;
    float width = 0;
};

// How far the pen moves for a character, given the one before it on its line (0 at the start).
using Advance = Quill::FunctionRef<float(char32_t previous, char32_t character)>;

// Fills `lines`, breaking at each "\n" and wherever a line would pass `maxWidth`: after blanks and hyphens, and
// between Chinese, Japanese or Korean characters, keeping punctuation with what it belongs to. A word that is too
// long by itself is cut. Empty text has no lines.
void BreakLines(std::u32string_view text, float maxWidth, Advance advance, std::vector<TextLine>& lines);

} // namespace Plinth
