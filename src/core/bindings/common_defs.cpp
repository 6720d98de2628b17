/*
 * Describes `CommonDefs` to the script layer as a single table of names and addresses. Data
 * members go in through `StaticField`, functions through `Static`, and values read under a plain
 * name through `StaticProperty`. There is no logic here: the work is done by the members
 * themselves, and this code only ties each one to a string. To offer another member to scripts, it
 * has to be added to this chain.
 */
#include "core/common_defs.h"

#include "core/bindings/bindings.h"
#include "engine/scene_object.h"
#include "script/bind.h"

namespace Quill::Core {

using namespace Script;

// The string is the name handed to the script layer, and the address picks the C++ member. The
// compiler checks the address but not the string, so renaming a member in C++ leaves the script
// name as it was, and a typing mistake in a string still compiles. Keep a string's spelling, odd
// or not, as long as scripts use it. Unlike `BindCore`, this function has no guard of its own, so
// each call goes through the whole table again.
void BindCommonDefs() {
    // The addresses are passed without a cast, so each name must stand for one function: a second
    // overload would make its entry ambiguous. `HashSetAddInt`, `HashSetAddUInt` and
    // `HashSetAddString` meet this by having separate names. The table is one expression, in which
    // each call works on the result of the one before, so a new entry goes ahead of the closing
    // semicolon.
    Class<CommonDefs>()
        .StaticField("DEVICE_PLATFORM", &CommonDefs::DEVICE_PLATFORM)
        .StaticField("GAME_ID", &CommonDefs::GAME_ID)
        .StaticField("XINSHOUFUBEN_SCENEID", &CommonDefs::XINSHOUFUBEN_SCENEID)
        .StaticField("DETACH_DURATION_IN_BACKGROUND", &CommonDefs::DETACH_DURATION_IN_BACKGROUND)
        .StaticField("MAX_TEAM_MEMBER_COUNT", &CommonDefs::MAX_TEAM_MEMBER_COUNT)
        .StaticField("MAX_GROUP_INDEX", &CommonDefs::MAX_GROUP_INDEX)
        .StaticField("TEAM_AVG_GRADE_FORMULA_ID", &CommonDefs::TEAM_AVG_GRADE_FORMULA_ID)
        .StaticField("HOENGCHENG_COST_FORMULA_ID", &CommonDefs::HOENGCHENG_COST_FORMULA_ID)
        .StaticField("VIRTUAL_SCREEN_WIDTH", &CommonDefs::VIRTUAL_SCREEN_WIDTH)
        .StaticField("MAX_TRY_RECONNECT_COUNT", &CommonDefs::MAX_TRY_RECONNECT_COUNT)
        .StaticField("MAX_TRY_RECONNECT_COUNT_DISCONNECTED", &CommonDefs::MAX_TRY_RECONNECT_COUNT_DISCONNECTED)
        .StaticField("DURATION_AUTO_RECONNECT", &CommonDefs::DURATION_AUTO_RECONNECT)
        .StaticField("MAX_HEARTBEAT_COUNT", &CommonDefs::MAX_HEARTBEAT_COUNT)
        .StaticField("s_LocalServerList", &CommonDefs::s_LocalServerList)
        .StaticField("s_InvalidCharsInName", &CommonDefs::s_InvalidCharsInName)
        .StaticField("VALID_APPEARANCE_UD_LENGTH", &CommonDefs::VALID_APPEARANCE_UD_LENGTH)
        .Static("IsInMobileDevice", &CommonDefs::IsInMobileDevice)
        .StaticProperty("GameScreenWidth", &CommonDefs::GameScreenWidth)
        .StaticProperty("GameScreenHeight", &CommonDefs::GameScreenHeight)
        .Static("GetPatchedServerName", &CommonDefs::GetPatchedServerName)
        .StaticProperty("PUBLIC_SERVER_ROLE_INFO", &CommonDefs::PUBLIC_SERVER_ROLE_INFO)
        .StaticProperty("PUBLIC_SERVER_ROLE_INFO_BACKUP", &CommonDefs::PUBLIC_SERVER_ROLE_INFO_BACKUP)
        .Static("ConstainsInvalidCharsInName", &CommonDefs::ConstainsInvalidCharsInName)
        .Static("GetPCGameEnum", &CommonDefs::GetPCGameEnum)
        .Static("IdIsRandomMap", &CommonDefs::IdIsRandomMap)
        .Static("IdIsCopyMap", &CommonDefs::IdIsCopyMap)
        .Static("GetTemplateIdFromStringUUID", &CommonDefs::GetTemplateIdFromStringUUID)
        .Static("SceneIdToTemplateId", &CommonDefs::SceneIdToTemplateId)
        .Static("UuidToReadableString", &CommonDefs::UuidToReadableString)
        .Static("GenericStringFilter", &CommonDefs::GenericStringFilter)
        .Static("DecodeUnicode", &CommonDefs::DecodeUnicode)
        .Static("HumanReadableFilesize", &CommonDefs::HumanReadableFilesize)
        .Static("AddOnClickListener", &CommonDefs::AddOnClickListener)
        .Static("AddOnDoubleClickListener", &CommonDefs::AddOnDoubleClickListener)
        .Static("AddOnPressListener", &CommonDefs::AddOnPressListener)
        .Static("ListAdd", &CommonDefs::ListAdd)
        .Static("ListRemove", &CommonDefs::ListRemove)
        .Static("ListRemoveAt", &CommonDefs::ListRemoveAt)
        .Static("ListClear", &CommonDefs::ListClear)
        .Static("HashSetAddInt", &CommonDefs::HashSetAddInt)
        .Static("HashSetAddUInt", &CommonDefs::HashSetAddUInt)
        .Static("HashSetAddString", &CommonDefs::HashSetAddString)
        .Static("HashSetRemoveInt", &CommonDefs::HashSetRemoveInt)
        .Static("HashSetRemoveUInt", &CommonDefs::HashSetRemoveUInt)
        .Static("HashSetRemoveString", &CommonDefs::HashSetRemoveString)
        .Static("DictIterate", &CommonDefs::DictIterate)
        .Static("DictAdd", &CommonDefs::DictAdd)
        .Static("DictRemove", &CommonDefs::DictRemove)
        .Static("DictClear", &CommonDefs::DictClear)
        .Static("DictContains", &CommonDefs::DictContains)
        .Static("DictGetValue", &CommonDefs::DictGetValue)
        .Static("DictGetAllKeys", &CommonDefs::DictGetAllKeys)
        .Static("DeleteFolder", &CommonDefs::DeleteFolder)
        .Static("CopyDirectory", &CommonDefs::CopyDirectory);
}

} // namespace Quill::Core
