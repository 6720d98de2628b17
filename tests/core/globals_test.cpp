#include "core/app_client.h"
#include "core/bindings/bindings.h"
#include "core/setting.h"
#include "core/tick_mgr.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using Testing::RunScript;

TEST(AppClient, ServerTimeStandsStillRatherThanGoingBack) {
    CTickMgr::Init(33);
    const auto after = [](std::uint32_t ms) {
        CTickMgr::OnTick(ms);
        return CAppClient::ServerTime();
    };
    EXPECT_EQ(after(50), 50u);
    CAppClient::SetServerTime(100);
    EXPECT_EQ(after(20), 120u);
    CAppClient::SetServerTime(90);
    EXPECT_EQ(after(10), 120u);
    EXPECT_EQ(after(25), 125u);
}

TEST(Setting, DestroysLateOrAtOnceAndSparesAssetsUnlessAllowed) {
    const Ref<Plinth::Entity> object = &Plinth::SceneObject::Create("Door");
    Setting::DestroyObject(object.Get(), false);
    EXPECT_TRUE(object->IsAlive());
    Testing::StepFrames();
    EXPECT_FALSE(object->IsAlive());

    Setting::s_UseDestroyMethod = false;
    const Ref<Plinth::Entity> asset = New<Plinth::TextAsset>("text");
    Setting::DestroyObject(asset.Get(), false);
    EXPECT_TRUE(asset->IsAlive());
    Setting::DestroyObject(asset.Get(), true);
    EXPECT_FALSE(asset->IsAlive());
}

TEST(Pos, WrapsInSumsButNotInLengths) {
    BindCore();
    RunScript(R"(
        local CPos = Quill.Engine.CPos
        assert(CPos.Distance(CPos(1, 1), CPos(4, 5)) == 5)
        assert(CPos(3 << 29, 0x80000000 - (1 << 32)):Magnitude() == 5 << 29)
        assert(CPos(0x7FFFFFFF, 1) + CPos(1, 1) == CPos(-0x80000000, 2))
        assert(CPos(2, 3):Equals(CPos(2, 3)) and not CPos(2, 3):Equals(CPos(3, 2)) and not CPos.Zero:Equals(0))
        assert(tostring(CPos.InValidPos) == "-1000000,-1000000"))");
}

TEST(SimpleRandom, FollowsItsSeedAndReachesItsMaximumOnlyAtTheTopDraw) {
    BindCore();
    RunScript(R"(
        local random, twin = Quill.Engine.CSimpleRandom(), Quill.Engine.CSimpleRandom(7)
        assert(random:Random() == 38 and random:Random() == 7719)
        random:Reset()
        twin:Reset(0)
        local tops = 0
        for _ = 1, 60000 do
            local top = twin:Random() == 32767
            assert((random:Random(0, 10) == 10) == top)
            tops = tops + (top and 1 or 0)
        end
        assert(tops > 0))");
}

TEST(Switches, ServerValuesAreTakenByEachSwitchsOwnRule) {
    BindCore();
    RunScript(R"(
        local Switches = Quill.Engine.CSwitchMgr
        local function check(names, on, off)
            for name, switch in pairs(names) do
                Switches.SetSwitch(name, off)
                assert(Switches[switch] == false, name)
                Switches.SetSwitch(name:upper(), on)
                assert(Switches[switch] == false, name)
                Switches.SetSwitch(name, on)
                assert(Switches[switch] == true, name)
            end
        end
        local updates = 0
        EventManager.AddListener(EnumEventType.OnChatChannelUpdate, function() updates = updates + 1 end)
        check({ enablehttps = "EnableHTTPS", opentessik = "OpenTessik", safewww = "SafeWWWEnabled" }, -1, 0)
        check({ guildleague = "OpenGuildLeague", jinglingenabled = "JingLingEnabled",
                allyvoiceinthumbnailchatviewenabled = "AllyVoiceInThumbnailChatViewEnabled" }, 1, -1)
        assert(updates == 2)

        Switches.SetSwitch("maxeffectcountlow", -3)
        assert(Switches.s_MaxUnimportantEffectCountLow == -3 and Switches.MaxUnimportantEffectCount == 1000)
        Switches.s_JingLingEnabledAndroid = false
        assert(not Switches.JingLingEnabled)
        assert(not pcall(function() Switches.OpenGuildLeague = false end)))");
}

} // namespace
} // namespace Quill::Core
