#include "core/bindings/bindings.h"
#include "core/log_mgr.h"
#include "script/bind.h"

namespace Quill::Engine {

using namespace Script;

void BindLog() {
    Class<CLogMgr>("Quill.CLogMgr")
        .StaticProperty(
            "EnableLog", [] { return CLogMgr::EnableLog.load(); }, [](bool enable) { CLogMgr::EnableLog = enable; })
        .Static("Log", Pick<const Variadic<>&>(&CLogMgr::Log))
        .Static("LogError", Pick<const Variadic<>&>(&CLogMgr::LogError));
}

} // namespace Quill::Engine
