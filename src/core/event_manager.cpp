#include "core/event_manager.h"

#include "core/log_mgr.h"
#include "script/convert.h"

#include <fmt/format.h>

#include <map>

namespace Quill::Core {
namespace {

// The shape of no handler.
constexpr EventShape MISFIT = ~EventShape{0};

// Every id that has a signature. A registry never moves or goes, whatever is defined later.
class Registries {
public:
    static Registries& Inst() {
        static Registries& inst = *new Registries;
        return inst;
    }

    EventRegistry* Find(EnumEventType type) {
        if (const auto index = static_cast<std::size_t>(type); index < m_BuiltIn.size())
            return m_BuiltIn[index];
        const auto found = m_All.find(type);
        return found != m_All.end() ? &found->second : nullptr;
    }

    void Define(EnumEventType type, const EventSignature& signature) {
        EventRegistry& registry = m_All.try_emplace(type, signature).first->second;
        registry.signature = signature;
        if (const auto index = static_cast<std::size_t>(type); index < m_BuiltIn.size())
            m_BuiltIn[index] = &registry;
    }

    bool Spans(EnumEventType type) const { return type >= EnumEventType{} && type <= m_All.rbegin()->first; }

private:
    Registries() {
        std::int32_t id = 0;
        for (const std::optional<EventSignature>& signature : EventSignature::BuiltIn()) {
            if (signature)
                Define(EnumEventType{id}, *signature);
            ++id;
        }
    }

    std::map<EnumEventType, EventRegistry> m_All;
    std::array<EventRegistry*, static_cast<std::size_t>(EnumEventType::EndOfEnum)> m_BuiltIn{};
};

[[noreturn]] void RaiseUnknownType(std::string_view operation) {
    throw std::invalid_argument(fmt::format("CEventManager.{} got unknown event type", operation));
}

EventRegistry& RegistryFor(std::string_view operation, EnumEventType type) {
    EventRegistry* registry = Registries::Inst().Find(type);
    if (!registry)
        RaiseUnknownType(operation);
    return *registry;
}

EventRegistry& RegistryToAddTo(EnumEventType type) {
    if (Registries::Inst().Spans(type) && !Registries::Inst().Find(type))
        CLogMgr::Log(fmt::format("type:{}", static_cast<std::int32_t>(type)));
    return RegistryFor("AddListener", type);
}

void RequireRightHandler(bool isRight) {
    if (!isRight)
        throw std::invalid_argument("CEventManager.AddListener got wrong delegate type");
}

} // namespace

Action EventManager::Add(EnumEventType type, const EventHandler& handler) {
    EventRegistry& registry = RegistryToAddTo(type);
    RequireRightHandler(handler.target && handler.shape == registry.signature.Shape());
    registry.Add(handler);
    return [&registry, target = handler.target] { registry.Remove(target); };
}

void EventManager::Remove(EnumEventType type, CallTarget* target) {
    EventRegistry& registry = RegistryFor("RemoveListener", type);
    if (target)
        registry.Remove(target);
}

EventRegistry& EventManager::RegistryToBroadcastTo(EnumEventType type) {
    return RegistryFor("Broadcast", type);
}

Action EventManager::AddScriptListener(EnumEventType type, const Script::Table& owner,
                                       const Script::Function& handler) {
    EventRegistry& registry = RegistryToAddTo(type);
    RequireRightHandler(static_cast<bool>(handler));
    registry.AddOwner(owner, handler);
    return [&registry, owner, handler] { registry.RemoveOwner(owner, handler); };
}

void EventManager::RemoveScriptListener(EnumEventType type, const Script::Table& owner,
                                        const Script::Function& handler) {
    RegistryFor("RemoveListener", type).RemoveOwner(owner, handler);
}

void EventManager::BroadcastFromScript(EnumEventType type, const Script::Variadic<>& values) {
    EventRegistry& registry = RegistryToBroadcastTo(type);
    const Script::Scope scope;
    const auto converted = registry.signature.Convert(scope, values);
    const EventShape shape = converted ? registry.signature.Shape() : MISFIT;
    const EventArguments arguments = converted ? EventArguments(*converted) : EventArguments();
    registry.Broadcast([&](const EventHandler& handler) { handler.CallPacked(shape, arguments); });
}

void EventManager::AddLuaEvents(const Script::Table& tbl) {
    if (!tbl)
        return;
    tbl.ForEach([](const Script::Value& name, const Script::Value& value) {
        if (name.GetType() != Script::Type::String || value.GetType() != Script::Type::Integer)
            return;
        if (const auto id = value.As<std::int64_t>(); id >= 0 && std::in_range<std::int32_t>(id))
            Registries::Inst().Define(static_cast<EnumEventType>(id), {EventSignature::Kind::Table});
    });
}

} // namespace Quill::Core
