#include "base/files.h"
#include "engine/scene_object.h"
#include "engine/sound/speech_codec.h"
#include "voice/voice_listener.h"
#include "voice/voice_mgr.h"
#include "voice/voice_play_mgr.h"
#include "voice_fixture.h"

#include <cmath>
#include <numbers>

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;
namespace fs = std::filesystem;

constexpr double SPOKEN = 700;

// How much of the sound is the one tone: 1 for the tone alone, less for anything beside it.
double ShareOf(double frequency, std::span<const float> samples) {
    double in = 0;
    double across = 0;
    double total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / RENDER_RATE;
        in += samples[i] * std::cos(phase);
        across += samples[i] * std::sin(phase);
        total += static_cast<double>(samples[i]) * samples[i];
    }
    const auto n = static_cast<double>(samples.size());
    return total == 0 ? 0 : 2 * (in * in + across * across) / (n * total);
}

// The whole road on the desktop's own voice service: a sound file stands in for the microphone, the development
// server stores and recognises, and the loopback device is what the player hears.
class VoiceRoad : public VoiceTest {
protected:
    VoiceRoad() {
        WriteFileAtomically(home / "speech.wav", ToneFile(SPOKEN, 4, 0.5, 16000));
        Settings::Set("voice.input_file", (home / "speech.wav").string());
        Plinth::SceneObject& main = Plinth::SceneObject::Create("Main");
        Plinth::SceneObject::Create("VoiceListener", &main).AddComponent<VoiceListener>();
        main.KeepAcrossScenes();
    }

    // How loud the next `seconds` are and how much of it is the spoken tone, once gains have glided.
    std::pair<double, double> Heard(double seconds = 0.3) {
        listener->Hear(0.05);
        const std::vector<float> heard = listener->Hear(seconds);
        return {Rms(heard), ShareOf(SPOKEN, heard)};
    }

    std::optional<Listener> listener{std::in_place};
};

TEST_F(VoiceRoad, ARecordingIsEncodedUploadedRecognisedAndSentAsAChatLine) {
    auto record = New<VoiceRecordInfo>();
    record->PlayerId = 42;
    record->BelongToPanel = EBelongToPanel::EventChat;
    record->MaxRecordTime = 0;
    std::optional<std::string> sent;
    record->FinishCallback = [&](Ref<VoiceRecordInfo> done) { sent = done->GetVoiceMsgString(); };

    VoicePlayAndRecordMgr::StartRecord(record);
    EXPECT_TRUE(Silenced());
    StepFrames(16);
    VoicePlayAndRecordMgr::StopRecord(false);
    EXPECT_FALSE(Silenced());
    ASSERT_TRUE(StepUntil([&] { return record->UploadFileName.has_value(); }));
    const std::string recorded = *record->LocalFilePath;
    EXPECT_GE(record->TimeDuration, 2.0);
    // The chat token comes from the game server, through the scripts.
    Web::HTTPHelper::ResponseToken(credentials.storageToken, *record->UploadFileName, "voice");
    ASSERT_TRUE(StepUntil([&] { return sent.has_value(); }));

    const Ref<VoiceMsg> line = VoiceMsg::Parse(sent);
    ASSERT_NE(line, nullptr) << *sent;
    EXPECT_EQ(line->UrlPath, server.Url("storage/") + "voice/" + *record->UploadFileName);
    EXPECT_EQ(line->Duration, record->TimeDuration);
    EXPECT_EQ(line->Text, services->recognised);
    EXPECT_EQ(line->DurationDisplayValue(), static_cast<int>(std::ceil(record->TimeDuration)));
    // What the cache holds is what was stored, narrow-band speech, and the recording is gone.
    const Bytes cached = ReadFile(*line->LocalPath);
    EXPECT_TRUE(cached.starts_with(Plinth::Speech::MAGIC));
    EXPECT_FALSE(fs::exists(recorded));
    bool stored = false;
    for (const auto& request : services->Requests())
        stored |= request.method == "POST" && request.body.find(cached) != std::string::npos;
    EXPECT_TRUE(stored);
}

TEST_F(VoiceRoad, AVoiceLineIsDownloadedAndHeardWhileTheMusicWaits) {
    Audio::SoundManager::Inst()->StartBGMusic();
    const auto [music, musicShare] = Heard();
    ASSERT_GT(music, 0.01);
    EXPECT_LT(musicShare, 0.2);

    const Bytes voice =
        Plinth::Speech::Encode(Plinth::Speech::ToSpeechRate(Plinth::DecodeSample(ToneFile(SPOKEN, 1.0, 0.5, 8000))));
    WriteFileAtomically(served / "voices" / "hello.amr", voice);
    const Ref<VoiceMsg> line =
        VoiceMsg::Parse("voice://voiceurl=" + server.Url("voices/hello.amr") + ",duration=1,text=hello");
    VoicePlayAndRecordMgr::PlayVoice(line->GetVoicePlayInfo(EBelongToPanel::World));
    EXPECT_TRUE(Silenced());
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(trace, "play start +") == 1; }, 0.0625));
    StepFrames(1, 0.0625);
    const auto [speaking, spokenShare] = Heard();
    EXPECT_GT(speaking, 0.05);
    EXPECT_GT(spokenShare, 0.95);
    EXPECT_EQ(ReadFile(*line->LocalPath), voice);

    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(trace, "play finish +") == 1; }));
    EXPECT_FALSE(Silenced());
    EXPECT_EQ(VoicePlayAndRecordMgr::GetCurrentPlayingVoice(), nullptr);
    const auto [after, afterShare] = Heard();
    EXPECT_NEAR(after / music, 1, 0.35);
    EXPECT_LT(afterShare, 0.2);
}

} // namespace
} // namespace Quill::Voice
