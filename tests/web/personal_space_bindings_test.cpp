/*
 * Runs Lua scripts against the bound personal space manager and compares what they see with what a
 * loopback space service recorded. A script starts a push and returns at once; the test then steps
 * frames until the reply callback has changed a script global, and reads the service's list of
 * pushes after that. The cases cover the manager's static helpers, a signing function replaced
 * from a script, errors raised for bad arguments, and conversion between records, tables and JSON
 * text.
 */
#include "game/server_time_mgr.h"
#include "services.h"
#include "support/scripting.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::HasSubstr;

class PersonalSpaceBindings : public WebServicesTest {
protected:
    PersonalSpaceBindings() {
        BindWeb();
        Settings::Set("web.space_salt", "!#$%&()*+,-./:;<=>?@[]");
        Game::CServerTimeMgr::Inst().UpdateServerTime(1'700'000'000);
    }

    // Shared with the server below, so a test reads here what arrived there. It must stay declared
    // first, because members are built in declaration order and the server's options copy this
    // pointer.
    const std::shared_ptr<DevServer::SpaceService> space = std::make_shared<DevServer::SpaceService>();
    DevServer::FileServer spaceServer{"", {.spaceService = space}};
};

TEST_F(PersonalSpaceBindings, ScriptsPushThroughTheManagerAndUseItsUtilities) {
    // The loopback address is known only at run time, so it reaches the script as a global instead
    // of as text in its source.
    SetGlobal("base", spaceServer.Url());
    // The packed prefix is five bytes of three characters each, hence the 15 characters compared.
    // CompressContent is switched on just before the push, after the script has checked that it
    // starts out off.
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        M.BASE_URL = base
        assert(M.BASE_URL == base)
        assert(M.Inst.Token == nil)
        M.Inst:StartUp("space-session-key")
        assert(M.Inst.Token == "space-session-key")
        assert(M.OpenPersonalSpace and not M.CompressContent and M.s_DisablePushDataByWWW and M.s_UseNewDeserializeJson)
        assert(M.GetHexMd5_Internal("") == "d41d8cd98f00b204e9800998ecf8427e")
        assert(M.MakeToken(77, 1700000000000, '{"id":77,"name":"Wanderer"}') == "46ad2449d4f97e77af39bdec9e3a190c")
        assert(M.MakeToken(1, 2, nil) == nil)
        local packed = M.CompressLZMA("月光")
        assert(packed:sub(1, 15) == "%5D%00%00%40%00" and M.DecompressLZMA(packed) == "月光")
        M.CompressContent = true
        replies = {}
        M.Inst:PushDataRaw("gdc/tarn.do", 9007199254740993, "roleinfo", '{"a":1}', -3,
            function(ok, text) replies[#replies + 1] = tostring(ok) .. " " .. text end, {area = "north"})
    )");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return #replies == 1"); }));
    // The script's callback joins the success flag and the reply text with a space, so one match
    // covers both.
    EXPECT_THAT(RunScript<std::string>("return replies[1]"), HasSubstr(R"(true {"code":0)"));
    ASSERT_EQ(space->Pushes().size(), 1U);
    const auto fields = space->Pushes()[0].fields;
    // This id is 2^53 + 1, which a double cannot hold: a trip through a floating-point number
    // would deliver 9007199254740992.
    EXPECT_EQ(fields.at("roleid"), "9007199254740993");
    EXPECT_EQ(fields.at("serverid"), "-3");
    // Entries of the last table argument arrive as form fields of their own beside the fixed ones.
    EXPECT_EQ(fields.at("area"), "north");
    // The recorded content equals the plain JSON that the script passed, although CompressContent
    // was on.
    EXPECT_EQ(space->Pushes()[0].content, R"({"a":1})");
}

TEST_F(PersonalSpaceBindings, AReplacedSignatureReachesCompiledSendersAndBadArgumentsRaise) {
    // Here the address comes from the setting, and the script leaves BASE_URL alone.
    Settings::Set("web.space_base_url", spaceServer.Url());
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        hotfix(M, "MakeToken", function(id, time, content) return "replaced" end)
        M.Inst.Token = "space-session-key"
        replies = {}
        M.Inst:PushDataRaw("gdc/tarn.do", 1, nil, "{}", 1, function(ok, text) replies[#replies + 1] = text end, {})
    )");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return #replies == 1"); }));
    // The genuine token earned code 0 in the test above; code 2 shows that the compiled push
    // called the script's replacement and sent its result.
    EXPECT_THAT(RunScript<std::string>("return replies[1]"), HasSubstr(R"("code":2)"));
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.DecompressLZMA('%ZZ')"), HasSubstr("hexadecimal"));
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.CompressLZMA({})"), HasSubstr("CompressLZMA"));
    // The message has to name the called method, so that a script's author can find the bad call.
    EXPECT_THAT(ScriptError("Quill.Game.CPersonalSpaceMgr.Inst:PushDataRaw('p', 'x')"), HasSubstr("PushDataRaw"));
}

// Any record of the family converts from scripts and goes out as a push's content, not only those that compiled
// requests carry.
TEST_F(PersonalSpaceBindings, ScriptsConvertAndPushEveryRecordOfTheFamily) {
    SetGlobal("base", spaceServer.Url());
    // A null member is written as null in the text but is absent from the built table. A start
    // depth of 100 yields nil where 0 succeeds. Json2Object returns nil for an array, for a number
    // in place of text and for too great a depth, but raises an error when the class is not a
    // record.
    RunScript(R"(
        local G = Quill.Game
        local M = G.CPersonalSpaceMgr
        M.BASE_URL = base
        M.Inst:StartUp("space-session-key")
        local item = G.CPersonalSpace_GetMomentItem()
        item.id = 9007199254740993
        item.rolename = "Wanderer"
        local text = M.Inst:Object2Json(item)
        assert(text:sub(1, 47) == '{"id":9007199254740993,"roleid":0,"photo":null,', text)
        local tree = M.Inst:BuildJsonStruct(item, 0)
        assert(tree.id == 9007199254740993 and tree.rolename == "Wanderer" and tree.photo == nil)
        assert(M.Inst:BuildJsonStruct(item, 100) == nil)
        assert(M.Inst:Object2Json(G.CPersonalSpace_RoleInfo()):find('"gender":"0"'))

        local back = M.Inst:Json2Object(G.CPersonalSpace_GetMomentItem, text, 0)
        assert(back.id == 9007199254740993 and back.rolename == "Wanderer")
        assert(M.Inst:Json2Object(G.CPersonalSpace_GetMomentItem, "[1]", 0) == nil)
        assert(M.Inst:Json2Object(G.CPersonalSpace_GetMomentItem, text, 100) == nil)
        assert(M.Inst:Json2Object(G.CPersonalSpace_GetMomentItem, 5, 0) == nil)
        assert(not pcall(M.Inst.Json2Object, M.Inst, G.CPersonalSpaceMgr, text, 0))

        pushed = false
        M.Inst:PushData("gdc/tarn.do", 77, "moment", 5, item, G.CPersonalSpace_BaseRet,
            function(reply) pushed = reply.code == 0 end, nil, {})
    )");
    // The flag turns true only if the reply was converted to the given class and its code is 0, so
    // a refused push fails here.
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return pushed"); }));
    ASSERT_EQ(space->Pushes().size(), 1U);
    // Absent content becomes an empty string, which fails the match instead of throwing.
    EXPECT_THAT(space->Pushes()[0].content.value_or(""),
                testing::StartsWith(R"({"id":9007199254740993,"roleid":0,"photo":null,"rolename":"Wanderer",)"));
}

} // namespace
} // namespace Quill::Web
