#pragma once

#include "core/event_registry.h"
#include "core/event_types.h"

namespace Quill::Core {

// The process's event bus. Each id has one signature; an unknown id, a handler of another signature and a broadcast
// from inside a broadcast of the same id raise `std::invalid_argument`. A failing handler is logged and the others
// still run. Adding and removing during a broadcast of the same id take effect when it ends. Main thread only.
//
//     m_Remove = EventManager::AddListener<bool>(EnumEventType::AppFocusChange, {this, &Door::OnFocus});
//     EventManager::Broadcast(EnumEventType::AppFocusChange, true);
class EventManager {
public:
    template <class... Args>
    using Listener = std::type_identity_t<Callback<void(Args...)>>;

    // A handler that is already listed stays listed once. Answers an action that removes it.
    template <class... Args>
    static Action AddListener(EnumEventType type, const Listener<Args...>& handler) {
        return Add(type, EventHandler::Of(handler));
    }

    template <class... Args>
    static void RemoveListener(EnumEventType type, const Listener<Args...>& handler) {
        Remove(type, handler.GetTarget());
    }

    template <class... Args>
    static void Broadcast(EnumEventType type, const Args&... args) {
        RegistryToBroadcastTo(type).Broadcast([&](const EventHandler& handler) { handler.Call(args...); });
    }

    // A script function is called once for each time that an owner added it, with that owner before the event's
    // arguments. Without an owner it gets the arguments alone.
    static Action AddScriptListener(EnumEventType type, const Script::Table& owner, const Script::Function& handler);
    static void RemoveScriptListener(EnumEventType type, const Script::Table& owner, const Script::Function& handler);
    // Converts `values` by the id's signature.
    static void BroadcastFromScript(EnumEventType type, const Script::Variadic<>& values);

    // Defines the ids that `tbl` maps names to, as events that carry one script table.
    static void AddLuaEvents(const Script::Table& tbl);

private:
    static Action Add(EnumEventType type, const EventHandler& handler);
    static void Remove(EnumEventType type, CallTarget* target);
    static EventRegistry& RegistryToBroadcastTo(EnumEventType type);
};

} // namespace Quill::Core
