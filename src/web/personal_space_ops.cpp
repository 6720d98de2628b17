#include "base/numbers.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "game/server_time_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "web/personal_space_mgr.h"
#include "web/personal_space_reply.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <unordered_map>

namespace Quill::Web {
namespace {

using Action = CPersonalSpace_Action;
using Extra = CPersonalSpaceMgr::ExtraFields;

template <class R>
using Held = std::conditional_t<std::is_base_of_v<Object, R>, Ref<R>, R>;

using NamedPush = void (*)(CPersonalSpaceMgr&, const std::string&, std::uint64_t, const std::optional<std::string>&,
                           const std::optional<std::string>&, std::int32_t, const Script::Function&,
                           const Script::Function&, const Extra&);

template <class R>
void PushAs(CPersonalSpaceMgr& self, const std::string& action, std::uint64_t roleId,
            const std::optional<std::string>& name, const std::optional<std::string>& content, std::int32_t serverId,
            const Script::Function& onSuccess, const Script::Function& onFail, const Extra& extra) {
    using TRet = Held<R>;
    CPersonalSpaceMgr::SuccessCallback<TRet> success;
    if (onSuccess)
        success = [onSuccess](TRet record) { onSuccess.Call(record); };
    CPersonalSpaceMgr::FailCallback fail;
    if (onFail)
        fail = [onFail] { onFail.Call(); };
    self.PushData<TRet>(action, roleId, name, content, serverId, std::move(success), std::move(fail), extra);
}

template <class R>
const Script::ClassInfo* ScriptClassOf() {
    if constexpr (std::is_base_of_v<Object, R>)
        return &Script::ClassOf<R>();
    else
        return &Script::ValueClassOf<R>();
}

template <class... R>
std::unordered_map<const Script::ClassInfo*, NamedPush> MakePushes(RecordList<R...>) {
    return {{ScriptClassOf<R>(), &PushAs<R>}...};
}

NamedPush PushFor(const Script::ClassInfo* replyType) {
    static const auto pushes = MakePushes(PersonalSpaceRecords{});
    const auto found = replyType ? pushes.find(replyType) : pushes.end();
    if (found == pushes.end())
        throw std::invalid_argument(
            fmt::format("{} is no record of the personal space", replyType ? replyType->Name() : std::string("nil")));
    return found->second;
}

} // namespace

void CPersonalSpaceMgr::SetUpScreenState() {
    if (MonthNameArray.empty()) {
        ServerSplitChar = Core::LocalString::GetString("·");
        MonthNameArray = {Core::LocalString::GetString("今天")};
    }
}

void CPersonalSpaceMgr::SetPhoto(std::optional<std::string> photoUrl, SuccessCallback<CPersonalSpace_BaseRet> onSuccess,
                                 FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, SetPhoto, photoUrl, onSuccess, onFail);
    Extra extra;
    if (photoUrl)
        extra.insert_or_assign("photo", *photoUrl);
    PushData(Action::SET_PHOTO, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::SetSignatureVoice(std::optional<std::string> voiceUrl, double time,
                                          SuccessCallback<CPersonalSpace_BaseRet> onSuccess, FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, SetSignatureVoice, voiceUrl, time, onSuccess, onFail);
    if (!voiceUrl)
        return;
    Extra extra;
    extra.insert_or_assign("signaturevoice", EncodeRecord(CPersonalSpace_SignatureVoice{*voiceUrl, time}));
    PushData(Action::SET_SIGNATUREVOICE, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::GetFileUploadToken(std::optional<std::string> uploadType,
                                           SuccessCallback<CPersonalSpace_GetFileTokenRet> onSuccess,
                                           FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, GetFileUploadToken, uploadType, onSuccess, onFail);
    if (!uploadType || uploadType->empty())
        return;
    Extra extra;
    extra.insert_or_assign("type", *uploadType);
    PushData(Action::GET_PHOTO_TOKEN, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::SetPrivacy(CPersonalSpace_Privacy privacy, SuccessCallback<CPersonalSpace_BaseRet> onSuccess,
                                   FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, SetPrivacy, privacy, onSuccess, onFail);
    Extra extra;
    extra.insert_or_assign("privacy", EncodeRecord(privacy));
    PushData(Action::SET_PRIVACY, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::SaveUploadPic(std::optional<std::string> pictype, std::optional<std::string> url,
                                      SuccessCallback<CPersonalSpace_BaseRet> onSuccess, FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, SaveUploadPic, pictype, url, onSuccess, onFail);
    if (!pictype || pictype->empty() || !url || url->empty())
        return;
    Extra extra;
    extra.insert_or_assign("pictype", *pictype);
    extra.insert_or_assign("url", *url);
    PushData(Action::SAVE_PIC, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::GetUploadPic(std::int64_t id, SuccessCallback<CPersonalSpace_PhotoRet> onSuccess,
                                     FailCallback onFail) {
    HOTFIX(CPersonalSpaceMgr, GetUploadPic, id, onSuccess, onFail);
    Extra extra;
    extra.insert_or_assign("photo_id", std::to_string(id));
    PushData(Action::GET_PIC, std::move(onSuccess), std::move(onFail), extra);
}

void CPersonalSpaceMgr::PushDataNamed(const std::string& action, const Script::ClassInfo* replyType,
                                      const Script::Function& onSuccess, const Script::Function& onFail,
                                      const ExtraFields& param) {
    PushDataNamed(action, 0, std::nullopt, std::nullopt, 0, replyType, onSuccess, onFail, param);
}

void CPersonalSpaceMgr::PushDataNamed(const std::string& action, std::uint64_t roleId,
                                      const std::optional<std::string>& name, const std::optional<std::string>& content,
                                      std::int32_t serverId, const Script::ClassInfo* replyType,
                                      const Script::Function& onSuccess, const Script::Function& onFail,
                                      const ExtraFields& extraContent) {
    PushFor(replyType)(*this, action, roleId, name, content, serverId, onSuccess, onFail, extraContent);
}

template <class TParam>
void CPersonalSpaceMgr::PushDataObject(const std::string& action, std::uint64_t roleId,
                                       const std::optional<std::string>& name, std::int32_t serverId, const TParam& obj,
                                       const Script::ClassInfo* replyType, const Script::Function& onSuccess,
                                       const Script::Function& onFail, const ExtraFields& extraContent) {
    std::optional<std::string> content;
    bool given = true;
    std::string_view objectName;
    if constexpr (requires { obj.Get(); }) {
        given = static_cast<bool>(obj);
        objectName = std::remove_cvref_t<decltype(*obj)>::NAME;
    } else {
        objectName = TParam::NAME;
    }
    if (given)
        content = EncodeRequest(obj);
    // An object's text is its record's name: what it holds never reaches the log.
    if (given && !content)
        WarnUnconverted(action + " " + std::string(objectName));
    PushDataNamed(action, roleId, name, content, serverId, replyType, onSuccess, onFail, extraContent);
}

namespace {

// The writer's tree as script values: objects become tables under their keys, lists sequences from 1; null is nil.
Script::Value ScriptValueOf(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        const Script::Table table = Script::Table::Create();
        for (const auto& [key, member] : value.items())
            table.Set(key, ScriptValueOf(member));
        return Script::Value::From(table);
    }
    if (value.is_array()) {
        const Script::Table table = Script::Table::Create();
        for (std::size_t i = 0; i < value.size(); ++i)
            table.Set(static_cast<std::int64_t>(i + 1), ScriptValueOf(value[i]));
        return Script::Value::From(table);
    }
    if (value.is_string())
        return Script::Value::From(value.get_ref<const std::string&>());
    if (value.is_boolean())
        return Script::Value::From(value.get<bool>());
    if (value.is_number_unsigned())
        return Script::Value::From(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return Script::Value::From(value.get<std::int64_t>());
    if (value.is_number_float())
        return Script::Value::From(value.get<double>());
    return {};
}

template <class R>
Script::Value FromJsonAs(const std::string& text, int layer) {
    Held<R> record{};
    std::string error;
    if (!DecodeReply(text, record, CPersonalSpaceMgr::s_UseNewDeserializeJson, error, layer)) {
        Core::CLogMgr::LogWarning(error);
        return {};
    }
    return Script::Value::From(record);
}

template <class T>
std::optional<std::string> RecordText(const T& record, int layer) {
    if constexpr (requires { record.Get(); }) {
        if (!record)
            return std::nullopt;
    }
    if (layer >= 100)
        return std::nullopt;
    return EncodeRecord(record, layer);
}

using FromJson = Script::Value (*)(const std::string& text, int layer);

template <class... R>
std::unordered_map<const Script::ClassInfo*, FromJson> MakeReaders(RecordList<R...>) {
    return {{ScriptClassOf<R>(), &FromJsonAs<R>}...};
}

} // namespace

template <class T>
Script::Value CPersonalSpaceMgr::BuildJsonStruct(const T& obj, int layer) {
    const std::optional<std::string> text = RecordText(obj, layer);
    return text ? ScriptValueOf(nlohmann::ordered_json::parse(*text)) : Script::Value();
}

template <class T>
std::optional<std::string> CPersonalSpaceMgr::Object2Json(const T& jsonStruct) {
    return RecordText(jsonStruct, 0);
}

Script::Value CPersonalSpaceMgr::Json2Object(const Script::ClassInfo* type, const Script::Value& sourceObj, int layer) {
    static const auto readers = MakeReaders(PersonalSpaceRecords{});
    const auto found = type ? readers.find(type) : readers.end();
    if (found == readers.end())
        throw std::invalid_argument(
            fmt::format("{} is no record of the personal space", type ? type->Name() : std::string("nil")));
    const std::string* text = sourceObj.IfText();
    if (!text)
        return {};
    return found->second(*text, layer);
}

// Defines the object form for every record of the family.
template <class List>
struct RequestForms;
template <class... P>
struct RequestForms<RecordList<P...>> {
    static auto All() {
        return std::tuple{&CPersonalSpaceMgr::PushDataObject<Held<P>>..., &CPersonalSpaceMgr::Object2Json<Held<P>>...,
                          &CPersonalSpaceMgr::BuildJsonStruct<Held<P>>...};
    }
};
template struct RequestForms<PersonalSpaceRecords>;

Ref<CPersonalSpace_RoleInfo> CPersonalSpaceMgr::GetRoleInfo() {
    HOTFIX(CPersonalSpaceMgr, GetRoleInfo);
    return New<CPersonalSpace_RoleInfo>();
}

CPersonalSpace_RoleEquip CPersonalSpaceMgr::GetRoleEquip() {
    HOTFIX(CPersonalSpaceMgr, GetRoleEquip);
    return {};
}

std::string CPersonalSpaceMgr::GetTimeString(double time) {
    HOTFIX_STATIC(CPersonalSpaceMgr, GetTimeString, time);
    const DateTime date = Game::CServerTimeMgr::ConvertTimeStampToZone8Time(time);
    return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

void CPersonalSpaceMgr::DoReport(std::optional<std::string> content) {
    HOTFIX(CPersonalSpaceMgr, DoReport, content);
}

} // namespace Quill::Web
