#include "web/personal_space_records.h"

#include "script/bind.h"
#include "web/bindings/bindings.h"

#include <string>

namespace Quill::Game {

using namespace Script;

namespace {

// A record's fields reach scripts under their JSON keys, from the record's own list.
template <class R>
void BindRecord() {
    Class<R> record(std::string("Quill.Game.") + std::string(R::NAME));
    record.template Constructor<>();
    std::apply([&](const auto&... field) { (record.Field(field.key, field.member), ...); }, R::Fields());
}

template <class... R>
void BindRecords(RecordList<R...>) {
    (BindRecord<R>(), ...);
}

} // namespace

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
    for (const auto& row : CPersonalSpace_Action::Rows())
        action.StaticField(row.key, row.path);

    using Name = CPersonalSpace_Name;
    Class<Name>("Quill.Game.CPersonalSpace_Name")
        .StaticField("ROLE_INFO", &Name::ROLE_INFO)
        .StaticField("SYNC_FRIEND", &Name::SYNC_FRIEND)
        .StaticField("ADD_FRIEND", &Name::ADD_FRIEND)
        .StaticField("DEL_FRIEND", &Name::DEL_FRIEND)
        .StaticField("ROLE_EQUIP", &Name::ROLE_EQUIP);

    BindRecords(PersonalSpaceRecords{});
}

} // namespace Quill::Game
