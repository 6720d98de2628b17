/*
 * Checks how a recording is started, stopped, answered and failed, with the voice service faked
 * and its calls traced. Tests go in through the static facade, then act as the device by calling
 * the VoiceManager callbacks themselves. Taken() hands out what was traced since it was last
 * called, so a test interested only in a later step calls it once beforehand to drop the start.
 */
#include "base/files.h"
#include "engine/clock.h"
#include "voice/voice_mgr.h"
#include "voice_fixture.h"

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
namespace fs = std::filesystem;

class VoiceRecordTest : public VoiceTest {
protected:
    VoiceRecordTest() { Fake(); }

    VoiceRecordMgr& recorder = VoicePlayAndRecordMgr::Inst().Recorder();

    // The record is handed back because the device's answer is written into it later. If
    // StartRecord throws, it can be reached only through recorder.CurrentRecord().
    Ref<VoiceRecordInfo> Started(std::int32_t limit, EBelongToPanel panel = EBelongToPanel::World) {
        auto record = New<VoiceRecordInfo>();
        record->MaxRecordTime = limit;
        record->BelongToPanel = panel;
        record->PlayerId = 42;
        VoicePlayAndRecordMgr::StartRecord(record);
        return record;
    }
    // A rejected answer can delete its file, so a real one must be on disk. The header alone will
    // do, since the length is taken from the answer.
    std::string Recorded(const std::string& name) {
        const fs::path path = home / name;
        WriteFileAtomically(path, "#!AMR\n");
        return path.native();
    }
};

TEST_F(VoiceRecordTest, StartingSilencesTheGameAndPassesOnlyALimitOfASecondOrMore) {
    Started(11);
    // The limit is set in seconds and passed on in milliseconds, 11 as 11000, before StartRecord.
    EXPECT_THAT(Taken(), ElementsAre("record start +", "CancelRecord +", "StopPlay +", "SetMaxAudioLength 11000 +",
                                     "StartRecord +"));
    for (const std::int32_t limit : {0, -3}) {
        Started(limit);
        EXPECT_THAT(Taken(), ElementsAre("record start +", "CancelRecord +", "StopPlay +", "StartRecord +"));
    }
    // True cancels and false stops to get an answer; either way the silence is lifted without
    // waiting for the device.
    VoicePlayAndRecordMgr::StopRecord(true);
    EXPECT_THAT(Taken(), ElementsAre("CancelRecord +"));
    EXPECT_FALSE(Silenced());
    Started(5);
    Taken();
    VoicePlayAndRecordMgr::StopRecord(false);
    EXPECT_THAT(Taken(), ElementsAre("StopRecord +"));
    EXPECT_FALSE(Silenced());
}

TEST_F(VoiceRecordTest, AnswersShorterThanASecondOrMalformedGoNowhere) {
    struct Row {
        std::string answer;
        std::vector<std::string> trace;
        bool fileKept;
    };
    const std::string path = (home / "r.amr").native();
    // An answer must hold two pieces between its commas, not counting empty ones. The first three
    // rows do, but 0.99 is under a second and the others are no usable number, so the player is
    // told and the file removed. The last three hold one, one and three pieces, so no path is
    // taken from them and the file stays.
    const std::vector<Row> table = {
        {path + ",0.99", {"notice 发言时间太短 1"}, false},
        {path + ",soon", {"notice 发言时间太短 1"}, false},
        {path + ",nan", {"notice 发言时间太短 1"}, false},
        {"1.5", {}, true},
        {",1.5", {}, true},
        {path + ",1.5,2", {}, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.answer);
        const Ref<VoiceRecordInfo> record = Started(11);
        Recorded("r.amr");
        Taken();
        // The list belongs to a singleton and may already hold entries, so only its growth is
        // checked.
        const std::size_t waiting = VoiceMgr::Inst().UploadList().size();
        VoiceManager::onRecordSuccess(row.answer);
        EXPECT_EQ(Taken(), row.trace);
        EXPECT_FALSE(Silenced());
        EXPECT_EQ(fs::exists(path), row.fileKept);
        EXPECT_EQ(record->LocalFilePath, std::nullopt);
        EXPECT_EQ(VoiceMgr::Inst().UploadList().size(), waiting);
    }
}

TEST_F(VoiceRecordTest, AnAcceptedRecordingIsNamedAndHandedToTheUpload) {
    const Ref<VoiceRecordInfo> record = Started(11);
    const std::string path = Recorded("v.amr");
    // The doubled comma leaves an empty piece that does not count, and 1 is the shortest length
    // accepted.
    VoiceManager::onRecordSuccess(path + ",,1");
    EXPECT_EQ(record->TimeDuration, 1);
    EXPECT_EQ(record->LocalFilePath, path);
    // The comparison needs a clock that reads the same here as when the answer was handled.
    EXPECT_EQ(record->UploadFileName, fmt::format("phone-pelbix-42-{}-v.amr", Plinth::Clock::UnixMilliseconds()));
    ASSERT_FALSE(VoiceMgr::Inst().UploadList().empty());
    EXPECT_EQ(VoiceMgr::Inst().UploadList().back(), record);
    EXPECT_FALSE(Silenced());

    // A recording that stays on the device is filled and kept, never uploaded; a path without folders names it whole.
    const Ref<VoiceRecordInfo> kept = Started(0, EBelongToPanel::SystemRecord);
    kept->PlayerId = 0;
    VoiceManager::onRecordSuccess("plain.amr,2.25");
    EXPECT_EQ(kept->TimeDuration, 2.25);
    EXPECT_EQ(kept->UploadFileName, fmt::format("phone-pelbix-0-{}-plain.amr", Plinth::Clock::UnixMilliseconds()));
    EXPECT_EQ(VoiceMgr::Inst().UploadList().back(), record);
}

TEST_F(VoiceRecordTest, AFailedRecordingTellsThePlayerAndUnsilencesFirst) {
    Started(11);
    Taken();
    VoiceManager::onRecordFailed("no microphone");
    EXPECT_THAT(Taken(), ElementsAre("notice Recording_Failed +", "record failed"));
}

TEST_F(VoiceRecordTest, AServiceThatRaisesDoesNotLeaveTheGameSilent) {
    failing = "StopPlay";
    EXPECT_THROW(Started(11), Plinth::JavaError);
    EXPECT_FALSE(Silenced());
    // StopPlay is traced before it throws; neither the limit nor StartRecord is reached.
    EXPECT_THAT(Taken(), ElementsAre("record start +", "CancelRecord +", "StopPlay +"));
    // The voice that played was stopped by the start and will never answer, so it is no longer current.
    WriteFileAtomically(Web::HTTPHelper::CACHE_DIR() + "heard.amr", "#!AMR\n");
    VoicePlayAndRecordMgr::PlayVoice(New<VoicePlayInfo>("http://h/heard.amr", EBelongToPanel::World, false));
    failing = "StopPlay";
    EXPECT_THROW(Started(11), Plinth::JavaError);
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(VoicePlayAndRecordMgr::GetCurrentPlayingVoice(), nullptr);
    EXPECT_EQ(recorder.CurrentRecord()->MaxRecordTime, 11);
    // Only the stop is made to fail here, so the start that comes before it still goes through.
    Plinth::JavaClass::Find(SERVICE).Define("StopRecord", [] { throw Plinth::JavaError("the service is gone"); });
    failing = "";
    Started(11);
    EXPECT_THROW(VoicePlayAndRecordMgr::StopRecord(false), Plinth::JavaError);
    EXPECT_FALSE(Silenced());
}

TEST_F(VoiceRecordTest, ScriptsRecordThroughTheFacade) {
    RunScript(R"(
        local Mgr = Quill.Game.VoicePlayAndRecordMgr
        local record = Quill.Game.VoiceRecordInfo(7)
        record.MaxRecordTime = 3
        Mgr.StartRecord(record)
        assert(Mgr.IsRecordingOrSpeaking)
        Mgr.StopRecord(true)
        assert(not Mgr.IsRecordingOrSpeaking)
        Mgr.IsRecordingOrSpeaking = true
        assert(Mgr.IsRecordingOrSpeaking)
        Mgr.IsRecordingOrSpeaking = false
    )");
    EXPECT_THAT(Taken(), ElementsAre("record start +", "CancelRecord +", "StopPlay +", "SetMaxAudioLength 3000 +",
                                     "StartRecord +", "CancelRecord +"));
    EXPECT_THAT(ScriptError("Quill.Game.VoicePlayAndRecordMgr.StopRecord({})"), testing::HasSubstr("StopRecord"));
    // The empty replacement takes over the whole failure path, so the device's callback leaves
    // neither the notice nor the failure event.
    RunScript(R"(hotfix(Quill.Game.VoiceRecordMgr, "OnRecordFailed", function(self, arg) end))");
    VoiceManager::onRecordFailed("x");
    EXPECT_THAT(Taken(), ElementsAre());
}

} // namespace
} // namespace Quill::Voice
