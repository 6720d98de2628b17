#pragma once

#include "pack/packer.h"

namespace Quill::Pack {

// A folder of pictures whose name ends like this is packed into one atlas.
inline constexpr std::string_view ATLAS_FOLDER = ".atlas/";
// Beside the pictures: the borders of those that are sliced, by name: left, bottom, right, top, in pixels.
inline constexpr std::string_view ATLAS_BORDERS = "borders.json";

struct PackedAtlas {
    std::string textureName;
    Bytes texture;
    std::string templateName;
    Bytes atlasTemplate;
};

// The pictures of the atlas `folder` (its path without the trailing slash), by their paths below it. The texture and
// the template lie beside the folder, named like it; a sprite is named by its picture's path without the extension.
// A mistake raises `FormatError`.
PackedAtlas PackAtlas(std::string_view folder, const FileTree& files);

// The name of a picture of an atlas, as its sprite has it.
std::string SpriteNameOf(std::string_view path);

} // namespace Quill::Pack
