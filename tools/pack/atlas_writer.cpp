/*
 * Turns the pictures of one atlas folder into a PNG texture and a JSON template that tells where
 * in it every sprite lies. PackAtlas reads the files in one pass into a list of names and a list
 * of pictures that share their indices, and it reads the places from PackPictures by the same
 * index. Borders go by name instead: ReadBorders gathers them, and PackAtlas strikes out those it
 * has used, so that a leftover shows a name without a picture.
 */
#include "pack/atlas_writer.h"

#include "base/text.h"
#include "engine/asset_types.h"
#include "pack/picture_packer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Quill::Pack {
namespace {

using Json = nlohmann::ordered_json;
using Plinth::Picture;

// In the order of the four numbers in the borders file, since PackAtlas pairs the two by index.
constexpr std::string_view BORDER_NAMES[] = {"borderLeft", "borderBottom", "borderRight", "borderTop"};

// The folder comes without its trailing slash, so one character less than the suffix is cut:
// "ui/icons.atlas" loses six and gives "ui/icons". The caller must pass a path that ends like
// that.
std::string Stem(std::string_view folder) {
    return std::string(folder.substr(0, folder.size() - (ATLAS_FOLDER.size() - 1)));
}

std::map<std::string, std::array<int, 4>> ReadBorders(const Bytes& file) {
    std::map<std::string, std::array<int, 4>> borders;
    const Json source = Json::parse(file, nullptr, true, true);
    if (!source.is_object())
        throw FormatError("the borders are an object of pictures' names");
    for (const auto& [name, sides] : source.items()) {
        if (!sides.is_array() || sides.size() != 4)
            throw FormatError(fmt::format("the borders of \"{}\" are four numbers: left, bottom, right, top", name));
        std::array<int, 4> values{};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!sides[i].is_number_integer() || sides[i].get<int>() < 0)
                throw FormatError(fmt::format("a border of \"{}\" is not a whole number of pixels", name));
            values[i] = sides[i].get<int>();
        }
        // Names are lowered here but PackAtlas looks sprites up as they are spelt, so a match
        // needs the picture's path to be in lower case.
        borders[ToLower(name)] = values;
    }
    return borders;
}

} // namespace

// A dot counts only behind the last slash: "a/b.png" gives "a/b", while "v1.2/icon" stays whole,
// as its dot belongs to a folder.
std::string SpriteNameOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    return std::string(path.substr(
        0, dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) ? dot : path.size()));
}

PackedAtlas PackAtlas(std::string_view folder, const FileTree& files) try {
    std::map<std::string, std::array<int, 4>> borders;
    std::vector<std::string> names;
    std::vector<Picture> pictures;
    for (const auto& [path, bytes] : files) {
        if (path == ATLAS_BORDERS) {
            borders = ReadBorders(bytes);
        } else if (Plinth::AssetType::OfFile(path).name == "texture") {
            names.push_back(SpriteNameOf(path));
            pictures.push_back(Picture::Decode(bytes));
        } else {
            throw FormatError(fmt::format("\"{}\" is neither a picture nor {}", path, ATLAS_BORDERS));
        }
    }
    const PackedPictures packed = PackPictures(pictures);

    PackedAtlas atlas;
    atlas.textureName = Stem(folder) + ".png";
    atlas.templateName = Stem(folder) + ".prefab";
    atlas.texture = packed.picture.EncodePng();
    Json sprites = Json::array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Plinth::Rect place = packed.places[i];
        Json sprite{{"name", names[i]},
                    {"x", static_cast<int>(place.x)},
                    {"y", static_cast<int>(place.y)},
                    {"width", pictures[i].Width()},
                    {"height", pictures[i].Height()}};
        if (const auto border = borders.find(names[i]); border != borders.end()) {
            const auto [left, bottom, right, top] = border->second;
            // With a width of 10, sides of 5 and 5 pass and leave no middle, while 6 and 5 are
            // refused.
            if (left + right > pictures[i].Width() || bottom + top > pictures[i].Height())
                throw FormatError(fmt::format("the borders of \"{}\" are larger than the picture", names[i]));
            for (std::size_t side = 0; side < 4; ++side)
                sprite[std::string(BORDER_NAMES[side])] = border->second[side];
            borders.erase(border);
        }
        sprites.push_back(std::move(sprite));
    }
    if (!borders.empty())
        throw FormatError(fmt::format("{} gives borders to \"{}\", which is not a picture of the atlas", ATLAS_BORDERS,
                                      borders.begin()->first));
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken.
    const std::string name = atlas.templateName.substr(atlas.templateName.rfind('/') + 1);
    const Json description{{"name", name.substr(0, name.size() - std::string_view(".prefab").size())},
                           {"components", Json::array({{{"class", "ToolkitAtlas"},
                                                        {"texture", {{"$asset", atlas.textureName}}},
                                                        {"spriteList", sprites}}})}};
    atlas.atlasTemplate = description.dump(1) + "\n";
    return atlas;
} catch (const std::exception& error) {
    throw FormatError(fmt::format("{}: {}", folder, error.what()));
}

} // namespace Quill::Pack
