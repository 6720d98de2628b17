#include "engine/bindings/bindings.h"
#include "engine/bindings/java_convert.h"
#include "engine/bundle.h"
#include "engine/clipboard.h"
#include "engine/platform.h"
#include "engine/web_request.h"
#include "script/bind.h"

namespace Plinth {
namespace {

using namespace Script;

void BindWebRequest() {
    Class<WebRequest, AsyncOperation>("Plinth.WebRequest")
        .Static("Get", static_cast<Ref<WebRequest> (*)(std::string)>(&WebRequest::Get))
        .Property("Url", &WebRequest::Url)
        .Property("Failed", &WebRequest::Failed)
        .Property("Error", &WebRequest::Error)
        .Property("Body", &WebRequest::Body)
        .Property("Text", &WebRequest::Text)
        .Method("AsBundle", &WebRequest::AsBundle)
        .Method("Dispose", &WebRequest::Dispose);
}

void BindJava() {
    Class<JavaObject>("Plinth.JavaObject")
        .Property("ClassName", &JavaObject::ClassName)
        .Method("Call", [](JavaObject& self, std::string_view method,
                           Variadic<JavaValue> arguments) { return self.Invoke(method, std::move(arguments)); })
        .Method("Get", &JavaObject::Read)
        .Method("Set", &JavaObject::Write);
    Class<JavaClass, JavaObject>("Plinth.JavaClass")
        .Constant("PLAYER", JavaClass::PLAYER)
        .Constant("TOOLS", JavaClass::TOOLS)
        .Static("Find", &JavaClass::Find)
        .StaticProperty("CurrentActivity", &JavaClass::CurrentActivity)
        .Method("New", [](JavaClass& self, Variadic<JavaValue> arguments) {
            return self.Invoke(JavaClass::CONSTRUCTOR, std::move(arguments));
        });
}

void BindPlatform() {
    using enum NetworkReachability;
    Enum<NetworkReachability>(
        "Plinth.NetworkReachability",
        {{"NotReachable", NotReachable}, {"MobileData", MobileData}, {"LocalNetwork", LocalNetwork}});
    Class<Platform>("Plinth.Platform")
        .StaticProperty("InternetReachability", &Platform::InternetReachability)
        .StaticProperty("DeviceModel", &Platform::DeviceModel)
        .Static("Vibrate", &Platform::Vibrate)
        .Static("OpenURL", &Platform::OpenURL);
    Module("Plinth.Clipboard").StaticProperty("Text", &Clipboard::Text, &Clipboard::SetText);
}

} // namespace

void BindOutside() {
    BindWebRequest();
    BindJava();
    BindPlatform();
}

} // namespace Plinth
