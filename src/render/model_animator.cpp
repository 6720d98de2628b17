/*
 * Finds the animator inside a figure's model, gives it a controller and hangs the weapon on the
 * figure's nodes. IsReady holds the outcome of CheckAnimatorMounted, which runs at the start and
 * again whenever a controller is set, and ReadyAnimator passes the animator on only while that
 * holds. StartUp reports what is missing and then calls Init, where derived figures do their own
 * preparation.
 */
#include "render/model_animator.h"

#include "core/log_mgr.h"
#include "core/utility.h"
#include "script/class_info.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Quill::Render {
namespace {

using Plinth::Animator;
using Plinth::Quaternion;
using Plinth::SceneObject;
using Plinth::Vector3;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Four zeros are finite but describe no rotation, so the squared length must be above 0 as well.
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 0;
}

// As the log shows an asset or a component: its name and its class.
std::string TextForm(const Plinth::Entity& entity) {
    return fmt::format("{} ({})", entity.Name(), Script::ClassInfo::Of(entity).ShortName());
}

} // namespace

// Both are asked, since IsReady is not reset when the model goes and may still be true then.
Animator* ModelAnimator::ReadyAnimator() const {
    return IsReady ? ComponentAnimator.Get() : nullptr;
}

void ModelAnimator::OnStart() {
    IsReady = CheckAnimatorMounted();
}

// May run before the model exists: the search then finds nothing, the answer is false, and a later
// call searches again.
bool ModelAnimator::CheckAnimatorMounted() {
    HOTFIX(ModelAnimator, CheckAnimatorMounted);
    bool foundNow = false;
    if (!ComponentAnimator) {
        ComponentAnimator = FindAnimator();
        foundNow = ComponentAnimator.Get() != nullptr;
    }
    if (Animator* animator = ComponentAnimator.Get(); animator && _runtimeAnimatorController) {
        animator->SetRuntimeAnimatorController(_runtimeAnimatorController);
        return true;
    }
    // An animator still without a controller has no states; the actions steer it without effect until one comes.
    return foundNow;
}

Animator* ModelAnimator::FindAnimator() {
    HOTFIX(ModelAnimator, FindAnimator);
    Animator* found = Owner().GetComponent<Animator>(SceneObject::Reach::ActiveChildren);
    if (found)
        found->applyRootMotion = false;
    return found;
}

void ModelAnimator::SetRuntimeAnimatorController(Ref<Plinth::RuntimeAnimatorController> controller) {
    HOTFIX(ModelAnimator, SetRuntimeAnimatorController, controller);
    // Stored before the check, which reads the member. A controller that comes ahead of the model
    // is thus kept for a later call, and the parameter is not used after the move.
    _runtimeAnimatorController = std::move(controller);
    IsReady = CheckAnimatorMounted();
    // The lines are not made while nobody reads them: a pooled figure takes its controller every time it is built.
    if (!_runtimeAnimatorController || !Core::CLogMgr::EnableLog)
        return;
    for (const Ref<Plinth::AnimationClip>& clip : _runtimeAnimatorController->animationClips())
        Core::CLogMgr::Log(fmt::format("-----------------{}", TextForm(*clip)));
}

// Neither a failed mount nor a missing weapon stops it, so an override of Init has to check what
// it uses.
void ModelAnimator::StartUp() {
    HOTFIX(ModelAnimator, StartUp);
    if (!IsReady)
        Core::CLogMgr::LogError("动画文件挂载失败，可能会影响后续操作！！！", this);
    if (!WeaponTransform && Core::CLogMgr::EnableLog)
        Core::CLogMgr::Log(fmt::format("{}: 当前模型暂未佩戴武器。", TextForm(*this)), this);
    Init();
}

void ModelAnimator::Init() {
    HOTFIX(ModelAnimator, Init);
}

// Asks the animator directly, not through IsReady. The result can be compared only with hashes of
// full state paths.
int ModelAnimator::GetCurrentState() const {
    HOTFIX(ModelAnimator, GetCurrentState);
    const Animator* animator = ComponentAnimator.Get();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).fullPathHash : std::numeric_limits<int>::max();
}

void ModelAnimator::MountWeaponTo(SceneObject* parent) {
    HOTFIX(ModelAnimator, MountWeaponTo, parent);
    SceneObject* weapon = WeaponTransform.Get();
    if (!weapon)
        return;
    if (!parent) {
        // Hidden before it loses its parent, so that it does not show outside the figure.
        weapon->SetActive(false);
        weapon->SetParent(nullptr);
        return;
    }
    // Repeated calls, as from one attack after another, end here and leave the weapon's local
    // place as it is.
    if (weapon->Parent() == parent)
        return;
    weapon->SetActive(true);
    weapon->SetParent(parent, false);
    // Reset after the change of parent, because the local place is measured from the new one.
    weapon->SetLocalPosition({});
    weapon->SetLocalRotation({});
    weapon->SetLocalScale({1, 1, 1});
}

// Unlike MountWeaponTo it neither shows nor hides the node, and it sets the place again even when
// the target is already the parent.
void ModelAnimator::MoveWeaponNode(SceneObject* node, SceneObject* target, Vector3 pos, Quaternion rotation) {
    HOTFIX(ModelAnimator, MoveWeaponNode, node, target, pos, rotation);
    // A weapon without that bone, a figure without that node or a place that is no number: the move is left out.
    if (!node || !target || !Finite(pos) || !Finite(rotation)) {
        // Only the first reason is named, in the order node, target, place.
        Core::CLogMgr::LogWarning(fmt::format("{} skips a weapon move: {}", Owner().Name(),
                                              !node     ? "no weapon node"
                                              : !target ? "no node to move it to"
                                                        : "no place"),
                                  this);
        return;
    }
    node->SetParent(target, false);
    node->SetLocalPosition(pos);
    node->SetLocalRotation(rotation);
    node->SetLocalScale({1, 1, 1});
}

} // namespace Quill::Render
