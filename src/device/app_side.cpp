#include "device/app_side.h"

#include "device/desktop/desktop.h"

namespace Quill::Device::AppSide {

using Plinth::JavaClass;

void Prepare() {
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    Device::Desktop::DefineTools(JavaClass::Find(JavaClass::TOOLS));
    Device::Desktop::DefineActivity(*JavaClass::CurrentActivity());
    Device::Desktop::DefineCrashService(*JavaClass::CurrentActivity());
    Device::Desktop::DefineNotifications(*JavaClass::CurrentActivity());
    Device::Desktop::DefineSdk();
    Device::Desktop::DefinePicker(*JavaClass::CurrentActivity());
    Device::Desktop::DefineVoiceService();
}

JavaClass& Class(std::string_view name) {
    Prepare();
    return JavaClass::Find(name);
}

Ref<Plinth::JavaObject> Activity() {
    Prepare();
    return JavaClass::CurrentActivity();
}

} // namespace Quill::Device::AppSide
