#include "game/game_common_defs.h"

#include "base/numbers.h"
#include "core/common_defs.h"
#include "data/properties/varbinary.h"
#include "device/native_utility.h"
#include "game/id_partition.h"
#include "script/hotfix.h"
#include "script/machine.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill {

bool GameCommonDefs::IsInWifiNetwork() {
    HOTFIX_AS(bool, CommonDefs, "IsInWifiNetwork");
    return NativeUtility::GetNetworkInfo() == EnumNetworkType::Wifi;
}

NullableText GameCommonDefs::GetPortraitName(std::int16_t clsId, std::int32_t gender) {
    HOTFIX_AS(NullableText, CommonDefs, "GetPortraitName", clsId, gender);
    if (!IdPartition::IdIsClassId(clsId))
        return std::nullopt;
    return fmt::format("hplayer_{}", clsId);
}

std::string GameCommonDefs::GetPortraitName(Game::EnumPlayerClass clsId, Game::EnumGender gender) {
    HOTFIX_AS(std::string, CommonDefs, "GetPortraitName", clsId, gender);
    return fmt::format("hplayer_{}", static_cast<std::int32_t>(clsId));
}

std::string GameCommonDefs::UuidToReadableString(const Game::Properties::VARBINARY& binary) {
    HOTFIX_AS(std::string, CommonDefs, "UuidToReadableString", &binary);
    return CommonDefs::UuidToReadableString(binary.View());
}

Ref<Game::Properties::VARBINARY> GameCommonDefs::ReadableStringToUuid(std::string_view uuid) {
    HOTFIX_AS(Ref<Game::Properties::VARBINARY>, CommonDefs, "ReadableStringToUuid", uuid);
    const auto results = Script::Machine::Inst()
                             .Globals()
                             .Get<Script::Function>("ReadableStringToUUID")
                             .Call<Script::Variadic<double>>(std::string(uuid));
    if (results.empty())
        return nullptr;
    Bytes bytes;
    for (const double number : results)
        bytes += static_cast<char>(static_cast<std::uint8_t>(Saturate<std::int64_t>(std::trunc(number))));
    return New<Game::Properties::VARBINARY>(std::move(bytes));
}

} // namespace Quill
