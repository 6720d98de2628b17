#pragma once

#include "core/event_manager.h"
#include "core/event_signature.h"

namespace Quill {

// The listeners of one event id, in the order of their adding. The list never changes while it is being walked.
class EventRegistry {
public:
    explicit EventRegistry(EventSignature signature) : signature(std::move(signature)) {}

    void Add(const EventHandler& handler);
    void Remove(const Ref<CallTarget>& target);
    void AddOwner(const Script::Table& owner, const Script::Function& function);
    void RemoveOwner(const Script::Table& owner, const Script::Function& function);

    void Broadcast(EventShape shape, EventArguments arguments);

    EventSignature signature;

private:
    std::vector<EventHandler>::iterator Find(const CallTarget& target);
    void RunDelayed();

    std::vector<EventHandler> m_Handlers;
    std::vector<Action> m_Delayed;
    bool m_IsBroadcasting = false;
};

} // namespace Quill
