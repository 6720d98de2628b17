#pragma once

#include "base/ordered_map.h"
#include "engine/math.h"

#include <cstdint>
#include <string_view>

namespace Quill::Game {

// The display colour of each item quality. Scripts may add entries, such as colours for the long-name ids (a quality
// with the `Dark` bit) that the built-in map lacks. Main thread only.
class QualityColor {
public:
    enum class EnumQualityType : std::int32_t {
        White = 1,
        Yellow = 2,
        Green = 3,
        Blue = 4,
        Red = 5,
        Purple = 6,
        Orange = 7,
        Dark = 8,
    };

    static OrderedMap<EnumQualityType, Plinth::Color>& rgbDict();

    // A quality without an entry has `White`'s colour.
    static Plinth::Color GetRGBValue(EnumQualityType quality);
    // Long names of some qualities have their own colour, that of the quality with the `Dark` bit; while that has no
    // entry, the quality's own colour is used.
    static Plinth::Color GetRGBValue(EnumQualityType quality, std::int32_t wordsCount);
};

// The words for the client's quality level.
class ClientQuality {
public:
    static constexpr std::string_view Good = "good";
    static constexpr std::string_view Normal = "normal";
    static constexpr std::string_view Bad = "bad";

    // 0 is bad, 1 normal, anything else good.
    static std::string IntToString(std::int32_t v);
};

} // namespace Quill::Game
