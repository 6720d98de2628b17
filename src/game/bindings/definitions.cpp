/*
 * Declares the game's plain definitions to scripts: quality colours, id tests, channel and text
 * constants, and the records of China's divisions. Long constant lists come from include files
 * that are expanded through macros, so a constant added there is bound without a change here.
 */
#include "game/bindings/bindings.h"
#include "game/china_division.h"
#include "game/constants.h"
#include "game/id_partition.h"
#include "game/quality_color.h"
#include "script/bind.h"

namespace Quill::Game {

using namespace Script;

namespace {

// The city and the province have the same fields but no common base that holds them, so a template
// binds both. A field added to just one of them must be bound outside it.
template <class Division>
Class<Division>& DivisionFields(Class<Division>& division) {
    // `template` is needed because the type of `division` depends on the parameter. The chain's
    // result is returned so that a caller can add more members.
    return division.template Constructor<>()
        .Field("divisionCode", &Division::divisionCode)
        .Field("divisionLevel", &Division::divisionLevel)
        .Field("pinyin", &Division::pinyin)
        .Field("divisionName", &Division::divisionName)
        .Field("divisionTname", &Division::divisionTname)
        .Field("divisionId", &Division::divisionId)
        .Field("divisionAbbName", &Division::divisionAbbName)
        .Field("isdeleted", &Division::isdeleted)
        .Field("parentId", &Division::parentId)
        .Property("friendlyName", &Division::friendlyName);
}

} // namespace

void BindDefinitions() {
    using Quality = QualityColor::EnumQualityType;
    Enum<Quality>("QualityColor.EnumQualityType", {{"White", Quality::White},
                                                   {"Yellow", Quality::Yellow},
                                                   {"Green", Quality::Green},
                                                   {"Blue", Quality::Blue},
                                                   {"Red", Quality::Red},
                                                   {"Purple", Quality::Purple},
                                                   {"Orange", Quality::Orange},
                                                   {"Dark", Quality::Dark}});
    // `GetRGBValue` has two overloads under one script name, with and without an integer after the
    // quality.
    Class<QualityColor>("QualityColor")
        .StaticProperty("rgbDict", &QualityColor::rgbDict)
        .Static("GetRGBValue", Pick<Quality>(&QualityColor::GetRGBValue))
        .Static("GetRGBValue", Pick<Quality, std::int32_t>(&QualityColor::GetRGBValue));
    Class<ClientQuality>("ClientQuality")
        .Constant("Good", ClientQuality::Good)
        .Constant("Normal", ClientQuality::Normal)
        .Constant("Bad", ClientQuality::Bad)
        .Static("IntToString", &ClientQuality::IntToString);
    Class<IdPartition>("IdPartition")
        .Static("IdIsClassId", &IdPartition::IdIsClassId)
        .Static("IdIsItem", &IdPartition::IdIsItem)
        .Static("IdIsEquip", &IdPartition::IdIsEquip)
        .Static("IdIsHorse", &IdPartition::IdIsHorse);

    // The class is held in a variable so that each expanded line can add to it. Only the name is
    // used, and the value is read from `ChannelDefine`.
    Class<ChannelDefine> channels("ChannelDefine");
#define CHANNEL(Name, code) channels.Constant(#Name, ChannelDefine::Name);
#include "game/channel_define.inc"
#undef CHANNEL

    Class<Constants> constants("Constants");
#define TEXT(Name, value) constants.Constant(#Name, Constants::Name);
// Drops the type and expands to `TEXT`, so both macros must be defined while the list is included.
#define NUMBER(Type, Name, value) TEXT(Name, value)
#include "game/constants.inc"
#undef NUMBER
#undef TEXT
    // These three are bound by address, as a static field and two getters, and not as constants.
    constants.StaticField("FriendPopupMenuPersonalSpaceImageName", &Constants::FriendPopupMenuPersonalSpaceImageName)
        .StaticProperty("PinchFaceUrlPrefix", &Constants::PinchFaceUrlPrefix)
        .StaticProperty("PinchFaceShareChinese", &Constants::PinchFaceShareChinese);

    Class<CChinaDivision_City> city("CChinaDivision_City");
    DivisionFields(city);
    Class<CChinaDivision_Province> province("CChinaDivision_Province");
    // Works on the returned class to add the one member that a city lacks.
    DivisionFields(province).Field("children", &CChinaDivision_Province::children);
}

} // namespace Quill::Game
