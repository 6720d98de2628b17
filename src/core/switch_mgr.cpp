#include "core/switch_mgr.h"

#include "core/event_manager.h"

namespace Quill::Core {
namespace {

template <bool& flag>
void UnlessZero(int value) {
    flag = value != 0;
}

template <bool& flag>
void IfPositive(int value) {
    flag = value > 0;
}

template <int& number>
void AsGiven(int value) {
    number = value;
}

} // namespace

void CSwitchMgr::SetSwitch(std::string_view name, int value) {
    static constexpr std::pair<std::string_view, void (*)(int)> SETTERS[] = {
        {"enablehttps", UnlessZero<s_EnableHTTTPS>},
        {"enableexpression", UnlessZero<s_EnableExpression>},
        {"enableminusjade", UnlessZero<s_EnableMinusJade>},
        {"maintenancezone", UnlessZero<s_MaintenanceZoneEnabled>},
        {"fastloadscene", UnlessZero<s_FastLoadSceneEnabled>},
        {"savepower", UnlessZero<s_CanUseSavePowerMode>},
        {"appstorecurrencylimit", UnlessZero<s_AppStoreCurrencyLimit>},
        {"combinemesh", UnlessZero<s_CombineMeshEnabled>},
        {"safebundleload", UnlessZero<s_SafeBundleLoadEnabled>},
        {"senderrorreport", UnlessZero<s_EnableSendReport>},
        {"enableclosedisableduisatdeath", UnlessZero<s_EnableCloseDisabledUIsAtDeath>},
        {"playershop", UnlessZero<s_PlayerShopEnabled>},
        {"safewww", UnlessZero<s_SafeWWWEnabled>},
        {"opentessik", UnlessZero<s_OpenTessik>},
        {"guildleague", IfPositive<s_OpenGuildLeague>},
        {"deletecharacterenabled", IfPositive<s_DeleteCharacterEnabled>},
        {"jinglingenabled", IfPositive<s_JingLingEnabled>},
        {"shanhetuopenbylingyuenabled", IfPositive<s_ShanHeTuOpenByLingYuEnabled>},
        {"blacklistenabled", IfPositive<s_BlackListEnabled>},
        {"maxeffectcountlow", AsGiven<s_MaxUnimportantEffectCountLow>},
        {"maxeffectcountnormal", AsGiven<s_MaxUnimportantEffectCountNormal>},
        {"maxeffectcounthigh", AsGiven<s_MaxUnimportantEffectCountHigh>},
        {"sufferfxmode", AsGiven<s_SufferFxMode>},
        {"touchcount", AsGiven<s_TouchHistoryCount>},
        {"allyvoiceinthumbnailchatviewenabled",
         [](int status) {
             IfPositive<s_AllyVoiceInThumbnailChatViewEnabled>(status);
             EventManager::Broadcast(EnumEventType::OnChatChannelUpdate);
         }},
        {"setguildrenameduration", SetGuildRenameDuration},
        {"particle", SetParticleEffectShrinkThreshold},
        {"errorlimitcount", SetExceptionCountLimit},
        {"firstCharge", [](int amount) { SetSecondChargeAmount(static_cast<float>(amount)); }},
    };
    for (const auto& [known, set] : SETTERS) {
        if (known == name)
            return set(value);
    }
}

} // namespace Quill::Core
