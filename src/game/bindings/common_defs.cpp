/*
 * Adds the game's static helpers to the core's `CommonDefs` class, so that scripts find both under
 * one class.
 */
#include "core/common_defs.h"

#include "data/properties/varbinary.h"
#include "game/bindings/bindings.h"
#include "game/game_common_defs.h"
#include "records/bindings/script_enum_convert.h"
#include "script/bind.h"
#include "script/views.h"

namespace Quill::Game {

using namespace Script;

void BindCommonDefs() {
    // The class is opened by its core type and without a name, while the functions come from
    // `GameCommonDefs`. `GetPortraitName` is bound twice, and `Pick` selects the overload by its
    // parameter types: two integers, or two enums. A template has no address of its own, so each
    // element type of the two-dimensional arrays is bound as an instance with its own name.
    Class<Core::CommonDefs>()
        .StaticProperty("IsInWifiNetwork", &GameCommonDefs::IsInWifiNetwork)
        .Static("GetPortraitName", Pick<std::int16_t, std::int32_t>(&GameCommonDefs::GetPortraitName))
        .Static("GetPortraitName",
                Pick<Records::EnumPlayerClass, Records::EnumGender>(&GameCommonDefs::GetPortraitName))
        .Static("GetSceneNameById", &GameCommonDefs::GetSceneNameById)
        .Static("UuidToReadableString", &GameCommonDefs::UuidToReadableString)
        .Static("ReadableStringToUuid", &GameCommonDefs::ReadableStringToUuid)
        .Static("ObjectToByteArray", &GameCommonDefs::ObjectToByteArray)
        .Static("Create2DIntArray", &GameCommonDefs::CreateTwoDimensionalArray<std::int32_t>)
        .Static("Create2DUintArray", &GameCommonDefs::CreateTwoDimensionalArray<std::uint32_t>)
        .Static("Create2DStringArray", &GameCommonDefs::CreateTwoDimensionalArray<NullableText>)
        .Static("Create2DFloatArray", &GameCommonDefs::CreateTwoDimensionalArray<float>)
        .Static("Create2DBoolArray", &GameCommonDefs::CreateTwoDimensionalArray<bool>);
}

} // namespace Quill::Game
