/*
 * Steers a player figure's animator through its parameters and moves the weapon to suit the
 * action. Each action asks ReadyAnimator first and does nothing without one. Attacks take up the
 * weapon and compare the current state with the hashes kept here, while running and jumping put it
 * away. Stand puts the attack number and the two walking flags back.
 */
#include "render/model_animator.h"
#include "script/hotfix.h"

namespace Quill::Render {

using Plinth::Animator;

// Hashes of full paths, layer name included, because GetCurrentState returns the full path hash; a
// bare state name would not match.
const int LeadingModelAnimator::StandState = Animator::StringToHash("Base Layer.Stand");
const int LeadingModelAnimator::RunState = Animator::StringToHash("Base Layer.Run");
const int LeadingModelAnimator::Attack1State = Animator::StringToHash("Base Layer.Attack1");
const int LeadingModelAnimator::Attack2State = Animator::StringToHash("Base Layer.Attack2");
const int LeadingModelAnimator::JumpState = Animator::StringToHash("Base Layer.Jump");

// The weapon goes to the attack node even when the state then refuses the attack. A call while
// running or during Attack1 itself leaves the parameter alone.
void LeadingModelAnimator::Attack1() {
    HOTFIX(LeadingModelAnimator, Attack1);
    Animator* animator = ReadyAnimator();
    if (!animator)
        return;
    TakeUpWeapon();
    const int state = GetCurrentState();
    if (state == StandState || state == Attack2State) {
        AttackShakeBefore();
        animator->SetInteger("Attack", 1);
    }
}

// The mirror of Attack1: called during the first attack, it sets the number to 2.
void LeadingModelAnimator::Attack2() {
    HOTFIX(LeadingModelAnimator, Attack2);
    Animator* animator = ReadyAnimator();
    if (!animator)
        return;
    TakeUpWeapon();
    const int state = GetCurrentState();
    if (state == StandState || state == Attack1State) {
        AttackShakeBefore();
        animator->SetInteger("Attack", 2);
    }
}

// AttackShakeAfter runs on each call with a ready animator, whether or not an attack came before,
// so an override must cope without a matching AttackShakeBefore.
void LeadingModelAnimator::Stand() {
    HOTFIX(LeadingModelAnimator, Stand);
    Animator* animator = ReadyAnimator();
    if (!animator)
        return;
    AttackShakeAfter();
    if (animator->GetInteger("Attack") > 0)
        animator->SetInteger("Attack", 0);
    if (animator->GetBool("Run"))
        animator->SetBool("Run", false);
    if (animator->GetBool("CarryWalk"))
        animator->SetBool("CarryWalk", false);
}

void LeadingModelAnimator::Run() {
    HOTFIX(LeadingModelAnimator, Run);
    Animator* animator = ReadyAnimator();
    if (!animator)
        return;
    PackUpWeapon();
    animator->SetBool("Run", true);
}

void LeadingModelAnimator::Jump() {
    HOTFIX(LeadingModelAnimator, Jump);
    Animator* animator = ReadyAnimator();
    if (!animator)
        return;
    PackUpWeapon();
    animator->SetTrigger("Jump");
}

void LeadingModelAnimator::Carry() {
    HOTFIX(LeadingModelAnimator, Carry);
    if (Animator* animator = ReadyAnimator())
        animator->SetTrigger("Carry");
}

void LeadingModelAnimator::CarryWalk() {
    HOTFIX(LeadingModelAnimator, CarryWalk);
    if (Animator* animator = ReadyAnimator())
        animator->SetBool("CarryWalk", true);
}

// Empty here: a derived figure overrides it to act just before the attack number is set.
void LeadingModelAnimator::AttackShakeBefore() {
    HOTFIX(LeadingModelAnimator, AttackShakeBefore);
}

void LeadingModelAnimator::AttackShakeAfter() {
    HOTFIX(LeadingModelAnimator, AttackShakeAfter);
}

// Without a rest node MountWeaponTo gets null and hides the weapon; TakeUpWeapon does the same
// without an attack node.
void LeadingModelAnimator::PackUpWeapon() {
    HOTFIX(LeadingModelAnimator, PackUpWeapon);
    MountWeaponTo(DefaultWeaponMountTransform.Get());
}

void LeadingModelAnimator::TakeUpWeapon() {
    HOTFIX(LeadingModelAnimator, TakeUpWeapon);
    MountWeaponTo(AttackWeaponMountTransform.Get());
}

} // namespace Quill::Render
