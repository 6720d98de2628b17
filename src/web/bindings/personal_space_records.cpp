/*
 * Makes the personal-space enums, constants, record types and manager callable from scripts.
 * `BindPersonalSpaceRecords` is the way in: it registers the enums and constant classes, then
 * hands the type list `PersonalSpaceRecords` to two helpers, and last adds the manager's ordinary
 * members. One helper registers each record as a class of its own; the other gives the manager its
 * typed methods for each record. Both expand the same list, so a record added there gains its
 * class and its manager methods together.
 */
#include "web/personal_space_records.h"

#include "script/bind.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"

#include <optional>
#include <string>

namespace Quill::Web {

using namespace Script;

namespace {

// A record's fields reach scripts under their JSON keys, from the record's own list.
template <class R>
void BindRecord() {
    // The script name is the fixed prefix joined to the record's own NAME, so a NAME of "X" is
    // registered as "Quill.Game.X". Both halves are made strings first, so that the `+` works
    // whatever string type NAME has.
    Class<R> record(std::string("Quill.Game.") + std::string(R::NAME));
    record.template Constructor<>();
    // `Fields()` returns a tuple of key and member pairs; `std::apply` unpacks it and the fold
    // registers them from first to last. An empty tuple is allowed and leaves a class with only
    // its constructor.
    std::apply([&](const auto&... field) { (record.Field(field.key, field.member), ...); }, R::Fields());
}

// The argument is an empty value whose type carries the records; it is there only so that the
// compiler can deduce R.
template <class... R>
void BindRecords(RecordList<R...>) {
    (BindRecord<R>(), ...);
}

// Chooses how a record travels through the manager's templates: a record derived from Object goes
// as a counted `Ref<R>`, any other as a plain value. Changing a record's base therefore changes
// which instantiations are bound below.
template <class R>
using Held = std::conditional_t<std::is_base_of_v<Object, R>, Ref<R>, R>;

// What takes any record of the family: the object form of the push and the conversions to JSON.
template <class... R>
void BindRecordForms(RecordList<R...>) {
    using M = CPersonalSpaceMgr;
    // One handle serves all three folds. Each fold registers one name once per record type, so
    // with three records "PushData" is registered three times, each with its own parameter type.
    Class<M> manager;
    (manager.Method("PushData", &M::PushDataObject<Held<R>>), ...);
    (manager.Method("Object2Json", &M::Object2Json<Held<R>>), ...);
    (manager.Method("BuildJsonStruct", &M::BuildJsonStruct<Held<R>>), ...);
}

} // namespace

// The two `using enum` declarations bring their enumerators into this one function scope, so an
// enumerator name present in both enums would not compile here.
void BindPersonalSpaceRecords() {
    using enum CPersonalSpace_EnumEventType;
    Enum<CPersonalSpace_EnumEventType>(
        "Quill.Game.CPersonalSpace_EnumEventType",
        {{"ePopularity", ePopularity}, {"ePresent", ePresent}, {"eFlower", eFlower}, {"eAttention", eAttention}});
    using enum CPersonalSpace_CircleGenerateType;
    Enum<CPersonalSpace_CircleGenerateType>("Quill.Game.CPersonalSpace_CircleGenerateType",
                                            {{"FriendCircle", FriendCircle},
                                             {"SelfCircle", SelfCircle},
                                             {"OtherSelfCircle", OtherSelfCircle},
                                             {"HotMoments", HotMoments},
                                             {"AllHotMoments", AllHotMoments}});

    Class<CPersonalSpace_Action> action("Quill.Game.CPersonalSpace_Action");
    // The constants come from the class's own table, so a new row there reaches scripts with no
    // change here.
    for (const auto& row : CPersonalSpace_Action::Rows())
        action.StaticField(row.key, row.path);

    using Name = CPersonalSpace_Name;
    Class<Name>("Quill.Game.CPersonalSpace_Name")
        .StaticField("ROLE_INFO", &Name::ROLE_INFO)
        .StaticField("SYNC_FRIEND", &Name::SYNC_FRIEND)
        .StaticField("ADD_FRIEND", &Name::ADD_FRIEND)
        .StaticField("DEL_FRIEND", &Name::DEL_FRIEND)
        .StaticField("ROLE_EQUIP", &Name::ROLE_EQUIP);

    // The records are registered as classes before the manager methods that take them.
    BindRecords(PersonalSpaceRecords{});
    BindRecordForms(PersonalSpaceRecords{});

    using M = CPersonalSpaceMgr;
    // `PushDataNamed` is overloaded, so its bare address is ambiguous; `Pick` names the exact
    // parameter list wanted. The first form takes five parameters, the second nine, adding a
    // 64-bit number, two optional strings and a 32-bit number after the first string. Both are
    // registered under "PushData" beside the typed forms above, so a changed signature in the
    // manager must be repeated here or the build fails.
    Class<M>()
        .Method("PushData",
                Pick<const std::string&, const ClassInfo*, const Function&, const Function&, const M::ExtraFields&>(
                    &M::PushDataNamed))
        .Method("PushData", Pick<const std::string&, std::uint64_t, const std::optional<std::string>&,
                                 const std::optional<std::string>&, std::int32_t, const ClassInfo*, const Function&,
                                 const Function&, const M::ExtraFields&>(&M::PushDataNamed))
        .Method("Json2Object", &M::Json2Object)
        .Method("SetPhoto", &M::SetPhoto)
        .Method("SetSignatureVoice", &M::SetSignatureVoice)
        .Method("GetFileUploadToken", &M::GetFileUploadToken)
        .Method("SetPrivacy", &M::SetPrivacy)
        .Method("SaveUploadPic", &M::SaveUploadPic)
        .Method("GetUploadPic", &M::GetUploadPic)
        .Method("GetRoleInfo", &M::GetRoleInfo)
        .Method("GetRoleEquip", &M::GetRoleEquip)
        .Static("GetTimeString", &M::GetTimeString)
        .Method("DoReport", &M::DoReport)
        .Property("GM_ID", &M::GM_ID, &M::SetGM_ID)
        .Property("GM_Name", &M::GM_Name, &M::SetGM_Name)
        .Field("PushRoleSaveTime", &M::PushRoleSaveTime)
        .StaticField("PushRoleTimeDisMinutes", &M::PushRoleTimeDisMinutes)
        .Field("openSpacePersonId", &M::openSpacePersonId)
        .Field("firstSpacePersonId", &M::firstSpacePersonId)
        .Field("openCount", &M::openCount)
        .Field("openDefaultTab", &M::openDefaultTab)
        .Field("playerCapacity_detailData", &M::playerCapacity_detailData)
        .Field("playerCapacity_totalZhanli", &M::playerCapacity_totalZhanli)
        .Field("playerCapacity_playerid", &M::playerCapacity_playerid)
        .Field("playerCapacity_playername", &M::playerCapacity_playername)
        .StaticField("ServerSplitChar", &M::ServerSplitChar)
        .StaticField("MonthNameArray", &M::MonthNameArray)
        .StaticField("TotalSetPortraitEnable", &M::TotalSetPortraitEnable)
        .StaticField("AndroidSetPortraitEnable", &M::AndroidSetPortraitEnable)
        .StaticField("AndroidSpeSetPortraitEnable", &M::AndroidSpeSetPortraitEnable)
        .StaticField("AndroidSetPortraitNotSupportMaxVersion", &M::AndroidSetPortraitNotSupportMaxVersion)
        .StaticField("AutoGetPositionSign", &M::AutoGetPositionSign)
        .StaticField("MomentAddPicEnable", &M::MomentAddPicEnable)
        .StaticField("SignatureVoice", &M::SignatureVoice)
        .StaticField("LBSEnable", &M::LBSEnable)
        .StaticField("LBSWINEnable", &M::LBSWINEnable)
        .StaticField("EnableHideUsedName", &M::EnableHideUsedName)
        .StaticField("EnableGMSpace", &M::EnableGMSpace);
}

} // namespace Quill::Web
