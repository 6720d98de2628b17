/*
 * Registers the device, game and SDK bindings with scripts, in that order.
 */
#include "sdk/bindings/bindings.h"

#include "device/bindings/bindings.h"
#include "game/bindings/bindings.h"

#include <utility>

namespace Quill::Sdk {

void BindSdk() {
    // The flag is set before the first binding runs, so a nested or later call returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Device::BindDevice();
    Game::BindGame();
    BindSdkConstants();
    BindSdkRecords();
    BindSdkCalls();
    BindSdkCallbacks();
}

} // namespace Quill::Sdk
