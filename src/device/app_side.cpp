#include "device/app_side.h"

#include "device/desktop/desktop.h"

namespace Quill::AppSide {

using Plinth::JavaClass;

void Prepare() {
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    Desktop::DefineTools(JavaClass::Find(JavaClass::TOOLS));
    Desktop::DefineActivity(*JavaClass::CurrentActivity());
    Desktop::DefineCrashService(*JavaClass::CurrentActivity());
    Desktop::DefineNotifications(*JavaClass::CurrentActivity());
    Desktop::DefineSdk();
    Desktop::DefinePicker(*JavaClass::CurrentActivity());
    Desktop::DefineVoiceService();
}

JavaClass& Class(std::string_view name) {
    Prepare();
    return JavaClass::Find(name);
}

Ref<Plinth::JavaObject> Activity() {
    Prepare();
    return JavaClass::CurrentActivity();
}

} // namespace Quill::AppSide
