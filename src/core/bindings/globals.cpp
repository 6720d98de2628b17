#include "core/app_client.h"
#include "core/bindings/bindings.h"
#include "core/client_version.h"
#include "core/common_info.h"
#include "core/local_string.h"
#include "core/setting.h"
#include "script/bind.h"

namespace Quill::Core {
namespace {

using namespace Script;

void BindClient() {
    Class<CAppClient>("Quill.Engine.CAppClient")
        .StaticProperty("CurrentLevelName", &CAppClient::CurrentLevelName, &CAppClient::SetCurrentLevelName)
        .StaticProperty("IsFocus", &CAppClient::IsFocus, &CAppClient::SetIsFocus)
        .StaticProperty("ServerTime", &CAppClient::ServerTime, &CAppClient::SetServerTime)
        .Static("IsPCClient", &CAppClient::IsPCClient)
        .Static("GetPingValue", &CAppClient::GetPingValue);
    Class<CClientVersion>("CClientVersion").StaticProperty("g_VersionInfo", &CClientVersion::g_VersionInfo);
    Class<CommonInfo>("Quill.Engine.CommonInfo")
        .Constructor<>()
        .StaticField("WWW_PREFIX", &CommonInfo::WWW_PREFIX)
        .StaticField("WWW_LOCAL_PREFIX", &CommonInfo::WWW_LOCAL_PREFIX);
}

void BindSetting() {
    Class<Setting>("Quill.Engine.Setting")
        .StaticField("eDefaultFPS", &Setting::eDefaultFPS)
        .StaticField("eLowFPS", &Setting::eLowFPS)
        .StaticField("eTickInterval", &Setting::eTickInterval)
        .StaticField("eDefaultMoveDelay", &Setting::eDefaultMoveDelay)
        .StaticField("eMoveCycle", &Setting::eMoveCycle)
        .StaticField("eMaxLocalDistLagTime", &Setting::eMaxLocalDistLagTime)
        .StaticField("eGridSpan", &Setting::eGridSpan)
        .StaticField("eRegionSpan", &Setting::eRegionSpan)
        .StaticField("eRegexFlag", &Setting::eRegexFlag)
        .StaticField("sDengLu_Level", &Setting::sDengLu_Level)
        .StaticField("sMain_Scene_Level", &Setting::sMain_Scene_Level)
        .StaticField("sYuanQi_Scene_Level", &Setting::sYuanQi_Scene_Level)
        .StaticField("sPinch_Face", &Setting::sPinch_Face)
        .StaticField("sGarden", &Setting::sGarden)
        .StaticField("s_UseDestroyMethod", &Setting::s_UseDestroyMethod)
        .StaticField("s_WarnFxName", &Setting::s_WarnFxName)
        .StaticField("s_HarmfulWarnColor", &Setting::s_HarmfulWarnColor)
        .StaticField("s_HelpfulWarnColor", &Setting::s_HelpfulWarnColor)
        .Static("DestroyObject", &Setting::DestroyObject);
}

void BindLanguage() {
    Class<LineReader>("Quill.LineReader")
        .Constructor<std::string_view>()
        .Static("Open", &LineReader::Open)
        .Property("EndOfStream", &LineReader::EndOfStream)
        .Method("ReadLine", &LineReader::ReadLine)
        .Method("Close", &LineReader::Close);
    Class<LocalString>("LocalString")
        .Constructor<>()
        .StaticField("LANGUAGE_GAME_FILE", &LocalString::LANGUAGE_GAME_FILE)
        .StaticProperty("CurrentLanguage", &LocalString::CurrentLanguage)
        .Static("Init", &LocalString::Init)
        .Static("GetString", [](std::optional<std::string_view> key) {
            return key ? NullableText(LocalString::GetString(*key)) : LocalString::GetString(std::nullopt);
        });
}

} // namespace

void BindGlobals() {
    BindClient();
    BindSetting();
    BindLanguage();
}

} // namespace Quill::Core
