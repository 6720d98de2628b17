#include "engine/frame.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "script/class_info.h"

#include <fmt/core.h>

#include <mutex>

namespace Plinth {
namespace {

struct Message {
    std::string path;
    std::string method;
    std::string text;
};

std::mutex g_Lock;

std::vector<Message>& Queued() {
    static auto& queued = *new std::vector<Message>;
    return queued;
}

void Call(Component& receiver, const Message& message) {
    const Script::Scope scope;
    scope.stack.PushObject(&receiver);
    scope.stack.PushText(message.method);
    scope.GetField();
    scope.stack.PushObject(&receiver);
    scope.stack.PushText(message.text);
    scope.Call(0);
}

void Deliver(const Message& message) {
    bool received = false;
    if (SceneObject* object = Scene::Find(message.path)) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            const Script::ClassInfo& type = Script::ClassInfo::Of(*component);
            if (component->IsAlive() && type.FindMember(Script::MemberKind::Method, message.method)) {
                received = true;
                Frame::Guard([&] { Call(*component, message); });
            }
        }
    }
    if (!received)
        Log::Error(fmt::format("The message \"{}\" for \"{}\" has no receiver", message.method, message.path));
}

} // namespace

void Scene::SendMessage(std::string path, std::string method, std::string text) {
    const std::lock_guard lock(g_Lock);
    Queued().push_back({std::move(path), std::move(method), std::move(text)});
}

void Frame::DeliverMessages() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(g_Lock);
        messages.swap(Queued());
    }
    for (const Message& message : messages)
        Deliver(message);
}

} // namespace Plinth
