#pragma once

#include "engine/entity.h"

#include <any>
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
    // Kept in the archive as it is: a font is read whole whenever it is loaded, and inflating megabytes stalls a frame.
    bool stored = false;
    // For a type whose reading is mostly work on the bytes alone: that work, which any thread may do, and what makes
    // the asset of its result. `prepare` raises as `read` would.
    std::any (*prepare)(Bytes bytes) = nullptr;
    Ref<Entity> (*finish)(std::any prepared) = nullptr;

    static const AssetType* Named(std::string_view name);
    // A file whose extension no type claims is a text asset.
    static const AssetType& OfFile(std::string_view path);
};

} // namespace Plinth
