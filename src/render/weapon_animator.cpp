/*
 * Looks up a weapon bone by index; a negative or too large index is logged and gives null, so
 * callers must check the result.
 */
#include "core/log_mgr.h"
#include "render/model_animator.h"
#include "script/hotfix.h"

namespace Quill::Render {

Plinth::SceneObject* WeaponAnimator::Item(int boneIndex) const {
    HOTFIX(WeaponAnimator, Item, boneIndex);
    if (boneIndex < 0 || static_cast<std::size_t>(boneIndex) >= _weaponBones.size()) {
        Core::CLogMgr::LogError("boneIndex out of _weaponBones length", this);
        return nullptr;
    }
    return _weaponBones[static_cast<std::size_t>(boneIndex)].Get();
}

} // namespace Quill::Render
