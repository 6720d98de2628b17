/*
 * Sets up the Java classes that exist from the start and finds or adds classes by name. The
 * registry is built on its first use: the methods of the tools class and of the activity are
 * declared from tables, and only `tryExit` and `sendMessage` get a body here. The others raise
 * that they are unavailable until a body with the declared signature is defined for them.
 */
#include "engine/application.h"
#include "engine/java.h"
#include "engine/scene.h"

namespace Plinth {
using namespace Quill;
namespace {

using enum JavaType;
using Classes = TextMap<Ref<JavaClass>>;

// A row that leaves out the parameters declares a method that takes none.
struct Declaration {
    std::string_view name;
    JavaType result;
    std::vector<JavaType> parameters;
};

const Declaration TOOLS_METHODS[] = {
    {"GetNetworkInfo", Int},
    {"GetDetailNetworkInfo", Int},
    {"GetBatteryLevel", Float},
    {"freeDiskSizeInM", Float},
    {"GetMacAddress", String},
    {"GetCarrierName", String},
    {"GetPushToken", String},
    {"GetObbFilePath", String},
    {"GetBundleVersion", String},
    {"GetPackageName", String},
    {"BindAccount", Void, {String, Boolean, Boolean}},
    {"SetStringToClipboard", Void, {String}},
    {"GetStringFromClipboard", String},
};

const Declaration ACTIVITY_METHODS[] = {
    {"tryExit", Void},
    {"vibrate", Void},
    {"isAppAvilible", Boolean, {String}},
    {"OpenWeiXin", Void},
    {"requestPermission", Void, {String, Int}},
    {"hasPermission", Boolean, {String}},
    {"initAppDump", Void, {String, String, String, String}},
    {"setAppdumpUrl", Void, {String}},
    {"CrashHandlerInit", Void, {String, String}},
    {"PostToDump", Void, {String, String, String}},
    {"SetCharForCrashHandler", Void, {String, String, String}},
    {"PushStart", Void, {String}},
    {"PushStop", Void, {String}},
    {"PushAllStop", Void},
    {"getToken", String},
    {"SettingAvaterFormMobile", Void, {String, String, String}},
    {"StartBrisel", Int, {String}},
    {"StartBriselLogin", Void, {String, String, String, String, Int, Int}},
    {"GetSign", Void, {String}},
};

void DeclareAll(JavaObject& owner, std::span<const Declaration> methods) {
    for (const Declaration& method : methods)
        owner.Declare(method.name, {method.result, method.parameters});
}

// Returns the class itself and not its entry in the map, so the reference stays good when more
// classes are added. A name that is already there gives the same class again.
JavaClass& AddTo(Classes& classes, std::string_view name) {
    Ref<JavaClass>& entry = classes[std::string(name)];
    if (!entry)
        entry = New<JavaClass>(std::string(name));
    return *entry;
}

Classes AppClasses() {
    const Ref<JavaObject> activity = New<JavaObject>("com.velmora.MainActivity");
    DeclareAll(*activity, ACTIVITY_METHODS);
    // This fills the form declared just above, so the body must take nothing and return nothing;
    // another signature would raise.
    activity->Define("tryExit", [] { Application::Quit(); });

    Classes classes;
    DeclareAll(AddTo(classes, JavaClass::TOOLS), TOOLS_METHODS);
    // A null String is let through when the method is chosen, but raises before this body runs,
    // because the parameters are plain strings.
    AddTo(classes, JavaClass::PLAYER)
        .DefineField("currentActivity", activity)
        .Define("sendMessage", [](std::string path, std::string method, std::string text) {
            Scene::SendMessage(std::move(path), std::move(method), std::move(text));
        });
    return classes;
}

Classes& AllClasses() {
    // Allocated and never freed, so references to classes stay valid while other static objects
    // are destroyed at exit.
    static Classes& classes = *new Classes(AppClasses());
    return classes;
}

} // namespace

JavaClass& JavaClass::Find(std::string_view name) {
    const auto found = AllClasses().find(name);
    if (found == AllClasses().end())
        throw JavaError("no such Java class: " + std::string(name));
    return *found->second;
}

JavaClass& JavaClass::Add(std::string_view name) {
    return AddTo(AllClasses(), name);
}

// Reads the field on each call, so a test that sets "currentActivity" to another object changes
// what is returned from then on.
Ref<JavaObject> JavaClass::CurrentActivity() {
    return Find(PLAYER).Get<Ref<JavaObject>>("currentActivity");
}

} // namespace Plinth
