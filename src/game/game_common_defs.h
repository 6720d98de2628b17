#pragma once

#include "base/object.h"
#include "base/text.h"
#include "records/enums/script_enums.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quill::Data {
class VARBINARY;
}

namespace Quill::Script {
class ListView;
class Value;
} // namespace Quill::Script

namespace Quill::Game {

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
    static std::string GetPortraitName(Records::EnumPlayerClass clsId, Records::EnumGender gender);

    // The "Name" of the scene's row in "PublicMap_ext_PublicMap", or for random maps in "RandomMap_Private" (copy
    // maps) or "RandomMap_Public"; empty without a row. The name of the public map 16000063 stands for scenes that
    // only the app shows, and becomes the catalogue's message "IM_DETAIL_ON_APP".
    static std::string GetSceneNameById(std::uint32_t sceneId);

    // As `CommonDefs::UuidToReadableString`; an identifier without data passes no bytes.
    static std::string UuidToReadableString(const Data::VARBINARY& binary);
    // Null when the script function gives nothing.
    static Ref<Data::VARBINARY> ReadableStringToUuid(std::string_view uuid);

    // Null for nil; a text, a byte buffer (as an array of bytes), a boolean, an integer (as a 64-bit one) or a
    // floating-point number as the runtime's binary object serialization writes it. Anything else raises.
    static std::optional<Bytes> ObjectToByteArray(const Script::Value& obj);

    // `row` lists of `column` zeros (or nulls) each, of the element types that the bindings name. Each row is one
    // object, so that a script writes into the array itself.
    template <class T>
    static std::vector<Ref<Script::ListView>> CreateTwoDimensionalArray(std::int32_t row, std::int32_t column);
};

} // namespace Quill::Game
