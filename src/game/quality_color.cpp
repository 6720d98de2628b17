/*
 * Looks up the display colour of an item quality in one shared map, which is filled with the seven
 * plain qualities on first use. The overload with a word count first tries the dark variant of the
 * quality for long names, then hands over to the plain lookup. Since the map is returned by
 * mutable reference, entries that scripts add or change take effect from the next lookup. A
 * separate helper turns the client's quality level into a word.
 */
#include "game/quality_color.h"

#include "script/hotfix.h"
#include "toolkit/vellum_text_script.h"

namespace Quill::Game {
namespace {

using enum QualityColor::EnumQualityType;

// There is no dark entry here, so the long-name rule changes nothing until such colours are added
// to the map.
constexpr std::pair<QualityColor::EnumQualityType, std::string_view> BUILT_IN[] = {
    {White, "FFFFFF"}, {Yellow, "FDF0B6"}, {Green, "9DE7A4"},  {Blue, "3F95DD"},
    {Red, "E71111"},   {Purple, "BC70DA"}, {Orange, "FF7800"},
};

// The fewest words from which a long name takes the `Dark` colour of its quality.
constexpr std::pair<QualityColor::EnumQualityType, std::int32_t> LONG_NAME_WORDS[] = {
    {Blue, 4}, {Red, 5}, {Purple, 6}, {Orange, 6}};

// The plain qualities run from 1 to 7 and fit below the `Dark` bit of 8, so the ids cannot
// collide: `Blue` gives 4 | 8 = 12 and `Orange` 7 | 8 = 15.
QualityColor::EnumQualityType WithDark(QualityColor::EnumQualityType quality) {
    return static_cast<QualityColor::EnumQualityType>(static_cast<std::int32_t>(quality) |
                                                      static_cast<std::int32_t>(Dark));
}

} // namespace

OrderedMap<QualityColor::EnumQualityType, Plinth::Color>& QualityColor::rgbDict() {
    static auto& colours = *[] {
        auto* built = new OrderedMap<EnumQualityType, Plinth::Color>;
        for (const auto& [quality, text] : BUILT_IN)
            built->try_emplace(quality, Vellum::TextScript::ParseColor24(text, 0));
        return built;
    }();
    return colours;
}

Plinth::Color QualityColor::GetRGBValue(EnumQualityType quality) {
    HOTFIX_STATIC(QualityColor, GetRGBValue, quality);
    const auto& colours = rgbDict();
    auto found = colours.find(quality);
    if (found == colours.end())
        found = colours.find(White);
    // The map can be changed from outside, so even `White` may be gone; a default colour is then
    // returned instead of reading past the end.
    return found != colours.end() ? found->second : Plinth::Color{};
}

Plinth::Color QualityColor::GetRGBValue(EnumQualityType quality, std::int32_t wordsCount) {
    HOTFIX_STATIC(QualityColor, GetRGBValue, quality, wordsCount);
    for (const auto& [long_quality, words] : LONG_NAME_WORDS) {
        // The check for an entry comes first because the plain lookup would answer a missing dark
        // id with `White`. `Blue` with 4 words asks for id 12 and, while that is absent, ends up
        // with the colour of `Blue`; with 3 words it does so at once.
        if (quality == long_quality && wordsCount >= words && rgbDict().contains(WithDark(quality)))
            return GetRGBValue(WithDark(quality));
    }
    return GetRGBValue(quality);
}

std::string ClientQuality::IntToString(std::int32_t v) {
    HOTFIX_STATIC(ClientQuality, IntToString, v);
    return std::string(v == 0 ? Bad : v == 1 ? Normal : Good);
}

} // namespace Quill::Game
