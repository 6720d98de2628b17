/*
 * Calls a named script method on an object's components. `Scene::SendMessage` only queues, under
 * the lock, so any thread can use it; `Frame::DeliverMessages` later hands each message on to
 * `Scene::SendMessageNow`, which calls at once and tells whether a component had the method.
 */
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

void Call(Component& receiver, std::string_view method, const MessageArgument& argument) {
    const Script::Scope scope;
    scope.stack.PushObject(&receiver);
    scope.stack.PushText(method);
    scope.GetField();
    // Pushed again as the method's self; the argument, if it is one of the kinds below, follows
    // it.
    scope.stack.PushObject(&receiver);
    if (const auto* text = std::get_if<std::string>(&argument))
        scope.stack.PushText(*text);
    else if (const auto* number = std::get_if<double>(&argument))
        scope.stack.PushNumber(*number);
    else if (const auto* whole = std::get_if<std::int64_t>(&argument))
        scope.stack.PushInteger(*whole);
    else if (const auto* component = std::get_if<Handle<Component>>(&argument))
        scope.stack.PushObject(component->Get());
    scope.Call(0);
}

void Deliver(const Message& message) {
    // The path is looked up now, not when the message was sent, so an object made since then is
    // found.
    SceneObject* object = Scene::Find(message.path);
    if (!object || !Scene::SendMessageNow(*object, message.method, message.text))
        Log::Error(fmt::format("The message \"{}\" for \"{}\" has no receiver", message.method, message.path));
}

} // namespace

void Scene::SendMessage(std::string path, std::string method, std::string text) {
    const std::lock_guard lock(g_Lock);
    Queued().push_back({std::move(path), std::move(method), std::move(text)});
}

bool Scene::SendMessageNow(SceneObject& object, std::string_view method, const MessageArgument& argument) {
    bool received = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        const Script::ClassInfo& type = Script::ClassInfo::Of(*component);
        // Checked at each turn, as an earlier receiver's call may have destroyed this one.
        if (component->IsAlive() && type.FindMember(Script::MemberKind::Method, method)) {
            received = true;
            Frame::Guard([&] { Call(*component, method, argument); });
        }
    }
    return received;
}

void Frame::DeliverMessages() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(g_Lock);
        // Receivers run without the lock, as one that sends a message would lock it again on the
        // same thread; that message waits for the next call.
        messages.swap(Queued());
    }
    for (const Message& message : messages)
        Deliver(message);
}

} // namespace Plinth
