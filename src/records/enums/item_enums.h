/*
 * Fixed numbers for item qualities and item types, which also reach scripts by name.
 */
#pragma once

#include <cstdint>

namespace Quill::Records {

// Counts up from White at 1 to Dark at 8, so a zeroed value is no quality.
enum class EnumQualityType : std::int32_t { White = 1, Yellow, Green, Blue, Red, Purple, Orange, Dark };

// The column "Type" of the item table.
enum class EnumItemType : std::int32_t {
    // The numbers have gaps, such as 2, 5 and 6, so write each one out.
    eUnknow = -1,
    eMoney = 0,
    eBook = 1,
    eTalis = 3,
    eSlot = 4,
    eEquipUpdate = 7,
    eFood = 8,
    eMap = 10,
    eTask = 11,
    eFunc = 14,
    eMoneyPackage = 19,
    eSpecial = 20,
    eXiSuiDan = 22,
    eFashion = 23,
    eRMBProp = 26,
    eUnit1 = 27,
    eUnit2 = 28,
    eUnit3 = 29,
};

} // namespace Quill::Records
