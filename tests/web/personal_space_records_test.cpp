/*
 * Checks what scripts see of the personal space tables, records and manager once BindWeb has
 * registered them. Scripts assert from their side, while C++ reads back returned records and the
 * text of script errors. The main concerns are that null and empty text stay distinct, that 64-bit
 * ids cross without loss, and that the manager's fields start with the expected values.
 */
#include "support/scripting.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"
#include "web/personal_space_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace Quill::Web {
namespace {

using namespace Testing;
using testing::HasSubstr;

TEST(PersonalSpaceRecords, TheTablesHoldEveryPathOnce) {
    std::set<std::string> paths;
    // The set folds repeated paths together, so 40 is the number of distinct ones. A row must have
    // a path, since it is dereferenced here.
    for (const auto& row : CPersonalSpace_Action::Rows())
        paths.insert(*row.path);
    EXPECT_EQ(paths.size(), 40u);
    EXPECT_EQ(CPersonalSpace_Action::Rows().front().key, "PUSH");
    BindWeb();
    RunScript(R"(
        local Action = Quill.Game.CPersonalSpace_Action
        assert(Action.PUSH == "gdc/tarn.do" and Action.GET_PIC == "tarn/photo/get")
        assert(Action.GET_CLOSE_PLAYER == "tarn/location/nearby/players")
        assert(Quill.Game.CPersonalSpace_Name.ROLE_EQUIP == "roleequip")
        assert(Quill.Game.CPersonalSpace_CircleGenerateType.AllHotMoments == 4)
        assert(Quill.Game.CPersonalSpace_EnumEventType.eAttention == 4)
    )");
}

TEST(PersonalSpaceRecords, ScriptsHoldRecordsWithTheirKeysAndWholeIds) {
    BindWeb();
    // Lists accept record objects and plain tables side by side, and a plain table's keys become
    // fields. Lua integers are signed, so ids above 0x7FFFFFFFFFFFFFFF appear negative to scripts.
    RunScript(R"(
        local moment = Quill.Game.CPersonalSpace_GetMomentItem()
        assert(moment.text == nil and moment.imglist == nil and moment.id == 0)
        moment.id = 0x7FFFFFFFFFFFFFFF
        assert(math.type(moment.id) == "integer" and moment.id == 0x7FFFFFFFFFFFFFFF)
        moment.text = ""
        assert(moment.text == "")
        moment.imglist = {Quill.Game.CPersonalSpace_Image(), {thumb = "t"}}
        assert(#moment.imglist == 2 and moment.imglist[1].thumb == "t")
        local zan = Quill.Game.CPersonalSpace_Zan()
        zan.roleid = -1
        assert(zan.roleid == -1, "an unsigned id crosses by its bit pattern")
        local role = Quill.Game.CPersonalSpaceMgr.Inst:GetRoleInfo()
        assert(role.gender == "0" and role.name == nil and role.guild.name == nil)
        local equip = Quill.Game.CPersonalSpaceMgr.Inst:GetRoleEquip()
        assert(equip.equips == nil and equip.equipscore == nil)
    )");
    // The same -1 seen from C++: all 64 bits set, which is the largest unsigned value.
    const auto zan = RunScript<CPersonalSpace_Zan>("local z = Quill.Game.CPersonalSpace_Zan() z.roleid = -1 return z");
    EXPECT_EQ(zan.roleid, std::numeric_limits<std::uint64_t>::max());
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpace_BaseRet().code = 'x'"), HasSubstr("CPersonalSpace_BaseRet"));
    // A name that is bound but belongs to a table of constants is refused as a reply type.
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.Inst:PushData('tarn/getprofile', 'CPersonalSpace_Action', "
                            "nil, nil, {})"),
                HasSubstr("no record"));
}

TEST(PersonalSpaceRecords, TheManagersScreenStateStartsAsTheScreensExpect) {
    BindWeb();
    // 1551916800 is midnight UTC on 7 March 2019. Nine hours earlier is 15:00 UTC on the 6th, or
    // 23:00 in UTC+8, so the date falls back a day. Month and day are written without leading
    // zeros.
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        local space = M.Inst
        assert(M.GetTimeString(0) == "1970-1-1")
        assert(M.GetTimeString(1551916800 + 3600) == "2019-3-7")
        assert(M.GetTimeString(1551916800 - 3600 * 9) == "2019-3-6", "the date is that of UTC+8")
        assert(space.GM_ID == 0 and space.GM_Name == nil)
        space.GM_ID = -2
        space.GM_Name = ""
        assert(space.GM_ID == -2 and space.GM_Name == "")
        assert(M.PushRoleTimeDisMinutes == 30.0 and space.openCount == 0 and space.openSpacePersonId == 0)
        assert(space.PushRoleSaveTime.Ticks == 0 and space.PushRoleSaveTime.Year == 1, "the earliest date")
        assert(M.AndroidSetPortraitNotSupportMaxVersion == 182003 and M.LBSWINEnable == false and M.EnableGMSpace)
        space.playerCapacity_detailData[3] = 9
        assert(space.playerCapacity_detailData[3] == 9 and space.playerCapacity_playername == nil)
        assert(#M.MonthNameArray == 1)
        space:DoReport("anything")
    )");
}

} // namespace
} // namespace Quill::Web
