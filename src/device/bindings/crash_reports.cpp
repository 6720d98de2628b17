#include "device/bindings/bindings.h"
#include "device/zembla_mgr.h"
#include "script/bind.h"

namespace Quill::Device {

void BindCrashReports() {
    Script::Class<ZemblaMgr>("ZemblaMgr")
        .StaticProperty("Inst", &ZemblaMgr::Inst)
        .Static("HandleLog", &ZemblaMgr::HandleLog)
        .Method("start", &ZemblaMgr::start)
        .Method("stop", &ZemblaMgr::stop)
        .Method("CrashHandlerInit", &ZemblaMgr::CrashHandlerInit)
        .Method("PostToDump", &ZemblaMgr::PostToDump)
        .Method("SetCharForCrashHandler", &ZemblaMgr::SetCharForCrashHandler);
}

} // namespace Quill::Device
