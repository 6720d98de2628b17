#include "resources/bindings/bindings.h"

#include "core/bindings/bindings.h"
#include "patch/bindings/bindings.h"

#include <utility>

namespace Quill::Engine {

void BindResources() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindCore();
    BindPatch();
    BindResourceMgr();
    BindBundleStores();
    BindComponentRefs();
}

} // namespace Quill::Engine
