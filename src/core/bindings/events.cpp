#include "core/bindings/bindings.h"
#include "core/event_manager.h"
#include "script/bind.h"

namespace Quill::Core {

using namespace Script;

void BindEvents() {
    Enum<EnumEventType>("EnumEventType", {
#define EVENT(name, ...) {#name, EnumEventType::name},
#define RESERVED EVENT
#include "core/event_types.inc"
#undef EVENT
#undef RESERVED
                                         });

    Class<EventManager>("EventManager")
        .Static("AddListener", &EventManager::AddScriptListener)
        .Static("AddListener",
                [](EnumEventType type, const Function& handler) {
                    return EventManager::AddScriptListener(type, nullptr, handler);
                })
        .Static("RemoveListener", &EventManager::RemoveScriptListener)
        .Static("RemoveListener",
                [](EnumEventType type, const Function& handler) {
                    EventManager::RemoveScriptListener(type, nullptr, handler);
                })
        .Static("Broadcast", &EventManager::BroadcastFromScript)
        .Static("AddLuaEvents", &EventManager::AddLuaEvents);
}

} // namespace Quill::Core
