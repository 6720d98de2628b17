#pragma once

#include "engine/entity.h"

#include <string_view>

namespace Plinth {

class Bundle;

// A kind of file that a bundle's index can name.
struct AssetType {
    std::string_view name;
    // Blank-separated, each with its dot.
    std::string_view extensions;
    // Whether it is JSON, in which the packer looks for references to other assets.
    bool isJson;
    // Raises `FormatError` for damaged bytes. Null for a scene, which is loaded by name.
    Ref<Entity> (*read)(Bytes bytes, Bundle& bundle);

    static const AssetType* Named(std::string_view name);
    // A file whose extension no type claims is a text asset.
    static const AssetType& OfFile(std::string_view path);
};

} // namespace Plinth
