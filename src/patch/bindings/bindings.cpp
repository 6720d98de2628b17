#include "patch/bindings/bindings.h"

#include "core/bindings/bindings.h"
#include "device/bindings/bindings.h"

#include <utility>

namespace Quill::Engine {

void BindPatch() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindCore();
    BindDevice();
    BindPatchFormats();
    BindPatchMgr();
}

} // namespace Quill::Engine
