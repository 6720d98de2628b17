#pragma once

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Quill::Render {

// Lists the bones of a weapon model, as the weapon's asset names them.
class WeaponAnimator : public Plinth::Behaviour {
public:
    std::vector<Handle<Plinth::SceneObject>> _weaponBones;

    // Null, and logged, for an index outside the list.
    Plinth::SceneObject* Item(int boneIndex) const;
};

// Turns what a figure's model hears into events for the scripts: the carry and animation events that its clips call
// by name, and the start of a contact with another figure, whose parent node is named by that figure's id.
class AnimatorEventsReciver : public Plinth::Behaviour {
public:
    void CarryDone(int code);
    void CarryDown(int code);
    void AnimationEventReceive(const std::string& paramsStr);
    // Called by the trigger collider of the model when another collider first touches it.
    void OnTriggerEnter(Plinth::Component* other);
};

} // namespace Quill::Render

namespace Quill::Render {

// Drives the animator inside a figure's model. It sits on the figure's own object before the model exists; once the
// model and the controller have come, it finds the model's animator (turning its root motion off, since the figure
// is placed by the game), gives it the controller, and from then on moves the weapon between its rest node and the
// hand. A weapon or a node that is missing is skipped and logged.
class ModelAnimator : public Plinth::Behaviour {
public:
    Handle<Plinth::Animator> ComponentAnimator;
    Ref<Plinth::RuntimeAnimatorController> _runtimeAnimatorController;
    Handle<Plinth::SceneObject> WeaponTransform;
    Handle<Plinth::SceneObject> DefaultWeaponMountTransform;
    Handle<Plinth::SceneObject> AttackWeaponMountTransform;
    // The animator was found, and given the controller if there was one.
    bool IsReady = false;

    // Finds the animator unless it is known, and gives it the controller when both are there: whether it did, or
    // else whether this call found the animator.
    bool CheckAnimatorMounted();
    Plinth::Animator* FindAnimator();
    void SetRuntimeAnimatorController(Ref<Plinth::RuntimeAnimatorController> controller);
    // Called by the figure once its parts have loaded.
    void StartUp();
    virtual void Init();
    // Of layer 0; int max without an animator.
    int GetCurrentState() const;
    // Null puts the weapon away, hidden and loose; another node takes it in at rest.
    void MountWeaponTo(Plinth::SceneObject* parent);
    void MoveWeaponNode(Plinth::SceneObject* node, Plinth::SceneObject* target, Plinth::Vector3 pos,
                        Plinth::Quaternion rotation);
    // Called by the figure before its model and weapon go back: a weapon bone held elsewhere returns home.
    virtual void PutWeaponBonesBack() {}

protected:
    // The animator while the figure is ready and its model lives; null otherwise.
    Plinth::Animator* ReadyAnimator() const;

private:
    void OnStart() override;
};

// A player's figure: attacks from standing or from the other attack with the weapon in hand, runs and jumps with it
// put away. Every action waits until the animator is ready.
class LeadingModelAnimator : public ModelAnimator {
public:
    static const int StandState;
    static const int RunState;
    static const int Attack1State;
    static const int Attack2State;
    static const int JumpState;

    void Attack1();
    void Attack2();
    void Stand();
    void Run();
    void Jump();
    void Carry();
    void CarryWalk();
    virtual void AttackShakeBefore();
    virtual void AttackShakeAfter();
    virtual void PackUpWeapon();
    virtual void TakeUpWeapon();
};

// A player's figure whose weapon swings out of its sheath: while attacking, the weapon's second bone goes into the
// right hand, and comes back to where it hung under the first bone afterwards. A weapon without two bones, or a
// figure without the hand node, attacks without the move.
class Class1MAnimator : public LeadingModelAnimator {
public:
    Handle<WeaponAnimator> _animator;
    Handle<Plinth::SceneObject> MainAce_R_Wuqi;
    Plinth::Vector3 weaponBone1Pos;
    Plinth::Quaternion weaponBone1Rotate;

    void Init() override;
    void AttackShakeBefore() override;
    void AttackShakeAfter() override;
    void PutWeaponBonesBack() override;

private:
    // Bone 1 and bone 0 of the weapon, or null where there is none, which is logged.
    Plinth::SceneObject* Bone(int index) const;
};

// The boss: attacks in turn from standing, stands again after an attack, and dies once.
class BossAnimator : public ModelAnimator {
public:
    static const int Attack1State;
    static const int Attack2State;
    static const int BornState;
    static const int StandState;
    static const int DieState;

    void Attack1();
    void Attack2();
    void Stand();
    void Die();
};

// The robber: is hit from the front, and dies once.
class RobberAnimator : public ModelAnimator {
public:
    static const int StandState;
    static const int DieState;
    static const int FrontHitState;

    void FrontHit();
    void Die();
};

} // namespace Quill::Render
