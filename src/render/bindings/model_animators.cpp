/*
 * Registers the animator classes scripts use to drive models. ModelAnimator sits on
 * Plinth::Behaviour and holds the setup, state and weapon mounting calls; the leading, boss and
 * robber animators derive from it and add their own states and actions, and Class1MAnimator
 * derives from the leading one. WeaponAnimator and AnimatorEventsReciver stand apart, directly on
 * Plinth::Behaviour. Each base is registered before the classes built on it, and new animators
 * should keep that order.
 */
#include "render/bindings/bindings.h"
#include "render/model_animator.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindModelAnimators() {
    // What is bound here is shared by the derived animators, so they list just what they add. A
    // change to one of these names reaches scripts that work with any of them.
    Class<ModelAnimator, Plinth::Behaviour>("Quill.Game.ModelAnimator")
        .Constructor<>()
        .Stored("ComponentAnimator", &ModelAnimator::ComponentAnimator)
        .Stored("_runtimeAnimatorController", &ModelAnimator::_runtimeAnimatorController)
        .Stored("WeaponTransform", &ModelAnimator::WeaponTransform)
        .Stored("DefaultWeaponMountTransform", &ModelAnimator::DefaultWeaponMountTransform)
        .Stored("AttackWeaponMountTransform", &ModelAnimator::AttackWeaponMountTransform)
        .Stored("IsReady", &ModelAnimator::IsReady)
        .Method("CheckAnimatorMounted", &ModelAnimator::CheckAnimatorMounted)
        .Method("FindAnimator", &ModelAnimator::FindAnimator)
        .Method("SetRuntimeAnimatorController", &ModelAnimator::SetRuntimeAnimatorController)
        .Method("StartUp", &ModelAnimator::StartUp)
        .Method("Init", &ModelAnimator::Init)
        .Method("GetCurrentState", &ModelAnimator::GetCurrentState)
        .Method("MountWeaponTo", &ModelAnimator::MountWeaponTo)
        .Method("MoveWeaponNode", &ModelAnimator::MoveWeaponNode)
        .Method("PutWeaponBonesBack", &ModelAnimator::PutWeaponBonesBack);

    // Constants are passed as values, with no address taken, unlike the member pointers around
    // them. Carry, CarryWalk and the weapon and shake methods have no state constant listed beside
    // them.
    Class<LeadingModelAnimator, ModelAnimator>("Quill.Game.LeadingModelAnimator")
        .Constructor<>()
        .Constant("StandState", LeadingModelAnimator::StandState)
        .Constant("RunState", LeadingModelAnimator::RunState)
        .Constant("Attack1State", LeadingModelAnimator::Attack1State)
        .Constant("Attack2State", LeadingModelAnimator::Attack2State)
        .Constant("JumpState", LeadingModelAnimator::JumpState)
        .Method("Attack1", &LeadingModelAnimator::Attack1)
        .Method("Attack2", &LeadingModelAnimator::Attack2)
        .Method("Stand", &LeadingModelAnimator::Stand)
        .Method("Run", &LeadingModelAnimator::Run)
        .Method("Jump", &LeadingModelAnimator::Jump)
        .Method("Carry", &LeadingModelAnimator::Carry)
        .Method("CarryWalk", &LeadingModelAnimator::CarryWalk)
        .Method("AttackShakeBefore", &LeadingModelAnimator::AttackShakeBefore)
        .Method("AttackShakeAfter", &LeadingModelAnimator::AttackShakeAfter)
        .Method("PackUpWeapon", &LeadingModelAnimator::PackUpWeapon)
        .Method("TakeUpWeapon", &LeadingModelAnimator::TakeUpWeapon);

    // Three levels deep: this class, then LeadingModelAnimator, then ModelAnimator. Its own
    // _animator is a separate member from the ComponentAnimator bound on ModelAnimator.
    Class<Class1MAnimator, LeadingModelAnimator>("Quill.Game.Class1MAnimator")
        .Constructor<>()
        .Stored("_animator", &Class1MAnimator::_animator)
        .Stored("MainAce_R_Wuqi", &Class1MAnimator::MainAce_R_Wuqi)
        .Stored("weaponBone1Pos", &Class1MAnimator::weaponBone1Pos)
        .Stored("weaponBone1Rotate", &Class1MAnimator::weaponBone1Rotate);

    // Attack1State, Attack2State and StandState repeat names from LeadingModelAnimator, but the
    // two classes are siblings and nothing here makes the values equal. Scripts should take the
    // constant from the class they are driving. BornState has no method of its own in this list.
    Class<BossAnimator, ModelAnimator>("Quill.Game.BossAnimator")
        .Constructor<>()
        .Constant("Attack1State", BossAnimator::Attack1State)
        .Constant("Attack2State", BossAnimator::Attack2State)
        .Constant("BornState", BossAnimator::BornState)
        .Constant("StandState", BossAnimator::StandState)
        .Constant("DieState", BossAnimator::DieState)
        .Method("Attack1", &BossAnimator::Attack1)
        .Method("Attack2", &BossAnimator::Attack2)
        .Method("Stand", &BossAnimator::Stand)
        .Method("Die", &BossAnimator::Die);

    // StandState is exposed without a Stand method, whereas FrontHit and Die each have both a
    // constant and a method.
    Class<RobberAnimator, ModelAnimator>("Quill.Game.RobberAnimator")
        .Constructor<>()
        .Constant("StandState", RobberAnimator::StandState)
        .Constant("DieState", RobberAnimator::DieState)
        .Constant("FrontHitState", RobberAnimator::FrontHitState)
        .Method("FrontHit", &RobberAnimator::FrontHit)
        .Method("Die", &RobberAnimator::Die);

    // Item is bound twice on purpose of access: indexing the object and calling Item by name reach
    // the same function, so a change to it affects both forms.
    Class<WeaponAnimator, Plinth::Behaviour>("WeaponAnimator")
        .Constructor<>()
        .Stored("_weaponBones", &WeaponAnimator::_weaponBones)
        .Indexer(&WeaponAnimator::Item)
        .Method("Item", &WeaponAnimator::Item);

    // CarryDone and CarryDown are distinct methods with nearly the same name; check which one is
    // meant before editing either row.
    Class<AnimatorEventsReciver, Plinth::Behaviour>("AnimatorEventsReciver")
        .Constructor<>()
        .Method("CarryDone", &AnimatorEventsReciver::CarryDone)
        .Method("CarryDown", &AnimatorEventsReciver::CarryDown)
        .Method("AnimationEventReceive", &AnimatorEventsReciver::AnimationEventReceive)
        .Method("OnTriggerEnter", &AnimatorEventsReciver::OnTriggerEnter);
}

} // namespace Quill::Render
