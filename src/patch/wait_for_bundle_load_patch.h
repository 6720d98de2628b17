#pragma once

#include "engine/bundle.h"

namespace Quill::Patch {

// What the patcher's bundle helpers complete. An engine routine that yields it waits until it is `Done`.
class WaitForBundleLoadPatch final : public Plinth::AsyncOperation {
public:
    bool IsDone() const override { return Done; }

    // Null when the load failed.
    Ref<Plinth::Bundle> bundle;
    bool Done = false;
};

} // namespace Quill::Patch
