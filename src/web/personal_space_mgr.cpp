#include "web/personal_space_mgr.h"

#include "base/hash.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "data/design/design_data.h"
#include "engine/behaviour.h"
#include "game/message_mgr.h"
#include "game/server_time_mgr.h"
#include "render/client_object.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "web/client_http.h"
#include "web/personal_space_lzma.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quill::Web {
namespace {

constexpr std::string_view BASE_URL_KEY = "web.space_base_url";
constexpr std::string_view SALT_KEY = "web.space_salt";
constexpr std::string_view UNPACK_LIMIT_KEY = "web.space_unpack_limit";

Ref<CPersonalSpaceMgr>& Instance() {
    static Ref<CPersonalSpaceMgr> instance;
    return instance;
}

Plinth::Behaviour& Host() {
    Plinth::Behaviour* host = Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
    if (!host)
        throw std::logic_error("there is no main behaviour to post on");
    return *host;
}

// Whole seconds of the server's clock, as milliseconds: the service reads the last three digits as "000".
// A clock too far ahead to write in milliseconds stops at the last second that fits; one that is no number reads 0.
std::uint64_t ServerMilliseconds() {
    constexpr std::uint64_t LAST_SECOND = std::numeric_limits<std::uint64_t>::max() / 1000;
    const double seconds = std::trunc(Game::CServerTimeMgr::Inst().timeStamp());
    if (!(seconds > 0))
        return 0;
    if (seconds >= static_cast<double>(LAST_SECOND))
        return LAST_SECOND * 1000;
    return static_cast<std::uint64_t>(seconds) * 1000;
}

bool IsUtf8Name(std::string_view encoding) {
    const std::string name = ToLower(encoding);
    return name == "utf-8" || name == "utf8";
}

} // namespace

CPersonalSpaceMgr::CPersonalSpaceMgr() {
    HOTFIX_CTOR(CPersonalSpaceMgr);
    SetUpScreenState();
    if (!std::exchange(m_LogineMsgRegistered, true))
        Core::EventManager::AddListener<>(Core::EnumEventType::PlayerLogin, &CPersonalSpaceMgr::Reset);
}

Ref<CPersonalSpaceMgr> CPersonalSpaceMgr::Inst() {
    Ref<CPersonalSpaceMgr>& instance = Instance();
    if (!instance)
        instance = New<CPersonalSpaceMgr>();
    return instance;
}

void CPersonalSpaceMgr::Reset() {
    HOTFIX_STATIC(CPersonalSpaceMgr, Reset);
    Instance() = nullptr;
}

void CPersonalSpaceMgr::StartUp(std::optional<std::string> token) {
    HOTFIX(CPersonalSpaceMgr, StartUp, token);
    Token = std::move(token);
    // The local player's object is made on first use, so there is always one to push the role's data for.
    Render::CClientMainPlayer::Inst();
    SyncData();
}

void CPersonalSpaceMgr::SyncData() {
    HOTFIX(CPersonalSpaceMgr, SyncData);
    Core::CLogMgr::Log("----------------开始推送数据到Ombrel");
}

bool CPersonalSpaceMgr::OpenPersonalSpaceCheck() {
    HOTFIX(CPersonalSpaceMgr, OpenPersonalSpaceCheck);
    if (!OpenPersonalSpaceEntrance) {
        Game::MessageMgr::Inst().ShowMessageByName("FUNCTION_NOT_OPEN", false, true);
        return false;
    }
    if (!Token || Token->empty()) {
        Game::MessageMgr::Inst().ShowMessageByName("空间初始化失败", false, true);
        return false;
    }
    return true;
}

std::int32_t CPersonalSpaceMgr::EnterPersonalSpaceMiniLevel() {
    const Ref<Data::BddTable>& tables = Data::DesignData::_G;
    if (!tables)
        throw std::runtime_error("the design data is not loaded");
    const double level = tables->Item("GameSetting_Common")->Item("CAN_ENTER_OMBREL_LEVEL")->Item("numVal")->NumValue();
    // A level that is no number reads as 0; out of range ones stop at the ends.
    if (std::isnan(level))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(level), -2147483648.0, 2147483647.0));
}

std::string CPersonalSpaceMgr::BASE_URL() {
    return Settings::Text(BASE_URL_KEY);
}

void CPersonalSpaceMgr::SetBASE_URL(const std::string& value) {
    Settings::Set(BASE_URL_KEY, value);
}

std::string CPersonalSpaceMgr::MD5_SALT() {
    return Settings::Text(SALT_KEY);
}

void CPersonalSpaceMgr::SetMD5_SALT(const std::string& value) {
    Settings::Set(SALT_KEY, value);
}

std::optional<Ref<CHTTPForm>> CPersonalSpaceMgr::MakeForm(std::uint64_t roleId, const std::optional<std::string>& name,
                                                          const std::optional<std::string>& content,
                                                          std::int32_t serverId, const ExtraFields& extraContent) {
    if (!OpenPersonalSpace)
        return std::nullopt;
    if (!Token) {
        Core::CLogMgr::Log("-------------->>skey为空，无法登录Ombrel");
        return std::nullopt;
    }
    const std::uint64_t time = ServerMilliseconds();
    std::optional<std::string> packed;
    if (CompressContent)
        packed = CompressLZMA(content);

    auto form = New<CHTTPForm>();
    form->AddField("time", std::to_string(time));
    form->AddField("roleid", std::to_string(roleId));
    form->AddField("serverid", std::to_string(serverId));
    form->AddField("skey", *Token);
    if (name)
        form->AddField("name", *name);
    if (content) {
        if (const std::optional<std::string> token = MakeToken(roleId, time, content))
            form->AddField("token", *token);
        if (!CompressContent)
            form->AddField("rawcontent", *content);
        else if (packed)
            form->AddField("content", *packed);
    }
    for (const auto& [key, value] : extraContent)
        form->AddField(key, value);
    return form;
}

void CPersonalSpaceMgr::PushDataRaw(const std::string& action, std::uint64_t roleId,
                                    const std::optional<std::string>& name, const std::optional<std::string>& content,
                                    std::int32_t serverId, FinishCallback onDone, const ExtraFields& extraContent) {
    HOTFIX(CPersonalSpaceMgr, PushDataRaw, action, roleId, name, content, serverId, onDone, extraContent);
    std::optional<Ref<CHTTPForm>> form = MakeForm(roleId, name, content, serverId, extraContent);
    if (!form)
        return;
    Host().StartRoutine(DoPost(BASE_URL() + action, std::move(*form), std::move(onDone), PUSH_TIMEOUT_MS));
}

Routine CPersonalSpaceMgr::DoPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback, int timeout) {
    return DoPost(std::move(url), std::move(form), std::string("utf-8"), std::move(onFinishCallback), timeout);
}

namespace {

Routine Post(bool useEngine, std::string url, Ref<CHTTPForm> form, std::optional<std::string> encoding,
             CPersonalSpaceMgr::FinishCallback onFinishCallback, int timeout) {
    if (encoding && !IsUtf8Name(*encoding))
        throw std::invalid_argument("the personal space reads its replies as UTF-8 only");
    const auto request = New<ClientHttp>(useEngine, std::move(url), std::move(form), timeout);
    co_yield request->DoRequest();
    const std::optional<std::string> error = request->Error();
    std::optional<std::string> body = encoding ? request->Data() : request->Text();
    bool ok = !error || error->empty();
    std::string text;
    if (!ok) {
        Core::CLogMgr::LogWarning(*error);
        text = *error;
    } else if (!body) {
        // Neither an error nor a body: nothing came that could be a reply.
        ok = false;
        Core::CLogMgr::LogWarning("the personal space answered nothing");
    } else {
        text = std::move(*body);
    }
    if (onFinishCallback)
        onFinishCallback(ok, std::move(text));
    co_yield nullptr;
}

} // namespace

Routine CPersonalSpaceMgr::DoPost(std::string url, Ref<CHTTPForm> form, std::optional<std::string> encoding,
                                  FinishCallback onFinishCallback, int timeout) {
    HOTFIX_STATIC_ROUTINE(CPersonalSpaceMgr, DoPost, url, form, encoding, onFinishCallback, timeout);
    co_yield Post(!s_DisablePushDataByWWW, std::move(url), std::move(form), std::move(encoding),
                  std::move(onFinishCallback), timeout);
}

Routine CPersonalSpaceMgr::DoWWWPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback,
                                     int timeout) {
    HOTFIX_STATIC_ROUTINE(CPersonalSpaceMgr, DoWWWPost, url, form, onFinishCallback, timeout);
    co_yield Post(true, std::move(url), std::move(form), std::string("utf-8"), std::move(onFinishCallback), timeout);
}

std::optional<std::string> CPersonalSpaceMgr::GetHexMd5_Internal(const std::optional<std::string>& inputStr) {
    HOTFIX_STATIC(CPersonalSpaceMgr, GetHexMd5_Internal, inputStr);
    if (!inputStr)
        return std::nullopt;
    return ToHex(AsBytes(Md5(*inputStr)));
}

std::optional<std::string> CPersonalSpaceMgr::MakeToken(std::uint64_t id, std::uint64_t time,
                                                        const std::optional<std::string>& content) {
    HOTFIX_STATIC(CPersonalSpaceMgr, MakeToken, id, time, content);
    const std::optional<std::string> hash = GetHexMd5_Internal(content);
    if (!hash)
        return std::nullopt;
    return GetHexMd5_Internal(std::to_string(time) + std::to_string(id) + *hash + MD5_SALT());
}

std::optional<std::string> CPersonalSpaceMgr::CompressLZMA(const std::optional<std::string>& inputStr) {
    HOTFIX_STATIC(CPersonalSpaceMgr, CompressLZMA, inputStr);
    if (!inputStr)
        return std::nullopt;
    return Web::SpaceLzma::ToPercentHex(Web::SpaceLzma::Pack(*inputStr));
}

std::optional<std::string> CPersonalSpaceMgr::DecompressLZMA(const std::optional<std::string>& inputStr) {
    HOTFIX_STATIC(CPersonalSpaceMgr, DecompressLZMA, inputStr);
    if (!inputStr)
        return std::nullopt;
    const std::int64_t limit = Settings::Integer(UNPACK_LIMIT_KEY);
    return Web::SpaceLzma::Unpack(Web::SpaceLzma::FromPercentHex(*inputStr),
                                  static_cast<std::uint64_t>(std::max<std::int64_t>(limit, 0)));
}

void CPersonalSpaceMgr::WarnUnconverted(const std::string& action) {
    Core::CLogMgr::LogWarning("PushData parse fail:" + action);
}

void CPersonalSpaceMgr::WarnUndecoded(const std::string& error) {
    if (!error.empty())
        Core::CLogMgr::LogWarning(error);
}

} // namespace Quill::Web
