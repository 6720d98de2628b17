#include "core/bindings/bindings.h"
#include "core/switch_mgr.h"
#include "script/bind.h"

namespace Quill::Core {

void BindSwitches() {
    Script::Class<CSwitchMgr> switches("Quill.Engine.CSwitchMgr");
#define FIELD(Type, name, initial) switches.StaticField(#name, &CSwitchMgr::name);
#define READ_ONLY(Type, Name, initial) switches.StaticProperty(#Name, &CSwitchMgr::Name);
#define PROPERTY(Type, Name, initial) switches.StaticProperty(#Name, &CSwitchMgr::Name, &CSwitchMgr::Set##Name);
#include "core/switches.inc"
#undef FIELD
#undef READ_ONLY
#undef PROPERTY

    switches.Static("SetSwitch", &CSwitchMgr::SetSwitch)
        .StaticProperty("EnableHTTPS", &CSwitchMgr::EnableHTTPS, &CSwitchMgr::SetEnableHTTPS)
        .StaticProperty("HmtEnableShare", &CSwitchMgr::HmtEnableShare)
        .StaticProperty("HmtEnableGiftExchange", &CSwitchMgr::HmtEnableGiftExchange)
        .StaticProperty("MaxUnimportantEffectCount", &CSwitchMgr::MaxUnimportantEffectCount)
        .StaticProperty("EnableShare", &CSwitchMgr::EnableShare)
        .StaticProperty("EnableGiftExchange", &CSwitchMgr::EnableGiftExchange)
        .StaticProperty("EnableLinkJump", &CSwitchMgr::EnableLinkJump)
        .StaticProperty("JingLingEnabled", &CSwitchMgr::JingLingEnabled, &CSwitchMgr::SetJingLingEnabled)
        .Static("SetGuildRenameDuration", &CSwitchMgr::SetGuildRenameDuration)
        .Static("SetParticleEffectShrinkThreshold", &CSwitchMgr::SetParticleEffectShrinkThreshold)
        .Static("SetExceptionCountLimit", &CSwitchMgr::SetExceptionCountLimit)
        .Static("SetSecondChargeAmount", &CSwitchMgr::SetSecondChargeAmount);
}

} // namespace Quill::Core
