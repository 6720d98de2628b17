#include "core/event_registry.h"

#include "script/convert.h"

namespace Quill::Core {
namespace {

// One script function as the listener of one id. A null owner stands for listening without one.
class ScriptHandler final : public CallTarget {
public:
    explicit ScriptHandler(Script::Function function) : m_Function(std::move(function)) {}

    bool SameAs(const CallTarget& other) const override {
        const auto* peer = dynamic_cast<const ScriptHandler*>(&other);
        return peer && peer->m_Function == m_Function;
    }

    static void Invoke(CallTarget& target, EventArguments arguments) {
        const auto& self = static_cast<ScriptHandler&>(target);
        for (const Script::Table& owner : self.owners)
            self.Call(owner, arguments);
    }

    std::vector<Script::Table> owners;

private:
    void Call(const Script::Table& owner, EventArguments arguments) const {
        const Script::Scope scope;
        m_Function.Push(scope.stack);
        if (owner)
            owner.Push(scope.stack);
        for (const EventArgument& argument : arguments)
            std::visit([&](const auto& value) { Script::Push(scope.stack, value); }, argument);
        scope.Call(0);
    }

    Script::Function m_Function;
};

} // namespace

void EventRegistry::Add(const EventHandler& handler) {
    if (m_IsBroadcasting)
        m_Delayed.emplace_back([this, handler] { Add(handler); });
    else if (Find(*handler.target) == m_Handlers.end())
        m_Handlers.push_back(handler);
}

void EventRegistry::Remove(const Ref<CallTarget>& target) {
    if (m_IsBroadcasting) {
        m_Delayed.emplace_back([this, target] { Remove(target); });
    } else if (const auto found = Find(*target); found != m_Handlers.end()) {
        // What the handler holds may use the bus when it is released, so the list must be whole by then.
        const EventHandler removed = std::move(*found);
        m_Handlers.erase(found);
    }
}

void EventRegistry::AddOwner(const Script::Table& owner, const Script::Function& function) {
    if (m_IsBroadcasting) {
        m_Delayed.emplace_back([this, owner, function] { AddOwner(owner, function); });
        return;
    }
    const Ref<ScriptHandler> handler = New<ScriptHandler>(function);
    Add({handler, ScriptHandler::Invoke, signature.Shape()});
    auto& owners = static_cast<ScriptHandler&>(*Find(*handler)->target).owners;
    if (owner || std::ranges::find(owners, owner) == owners.end())
        owners.push_back(owner);
}

void EventRegistry::RemoveOwner(const Script::Table& owner, const Script::Function& function) {
    if (m_IsBroadcasting) {
        m_Delayed.emplace_back([this, owner, function] { RemoveOwner(owner, function); });
        return;
    }
    const auto listed = Find(ScriptHandler(function));
    if (listed == m_Handlers.end())
        return;
    auto& owners = static_cast<ScriptHandler&>(*listed->target).owners;
    if (const auto found = std::ranges::find(owners, owner); found != owners.end())
        owners.erase(found);
    if (owners.empty())
        m_Handlers.erase(listed);
}

std::vector<EventHandler>::iterator EventRegistry::Find(const CallTarget& target) {
    return std::ranges::find_if(m_Handlers, [&](const EventHandler& each) { return each.target->SameAs(target); });
}

void EventRegistry::RunDelayed() {
    for (const Action& change : std::exchange(m_Delayed, {}))
        change();
}

} // namespace Quill::Core
