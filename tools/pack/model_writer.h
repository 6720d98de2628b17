#pragma once

#include "pack/packer.h"

#include <functional>
#include <optional>

namespace Quill::Pack {

// Model sources, as text with their buffers beside them or as one binary file.
inline constexpr std::string_view MODEL_EXTENSIONS[] = {".gltf", ".glb"};

// A model packed into the client's own assets: a template of its nodes, named as in the source, with their meshes,
// skins, materials, textures and clips, all in the template's bundle.
struct PackedModel {
    std::string templateName;
    Bytes modelTemplate;
    // Each asset's name and file.
    std::vector<std::pair<std::string, Bytes>> assets;
};

// The most that a model may hold; each count is checked before it costs memory.
struct ModelLimits {
    static constexpr std::size_t MAX_SOURCE_BYTES = std::size_t{256} << 20;
    static constexpr std::size_t MAX_NODES = 4096;
    static constexpr std::size_t MAX_VERTICES = std::size_t{1} << 20;
    static constexpr std::size_t MAX_INDICES = std::size_t{3} << 20;
    static constexpr std::size_t MAX_DEPTH = 200;
};

// Reads a file that a model names, by its path from the model's folder; none when there is no such file.
using SiblingReader = std::function<std::optional<Bytes>(const std::string& path)>;

// Converts the model at `path` (a source path such as "assets/res/models/hero.glb") from its right-handed space into
// the client's left-handed one, +Y up and +Z forward, by mirroring X. A mistake raises `FormatError`.
PackedModel PackModel(const std::string& path, const Bytes& source, const SiblingReader& readSibling);

} // namespace Quill::Pack
