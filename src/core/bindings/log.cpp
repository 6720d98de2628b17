#include "core/bindings/bindings.h"
#include "core/log_mgr.h"
#include "core/screen_log_handler.h"
#include "script/bind.h"

namespace Quill::Core {
namespace {

using namespace Script;
using Plinth::Entity;

void BindFront() {
    Class<CLogMgr>("Quill.CLogMgr")
        .StaticProperty(
            "EnableLog", [] { return CLogMgr::EnableLog.load(); }, [](bool enable) { CLogMgr::EnableLog = enable; })
        .Static("Log", Pick<const Variadic<>&>(&CLogMgr::Log))
        .Static("Log", [](const Value& message, Entity& about) { CLogMgr::Log(CLogMgr::TextOf(message), &about); })
        .Static("LogWarning",
                [](const Value& message, const Value& about) {
                    CLogMgr::LogWarning(CLogMgr::TextOf(message), about.AsLive<Entity>());
                })
        .Static("LogError", Pick<const Variadic<>&>(&CLogMgr::LogError))
        .Static("LogError",
                [](const Value& message, Entity& about) { CLogMgr::LogError(CLogMgr::TextOf(message), &about); })
        .Static("LogException", [](const Value& e, const Value& about) {
            CLogMgr::LogException(Error(CLogMgr::TextOf(e)), about.AsLive<Entity>());
        });
}

void BindConsole() {
    Class<LogMessage>("LogMessage")
        .Field("Message", &LogMessage::Message)
        .Field("LogType", &LogMessage::LogType)
        .Field("StackTrace", &LogMessage::StackTrace)
        .Field("ShowDetail", &LogMessage::ShowDetail);
    Class<ScreenLogHandler, Plinth::Behaviour>("ScreenLogHandler")
        .Stored("LogVisible", &ScreenLogHandler::LogVisible)
        .Stored("FpsVisible", &ScreenLogHandler::FpsVisible)
        .Stored("PrintColliderName", &ScreenLogHandler::PrintColliderName)
        .Field("outpath", &ScreenLogHandler::outpath)
        .Property("_messages", &ScreenLogHandler::AllMessages)
        .Property("_errorMessages", &ScreenLogHandler::ErrorMessages)
        .Property("_onlyShowErrorLog", &ScreenLogHandler::OnlyShowErrorLog)
        .Property("_fps", &ScreenLogHandler::Fps)
        .Property("_scaleWidth", &ScreenLogHandler::ScaleWidth)
        .Property("_scaleHeight", &ScreenLogHandler::ScaleHeight)
        .Property("_fontSize", &ScreenLogHandler::FontSize)
        .Method("HandleLog", &ScreenLogHandler::HandleLog)
        .Method("GetTimeStamp", &ScreenLogHandler::GetTimeStamp);
}

} // namespace

void BindLog() {
    BindFront();
    BindConsole();
}

} // namespace Quill::Core
