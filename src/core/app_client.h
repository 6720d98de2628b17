#pragma once

#include "base/text.h"

#include <cstdint>

namespace Quill::Core {

// What the whole client knows about itself. Main thread only.
class CAppClient {
public:
    // The scene that is loaded; null before start-up.
    static const NullableText& CurrentLevelName() { return s_CurrentLevelName; }
    static void SetCurrentLevelName(NullableText name) { s_CurrentLevelName = std::move(name); }

    // Kept by scripts alone.
    static bool IsFocus() { return s_IsFocus; }
    static void SetIsFocus(bool isFocus) { s_IsFocus = isFocus; }

    static bool IsPCClient() { return false; }
    static std::uint16_t GetPingValue() { return PING_VALUE; }

    // An estimate that advances with the tick clock. It never goes back: set to an earlier time, it stands still
    // until that has caught up.
    static std::uint64_t ServerTime();
    static void SetServerTime(std::uint64_t time);

private:
    static constexpr std::uint16_t PING_VALUE = 100;

    static inline NullableText s_CurrentLevelName;
    static inline bool s_IsFocus = false;
    static inline std::uint64_t s_LastSyncServerTime = 0;
    static inline std::uint64_t s_LastSyncClientTime = 0;
    static inline std::uint64_t s_LastReturnedServerTime = 0;
};

} // namespace Quill::Core
