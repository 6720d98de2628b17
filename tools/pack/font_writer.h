#pragma once

#include "pack/packer.h"

namespace Quill::Pack {

// A file whose name ends like this describes a bitmap font to be drawn from a TrueType face.
inline constexpr std::string_view BITMAP_FONT_EXTENSION = ".bitmapfont";

// Characters beyond this many are refused: every pair of them is looked up for kerning.
inline constexpr std::size_t MAX_FONT_CHARACTERS = 2048;

struct PackedFont {
    std::string textureName;
    Bytes texture;
    std::string templateName;
    Bytes fontTemplate;
};

// The texture and the template of the bitmap font that `path` describes, beside it and named like it. `sources` gives
// the face and the symbols' pictures by their paths, in lower case. A mistake raises `FormatError`.
PackedFont PackBitmapFont(std::string_view path, ByteView description,
                          const std::map<std::string, const Bytes*>& sources);

} // namespace Quill::Pack
