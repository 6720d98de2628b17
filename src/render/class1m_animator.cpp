/*
 * Swings a weapon by moving its second bone from the weapon to a node of the character and back.
 * `Init` must run first, while that bone is at rest, because it records the local pose that both
 * ways back restore. The `_animator` found there supplies the bones, and without it the swing
 * methods do nothing.
 */
#include "core/log_mgr.h"
#include "core/utility.h"
#include "render/model_animator.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Render {

using Plinth::SceneObject;

void Class1MAnimator::Init() {
    HOTFIX(Class1MAnimator, Init);
    SceneObject* weapon = WeaponTransform.Get();
    _animator = weapon ? weapon->GetComponent<WeaponAnimator>() : nullptr;
    // Searched before the weapon check, so it is set even when there is no weapon to swing.
    MainAce_R_Wuqi = Core::Utility::FindTransformFromAllSub(Owner(), "MainAce_R_Wuqi");
    if (!_animator) {
        Core::CLogMgr::LogWarning(fmt::format("{}: the weapon has no bones to swing", Owner().Name()), this);
        return;
    }
    if (SceneObject* bone = Bone(1)) {
        // Taken during a swing, this would be the pose under the other node, and the bone would
        // return to the wrong place.
        weaponBone1Pos = bone->LocalPosition();
        weaponBone1Rotate = bone->LocalRotation();
    }
}

SceneObject* Class1MAnimator::Bone(int index) const {
    const WeaponAnimator* weapon = _animator.Get();
    return weapon ? weapon->Item(index) : nullptr;
}

void Class1MAnimator::AttackShakeBefore() {
    HOTFIX(Class1MAnimator, AttackShakeBefore);
    // Without a weapon that lists its bones there is nothing to swing, which `Init` has logged.
    if (SceneObject* bone = _animator ? Bone(1) : nullptr)
        MoveWeaponNode(bone, MainAce_R_Wuqi.Get(), {}, {});
}

void Class1MAnimator::AttackShakeAfter() {
    HOTFIX(Class1MAnimator, AttackShakeAfter);
    if (SceneObject* bone = _animator ? Bone(1) : nullptr)
        MoveWeaponNode(bone, Bone(0), weaponBone1Pos, weaponBone1Rotate);
}

// Quietly: a weapon without two bones never swung.
void Class1MAnimator::PutWeaponBonesBack() {
    const WeaponAnimator* weapon = _animator.Get();
    if (!weapon || weapon->_weaponBones.size() < 2)
        return;
    // Read straight from the list, after the size check, rather than through `Bone`. A bone
    // already under its home is left untouched.
    SceneObject* bone = weapon->_weaponBones[1].Get();
    SceneObject* home = weapon->_weaponBones[0].Get();
    if (bone && home && bone->Parent() != home)
        MoveWeaponNode(bone, home, weaponBone1Pos, weaponBone1Rotate);
}

} // namespace Quill::Render
