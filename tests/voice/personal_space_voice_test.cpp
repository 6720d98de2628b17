/*
 * Checks the link between the personal space and the voice code in both directions: playing a
 * space voice ends in the voice player, and the voice manager's token and signature requests end
 * in the space manager. Script hotfixes replace the receiving functions and store what they get in
 * global tables, which C++ reads back. The link exists only once InstallPersonalSpaceVoice has
 * run.
 */
#include "engine/paths.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "voice/bindings/bindings.h"
#include "voice/personal_space_voice.h"
#include "voice/voice_mgr.h"
#include "web/bindings/bindings.h"
#include "web/http_helper.h"
#include "web/personal_space_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;

TEST(PersonalSpaceVoice, AVoiceOfTheCacheIsPlayedForThePanelWithTheGameSilenced) {
    TempDir home;
    Plinth::Paths::SetHome(home.Path());
    BindVoice();
    RunScript(R"(
        played = {}
        hotfix(Quill.Game.VoicePlayAndRecordMgr, "PlayVoice", function(info)
            played[#played + 1] = table.concat({ info.UrlPath, info.LocalPath, tostring(info.PasueOtherSound),
                tostring(info.BelongToPanel == Quill.Game.EBelongToPanel.PersonalSpace) }, " ")
        end)
    )");
    // Before installation the request is dropped quietly, which shows that the later count comes
    // from the installed link.
    const Ref<Web::CPersonalSpaceMgr> space = Web::CPersonalSpaceMgr::Inst();
    space->PlaySpaceVoice("http://storage/voice/a.amr");
    EXPECT_EQ(RunScript<int>("return #played"), 0);

    InstallPersonalSpaceVoice();
    space->PlaySpaceVoice("http://storage/voice/a.amr");
    // This URL ends in a slash and so has no file name to look for in the cache; the count stays
    // at 1.
    space->PlaySpaceVoice("http://storage/voice/");
    EXPECT_EQ(RunScript<int>("return #played"), 1);
    EXPECT_EQ(RunScript<std::string>("return played[1]"),
              "http://storage/voice/a.amr " + Web::HTTPHelper::CACHE_DIR() + "a.amr true true");
}

TEST(PersonalSpaceVoice, ARecordingOfThePanelAsksTheSpaceForItsTokenAndSetsTheSignatureVoice) {
    TempDir home;
    Plinth::Paths::SetHome(home.Path());
    BindVoice();
    Web::BindWeb();
    InstallPersonalSpaceVoice();
    RunScript(R"(
        local M = Quill.Game.CPersonalSpaceMgr
        asked, voices = {}, {}
        hotfix(M, "GetFileUploadToken", function(self, kind, ok, fail)
            asked[#asked + 1] = kind
            ok({ code = 0, data = { token = "t", bucketname = "b", objectname = "o" } })
            ok({ code = 0, data = { token = "t" } })
        end)
        hotfix(M, "SetSignatureVoice", function(self, url, time) voices[#voices + 1] = url .. " " .. time end)
    )");
    std::vector<VoiceMgr::SpaceFileToken> replies;
    VoiceMgr::s_GetFileUploadToken("tape", [&](VoiceMgr::SpaceFileToken reply) { replies.push_back(reply); });
    VoiceMgr::s_SetSignatureVoice("http://storage/voice/a.amr", 2.5);
    EXPECT_EQ(RunScript<std::string>("return asked[1] .. ' ' .. voices[1]"), "tape http://storage/voice/a.amr 2.5");
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_TRUE(replies[0].hasData);
    EXPECT_EQ(replies[0].token, "t");
    EXPECT_EQ(replies[0].bucketname, "b");
    EXPECT_EQ(replies[0].objectname, "o");
    // A data table lacking bucketname and objectname counts as no data, even though it carries a
    // token.
    EXPECT_FALSE(replies[1].hasData);
}

} // namespace
} // namespace Quill::Voice
