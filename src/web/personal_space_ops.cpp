#include "base/numbers.h"
#include "core/local_string.h"
#include "game/server_time_mgr.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "web/personal_space_mgr.h"
#include "web/personal_space_reply.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace Quill::Game {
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
        ServerSplitChar = LocalString::GetString("·");
        MonthNameArray = {LocalString::GetString("今天")};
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
    if constexpr (requires { obj.Get(); }) {
        if (obj)
            content = EncodeRequest(obj);
    } else {
        content = EncodeRequest(obj);
    }
    PushDataNamed(action, roleId, name, content, serverId, replyType, onSuccess, onFail, extraContent);
}

// Defines the object form for each record that a request carries.
template <class... P>
struct RequestForms {
    static auto All() { return std::tuple{&CPersonalSpaceMgr::PushDataObject<P>...}; }
};
template struct RequestForms<Ref<CPersonalSpace_RoleInfo>, CPersonalSpace_RoleEquip, CPersonalSpace_SyncFriend,
                             CPersonalSpace_SignatureVoice, CPersonalSpace_Privacy>;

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
    const DateTime date = CServerTimeMgr::ConvertTimeStampToZone8Time(time);
    return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

void CPersonalSpaceMgr::DoReport(std::optional<std::string> content) {
    HOTFIX(CPersonalSpaceMgr, DoReport, content);
}

} // namespace Quill::Game
