/*
 * Tests the sound system from bank bytes to audible frames. Helpers write banks in memory, load
 * them into the one SoundSystem, make instances of their events and move time on by hand, so a
 * state can be checked at a chosen moment without waiting. The bank format and the GUID text are
 * tested on their own, as conversions that either give a value or throw FormatError. Tests about
 * loudness and pitch measure rendered frames, through a Listener or an output opened for the test.
 * A bank has to be loaded before GetEvent can find its events.
 */
#include "engine/sound/sound_system.h"
#include "support/allocations.h"
#include "support/sound.h"

namespace Plinth {
namespace {

using namespace Quill::Testing;
using Quill::FormatError;

// Only the first byte is set, which is enough to keep two numbers apart. Banks and events both
// take their ids from here, and bank 1 often holds event 1, so the two kinds of id must be looked
// up separately.
SoundGuid GuidNumbered(std::uint8_t n) {
    SoundGuid guid;
    guid.bytes[0] = n;
    return guid;
}

// The path ends in the number, so Tone(2, 0.1) is found as "event:/Test/2". The Pitch parameter
// starts at 1 and can't go above 2, which ParametersKeepToTheirBounds relies on.
SoundEventInfo Tone(std::uint8_t n, double seconds, bool loop = false, float fadeOut = 0) {
    SoundEventInfo event;
    event.guid = GuidNumbered(n);
    event.path = "event:/Test/" + std::to_string(n);
    event.sample = ToneFile(440, seconds);
    event.loop = loop;
    event.fadeOut = fadeOut;
    event.parameters = {{"Pitch", 0, 2, 1}};
    return event;
}

// Two banks in one test need different ids, because loading an id that is already known gives
// EventAlreadyLoaded and fails the expectation here.
Handle<SoundBank> LoadBank(std::vector<SoundEventInfo> events, std::uint8_t id = 1) {
    Handle<SoundBank> bank;
    EXPECT_EQ(SoundSystem::Inst().LoadBankMemory(WriteSoundBank({GuidNumbered(id), std::move(events)}), bank),
              SoundResult::Ok);
    return bank;
}

Handle<SoundInstance> Create(std::uint8_t n) {
    Handle<SoundEvent> event;
    EXPECT_EQ(SoundSystem::Inst().GetEvent(GuidNumbered(n), event), SoundResult::Ok);
    // An event that was not found gives a null instance, so the failure recorded above isn't
    // followed by a call through an empty handle.
    return event ? event->CreateInstance() : nullptr;
}

void Advance(double seconds) {
    SoundSystem::Inst().Update(seconds);
}

TEST(SoundBank, ReadsWhatWasWrittenAndRefusesEveryShortenedCopy) {
    SoundEventInfo named;
    named.guid = GuidNumbered(9);
    named.path = "event:/Named";
    // The first event has a sample, a loop and a fade, the second only a GUID and a path, so an
    // absent sample has to survive the round trip too.
    const SoundBankContent content{GuidNumbered(1), {Tone(2, 0.1, true, 0.5F), named}};
    const Bytes file = WriteSoundBank(content);

    const SoundBankContent read = ReadSoundBank(file);
    ASSERT_EQ(read.events.size(), 2U);
    EXPECT_EQ(read.id, content.id);
    EXPECT_EQ(read.events[0].sample, content.events[0].sample);
    EXPECT_TRUE(read.events[0].loop);
    EXPECT_EQ(read.events[0].fadeOut, 0.5F);
    EXPECT_EQ(read.events[0].parameters[0].name, "Pitch");
    EXPECT_EQ(read.events[1].path, "event:/Named");
    EXPECT_TRUE(read.events[1].sample.empty());

    // Each proper prefix must throw, from no bytes at all to one byte short, so the reader has to
    // check what is left before it reads any field. A single byte too many is refused as well.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(ReadSoundBank(file.substr(0, length)), FormatError) << length;
    EXPECT_THROW(ReadSoundBank(file + '\0'), FormatError);
}

TEST(SoundBank, RefusesWhatCannotBeTrue) {
    const Bytes good = WriteSoundBank({GuidNumbered(1), {Tone(2, 0.01)}});
    // The first event's GUID starts at 28, then its path length, path, flags and fade.
    const std::size_t flags = 28 + 16 + 2 + std::string("event:/Test/2").size();
    // Overwrites in place, so the length stays right and only the new value can cause the refusal.
    // With the 13 characters of "event:/Test/2", flags is 28 + 16 + 2 + 13 = 59, and the four
    // bytes of the fade start at 60.
    const auto damaged = [&](std::size_t at, std::string_view bytes) {
        Bytes copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Strings with zero bytes are given their length, or they would end at the first zero. The NaN
    // fade matters because it compares false with any bound, so a plain range check can let it
    // through. The last bank is undamaged but holds one GUID twice: the writer accepts that and
    // the reader must not.
    const Bytes cases[] = {
        damaged(0, "QSBX"),
        damaged(4, std::string("\x02\0\0\0", 4)),
        damaged(24, std::string("\xff\xff\xff\x7f", 4)),
        damaged(flags, "\x80"),
        damaged(flags + 1, std::string(reinterpret_cast<const char*>(&nan), 4)),
        WriteSoundBank({GuidNumbered(1), {Tone(2, 0.01), Tone(2, 0.01)}}),
    };
    for (const Bytes& bank : cases)
        EXPECT_THROW(ReadSoundBank(bank), FormatError);
}

TEST(SoundGuid, TextKeepsTheFieldsLittleEndian) {
    // The first three fields are stored low byte first, so 01020304 becomes 04 03 02 01 and 0506
    // becomes 06 05, while the last eight bytes keep their written order. The capital A shows that
    // either case is read and lower case is written.
    const SoundGuid guid = SoundGuid::Parse("{01020304-0506-0708-090A-0b0c0d0e0f10}");
    EXPECT_EQ(guid.ToHex(), "04030201060508070"
                            "90a0b0c0d0e0f10");
    EXPECT_EQ(guid.ToString(), "{01020304-0506-0708-090a-0b0c0d0e0f10}");
    // Cuts the braces off the 38 characters, since the bare form has to parse to the same GUID.
    EXPECT_EQ(SoundGuid::Parse(guid.ToString().substr(1, 36)), guid);
    for (const char* bad : {"", "{01020304-0506-0708-090a-0b0c0d0e0f1}", "01020304x0506-0708-090a-0b0c0d0e0f10",
                            "{0102030g-0506-0708-090a-0b0c0d0e0f10}"})
        EXPECT_THROW(SoundGuid::Parse(bad), FormatError) << bad;
}

TEST(SoundInstance, GoesThroughItsStatesAsTimePasses) {
    // Each sound lasts 0.5 s and the updates reach 0.1, 0.2 and 0.55 s. At 0.55 the first is past
    // its end, and the looped one has gone round and reads Sustaining. The third was stopped at
    // 0.1 with a fade of 0.2 s, so it is still Stopping at 0.2 and done after 0.3.
    LoadBank({Tone(1, 0.5), Tone(2, 0.5, true), Tone(3, 0.5, false, 0.2F)});
    const Handle<SoundInstance> once = Create(1);
    const Handle<SoundInstance> looped = Create(2);
    const Handle<SoundInstance> faded = Create(3);
    EXPECT_EQ(once->State(), PlaybackState::Stopped);
    for (const auto& instance : {once, looped, faded})
        instance->Start();
    // Start alone doesn't reach Playing; that takes the first update.
    EXPECT_EQ(once->State(), PlaybackState::Starting);
    Advance(0.1);
    EXPECT_EQ(once->State(), PlaybackState::Playing);
    faded->Stop(StopMode::AllowFadeOut);
    Advance(0.1);
    EXPECT_EQ(faded->State(), PlaybackState::Stopping);
    Advance(0.35);
    EXPECT_EQ(once->State(), PlaybackState::Stopped);
    EXPECT_EQ(looped->State(), PlaybackState::Sustaining);
    EXPECT_EQ(faded->State(), PlaybackState::Stopped);
    looped->Stop(StopMode::AllowFadeOut);
    EXPECT_EQ(looped->State(), PlaybackState::Stopped) << "an event without a fade stops at once";
}

TEST(SoundInstance, AReleasedSoundPlaysOnThenGoesAndADeadOneReadsAsStopped) {
    LoadBank({Tone(1, 0.5)});
    const Handle<SoundInstance> instance = Create(1);
    instance->Start();
    instance->Release();
    Advance(0.2);
    ASSERT_TRUE(instance.Get());
    EXPECT_EQ(instance->State(), PlaybackState::Playing);
    EXPECT_EQ(instance->Release(), SoundResult::Ok) << "releasing twice is harmless";
    // 0.2 + 0.35 is 0.55 s, just past the sound's end. The update that ends a released instance
    // also removes it, so the handle is empty straight away, and StateOf answers for such a
    // handle.
    Advance(0.35);
    EXPECT_FALSE(instance.Get());
    EXPECT_EQ(StateOf(instance), PlaybackState::Stopped);
    EXPECT_EQ(SoundSystem::Inst().InstanceCount(), 0U);

    const Handle<SoundInstance> unstarted = Create(1);
    unstarted->Release();
    EXPECT_FALSE(unstarted.Get()) << "a stopped instance goes when released";
}

TEST(SoundInstance, UnloadingItsBankEndsIt) {
    // Both sounds loop, so neither can end by itself. No update follows the unloading either: the
    // handles must be empty at once, and the survivor is still Starting.
    const Handle<SoundBank> bank = LoadBank({Tone(1, 5, true)});
    LoadBank({Tone(2, 5, true)}, 2);
    const Handle<SoundInstance> instance = Create(1);
    const Handle<SoundInstance> survivor = Create(2);
    instance->Start();
    survivor->Start();
    bank->Unload();
    EXPECT_FALSE(instance.Get());
    EXPECT_FALSE(bank.Get());
    EXPECT_EQ(survivor->State(), PlaybackState::Starting);
    Handle<SoundEvent> gone;
    EXPECT_EQ(SoundSystem::Inst().GetEvent(GuidNumbered(1), gone), SoundResult::EventNotFound);
}

TEST(SoundSystem, BanksAreKnownByIdAndEventsByPathInAnyCase) {
    SoundEventInfo named;
    named.guid = GuidNumbered(7);
    named.path = "event:/Music/Theme";
    LoadBank({named}, 1);
    Handle<SoundBank> again;
    // The id alone decides here: this bank has no events, unlike the loaded one, and still counts
    // as loaded already. The handle is filled in all the same.
    EXPECT_EQ(SoundSystem::Inst().LoadBankMemory(WriteSoundBank({GuidNumbered(1), {}}), again),
              SoundResult::EventAlreadyLoaded);
    EXPECT_TRUE(again.Get());
    std::string why;
    EXPECT_EQ(SoundSystem::Inst().LoadBankMemory("rubbish", again, &why), SoundResult::FileBad);
    EXPECT_THAT(why, testing::HasSubstr("not a sound bank"));

    SoundGuid guid;
    ASSERT_EQ(SoundSystem::Inst().LookupId("EVENT:/music/theme", guid), SoundResult::Ok);
    EXPECT_EQ(guid, GuidNumbered(7));
    Handle<SoundEvent> event;
    EXPECT_EQ(SoundSystem::Inst().GetEvent(guid, event), SoundResult::EventNotFound) << "a name holds no sound";
    EXPECT_EQ(SoundSystem::Inst().LookupId("event:/Music/Other", guid), SoundResult::EventNotFound);
}

TEST(SoundSystem, APausedBusAndASuspendedMixerHoldTimeStill) {
    // Each held second is more than three times the length of the sound, so a clock that ran on
    // would leave it Stopped. The pause is lifted before the mixer is suspended, so that each is
    // tested alone, and the last Advance(1) shows that time runs again.
    LoadBank({Tone(1, 0.3)});
    const Handle<SoundInstance> instance = Create(1);
    instance->Start();
    Advance(0.1);
    SoundSystem::Inst().SetMasterPaused(true);
    Advance(1);
    EXPECT_EQ(instance->State(), PlaybackState::Playing);
    SoundSystem::Inst().SetMasterPaused(false);
    SoundSystem::Inst().SuspendMixer();
    Advance(1);
    EXPECT_EQ(instance->State(), PlaybackState::Playing);
    SoundSystem::Inst().ResumeMixer();
    Advance(1);
    EXPECT_EQ(instance->State(), PlaybackState::Stopped);
}

TEST(SoundInstance, ParametersKeepToTheirBounds) {
    LoadBank({Tone(1, 0.3)});
    const Handle<SoundInstance> instance = Create(1);
    // Names match in any case. A value out of range is clamped and still reported as Ok, so 5 is
    // stored as 2; only an unknown name is an error.
    EXPECT_EQ(instance->Parameter("pitch"), 1.0F);
    EXPECT_EQ(instance->SetParameter("Pitch", 5), SoundResult::Ok);
    EXPECT_EQ(instance->Parameter("Pitch"), 2.0F);
    EXPECT_EQ(instance->SetParameter("Speed", 1), SoundResult::EventNotFound);
    EXPECT_EQ(instance->Parameter("Speed"), std::nullopt);
}

TEST(SoundOutput, TheLoopbackDeviceHearsATonePlayedAtItsVolume) {
    Listener listener;
    LoadBank({Tone(1, 2)});
    const Handle<SoundInstance> loud = Create(1);
    loud->Start();
    const std::vector<float> heard = listener.Hear(0.5);
    // Leaves out the first 2400 values, so that the onset doesn't weigh on the level and pitch
    // measured.
    const std::span<const float> steady(heard.begin() + 2400, heard.end());
    const double full = Rms(steady);
    EXPECT_GT(full, 0.1);
    EXPECT_NEAR(PitchOf(steady), 440, 5);

    // The device glides to a new gain over a few milliseconds.
    loud->SetVolume(0.5F);
    // Heard and thrown away, so that the glide is over before measuring. RMS grows in step with
    // gain, hence half the volume must give half of full.
    listener.Hear(0.05);
    EXPECT_NEAR(Rms(listener.Hear(0.3)) / full, 0.5, 0.02);
    SoundSystem::Inst().SetMasterVolume(0);
    listener.Hear(0.05);
    EXPECT_LT(Rms(listener.Hear(0.3)), 1e-4);
}

TEST(SoundOutput, UpdatesWhileMusicLoopsAndAOneShotEndsAllocateNothing) {
    Listener listener;
    LoadBank({Tone(1, 0.5, true), Tone(2, 0.2)});
    const Handle<SoundInstance> music = Create(1);
    const Handle<SoundInstance> click = Create(2);
    music->Start();
    click->Start();
    click->Release();
    // Runs one update before the counting, so what starting the two sounds may allocate isn't
    // counted.
    Advance(0.05);

    // 300 frames of 1/30 s make 10 s. In that time the music loops about twenty times and the
    // released click ends and is removed, so neither event may allocate.
    EXPECT_EQ(CountAllocations([] {
                  for (int frame = 0; frame < 300; ++frame)
                      Advance(1.0 / 30);
              }),
              0U);
    EXPECT_FALSE(click.Get());
    EXPECT_EQ(music->State(), PlaybackState::Sustaining);
    EXPECT_EQ(SoundSystem::Inst().InstanceCount(), 1U);
}

TEST(SoundOutput, AFadeOutFadesToSilence) {
    Listener listener;
    LoadBank({Tone(1, 5, false, 0.5F)});
    const Handle<SoundInstance> instance = Create(1);
    instance->Start();
    listener.Hear(0.2);
    instance->Stop(StopMode::AllowFadeOut);
    const std::vector<float> fading = listener.Hear(0.6);
    // Cuts the recording into four windows of 6000 values. The strict comparisons below need a
    // gradual fade: after a sudden stop the later windows would be equally silent and fail.
    const auto quarter = [&](int i) {
        return Rms(std::span<const float>(fading).subspan(static_cast<std::size_t>(i) * 6000, 6000));
    };
    EXPECT_GT(quarter(0), quarter(1));
    EXPECT_GT(quarter(1), quarter(2));
    EXPECT_GT(quarter(2), quarter(3));
    EXPECT_LT(Rms(listener.Hear(0.1)), 1e-3);
    EXPECT_EQ(instance->State(), PlaybackState::Stopped);
}

// Sources are used again, so the id of a voice that ended must not reach the voice that plays on its source now.
TEST(SoundOutput, AVoiceThatEndedReachesNoneThatTookItsSource) {
    const Ref<RenderedOutput> output = OpenRenderedOutput(RENDER_RATE);
    ASSERT_TRUE(output);
    const SoundBufferId tone = output->AddBuffer(DecodeSample(ToneFile(440, 1)));
    EXPECT_EQ(output->StartVoice(tone + 1, true, false), 0U) << "no such buffer";
    // Renders twice into the same vector, so the first tenth of a second, where the gain may still
    // be gliding, is overwritten and only the second is measured.
    const auto hear = [&] {
        std::vector<float> frames(2 * static_cast<std::size_t>(RENDER_RATE / 10));
        output->Render(frames);
        output->Render(frames);
        return Rms(frames);
    };

    const VoiceId ended = output->StartVoice(tone, true, false);
    output->SetVoice(ended, 1, false, {});
    output->StopVoice(ended);
    const VoiceId playing = output->StartVoice(tone, true, false);
    output->SetVoice(playing, 1, false, {});
    EXPECT_NE(playing, ended);
    // Both calls use the id of the ended voice and must change nothing. If a voice were found by
    // its source alone, they would stop the one now playing and the level would fall below 0.1.
    output->SetVoice(ended, 1, true, {});
    output->StopVoice(ended);
    EXPECT_GT(hear(), 0.1);

    output->StopVoice(playing);
    EXPECT_LT(hear(), 1e-3);
}

TEST(SoundOutput, WithoutADeviceTheSameStatesComeSilently) {
    LoadBank({Tone(1, 0.3)});
    const Handle<SoundInstance> instance = Create(1);
    instance->Start();
    // No Listener is made in this test, so the output is the silent one; the cast to a reference
    // throws if it is not. Its voice count shows that a voice is given back at the sound's end
    // even with nothing to hear.
    auto& silent = dynamic_cast<SilentOutput&>(SoundSystem::Inst().Output());
    EXPECT_EQ(silent.counts.voices, 1);
    Advance(0.1);
    Advance(0.3);
    EXPECT_EQ(instance->State(), PlaybackState::Stopped);
    EXPECT_EQ(silent.counts.voices, 0);
}

} // namespace
} // namespace Plinth
