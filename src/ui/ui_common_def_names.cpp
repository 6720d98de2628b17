/*
 * Turns item colours, qualities, intensify levels and template ids into sprite names, colour
 * values and item types. Colour functions share one table search that compares against the values
 * the scripts hold at the time of the call, which is why they cannot be a switch; qualities are a
 * compiled enum and use one. Unknown colours, qualities and item types end in a fixed fallback, so
 * callers need no error path.
 */
#include "data/design/design_data.h"
#include "script/hotfix.h"
#include "toolkit/sprite.h"
#include "toolkit/vellum_text.h"
#include "ui/ui_common_def.h"

#include <algorithm>
#include <array>

namespace Quill::UI {
namespace {

using Records::EnumItemType;

// Pairs a key of the scripts' `EnumColor` with its result, a sprite name or six hex digits. Both
// pointers refer to string literals and stay valid for the whole run.
struct Named {
    const char* color;
    const char* value;
};

// The first row whose colour the scripts give the same value wins, so the order of a table is part of its meaning.
template <std::size_t N>
const char* Lookup(CUICommonDef::EnumColor color, const std::array<Named, N>& table, const char* otherwise) {
    // If the scripts gave Gold and Yellow the same value, RGB_VALUE would answer FFFE91 for both,
    // because Gold stands before Yellow.
    for (const Named& row : table) {
        if (color == Records::EnumColor::Inst[row.color])
            return row.value;
    }
    return otherwise;
}

// This table and the next two cover the same seven colours. Another colour, such as Cyan, gets the
// white fallback unless the scripts give it the value of a listed one.
constexpr std::array<Named, 7> CELL_BG{{{"White", "tips_white"},
                                        {"Yellow", "tips_yellow"},
                                        {"Green", "tips_green"},
                                        {"Blue", "tips_blue"},
                                        {"Orange", "tips_orange"},
                                        {"Purple", "tips_purple"},
                                        {"Red", "tips_red"}}};
constexpr std::array<Named, 7> CELL_DOWN_BG{{{"White", "tips_zhuangpin_white"},
                                             {"Yellow", "tips_zhuangpin_yellow"},
                                             {"Green", "tips_zhuangpin_green"},
                                             {"Blue", "tips_zhuangpin_blue"},
                                             {"Orange", "tips_zhuangpin_orange"},
                                             {"Purple", "tips_zhuangpin_purple"},
                                             {"Red", "tips_zhuangpin_red"}}};
constexpr std::array<Named, 7> COLOR_ICON{{{"White", "item_White"},
                                           {"Yellow", "item_Yellow"},
                                           {"Green", "item_Green"},
                                           {"Blue", "item_Blue"},
                                           {"Orange", "item_Orange"},
                                           {"Purple", "item_Purple"},
                                           {"Red", "item_Red"}}};
// Values are bare hex digits without a prefix, in the form Parse hands on. The last two rows share
// one colour, so their order does not change the result.
constexpr std::array<Named, 22> RGB_VALUE{{{"White", "FFFFFF"},       {"Grey", "808080"},
                                           {"Gold", "FFFE91"},        {"Orange", "FF7800"},
                                           {"LightOrange", "F39344"}, {"Green", "29DA42"},
                                           {"HeavyGreen", "008000"},  {"LightGreen", "9DE7A4"},
                                           {"Blue", "3F95DD"},        {"HeavyBlue", "0B5AC8"},
                                           {"LightBlue", "9DD0F7"},   {"Red", "FF4646"},
                                           {"HeavyRed", "FF0000"},    {"LightRed", "FF7B7B"},
                                           {"Purple", "BC70DA"},      {"HeavyPurple", "C000C0"},
                                           {"LightPurple", "EEAAE8"}, {"Yellow", "FFC20C"},
                                           {"Cyan", "00FFFF"},        {"LightCyan", "00F0F0"},
                                           {"LightYellow", "FDF0B6"}, {"LightYellowForGemProp", "FDF0B6"}}};
// White maps to black here, since white would vanish on a white background. Names found only in
// the larger table, such as Grey or Gold, also end up black through the fallback.
constexpr std::array<Named, 8> RGB_IN_WHITE_BG{{{"White", "000000"},
                                                {"Orange", "a4550f"},
                                                {"Cyan", "00FFFF"},
                                                {"Green", "008e6b"},
                                                {"Blue", "0879ae"},
                                                {"Red", "c60d0d"},
                                                {"Yellow", "a27f13"},
                                                {"Purple", "684898"}}};

// The toolkit's parser takes UTF-16, so the narrow table string is converted first.
Plinth::Color Parse(const char* hex) {
    return Vellum::VellumText::ParseColor24(ToUtf16(hex), 0);
}

// The item types GetItemTypeById may return. A new enumerator has to be added here as well, or
// items of that type are reported as eUnknow.
constexpr EnumItemType ITEM_TYPES[] = {
    EnumItemType::eUnknow,   EnumItemType::eMoney,       EnumItemType::eBook,         EnumItemType::eTalis,
    EnumItemType::eSlot,     EnumItemType::eEquipUpdate, EnumItemType::eFood,         EnumItemType::eMap,
    EnumItemType::eTask,     EnumItemType::eFunc,        EnumItemType::eMoneyPackage, EnumItemType::eSpecial,
    EnumItemType::eXiSuiDan, EnumItemType::eFashion,     EnumItemType::eRMBProp,      EnumItemType::eUnit1,
    EnumItemType::eUnit2,    EnumItemType::eUnit3,
};

} // namespace

std::string CUICommonDef::GetItemCellBg(EnumColor color) {
    HOTFIX_STATIC(CUICommonDef, GetItemCellBg, color);
    // The fallback repeats the White row, so an unlisted colour looks like a white item.
    return Lookup(color, CELL_BG, "tips_white");
}

std::string CUICommonDef::GetItemCellDownBg(EnumColor color) {
    HOTFIX_STATIC(CUICommonDef, GetItemCellDownBg, color);
    return Lookup(color, CELL_DOWN_BG, "tips_zhuangpin_white");
}

std::string CUICommonDef::GetColorIcon(EnumColor color) {
    HOTFIX_STATIC(CUICommonDef, GetColorIcon, color);
    return Lookup(color, COLOR_ICON, "item_White");
}

Plinth::Color CUICommonDef::GetColorRGBValue(EnumColor color) {
    HOTFIX_STATIC(CUICommonDef, GetColorRGBValue, color);
    // The fallback passes through Parse like any table value, so it has to be valid hex too.
    return Parse(Lookup(color, RGB_VALUE, "FFFFFF"));
}

Plinth::Color CUICommonDef::GetRGBValueInWhiteBG(EnumColor color) {
    HOTFIX_STATIC(CUICommonDef, GetRGBValueInWhiteBG, color);
    return Parse(Lookup(color, RGB_IN_WHITE_BG, "000000"));
}

std::string CUICommonDef::GetItemCellBorder(EnumQualityType type) {
    HOTFIX_STATIC(CUICommonDef, GetItemCellBorder, type);
    // The frame's colour word does not always match the quality: Green takes `frame_yellow_dark`,
    // and Orange shares Purple's frame. The name therefore cannot be built from the enumerator.
    switch (type) {
    case EnumQualityType::Yellow:
        return "frame_yellow_light";
    case EnumQualityType::Green:
        return "frame_yellow_dark";
    case EnumQualityType::Blue:
        return "frame_blue_light";
    case EnumQualityType::Red:
        return "frame_red_light";
    case EnumQualityType::Purple:
    case EnumQualityType::Orange:
        return "frame_purple_light";
    default:
        return "common_itemcell_border";
    }
}

std::string CUICommonDef::GetItemCellBorder() {
    HOTFIX_STATIC(CUICommonDef, GetItemCellBorder);
    // Without a quality the name is empty, not the `common_itemcell_border` that the default case
    // above gives.
    return {};
}

std::string CUICommonDef::GetItemCellScoreBg(EnumQualityType type) {
    HOTFIX_STATIC(CUICommonDef, GetItemCellScoreBg, type);
    // Delegating keeps the score background and the border on the same sprite for every quality.
    return GetItemCellBorder(type);
}

std::string CUICommonDef::GetStar(int intensifyLevel, bool isHalf) {
    HOTFIX_STATIC(CUICommonDef, GetStar, intensifyLevel, isHalf);
    // Upper bounds are inclusive: 10 gives kind 1, 11 and 15 give 2, 16 and 19 give 3, and 20
    // gives 4. A half star at level 16 is thus `common_star_3_2`.
    const int kind = intensifyLevel <= 10 ? 1 : intensifyLevel <= 15 ? 2 : intensifyLevel <= 19 ? 3 : 4;
    return "common_star_" + std::to_string(kind) + (isHalf ? "_2" : "_1");
}

void CUICommonDef::UpdatePerFectionIcons(const std::vector<Ref<Vellum::ToolkitSprite>>& sprites, int prefection,
                                         int intensifyLevel) {
    HOTFIX_STATIC(CUICommonDef, UpdatePerFectionIcons, sprites, prefection, intensifyLevel);
    // Callers give five sprites and at most ten half stars; anything else lights what there is.
    const auto count = static_cast<int>(sprites.size());
    // All icons are reset first, so stars lit by an earlier call with a higher value do not
    // linger.
    for (int i = 0; i < std::min(count, 5); ++i) {
        if (sprites[i])
            sprites[i]->SetSpriteName("common_star_70%");
    }
    // Zero and negative values stop after the reset and leave the row unlit.
    if (prefection <= 0)
        return;
    const std::string full = GetStar(intensifyLevel, false);
    // For 7 half stars, 7 / 2 = 3 lights sprites 0 to 2 fully, the remainder puts a half star on
    // sprite 3, and sprite 4 stays unlit.
    for (int i = 0; i < std::min(prefection / 2, count); ++i) {
        if (sprites[i])
            sprites[i]->SetSpriteName(full);
    }
    // The index is checked before the sprite is read: with five sprites, 11 would point at index
    // 5, past the end, so no half star is set.
    if (prefection % 2 == 1 && prefection / 2 < count && sprites[prefection / 2])
        sprites[prefection / 2]->SetSpriteName(GetStar(intensifyLevel, true));
}

Records::EnumItemType CUICommonDef::GetItemTypeById(std::uint32_t templateId) {
    HOTFIX_STATIC(CUICommonDef, GetItemTypeById, templateId);
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    // Without design data there is nothing to look in, and the type is unknown.
    if (!root)
        return EnumItemType::eUnknow;
    const Ref<Data::BddValue> items = root->Item("Item_Item");
    // A nil value is passed along instead of being indexed, so a missing table, row or field all
    // end in the one type test below. The key becomes a double, which holds every 32-bit id
    // exactly.
    const Ref<Data::BddValue> row = items->IsNil() ? items : items->Item(static_cast<double>(templateId));
    const Ref<Data::BddValue> type = row->IsNil() ? row : row->Item("Type");
    if (type->ValueType() != Data::BddValueType::NumVal)
        return EnumItemType::eUnknow;
    const int value = type->IntValue();
    // The number comes from data and may match no enumerator, so the cast value is returned only
    // when the list contains it.
    const auto* known = std::ranges::find(ITEM_TYPES, static_cast<EnumItemType>(value));
    return known != std::end(ITEM_TYPES) ? *known : EnumItemType::eUnknow;
}

} // namespace Quill::UI
