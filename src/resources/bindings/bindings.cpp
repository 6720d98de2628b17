/*
 * Declares the core and patch types ahead of the resource types, and does so once, however often
 * it is called.
 */
#include "resources/bindings/bindings.h"

#include "core/bindings/bindings.h"
#include "patch/bindings/bindings.h"

#include <utility>

namespace Quill::Resources {

void BindResources() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Core::BindCore();
    Patch::BindPatch();
    BindResourceMgr();
    BindBundleStores();
    BindComponentRefs();
}

} // namespace Quill::Resources
