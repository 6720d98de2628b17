#pragma once

#include "core/coroutine_mgr.h"
#include "engine/behaviour.h"

namespace Quill::Engine {

// Stands in a template or a scene for the asset references of another component, which are shipped as paths.
// After a load the resource manager has each one restore them, and then destroys it.
class CComponentRef : public Plinth::Behaviour {
public:
    virtual Ref<CCoroutine> RebuildRef() = 0;
};

} // namespace Quill::Engine
