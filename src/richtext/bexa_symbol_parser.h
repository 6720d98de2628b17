#pragma once

#include "base/object.h"
#include "base/text.h"

#include <string>

namespace Quill::RichText {

// Turns the `#` codes that designers and players write into the toolkit's bracket markup: `#R` and its kind open a
// colour, `#b` and `#u` bold and underline, `#r` a line feed, `##` a literal `#`. Every code first closes whatever
// the codes before it opened, so styles never nest. Emoticon and icon codes (`#12`, `#I(...)`) pass through for the
// label's layout. Stateless; each call owns its buffers.
class CBexaSymbolParser : public Object {
public:
    static std::string GreenColor;
    static std::string YellowColor;

    static NullableText ConvertBexaTextToVellumText(const NullableText& text);
    // Keeps the first `reserveNum` emoticon codes and removes the rest.
    static NullableText FilterExceededEmoticons(const NullableText& text, std::int32_t reserveNum);
};

} // namespace Quill::RichText
