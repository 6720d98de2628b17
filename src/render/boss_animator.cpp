/*
 * Turns requests for boss and robber moves into animator parameters, with the current state
 * deciding whether a request counts. Each method fetches its animator anew, gives up without one,
 * and compares the current state with the path hashes made here. The boss's stand and attacks
 * share the integer "Attack", while deaths and hits use triggers.
 */
#include "render/model_animator.h"
#include "script/hotfix.h"

namespace Quill::Render {

using Plinth::Animator;

// Each string is a layer name, a dot and a state name. A state renamed in the animator needs its
// string changed too, or the checks below stop matching.
const int BossAnimator::Attack1State = Animator::StringToHash("Base Layer.Attack1");
const int BossAnimator::Attack2State = Animator::StringToHash("Base Layer.Attack2");
const int BossAnimator::BornState = Animator::StringToHash("Base Layer.Born");
const int BossAnimator::StandState = Animator::StringToHash("Base Layer.Stand");
const int BossAnimator::DieState = Animator::StringToHash("Base Layer.Die");

const int RobberAnimator::StandState = Animator::StringToHash("Base Layer.Stand");
const int RobberAnimator::DieState = Animator::StringToHash("Base Layer.Die");
const int RobberAnimator::FrontHitState = Animator::StringToHash("Base Layer.FrontHit");

void BossAnimator::Attack1() {
    HOTFIX(BossAnimator, Attack1);
    Animator* animator = ComponentAnimator.Get();
    if (!animator)
        return;
    const int state = GetCurrentState();
    // A boss being born or dying is not pulled into an attack, and one already in Attack1 is left
    // alone.
    if (state == StandState || state == Attack2State)
        animator->SetInteger("Attack", 1);
}

void BossAnimator::Attack2() {
    HOTFIX(BossAnimator, Attack2);
    Animator* animator = ComponentAnimator.Get();
    if (!animator)
        return;
    const int state = GetCurrentState();
    if (state == StandState || state == Attack1State)
        animator->SetInteger("Attack", 2);
}

void BossAnimator::Stand() {
    HOTFIX(BossAnimator, Stand);
    Animator* animator = ComponentAnimator.Get();
    if (!animator)
        return;
    const int state = GetCurrentState();
    if (state == Attack2State || state == Attack1State)
        animator->SetInteger("Attack", 0);
}

void BossAnimator::Die() {
    HOTFIX(BossAnimator, Die);
    Animator* animator = ComponentAnimator.Get();
    // Once the die state is reached, further calls leave the trigger unset.
    if (animator && GetCurrentState() != DieState)
        animator->SetTrigger("Die");
}

void RobberAnimator::FrontHit() {
    HOTFIX(RobberAnimator, FrontHit);
    Animator* animator = ComponentAnimator.Get();
    if (animator && GetCurrentState() != DieState)
        animator->SetTrigger("FrontHit");
}

void RobberAnimator::Die() {
    HOTFIX(RobberAnimator, Die);
    Animator* animator = ComponentAnimator.Get();
    if (animator && GetCurrentState() != DieState)
        animator->SetTrigger("Die");
}

} // namespace Quill::Render
