#include "core/app_client.h"
#include "core/bindings/bindings.h"
#include "core/client_version.h"
#include "core/common_info.h"
#include "core/local_string.h"
#include "script/bind.h"

namespace Quill::Engine {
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
            return key ? NullableText(LocalString::GetString(*key)) : std::nullopt;
        });
}

} // namespace

void BindGlobals() {
    BindClient();
    BindLanguage();
}

} // namespace Quill::Engine
