#pragma once

#include "core/coroutine_mgr.h"
#include "engine/behaviour.h"

namespace Quill::Resources {

// Stands in a template or a scene for the asset references of another component, which are shipped as paths.
// After a load the resource manager has each one restore them, and then destroys it.
class CComponentRef : public Plinth::Behaviour {
public:
    virtual Ref<Core::CCoroutine> RebuildRef() = 0;

protected:
    // The routine reads the reference after each wait, so it is the reference's own: it ends with it, whoever else
    // holds its handle, and goes on in an inactive template. A new rebuild ends the one before.
    Ref<Core::CCoroutine> StartRebuild(Routine routine) {
        Core::CCoroutineMgr::Inst().CancelCoroutine(m_Rebuild);
        m_Rebuild = Core::CCoroutineMgr::Inst().StartCoroutine(*this, std::move(routine), true);
        return m_Rebuild;
    }

private:
    Ref<Core::CCoroutine> m_Rebuild;
};

} // namespace Quill::Resources
