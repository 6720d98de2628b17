#pragma once

#include <string_view>

namespace Quill::Core {

// The client's feature switches, listed in core/switches.inc. The server changes them by name, through scripts;
// nothing is kept between runs. Main thread only.
class CSwitchMgr {
public:
    // Names are matched exactly, and an unknown one does nothing.
    static void SetSwitch(std::string_view name, int value);

#define FIELD(Type, name, initial)                                                                                     \
public:                                                                                                                \
    static inline Type name = initial;
#define READ_ONLY(Type, Name, initial)                                                                                 \
private:                                                                                                               \
    static inline Type s_##Name = initial;                                                                             \
                                                                                                                       \
public:                                                                                                                \
    static Type Name() { return s_##Name; }
#define PROPERTY(Type, Name, initial)                                                                                  \
    READ_ONLY(Type, Name, initial)                                                                                     \
    static void Set##Name(Type value) { s_##Name = value; }
#include "core/switches.inc"
#undef FIELD
#undef READ_ONLY
#undef PROPERTY

    static bool EnableHTTPS() { return s_EnableHTTTPS; }
    static void SetEnableHTTPS(bool enable) { s_EnableHTTTPS = enable; }
    static bool HmtEnableShare() { return s_HmtEnableShare; }
    static bool HmtEnableGiftExchange() { return s_HmtEnableGiftExchange; }
    static int MaxUnimportantEffectCount() { return s_MaxUnimportantEffectCountHigh; }

    // These are on when both the general switch and the platform's are.
    static bool EnableShare() { return s_EnableShare && s_EnableShareAndroid; }
    static bool EnableGiftExchange() { return s_EnableGiftExchange && s_EnableGiftExchangeAndroid; }
    static bool EnableLinkJump() { return s_EnableLinkJump && s_EnableLinkJumpAndroid; }
    static bool JingLingEnabled() { return s_JingLingEnabled && s_JingLingEnabledAndroid; }
    static void SetJingLingEnabled(bool enabled) { s_JingLingEnabled = enabled; }

    // Scripts still call these; like their names for `SetSwitch`, they change nothing.
    static void SetGuildRenameDuration(int) {}
    static void SetParticleEffectShrinkThreshold(int) {}
    static void SetExceptionCountLimit(int) {}
    static void SetSecondChargeAmount(float) {}
};

} // namespace Quill::Core
