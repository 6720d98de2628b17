#pragma once

#include "core/coroutine_mgr.h"
#include "engine/behaviour.h"

namespace Quill::Engine {

// Stands in a template or a scene for the asset references of another component, which are shipped as paths.
// After a load the resource manager has each one restore them, and then destroys it.
class CComponentRef : public Plinth::Behaviour {
public:
    virtual Ref<CCoroutine> RebuildRef() = 0;

protected:
    // The routine reads the reference after each wait: it ends with it, whoever else holds its handle.
    Ref<CCoroutine> StartRebuild(Routine routine) {
        CCoroutineMgr::Inst().CancelCoroutine(m_Rebuild);
        m_Rebuild = CCoroutineMgr::Inst().StartCoroutine(std::move(routine));
        return m_Rebuild;
    }

private:
    void OnDestroy() override { CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_Rebuild, nullptr)); }
    void OnDiscard() override { CCoroutineMgr::Inst().CancelCoroutine(std::exchange(m_Rebuild, nullptr)); }

    Ref<CCoroutine> m_Rebuild;
};

} // namespace Quill::Engine
