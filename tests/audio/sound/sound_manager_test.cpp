/*
 * Checks the sound manager from the requests of the game down to the instances and the loudness
 * they produce: the stack of music requests, the ring of one-shot sounds, dialogue, story effects,
 * switches, volumes and emitters. Settings changes reach the manager without a further call,
 * because the fixture has it follow them. Most checks read instance states and volumes; those on
 * loudness render sound through a listener, which they create before Start. The last two tests use
 * the plain fixture, one to go through scripts and one to pack its own short tones.
 */
#include "audio/sound/sound_event_emitter.h"
#include "audio/sound_fixture.h"
#include "game/player_settings.h"

namespace Quill::Audio {
namespace {

using namespace Testing;
using Plinth::PlaybackState;
using Plinth::StopMode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* CHIME = "event:/SFX/Chime";
constexpr const char* HUM = "event:/SFX/Hum";
constexpr const char* MAP = "event:/Music/MUS_Map1";

// Packs the sample before the test body runs but does not start the manager, so a test can set up
// a listener or look at the state without a manager first.
class Sounds : public SoundTest {
protected:
    Sounds() { Pack(Sample()); }

    // How loud the next `seconds` are, after the device has glided to its new gains.
    double Loudness(double seconds = 0.3) {
        listener->Hear(0.05);
        return Rms(listener->Hear(seconds));
    }

    // Empty unless a test fills it. Loudness uses it unchecked, so a test must call emplace before
    // it measures.
    std::optional<Listener> listener;
};

// An empty handle becomes a readable word, so a failed comparison prints a path or "(none)"
// instead of following null.
std::string PathOf(const EventInstance& instance) {
    return instance.Get() ? instance->Description().Path() : "(none)";
}

TEST_F(Sounds, MusicFollowsTheRequestsAndTheirStack) {
    SoundManager& sound = Start();
    sound.StartBGMusic();
    EXPECT_EQ(PathOf(RuntimeManager::Instance().event2Instance.begin()->second), SoundManager::s_LoginMusic);
    // The first request has no earlier one to keep, the second pushes the first, and the queue
    // then holds one entry.
    sound.PlayMusic(MAP, true);
    sound.PlayMusic(MAP, true);
    EXPECT_THAT(sound.MusicQueue(), ElementsAre(MAP));
    sound.PlayMusic(MAP, true);
    EXPECT_THAT(sound.MusicQueue(), ElementsAre(MAP, MAP)) << "asking again pushes again";
    // After the third request the queue holds two entries besides the current track. Two reverts
    // use those up, and the third leads back to no request, which means the default music.
    sound.RevertMusic();
    sound.RevertMusic();
    sound.RevertMusic();
    EXPECT_EQ(sound.GetPlayingMusicPath(), std::nullopt);
    EXPECT_EQ(Plinth::SoundSystem::Inst().InstanceCount(), 3U) << "login, then the map twice, one of them fading";

    sound.PlayMusic("event:/Music/Nothing", false);
    EXPECT_THAT(log.errors, Contains("---->>>>create sound fail:event:/Music/Nothing"));
    // A track that could not be created still counts as the current request until it is reverted.
    EXPECT_EQ(sound.GetPlayingMusicPath(), "event:/Music/Nothing");
    sound.RevertToDefaultMusic();
    EXPECT_EQ(sound.GetPlayingMusicPath(), std::nullopt);
}

TEST_F(Sounds, SwitchingMusicOffKeepsTheRequestForWhenItIsOnAgain) {
    SoundManager& sound = Start();
    Game::PlayerSettings::SetMusicEnabled(false);
    // With music off the path is only remembered and no instance is made; switching music on
    // creates it without a new request.
    sound.PlayMusic(MAP, false);
    EXPECT_EQ(Plinth::SoundSystem::Inst().InstanceCount(), 0U);
    Game::PlayerSettings::SetMusicEnabled(true);
    ASSERT_EQ(Plinth::SoundSystem::Inst().InstanceCount(), 1U);
    sound.PauseMusic(true);
    sound.StartBGMusic();
    EXPECT_EQ(Plinth::SoundSystem::Inst().InstanceCount(), 1U) << "the same track goes on, paused";
}

TEST_F(Sounds, TheRingLimitsCopiesOfOneEventOnlyWhenItIsFull) {
    SoundManager& sound = Start();
    std::vector<EventInstance> played;
    // 24 and 6 make 30, which fills the ring. Up to then no limit on copies applies; the next
    // chime is refused because the ring is full and too many chimes are in it.
    for (int i = 0; i < 24; ++i)
        played.push_back(sound.PlayOneShot(HUM, {}, std::nullopt));
    for (int i = 0; i < 6; ++i)
        played.push_back(sound.PlayOneShot(CHIME, {}, std::nullopt));
    EXPECT_TRUE(played.back().Get()) << "a sixth copy plays while the ring is not full";
    EXPECT_FALSE(sound.PlayOneShot(CHIME, {}, std::nullopt).Get());
    EXPECT_EQ(sound.PlayingEventCount(), 30);

    // Another event may enter the full ring: it takes the slot of the oldest, so the start moves
    // from 0 to 1 and the count stays 30.
    const EventInstance click = sound.PlayOneShot("event:/UI/UI_Click_Common", {}, std::nullopt);
    EXPECT_TRUE(click.Get());
    EXPECT_FALSE(played.front().Get()) << "the oldest was cut off";
    EXPECT_EQ(sound.PlayingEventStart(), 1);

    // Of 24 hums one was cut off and three are stopped here, which leaves 20. The next request
    // finds the ring full, drops the three and goes from 30 to 27, and is still refused for the 20
    // copies.
    for (int i = 1; i <= 3; ++i)
        played[static_cast<std::size_t>(i)]->Stop(StopMode::Immediate);
    EXPECT_FALSE(sound.PlayOneShot(HUM, {}, std::nullopt).Get()) << "twenty copies still sound";
    EXPECT_EQ(sound.PlayingEventCount(), 27) << "a refusal still drops the stopped ones";
    EXPECT_TRUE(sound.PlayOneShot("event:/UI/UI_Click_Negative", {}, std::nullopt).Get());
    EXPECT_EQ(sound.PlayingEventCount(), 28);
    EXPECT_EQ(sound.PlayingEventStart(), 1);
    // The sounds that are left close up from the start at slot 1, so 28 entries fill slots 1 to 28
    // and the newest is in the last of them.
    EXPECT_EQ(PathOf(sound.PlayingEvents()[1].inst), HUM);
    EXPECT_EQ(sound.PlayingEvents()[28].name, "event:/UI/UI_Click_Negative");

    sound.StopAllEvent();
    EXPECT_EQ(sound.PlayingEventCount(), 0);
    EXPECT_EQ(sound.PlayingEventStart(), 0);
    EXPECT_EQ(StateOf(played[10]), PlaybackState::Stopped);
}

TEST_F(Sounds, ALimitOfNoneRefusesOnlyOnAFullRing) {
    SoundManager& sound = Start();
    // Even a limit of 0 lets the sound play while there is room. The 29 that follow fill the ring,
    // and only then does the limit refuse.
    EXPECT_TRUE(sound.PlayOneShotWithMaxSameEventLimit(HUM, 0, {}, std::nullopt).Get());
    for (int i = 0; i < 29; ++i)
        sound.PlayOneShot(HUM, {}, std::nullopt);
    EXPECT_FALSE(sound.PlayOneShotWithMaxSameEventLimit(CHIME, 0, {}, std::nullopt).Get());
    EXPECT_FALSE(sound.PlayOneShot("", {}, std::nullopt).Get());
}

TEST_F(Sounds, DialogueTakesItsTaskFromTheTableText) {
    SoundManager& sound = Start();
    sound.StartDialogSound(CHIME, NullableText("say(1) CheckTaskFinish(12) CheckTaskFinish(13)"));
    // The parameter is 1 for a text with a task check, here one with two of them, and 0 for a text
    // without.
    EXPECT_EQ(sound.DialogSound()->Parameter("task"), 1.0F);
    const EventInstance first = sound.DialogSound();
    sound.StartDialogSound(CHIME, NullableText("nothing to check"));
    EXPECT_EQ(sound.DialogSound()->Parameter("task"), 0.0F);
    EXPECT_EQ(first->State(), PlaybackState::Stopping) << "the line before fades out";

    const EventInstance current = sound.DialogSound();
    // 4294967296 is 2 to the 32nd, one more than 32 bits hold. The number is read before the
    // current line is stopped, so the throw leaves that line as it was.
    EXPECT_THROW(sound.StartDialogSound(CHIME, NullableText("CheckTaskFinish(4294967296)")), std::out_of_range);
    EXPECT_EQ(current->State(), PlaybackState::Starting);

    Game::PlayerSettings::SetDialogEnabled(false);
    sound.StartDialogSound(CHIME, NullableText());
    EXPECT_EQ(sound.DialogSound()->Volume(), 0.0F) << "a line plays silently with dialogue off";
}

TEST_F(Sounds, AStoryEffectIsStartedOnceAndKeepsAFailedName) {
    SoundManager& sound = Start();
    sound.PlayStoryFxSound(HUM);
    const EventInstance hum = sound.StoryFxSound();
    sound.PlayStoryFxSound(HUM);
    EXPECT_EQ(sound.StoryFxSound(), hum);
    sound.StopStoryFxSound();
    // The failed name outlives the stop. The second request is therefore taken as the same effect
    // and not tried again, which is why the error is logged once.
    sound.PlayStoryFxSound("event:/SFX/Missing");
    sound.StopStoryFxSound();
    sound.PlayStoryFxSound("event:/SFX/Missing");
    EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), "---->>>>create sound fail:event:/SFX/Missing"), 1);
}

TEST_F(Sounds, TheMasterSwitchStopsAllButTheStoryAndBringsBackOnlyMusic) {
    SoundManager& sound = Start();
    sound.StartBGMusic();
    sound.StartDialogSound(CHIME, NullableText());
    sound.PlayStoryFxSound(HUM);
    sound.PlayOneShot(CHIME, {}, std::nullopt);
    Game::PlayerSettings::SetAllSoundEnabled(false);
    EXPECT_EQ(sound.PlayingEventCount(), 0);
    // Nothing has updated the sound system since these were started, so a sound left alone is
    // still Starting and one that was stopped is not.
    EXPECT_EQ(StateOf(sound.StoryFxSound()), PlaybackState::Starting);
    EXPECT_NE(StateOf(sound.DialogSound()), PlaybackState::Starting);
    EXPECT_FALSE(sound.PlayOneShot(CHIME, {}, std::nullopt).Get());

    // The difference is what matters, as instances from before the switch may still be counted.
    // One more means that the music came back and the dialogue and the one-shot did not.
    const std::size_t before = Plinth::SoundSystem::Inst().InstanceCount();
    Game::PlayerSettings::SetAllSoundEnabled(true);
    EXPECT_EQ(Plinth::SoundSystem::Inst().InstanceCount(), before + 1);
}

TEST_F(Sounds, VolumesScaleWhatIsHeardAndMutingSilencesIt) {
    listener.emplace();
    SoundManager& sound = Start();
    sound.PlayOneShot(HUM, {}, std::nullopt);
    const double full = Loudness();
    // The later checks divide by this level, so silence here must end the test.
    ASSERT_GT(full, 0.05);
    Game::PlayerSettings::SetSoundVolumeSetting(0.5F);
    EXPECT_NEAR(Loudness() / full, 0.5, 0.03);
    Game::PlayerSettings::SetVolumeSetting(0.5F);
    // The two settings multiply: 0.5 for effects times 0.5 for everything gives 0.25. Unmuting has
    // to return to this product, not to full level.
    EXPECT_NEAR(Loudness() / full, 0.25, 0.03);
    sound.MuteAllSound(true);
    EXPECT_LT(Loudness(), 1e-4);
    sound.MuteAllSound(false);
    EXPECT_NEAR(Loudness() / full, 0.25, 0.03);
}

TEST_F(Sounds, StoppedMusicFadesOut) {
    listener.emplace();
    SoundManager& sound = Start();
    sound.StartBGMusic();
    const double playing = Loudness(1);
    sound.StopBGMusic();
    // Two windows of 0.3 seconds cover the fade up to 0.6 seconds, the second quieter but not yet
    // silent. After another 0.5 seconds, at 1.1, it must be over.
    const double first = Rms(listener->Hear(0.3));
    const double last = Rms(listener->Hear(0.3));
    EXPECT_GT(playing, first);
    EXPECT_GT(first, last);
    EXPECT_GT(last, 0.002);
    listener->Hear(0.5);
    EXPECT_LT(Rms(listener->Hear(0.3)), 1e-4);
}

TEST_F(Sounds, UnmutedMusicReturnsToItsLevelWithTheMasterVolume) {
    SoundManager& sound = Start();
    Game::PlayerSettings::SetVolumeSetting(0.5F);
    Game::PlayerSettings::SetMusicVolumeSetting(0.8F);
    sound.StartBGMusic();
    const EventInstance music = RuntimeManager::Instance().event2Instance.begin()->second;
    // 0.5 for everything times 0.8 for music.
    EXPECT_FLOAT_EQ(music->Volume(), 0.4F);
    sound.MuteMusic(true);
    EXPECT_EQ(music->Volume(), 0.0F);
    sound.MuteMusic(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.4F);
    // With the master volume at 0, unmuting must not bring back the 0.4 from before.
    Game::PlayerSettings::SetVolumeSetting(0);
    sound.MuteMusic(false);
    EXPECT_EQ(music->Volume(), 0.0F);
}

TEST_F(Sounds, RecordingSilencesMusicAndEffectsButNotTheLineThatPlays) {
    SoundManager& sound = Start();
    sound.StartBGMusic();
    sound.StartDialogSound(CHIME, NullableText());
    const EventInstance effect = sound.PlayOneShot(HUM, {}, std::nullopt);
    // The music has to be the first entry of the table here, although the dialogue and the effect
    // are in it too.
    const EventInstance music = RuntimeManager::Instance().event2Instance.begin()->second;
    sound.SetIsRecordingOrSpeaking(true);
    EXPECT_EQ(music->Volume(), 0.0F);
    EXPECT_EQ(effect->Volume(), 0.0F);
    EXPECT_EQ(sound.DialogSound()->Volume(), 1.0F);
    sound.SetIsRecordingOrSpeaking(false);
    EXPECT_EQ(music->Volume(), 1.0F);
    EXPECT_EQ(effect->Volume(), 1.0F);
}

TEST_F(Sounds, OnlyTheLiveManagerClearsItsInstanceAndNoneIsSilencedBeforeIt) {
    // With no manager alive the request has nowhere to go: it is dropped, and the manager started
    // afterwards does not pick it up.
    SoundManager::SetRecordingOrSpeaking(true);
    EXPECT_FALSE(SoundManager::RecordingOrSpeaking());
    SoundManager& sound = Start();
    EXPECT_FALSE(sound.IsRecordingOrSpeaking());

    const Handle<SoundManager> copy = Plinth::SceneObject::Create("copy").AddComponent<SoundManager>();
    // The frames let the copy run its start-up, where it finds the live manager, logs the error
    // and leaves the instance as it is.
    StepFrames(3);
    EXPECT_THAT(log.errors, Contains("more than one instance running!SoundManager"));
    EXPECT_EQ(SoundManager::Inst(), &sound);
    // Destroying the copy must not clear the instance, since it never was the instance; destroying
    // the live one must.
    copy->Owner().DestroyImmediate();
    EXPECT_EQ(SoundManager::Inst(), &sound);
    sound.Owner().DestroyImmediate();
    EXPECT_EQ(SoundManager::Inst(), nullptr);
}

TEST_F(Sounds, AnEmitterPlaysWhenEnabledAndStopsWhenDisabled) {
    Start();
    Plinth::SceneObject& object = Plinth::SceneObject::Create("emitter");
    // Inactive while the component is added and filled in, so that the first enabling already
    // finds the event and the trigger times.
    object.SetActive(false);
    const Handle<SoundEventEmitter> emitter = object.AddComponent<SoundEventEmitter>();
    emitter->Event = HUM;
    emitter->startTime = EmitterTriggerTime::Enable;
    emitter->stopTime = EmitterTriggerTime::Disable;
    object.SetActive(true);
    ASSERT_TRUE(emitter->_eventInstance);
    // A handle of its own, because enabling the object again replaces the emitter's instance and
    // the two are compared.
    const EventInstance played = *emitter->_eventInstance;
    EXPECT_EQ(StateOf(played), PlaybackState::Starting);
    object.SetActive(false);
    // Stopped and not Stopping: disabling cuts the sound without a fade.
    EXPECT_EQ(StateOf(played), PlaybackState::Stopped);
    object.SetActive(true);
    EXPECT_NE(*emitter->_eventInstance, played);
}

} // namespace
} // namespace Quill::Audio

namespace Quill::Audio {
namespace {

using namespace Testing;

TEST_F(SoundTest, ScriptsPlaySoundsAndCanReplaceWhatCompiledCallersUse) {
    Pack(Sample());
    Start();
    RunScript(R"(
        local sound = SoundManager.Inst
        local chime = sound:PlayOneShot("event:/SFX/Chime", Plinth.Vector3(1, 2, 3), { task = 0.5 })
        assert(chime.State == Plinth.PlaybackState.STARTING)
        assert(chime:GetParameter("task") == 0.5)
        assert(chime.Path == "event:/SFX/Chime")
        chime:Stop(Plinth.StopMode.IMMEDIATE)
        assert(FMODExtension.IsFinished(chime))
        assert(sound:PlayOneShot("", Plinth.Vector3(0, 0, 0), nil) == nil)
        assert(RuntimeManager.HasBankLoaded("Effects.bank"))
        assert(#Quill.Engine.FMODMgr.Inst.Events == 6)
        hotfix(SoundManager, "PlayOneShot", function(self, name) replaced = name end))");
    // The emitter is compiled code, yet its call must reach the function that the script has just
    // put in place, which stores the name in a global.
    Plinth::SceneObject& object = Plinth::SceneObject::Create("emitter");
    object.SetActive(false);
    const Handle<SoundEventEmitter> emitter = object.AddComponent<SoundEventEmitter>();
    emitter->Event = "event:/SFX/Hum";
    emitter->startTime = EmitterTriggerTime::Enable;
    object.SetActive(true);
    EXPECT_EQ(RunScript<std::string>("return replaced"), "event:/SFX/Hum");
}

TEST_F(SoundTest, OneShotsThatEndByThemselvesLeaveAFullRing) {
    constexpr const char* SHORT = "event:/SFX/Short";
    Pack(Tones({{"Master Bank.bank", {SHORT}}}));
    SoundManager& sound = Start();
    // A limit of 100 is never reached by 32 copies, so nothing is refused. The ring holds 30,
    // hence the last two each cut off the oldest and the start moves to 2.
    for (int i = 0; i < 32; ++i)
        ASSERT_TRUE(sound.PlayOneShotWithMaxSameEventLimit(SHORT, 100, {}, std::nullopt).Get());
    EXPECT_EQ(sound.PlayingEventCount(), 30);
    EXPECT_EQ(sound.PlayingEventStart(), 2) << "with nothing ended, the oldest were cut off";

    // 0.1 seconds is longer than the 0.05 of the tones, so all of them have ended. The next
    // request drops them and fits even a limit of 1. The start stays at 2, unlike after
    // StopAllEvent, which sets it to 0.
    Plinth::SoundSystem::Inst().Update(0.1);
    EXPECT_TRUE(sound.PlayOneShotWithMaxSameEventLimit(SHORT, 1, {}, std::nullopt).Get())
        << "the ended copies do not count against the limit";
    EXPECT_EQ(sound.PlayingEventCount(), 1);
    EXPECT_EQ(sound.PlayingEventStart(), 2);
}

} // namespace
} // namespace Quill::Audio
