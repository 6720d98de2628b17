#include "core/common_defs.h"

#include "data/properties/varbinary.h"
#include "game/bindings/bindings.h"
#include "game/game_common_defs.h"
#include "script/bind.h"

namespace Quill::Game {

using namespace Script;

void BindCommonDefs() {
    Class<CommonDefs>()
        .StaticProperty("IsInWifiNetwork", &GameCommonDefs::IsInWifiNetwork)
        .Static("GetPortraitName", Pick<std::int16_t, std::int32_t>(&GameCommonDefs::GetPortraitName))
        .Static("GetPortraitName", Pick<EnumPlayerClass, EnumGender>(&GameCommonDefs::GetPortraitName))
        .Static("UuidToReadableString", &GameCommonDefs::UuidToReadableString)
        .Static("ReadableStringToUuid", &GameCommonDefs::ReadableStringToUuid);
}

} // namespace Quill::Game
