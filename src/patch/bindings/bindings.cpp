/*
 * Binds the core and device classes, then the patcher's own, once however often it is called.
 */
#include "patch/bindings/bindings.h"

#include "core/bindings/bindings.h"
#include "device/bindings/bindings.h"

#include <utility>

namespace Quill::Patch {

void BindPatch() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Core::BindCore();
    Device::BindDevice();
    BindPatchFormats();
    BindPatchMgr();
}

} // namespace Quill::Patch
