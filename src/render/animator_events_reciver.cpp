/*
 * Turns animation callbacks and trigger contacts into broadcasts of the event manager, with a log
 * line for each. The methods keep no state of their own, and listeners do the real work.
 */
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "render/model_animator.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <charconv>

namespace Quill::Render {

void AnimatorEventsReciver::CarryDone(int code) {
    HOTFIX(AnimatorEventsReciver, CarryDone, code);
    Core::CLogMgr::Log(fmt::format("-------------->CarryDone code:{}", code), this);
    // The code goes to the log only; listeners are not given it.
    Core::EventManager::Broadcast(Core::EnumEventType::YQCarryDone);
}

void AnimatorEventsReciver::CarryDown(int code) {
    HOTFIX(AnimatorEventsReciver, CarryDown, code);
    Core::CLogMgr::Log(fmt::format("-------------->CarryDown code:{}", code), this);
    Core::EventManager::Broadcast(Core::EnumEventType::YQCarryDown);
}

void AnimatorEventsReciver::AnimationEventReceive(const std::string& paramsStr) {
    HOTFIX(AnimatorEventsReciver, AnimationEventReceive, paramsStr);
    Core::CLogMgr::Log(fmt::format("-------------->AnimFinished:{}", paramsStr), this);
    Core::EventManager::Broadcast(Core::EnumEventType::MirraAnimationEventRecevie, paramsStr);
}

void AnimatorEventsReciver::OnTriggerEnter(Plinth::Component* other) {
    HOTFIX(AnimatorEventsReciver, OnTriggerEnter, other);
    // Nothing happens without a component, or when its owner has no parent, since the id is read
    // from the parent.
    const Plinth::SceneObject* parent = other ? other->Owner().Parent() : nullptr;
    if (!parent)
        return;
    // The touched object's id, in decimal, names its parent node; any other name is no object to meet.
    const std::string& name = parent->Name();
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be digits. "123" gives 123; "12a" stops early at the letter; "-1" fails
    // because the type is unsigned; a number beyond 64 bits gives an error. An empty name is
    // refused too.
    if (error != std::errc() || end != name.data() + name.size() || name.empty())
        return;
    Core::EventManager::Broadcast(Core::EnumEventType::YQMeetMonster, id);
    Core::CLogMgr::Log(fmt::format("-------------->OnTriggerEnter:{}", other->Name()), this);
}

} // namespace Quill::Render
