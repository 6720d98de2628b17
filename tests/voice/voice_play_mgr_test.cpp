/*
 * Tests the playing of voices with a faked voice service: from the cache, after a download, and
 * when something fails or is replaced on the way. The player holds one current voice and a flag
 * that silences the game, and the tests follow both through starts, stops and answers. Calls to
 * the service and play events land in one list that Taken() empties, so a check sees just what
 * happened since the one before. Downloads finish while frames are stepped, and FinishDownloads
 * waits for them.
 */
#include "base/files.h"
#include "voice/voice_mgr.h"
#include "voice/voice_play_mgr.h"
#include "voice_fixture.h"

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
namespace fs = std::filesystem;

class VoicePlayTest : public VoiceTest {
protected:
    VoicePlayTest() { Fake(); }

    // Default initialisers run before the constructor body, so this reference is taken before
    // Fake() is called.
    VoicePlayMgr& player = VoicePlayAndRecordMgr::Inst().Player();

    // A voice that the cache holds already.
    Ref<VoicePlayInfo> Cached(const std::string& name, bool silencing = true) {
        // Puts the file into the cache alone and not on the server. The content lacks the name
        // that Served() appends, so the two kinds of file can be told apart.
        WriteFileAtomically(Web::HTTPHelper::CACHE_DIR() + name, "#!AMR\n");
        return Served(name, silencing, false);
    }
    // A voice that the server has under voices/.
    Ref<VoicePlayInfo> Served(const std::string& name, bool silencing = true, bool write = true) {
        // Without write the address is the same but no file is provided, which serves for a
        // repeated request or a missing voice.
        if (write)
            WriteFileAtomically(served / "voices" / name, "#!AMR\n" + name);
        // A new object each time, so asking again for a voice is recognised by its content and not
        // by identity.
        return New<VoicePlayInfo>(server.Url("voices/" + name), EBelongToPanel::World, silencing);
    }
    std::string CachePath(const std::string& name) const { return Web::HTTPHelper::CACHE_DIR() + name; }
    // Until as many downloads as were started have ended, as the engine's log tells.
    void FinishDownloads() {
        // The log keeps its lines, so the number to wait for grows with each call. It must be
        // called once for every download started, failed ones included, or a later wait would end
        // too early.
        ++m_Started;
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::count_if(log.lines, [](const std::string& line) {
                       return line.starts_with("文件下载");
                   }) >= static_cast<std::ptrdiff_t>(m_Started);
        }));
    }

private:
    std::size_t m_Started = 0;
};

TEST_F(VoicePlayTest, ACachedVoicePlaysSilencingTheGameUntilItsAnswer) {
    const Ref<VoicePlayInfo> voice = Cached("a.amr");
    player.PlayVoice(voice);
    EXPECT_EQ(player.GetPlayingVoide(), voice);
    EXPECT_THAT(Taken(), ElementsAre("play start +", "StartPlay " + CachePath("a.amr") + " +"));
    // Answers for another file, even one differing only in case, change nothing.
    player.OnPlayCompletion(CachePath("A.amr"));
    player.OnPlayInterrupt(CachePath("b.amr"));
    EXPECT_TRUE(Silenced());
    // Goes through the slot that the service answers on, which shows that the player is connected
    // to it.
    VoiceManager::onPlayCompletion(CachePath("a.amr"));
    EXPECT_THAT(Taken(), ElementsAre("play finish +"));
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(player.GetPlayingVoide(), nullptr);
}

TEST_F(VoicePlayTest, AskingForThePlayingVoiceAgainStopsItAndAThirdTimePlaysItAgain) {
    player.PlayVoice(Cached("a.amr"));
    Taken();
    // The same voice in another request object stops the playing one instead of restarting it.
    player.PlayVoice(Served("a.amr", true, false));
    EXPECT_THAT(Taken(), ElementsAre("StopPlay +", "play finish +"));
    EXPECT_FALSE(Silenced());
    player.PlayVoice(Served("a.amr", true, false));
    EXPECT_THAT(Taken(), ElementsAre("play start +", "StartPlay " + CachePath("a.amr") + " +"));
    // Errors and interrupts end the voice as a completion does.
    player.OnPlayError(CachePath("a.amr"));
    EXPECT_THAT(Taken(), ElementsAre("play finish +"));
    player.PlayVoice(Served("a.amr", true, false));
    Taken();
    player.OnPlayInterrupt(CachePath("a.amr"));
    EXPECT_THAT(Taken(), ElementsAre("play finish +"));
    // With nothing current, a stop reaches neither the service nor the listeners.
    player.StopPlay();
    EXPECT_THAT(Taken(), ElementsAre());
}

TEST_F(VoicePlayTest, AVoiceIsDownloadedOnceIntoTheCache) {
    player.PlayVoice(Served("d.amr"));
    EXPECT_THAT(Taken(), ElementsAre());
    // The game falls silent as soon as the voice is requested, though no start is announced until
    // the file is there.
    EXPECT_TRUE(Silenced());
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre("play start +", "StartPlay " + CachePath("d.amr") + " +"));
    EXPECT_EQ(ReadFile(CachePath("d.amr")), "#!AMR\nd.amr");
    player.StopPlay();
    EXPECT_THAT(Taken(), ElementsAre("StopPlay +", "play finish +"));
    // With the file gone from the server, the second play can succeed only from the cache.
    fs::remove(served / "voices" / "d.amr");
    player.PlayVoice(Served("d.amr", true, false));
    EXPECT_THAT(Taken(), ElementsAre("play start +", "StartPlay " + CachePath("d.amr") + " +"));
}

TEST_F(VoicePlayTest, AQuietVoiceLeavesTheFlagOfTheVoiceItReplaced) {
    player.PlayVoice(Cached("a.amr"));
    player.PlayVoice(Cached("b.amr", false));
    Taken();
    // The second voice did not ask for silence, but it does not lift the silence it found; that
    // ends when the second voice does.
    EXPECT_TRUE(Silenced());
    // The replaced voice gets no finish event, and its answers are not the current voice's.
    player.OnPlayCompletion(CachePath("a.amr"));
    EXPECT_THAT(Taken(), ElementsAre());
    player.OnPlayCompletion(CachePath("b.amr"));
    EXPECT_THAT(Taken(), ElementsAre("play finish +"));
    EXPECT_FALSE(Silenced());
}

TEST_F(VoicePlayTest, AFailedDownloadEndsTheRequestWithoutEventsThroughTheErrorSlot) {
    const Ref<VoicePlayInfo> missing = Served("m.amr", true, false);
    player.PlayVoice(missing);
    FinishDownloads();
    // The slot gets the address and not a cache path. No finish event comes, since no start was
    // announced.
    EXPECT_THAT(Taken(), ElementsAre("error slot " + *missing->UrlPath + " +"));
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(player.GetPlayingVoide(), nullptr);
    // An address without a file name has no place in the cache, and one that names a folder there has no file.
    player.PlayVoice(New<VoicePlayInfo>(server.Url("voices/"), EBelongToPanel::World, true));
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre("error slot " + server.Url("voices/") + " +"));
    EXPECT_FALSE(Silenced());
    // A folder occupies the name, so the download cannot become a file in the cache although the
    // server has the voice.
    fs::create_directories(CachePath("folder"));
    const Ref<VoicePlayInfo> folder = Served("folder");
    player.PlayVoice(folder);
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre("error slot " + *folder->UrlPath + " +"));
    EXPECT_FALSE(Silenced());
}

TEST_F(VoicePlayTest, AnEmptyAddressFailsAtOnceInsteadOfStayingCurrent) {
    // Empty and null take the same way: the request fails inside PlayVoice, so no frame has to be
    // stepped. The two spaces in the entry surround the empty address.
    for (const NullableText& url : {NullableText(""), NullableText()}) {
        player.PlayVoice(New<VoicePlayInfo>(url, EBelongToPanel::World, true));
        EXPECT_THAT(Taken(), ElementsAre("error slot  +"));
        EXPECT_FALSE(Silenced());
        EXPECT_EQ(player.GetPlayingVoide(), nullptr);
    }
}

TEST_F(VoicePlayTest, APlayErrorSlotThatRaisesDoesNotLeaveTheGameSilent) {
    // Scripts may fill the slot, and what their function raises comes through it.
    VoiceManager::onPlayError = [](std::string_view) { throw std::runtime_error("the slot fails"); };
    // An empty address fails within the call, so what the slot throws comes straight out of
    // PlayVoice. Flag and current voice must be reset all the same.
    EXPECT_THROW(player.PlayVoice(New<VoicePlayInfo>(NullableText(""), EBelongToPanel::World, true)),
                 std::runtime_error);
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(player.GetPlayingVoide(), nullptr);
}

TEST_F(VoicePlayTest, ADownloadNoLongerCurrentIsKeptButNeverPlaysNorEndsAnother) {
    // Stopped while it downloads: saved, not played.
    player.PlayVoice(Served("s.amr"));
    player.PlayVoice(Served("s.amr", true, false));
    // Stopping during the download still calls the service and announces a finish, though no start
    // came before it.
    EXPECT_THAT(Taken(), ElementsAre("StopPlay +", "play finish +"));
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre());
    EXPECT_TRUE(IsVoiceFile(CachePath("s.amr")));

    // Replaced while it downloads, and failing: the voice that replaced it plays on.
    player.PlayVoice(Served("gone.amr", true, false));
    const Ref<VoicePlayInfo> other = Cached("o.amr");
    player.PlayVoice(other);
    Taken();
    // The cached voice needed no download, so the one awaited here is the failed one. Its failure
    // must not reach the error slot or lift the silence of the voice now playing.
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre());
    EXPECT_EQ(player.GetPlayingVoide(), other);
    EXPECT_TRUE(Silenced());

    // Replaced while it downloads, and succeeding: it does not take the service from the voice that replaced it.
    player.PlayVoice(Served("late.amr"));
    const Ref<VoicePlayInfo> next = Cached("n.amr");
    player.PlayVoice(next);
    Taken();
    FinishDownloads();
    EXPECT_THAT(Taken(), ElementsAre());
    EXPECT_EQ(player.GetPlayingVoide(), next);
    // The late file is kept in the cache, where a later request can find it.
    EXPECT_TRUE(IsVoiceFile(CachePath("late.amr")));
}

TEST_F(VoicePlayTest, AServiceThatRaisesLeavesNothingCurrentAndTheGameHeard) {
    // Names the service call that is to throw.
    failing = "StartPlay";
    EXPECT_THROW(player.PlayVoice(Cached("a.amr")), Plinth::JavaError);
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(player.GetPlayingVoide(), nullptr);

    // Has to be cleared first, because the next voice must start before its stop can fail.
    failing = "";
    player.PlayVoice(Cached("b.amr"));
    failing = "StopPlay";
    // The error reaches the caller, yet the voice counts as ended and the game is heard again.
    EXPECT_THROW(VoicePlayAndRecordMgr::StopPlay(), Plinth::JavaError);
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(VoicePlayAndRecordMgr::GetCurrentPlayingVoice(), nullptr);
}

TEST_F(VoicePlayTest, ScriptsPlayThroughTheFacade) {
    // The voice is in the cache, so the script's request starts it without a download.
    Cached("a.amr");
    // The server's address is known only at run time, so the script receives it as a global.
    SetGlobal("url", server.Url("voices/a.amr"));
    RunScript(R"(
        local Mgr = Quill.Game.VoicePlayAndRecordMgr
        local voice = Quill.Game.VoiceMsg.Parse("voice://voiceurl=" .. url .. ",duration=2,text=hi")
        Mgr.PlayVoice(voice:GetVoicePlayInfo(Quill.Game.EBelongToPanel.World))
        assert(Mgr.GetCurrentPlayingVoice().UrlPath == url and Mgr.IsRecordingOrSpeaking)
        Mgr.StopPlay()
        assert(Mgr.GetCurrentPlayingVoice() == nil and not Mgr.IsRecordingOrSpeaking)
    )");
    EXPECT_THAT(ScriptError("Quill.Game.VoicePlayAndRecordMgr.PlayVoice(3)"), testing::HasSubstr("PlayVoice"));
}

} // namespace
} // namespace Quill::Voice
