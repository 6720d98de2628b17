#pragma once

#include "base/routine.h"
#include "core/waitable.h"

namespace Quill::Launch {

// The last step of the start-up, once the scripts run.
class CGameMain {
public:
    // From 0 to 1, for scripts.
    static inline float LoadProgress = 0;

    // Runs `StartClient` on `CCoroutineMgr`; the result is ready when that has ended.
    static Ref<Core::IWaitable> Start();
    static Routine StartClient();

    // Hooks for scripts.
    static void OnRPCTooFrequent(std::string_view message);
    static void Prewarm();
};

} // namespace Quill::Launch
