/*
 * Runs the desktop voice service itself, recording from a sound file and playing into a loopback
 * device, and checks the answers it sends. Calls to VoiceManager only queue answers; stepping a
 * frame delivers them, and recording also advances by the length of each frame. A default frame is
 * an eighth of a second, so the frame counts in the tests are lengths of sound: 8 frames make one
 * second. Take() empties the collected answers, while heard looks at them and leaves them in
 * place.
 */
#include "base/files.h"
#include "base/settings.h"
#include "device/app_side.h"
#include "device/desktop/desktop.h"
#include "engine/java.h"
#include "engine/paths.h"
#include "engine/sound/speech_codec.h"
#include "engine/sound/voice_input.h"
#include "support/frames.h"
#include "support/sound.h"
#include "support/temp_dir.h"
#include "voice/answers.h"

#include <cstdlib>
#include <limits>
#include <span>

namespace Quill::Voice {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using Testing::StepFrames;

constexpr double TONE = 400;

// A home of its own, a spoken tone in place of the microphone, and the listener.
class VoiceService : public testing::Test {
protected:
    // The home folder and the input file are set before the service is prepared, and one frame is
    // stepped so that each test begins after the first update. The input setting may still be
    // changed later, because it is looked up when a recording starts.
    VoiceService() {
        Plinth::Paths::SetHome(home.Path());
        WriteFileAtomically(home / "speech.wav", Testing::ToneFile(TONE, 0.5, 0.5, 16000));
        Settings::Set("voice.input_file", (home / "speech.wav").string());
        Device::AppSide::Prepare();
        StepFrames();
    }

    // The path and the length of the one success answer.
    std::pair<std::string, std::string> Recorded() {
        // The prefix "onRecordSuccess:" is 16 characters long, so the path begins at 16. The
        // pattern allows no comma inside the path, which makes the last comma the one before the
        // length.
        const std::vector<std::string> heard = answers.Take();
        EXPECT_THAT(heard, SizeIs(1));
        const std::string text = heard.empty() ? "" : heard.back();
        EXPECT_THAT(text, MatchesRegex("onRecordSuccess:[^,]+,[0-9]+\\.[0-9][0-9]"));
        const std::size_t comma = text.rfind(',');
        return {text.substr(16, comma - 16), text.substr(comma + 1)};
    }

    Testing::TempDir home;
    Testing::VoiceAnswers answers;
};

TEST_F(VoiceService, RecordsTheInputAsSpeechFramesOfTheLengthTaken) {
    VoiceManager::StartRecord();
    EXPECT_THAT(answers.heard, IsEmpty()) << "answers wait for a frame";
    StepFrames();
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:"));
    // The frame that delivers the start is the first to be recorded.
    StepFrames(5);
    VoiceManager::StopRecord();
    EXPECT_THAT(answers.heard, IsEmpty());
    StepFrames();
    const auto [path, length] = Recorded();
    // Six frames of an eighth of a second: the half-second tone, then a quarter second of silence.
    EXPECT_EQ(length, "0.75");
    // The file is the six-byte header followed by frames of one fixed size, so the rest must
    // divide evenly by that size.
    const Bytes file = ReadFile(path);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "#!AMR\n");
    EXPECT_EQ((file.size() - 6) % Plinth::Speech::FRAME_BYTES, 0U);
    // 37.5 frames of 20 ms, the last filled out with silence.
    EXPECT_EQ((file.size() - 6) / Plinth::Speech::FRAME_BYTES, 38U);
    // The first byte of each frame carries its mode in bits 3 to 6. The shift binds tighter than
    // the mask, so the byte is moved down by three before four bits are kept.
    for (std::size_t at = 6; at < file.size(); at += Plinth::Speech::FRAME_BYTES)
        ASSERT_EQ(static_cast<unsigned char>(file[at]) >> 3 & 0x0F, 7) << "every frame is of the 12.2 kbit/s mode";

    const Plinth::PcmSample decoded = Plinth::Speech::Decode(file);
    // A frame of 20 ms is 160 samples at 8000 a second, so 38 frames decode to 6080 samples,
    // slightly more than the 0.75 s that was recorded.
    ASSERT_EQ(decoded.frames.size(), 38U * 160);
    std::vector<float> spoken, quiet;
    // The tone ends at sample 4000. Samples 1000 to 3500 lie well inside it and 4500 to 6000 well
    // inside the silence, which keeps the edges blurred by the codec out of both measurements.
    for (std::size_t i = 1000; i < 3500; ++i)
        spoken.push_back(decoded.frames[i] / 32768.0F);
    for (std::size_t i = 4500; i < 6000; ++i)
        quiet.push_back(decoded.frames[i] / 32768.0F);
    EXPECT_GT(Testing::Rms(spoken), 0.15);
    EXPECT_LT(Testing::Rms(quiet), 0.01);
    // Each upward crossing of zero is one period. The 2500 samples last 0.3125 s, so 400 Hz gives
    // about 125 crossings, and 125 * 8000 / 2500 is 400 again. One crossing more or less moves the
    // result by 3.2 Hz, well within the tolerance of 20.
    int crossings = 0;
    for (std::size_t i = 1; i < spoken.size(); ++i)
        crossings += spoken[i - 1] < 0 && spoken[i] >= 0;
    EXPECT_NEAR(crossings * 8000.0 / static_cast<double>(spoken.size()), TONE, 20);
}

TEST_F(VoiceService, ReachingTheLimitSendsReachedMaxTimeThenSuccess) {
    VoiceManager::StartRecord(1);
    // Seven frames are 0.875 s, just short of the limit of one second; the eighth reaches it and
    // brings both answers at once.
    StepFrames(7);
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:"));
    StepFrames();
    const std::vector<std::string> heard = answers.Take();
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_EQ(heard[0], "onRecordReachedMaxTime:");
    EXPECT_THAT(heard[1], MatchesRegex("onRecordSuccess:.*,1\\.00"));
    VoiceManager::StopRecord();
    StepFrames(3);
    EXPECT_THAT(answers.heard, IsEmpty()) << "a recording that ended takes no stop";
}

TEST_F(VoiceService, WithoutALimitARecordingEndsAfterThirtySeconds) {
    VoiceManager::StartRecord(2);
    VoiceManager::CancelRecord();
    // The limit of the cancelled recording does not carry over.
    VoiceManager::StartRecord();
    // 239 frames and one more are 240 * 0.125 = 30 s. Had the limit of 2 been kept, the recording
    // would have ended after 16 frames.
    StepFrames(239);
    answers.Take();
    StepFrames();
    const std::vector<std::string> heard = answers.Take();
    ASSERT_THAT(heard, SizeIs(2));
    EXPECT_THAT(heard[1], MatchesRegex("onRecordSuccess:.*,30\\.00"));
}

TEST_F(VoiceService, CancellingDropsTheAnswerNotYetDeliveredAndItsFile) {
    VoiceManager::StartRecord();
    StepFrames(3);
    VoiceManager::StopRecord();
    VoiceManager::CancelRecord();
    StepFrames();
    // The stop had already queued its success, but the cancel came before the next frame could
    // deliver it. The start was delivered earlier and remains.
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:", "onRecordCancel:"));
    EXPECT_TRUE(fs::is_empty(fs::path(Plinth::Paths::TemporaryCache()) / "VoiceRecords"));

    // A receiver that cancels in its answer cuts off what was due after it in the same frame.
    VoiceManager::onRecordReachedMaxTime = [](std::string_view) { VoiceManager::CancelRecord(); };
    VoiceManager::StartRecord(1);
    StepFrames(7);
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:"));
    // The first of these frames is the eighth and reaches the limit. The replaced callback notes
    // nothing itself, so only the cancel shows, and the success due next is dropped.
    StepFrames(2);
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordCancel:"));
}

TEST_F(VoiceService, StoppingAtOnceRecordsNothingAndFails) {
    VoiceManager::StartRecord();
    // No frame passes between start and stop, so no sound was taken. The start is still answered
    // before the failure.
    VoiceManager::StopRecord();
    StepFrames();
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:", "onRecordFailed:nothing was recorded"));
}

TEST_F(VoiceService, AnUnreadableInputFileFailsTheRecording) {
    Settings::Set("voice.input_file", (home / "missing.wav").string());
    VoiceManager::StartRecord();
    StepFrames();
    const std::vector<std::string> heard = answers.Take();
    // The failure takes the place of onRecordStart; a receiver cannot count on a start coming
    // before it.
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_THAT(heard[0], testing::StartsWith("onRecordFailed:"));

    // Calls faster than frames keep only the newest answers.
    for (int i = 0; i < 100; ++i)
        VoiceManager::StartRecord();
    StepFrames();
    EXPECT_THAT(answers.Take(), testing::AllOf(SizeIs(64), testing::Each(testing::StartsWith("onRecordFailed:"))));
}

TEST_F(VoiceService, AFloodOfRecordingsKeepsThePlaybackAnswer) {
    Settings::Set("voice.input_file", (home / "missing.wav").string());
    const std::string missing = (home / "missing.amr").string();
    VoiceManager::Play(missing);
    // Straight to the service, past the facade's stop that would drop the answer.
    Plinth::JavaClass& service = Plinth::JavaClass::Find(Device::Desktop::VOICE_SERVICE);
    for (int i = 0; i < 100; ++i)
        service.Call("StartRecord", Ref<Plinth::JavaObject>());
    StepFrames();
    const std::vector<std::string> heard = answers.Take();
    // The 100 record answers are cut to the newest 64, and the playback answer is kept beside
    // them, which makes 65. It was queued first and is delivered first.
    ASSERT_THAT(heard, SizeIs(65));
    EXPECT_EQ(heard[0], "onPlayError:" + missing);
    EXPECT_THAT(std::span(heard).subspan(1), testing::Each(testing::StartsWith("onRecordFailed:")));
}

// However long a frame or odd its length, the file hears no more than a second of it, as a device keeps.
TEST(VoiceInputFile, TakesAtMostASecondInOneStep) {
    Testing::TempDir home;
    WriteFileAtomically(home / "speech.wav", Testing::ToneFile(TONE, 0.5, 0.5, 16000));
    const Ref<Plinth::VoiceInput> input = Plinth::OpenVoiceFile(home / "speech.wav");
    // Both overlong steps give one second of samples, and 0.25 s gives a quarter of that.
    // Not-a-number fails every ordered comparison, so it needs a row of its own to show that it
    // ends up as zero.
    const struct {
        double seconds;
        std::size_t most;
    } table[] = {{3600, Plinth::Speech::RATE},
                 {std::numeric_limits<double>::infinity(), Plinth::Speech::RATE},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {-5, 0},
                 {0.25, Plinth::Speech::RATE / 4}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.seconds);
        std::vector<std::int16_t> samples;
        // The same input is read on from row to row. The file holds only half a second, so full
        // counts also show that samples keep coming after its end.
        input->Take(row.seconds, samples);
        EXPECT_EQ(samples.size(), row.most);
    }
}

TEST_F(VoiceService, AFolderWithACommaInItsPathTakesNoRecording) {
    // The success answer separates path and length with a comma, so a path that contains one could
    // not be read back. The recording starts as usual and fails when it is stopped.
    Testing::TempDir other;
    fs::create_directories(other / "a,b");
    Plinth::Paths::SetHome(other / "a,b");
    VoiceManager::StartRecord();
    StepFrames(2);
    VoiceManager::StopRecord();
    StepFrames();
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:", MatchesRegex("onRecordFailed:.*comma.*")));
}

// The shared fixture is not used because it puts a tone file in place of the microphone. The
// driver variable has to be set before anything opens the sound library, which reads it from the
// environment.
TEST(VoiceServiceWithoutInput, NoMicrophoneGivesRecordFailed) {
    // The library's null driver has no capture device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Testing::TempDir home;
    Plinth::Paths::SetHome(home.Path());
    Settings::Set("voice.input_file", "");
    Device::AppSide::Prepare();
    Testing::VoiceAnswers answers;
    VoiceManager::StartRecord(5);
    EXPECT_THAT(answers.heard, IsEmpty());
    StepFrames();
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordFailed:there is no microphone"));
}

// Plays through the loopback device, with the game's sound muted and its master bus paused.
class VoicePlayback : public VoiceService {
protected:
    // With the game muted and paused, sound that still reaches the listener cannot have gone
    // through the master bus.
    VoicePlayback() {
        WriteFileAtomically(home / "voice.amr", Plinth::Speech::Encode(Plinth::Speech::ToSpeechRate(
                                                    Plinth::DecodeSample(Testing::ToneFile(TONE, 0.5, 0.5, 8000)))));
        path = (home / "voice.amr").string();
        Plinth::SoundSystem::Inst().SetMasterVolume(0);
        Plinth::SoundSystem::Inst().SetMasterPaused(true);
    }

    // As a member it is built after the service has been prepared by the base class and before the
    // constructor body mutes the game.
    Testing::Listener listener;
    std::string path;
};

TEST_F(VoicePlayback, IsHeardWhileTheGameIsMutedAndCompletesAtItsEnd) {
    VoiceManager::Play(path);
    // Playing is reported at once, although the start answer waits for the next frame.
    EXPECT_TRUE(VoiceManager::IsPlaying());
    EXPECT_THAT(answers.heard, IsEmpty());
    StepFrames(1, 0.0625);
    EXPECT_THAT(answers.Take(), ElementsAre("onPlayStart:" + path));
    const std::vector<float> heard = listener.Hear(0.3);
    EXPECT_GT(Testing::Rms(std::span(heard).subspan(2400)), 0.1);
    EXPECT_NEAR(Testing::PitchOf(std::span(heard).subspan(2400)), TONE, 20);
    // The voice lasts 0.5 s. The frames so far add up to 0.0625 + 3 * 0.125 = 0.4375 s, before its
    // end; two more bring them to 0.6875 s, past it.
    StepFrames(3);
    EXPECT_THAT(answers.heard, IsEmpty());
    StepFrames(2);
    EXPECT_THAT(answers.Take(), ElementsAre("onPlayCompletion:" + path));
    EXPECT_FALSE(VoiceManager::IsPlaying());
    EXPECT_LT(Testing::Rms(listener.Hear(0.1)), 1e-4);
}

TEST_F(VoicePlayback, AStoppedOrReplacedPlaybackSendsNoAnswer) {
    VoiceManager::Play(path);
    VoiceManager::StopPlay();
    // Eight frames are a full second, twice the length of the voice, so a completion would have
    // shown by now.
    StepFrames(8);
    EXPECT_THAT(answers.heard, IsEmpty());
    EXPECT_FALSE(VoiceManager::IsPlaying());
    EXPECT_LT(Testing::Rms(listener.Hear(0.1)), 1e-4);

    VoiceManager::Play(path);
    StepFrames(3);
    EXPECT_THAT(answers.Take(), ElementsAre("onPlayStart:" + path));
    // Recording stops the playback first, and its completion would lift the silence of the recording.
    VoiceManager::StartRecord();
    StepFrames(8);
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordStart:"));
    VoiceManager::CancelRecord();

    // A copy under another name lets the answers tell the two playbacks apart. The cancel in the
    // list below belongs to the recording dropped just before.
    WriteFileAtomically(home / "other.amr", ReadFile(path));
    VoiceManager::Play(path);
    VoiceManager::Play((home / "other.amr").string());
    StepFrames(8);
    EXPECT_THAT(answers.Take(), ElementsAre("onRecordCancel:", "onPlayStart:" + (home / "other.amr").string(),
                                            "onPlayCompletion:" + (home / "other.amr").string()));
}

TEST_F(VoicePlayback, AFileThatIsNoVoiceGivesPlayError) {
    // One file is not there, one is cut inside its first frame after the header, and one does not
    // begin with the header.
    const std::pair<std::string, Bytes> files[] = {
        {"missing.amr", {}},
        {"cut.amr", ReadFile(path).substr(0, 20)},
        {"noise.amr", Bytes(100, '\x4F')},
    };
    for (const auto& [name, bytes] : files) {
        const std::string file = (home / name).string();
        // Empty bytes stand for a file that must not exist, so nothing is written.
        if (!bytes.empty())
            WriteFileAtomically(file, bytes);
        VoiceManager::Play(file);
        EXPECT_FALSE(VoiceManager::IsPlaying()) << name;
        StepFrames();
        EXPECT_THAT(answers.Take(), ElementsAre("onPlayError:" + file)) << name;
    }
}

TEST_F(VoicePlayback, ANewSoundDeviceInterruptsThePlayback) {
    VoiceManager::Play(path);
    StepFrames();
    answers.Take();
    // Creating a second listener changes the device under the running voice, which is then
    // reported as interrupted and not as completed.
    Testing::Listener another;
    StepFrames();
    EXPECT_THAT(answers.Take(), ElementsAre("onPlayInterrupt:" + path));
}

} // namespace
} // namespace Quill::Voice
