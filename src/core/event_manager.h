#pragma once

#include "base/callback.h"
#include "core/event_argument.h"
#include "core/event_types.h"

#include <array>

namespace Quill {

// A listener of any signature. `invoke` is only given arguments of the listener's `shape`.
struct EventHandler {
    Ref<CallTarget> target;
    void (*invoke)(CallTarget&, EventArguments) = nullptr;
    EventShape shape = 0;
};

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
        return Add(type, {handler.GetTarget(), Invoke<Args...>, SHAPE_OF<Args...>});
    }

    template <class... Args>
    static void RemoveListener(EnumEventType type, const Listener<Args...>& handler) {
        Remove(type, handler.GetTarget());
    }

    template <class... Args>
    static void Broadcast(EnumEventType type, const Args&... args) {
        const std::array<EventArgument, sizeof...(Args)> arguments{EventParameter<const Args&>::Pack(args)...};
        Dispatch(type, SHAPE_OF<const Args&...>, arguments);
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
    template <class... Args>
    static void Invoke(CallTarget& target, [[maybe_unused]] EventArguments arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            static_cast<typename Listener<Args...>::Target&>(target).Invoke(
                EventParameter<Args>::Unpack(arguments[I])...);
        }(std::index_sequence_for<Args...>());
    }

    static Action Add(EnumEventType type, const EventHandler& handler);
    static void Remove(EnumEventType type, CallTarget* target);
    static void Dispatch(EnumEventType type, EventShape shape, EventArguments arguments);
};

} // namespace Quill
