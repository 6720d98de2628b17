#pragma once

#include "base/object.h"
#include "base/text.h"
#include "records/enums/script_enums.h"

#include <cstdint>
#include <optional>

namespace Quill {

namespace Game::Properties {
class VARBINARY;
}

// The operations of `CommonDefs` that need the design data, the device or the property records. Scripts find them
// on `CommonDefs`, and their hot-fix slots are that class's. Main thread only.
class GameCommonDefs {
public:
    // Whether the device's network is Wi-Fi.
    static bool IsInWifiNetwork();

    // "hplayer_" and the class id when the design table "Class_Class" has that class; null otherwise. The gender
    // is not used.
    static NullableText GetPortraitName(std::int16_t clsId, std::int32_t gender);
    // Without the table check.
    static std::string GetPortraitName(Game::EnumPlayerClass clsId, Game::EnumGender gender);

    // As `CommonDefs::UuidToReadableString`; an identifier without data passes no bytes.
    static std::string UuidToReadableString(const Game::Properties::VARBINARY& binary);
    // Null when the script function gives nothing.
    static Ref<Game::Properties::VARBINARY> ReadableStringToUuid(std::string_view uuid);
};

} // namespace Quill
