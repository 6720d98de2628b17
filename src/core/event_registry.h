#pragma once

#include "base/scope_exit.h"
#include "core/event_handler.h"
#include "core/event_signature.h"
#include "core/log_mgr.h"

namespace Quill::Core {

// The listeners of one event id, in the order of their adding. The list never changes while it is being walked.
class EventRegistry {
public:
    explicit EventRegistry(EventSignature signature) : signature(std::move(signature)) {}

    void Add(const EventHandler& handler);
    void Remove(const Ref<CallTarget>& target);
    void AddOwner(const Script::Table& owner, const Script::Function& function);
    void RemoveOwner(const Script::Table& owner, const Script::Function& function);

    // Hands each handler to `call`, and then makes the changes that were asked for meanwhile.
    template <class Call>
    void Broadcast(const Call& call) {
        if (std::exchange(m_IsBroadcasting, true))
            throw std::invalid_argument("CEventManager.Broadcast recursive broadcast is not allowed");
        {
            const ScopeExit done([this] { m_IsBroadcasting = false; });
            for (const EventHandler& handler : m_Handlers)
                LogFailureOf([&] { call(handler); });
        }
        if (!m_Delayed.empty())
            RunDelayed();
    }

    EventSignature signature;

private:
    std::vector<EventHandler>::iterator Find(const CallTarget& target);
    void RunDelayed();

    std::vector<EventHandler> m_Handlers;
    std::vector<Action> m_Delayed;
    bool m_IsBroadcasting = false;
};

} // namespace Quill::Core
