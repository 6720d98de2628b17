/*
 * Checks how the scripting layer treats nil passed to the voice API. One table holds snippets that
 * must run without error, some with a further check made from C++; the other holds calls that must
 * fail with a message naming the member. Both rely on the recorder fixture for the bindings and
 * the listener instance.
 */
#include "engine/sound/sound_system.h"
#include "support/scripting.h"
#include "voice/answers.h"

#include <functional>

namespace Quill::Voice {
namespace {

using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

struct NilCase {
    // Asserts what nil in that place does.
    std::string_view source;
    // What the script cannot see; empty when it can.
    std::function<bool()> holds;
};

// Scripts here have no view of the mixer, so the resume row checks it from C++.
bool MixerRuns() {
    return !Plinth::SoundSystem::Inst().MixerSuspended();
}

TEST(VoiceNilArguments, DoWhatTheMemberSaysForNil) {
    Testing::VoiceAnswers answers;
    // These globals outlive this call, and the snippets below use Game and Panel as shorthand.
    RunScript(R"(
        Game = Quill.Game
        Panel = Game.EBelongToPanel
    )");
    // In the first row '1' suspends the mixer before nil arrives; without that step the mixer
    // would already be running and the check would prove nothing.
    const NilCase cases[] = {
        // A resume that arrives without a number resumes.
        {"VoiceListener.Instance:OnResumeFmod('1') VoiceListener.Instance:OnResumeFmod(nil)", MixerRuns},
        {"assert(Game.VoiceMsg.Parse(nil) == nil)", {}},
        {"assert(Game.VoiceMgr.GetDownloadFilePath(nil) == nil)", {}},
        {R"(local info = Game.VoicePlayInfo()
            assert(info.UrlPath == nil and info.LocalPath == nil and info.PasueOtherSound == true))",
         {}},
        {R"(local info = Game.VoicePlayInfo(nil, Panel.Team, false)
            assert(info.UrlPath == nil and info.LocalPath == nil)
            assert(info.BelongToPanel == Panel.Team and info.PasueOtherSound == false))",
         {}},
        // Texts that were never set are written as nothing, never as "nil".
        {R"(local msg = Game.VoiceMsg()
            msg.Duration = 4
            assert(msg:EncapsulateToMsg() == "voice://voiceurl=,duration=4,text=", msg:EncapsulateToMsg()))",
         {}},
        {R"(local record = Game.VoiceRecordInfo()
            assert(record:GetVoiceMsgString() == "voice://voiceurl=,duration=0,text=", record:GetVoiceMsgString()))",
         {}},
        {R"(local record = Game.VoiceRecordInfo()
            record.UploadFileName = "a.amr"
            Game.VoiceMgr.Inst:AddToVoiceRecordUploatList(record)
            assert(Game.VoiceMgr.Inst:FindVoidRecordFromUploatList(nil) == nil)
            assert(Game.VoiceMgr.Inst:FindVoidRecordFromUploatList("a.amr") == record))",
         {}},
        {"assert(Game.VoicePlayAndRecordMgr.GetCurrentPlayingVoice() == nil)", {}},
        {"assert(Game.VoicePlayMgr():GetPlayingVoide() == nil)", {}},
    };
    // An assert that fails inside a snippet comes back as error text, so an empty string means
    // both that nil was accepted and that the result was right.
    for (const NilCase& row : cases) {
        EXPECT_EQ(ScriptError(row.source), "") << row.source;
        // Calling an empty std::function throws std::bad_function_call, so rows without a C++
        // check must be skipped.
        if (row.holds) {
            EXPECT_TRUE(row.holds()) << row.source;
        }
    }
}

// Where nil means nothing, it stays an error that names the member.
TEST(VoiceNilArguments, StayArgumentErrorsWhereNilMeansNothing) {
    Testing::VoiceAnswers answers;
    // The second column is looked for as a substring, so the rest of the error wording may change.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Quill.Game.VoicePlayAndRecordMgr.StartRecord(nil)", "StartRecord"},
        {"Quill.Game.VoicePlayAndRecordMgr.PlayVoice(nil)", "PlayVoice"},
        {"VoiceListener.Instance:OnRecordSuccess(nil)", "OnRecordSuccess"},
        {"VoiceManager.Play(nil)", "Play"},
    };
    for (const auto& [source, member] : cases)
        EXPECT_THAT(ScriptError(source), HasSubstr(member)) << source;
}

} // namespace
} // namespace Quill::Voice
