#include "base/date_time.h"
#include "base/files.h"
#include "base/settings.h"
#include "device/desktop/desktop.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "engine/sound/speech_codec.h"
#include "engine/sound/voice_input.h"
#include "engine/sound/voice_playback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace Quill::Device::Desktop {
namespace {

namespace fs = std::filesystem;
namespace Speech = Plinth::Speech;
using enum Plinth::JavaType;

constexpr std::string_view LISTENER = "Main/VoiceListener";
constexpr std::int64_t DEFAULT_LIMIT_MS = VOICE_DEFAULT_LIMIT_SECONDS * 1000;
// No voice file is longer than the codec reads back.
constexpr std::int64_t LONGEST_MS =
    static_cast<std::int64_t>(Speech::MAX_FRAMES * Speech::FRAME_SAMPLES) * 1000 / Speech::RATE;
// Calls made faster than frames pass cannot pile up answers without end; the oldest of a topic go first, so that
// a flood of recordings never pushes out the answer that ends a playback and lifts the game's silence.
constexpr std::size_t MAX_WAITING = 64;
constexpr std::uintmax_t MAX_VOICE_FILE = Speech::MAX_FRAMES * Speech::FRAME_BYTES + Speech::MAGIC.size();

enum class Topic { Record, Play };

struct Answer {
    std::uint64_t serial;
    Topic topic;
    std::string method;
    std::string text;
};

struct Recording {
    Ref<Plinth::VoiceInput> input;
    Speech::Encoder encoder;
    std::size_t samples = 0;
    std::size_t limit = 0;
    std::vector<std::int16_t> taken;
};

struct Service {
    std::deque<Answer> outbox;
    std::uint64_t serial = 0;
    std::optional<std::int64_t> nextLimitMs;
    std::unique_ptr<Recording> recording;
    Plinth::VoicePlayback playback;
    std::string playing;
};

Service& State() {
    static auto& service = *new Service;
    return service;
}

// A recording whose answer is dropped leaves no file behind.
void Forget(const Answer& answer) {
    if (answer.method == "OnRecordSuccess") {
        std::error_code ignored;
        fs::remove(answer.text.substr(0, answer.text.rfind(',')), ignored);
    }
}

void Queue(Topic topic, std::string_view method, std::string text) {
    Service& service = State();
    const auto ofTopic = [topic](const Answer& answer) { return answer.topic == topic; };
    if (std::ranges::count_if(service.outbox, ofTopic) >= static_cast<std::ptrdiff_t>(MAX_WAITING)) {
        const auto oldest = std::ranges::find_if(service.outbox, ofTopic);
        Forget(*oldest);
        service.outbox.erase(oldest);
    }
    service.outbox.push_back({++service.serial, topic, std::string(method), std::move(text)});
}

// Answers that have not been delivered yet are forgotten, so that the game never hears of what it has called off.
std::size_t Drop(Topic topic) {
    auto& outbox = State().outbox;
    const std::size_t before = outbox.size();
    std::erase_if(outbox, [topic](const Answer& answer) {
        if (answer.topic != topic)
            return false;
        Forget(answer);
        return true;
    });
    return before - outbox.size();
}

// The recorder splits its answer at commas, so a folder whose path holds one cannot take recordings.
fs::path RecordingsFolder() {
    fs::path folder = fs::path(Plinth::Paths::TemporaryCache()) / "VoiceRecords";
    if (folder.string().find(',') != std::string::npos)
        throw std::runtime_error("the folder for recordings has a comma in its path");
    fs::create_directories(folder);
    return folder;
}

void FinishRecording() {
    std::unique_ptr<Recording> recording = std::move(State().recording);
    if (recording->samples == 0) {
        Queue(Topic::Record, "OnRecordFailed", "nothing was recorded");
        return;
    }
    try {
        static std::uint64_t made = 0;
        const auto now = static_cast<std::int64_t>(DateTime::UtcNow().SecondsSince(DateTime::UnixEpoch()) * 1000);
        const fs::path file = RecordingsFolder() / fmt::format("record_{}_{}.amr", now, ++made);
        WriteFileAtomically(file, recording->encoder.Finish());
        const double seconds = static_cast<double>(recording->samples) / Speech::RATE;
        Queue(Topic::Record, "OnRecordSuccess", fmt::format("{},{:.2f}", file.string(), seconds));
    } catch (const std::exception& error) {
        Queue(Topic::Record, "OnRecordFailed", error.what());
    }
}

void AdvanceRecording(double seconds) {
    Recording& recording = *State().recording;
    if (recording.input->Lost()) {
        State().recording.reset();
        Queue(Topic::Record, "OnRecordFailed", "the microphone has gone");
        return;
    }
    recording.taken.clear();
    recording.input->Take(seconds, recording.taken);
    const std::size_t used = std::min(recording.taken.size(), recording.limit - recording.samples);
    recording.encoder.Add(std::span(recording.taken).first(used));
    recording.samples += used;
    if (recording.samples < recording.limit)
        return;
    Queue(Topic::Record, "OnRecordReachedMaxTime", "");
    FinishRecording();
}

void Deliver(const Answer& answer) {
    Plinth::SceneObject* listener = Plinth::Scene::Find(LISTENER);
    if (!listener || !Plinth::Scene::SendMessageNow(*listener, answer.method, answer.text))
        Plinth::Log::Error(fmt::format("The message \"{}\" for \"{}\" has no receiver", answer.method, LISTENER));
}

// Once a frame: the recording takes what the frame brought, the playback moves on, and what was answered before this
// frame is delivered. A receiver that calls the service again hears of it in the next frame.
void Pump() {
    Service& service = State();
    const double seconds = Plinth::Clock::UnscaledDeltaTime();
    if (service.recording)
        AdvanceRecording(seconds);
    switch (service.playback.Update(seconds)) {
    case Plinth::VoicePlayback::Progress::Finished:
        Queue(Topic::Play, "OnPlayCompletion", std::exchange(service.playing, {}));
        break;
    case Plinth::VoicePlayback::Progress::Interrupted:
        Queue(Topic::Play, "OnPlayInterrupt", std::exchange(service.playing, {}));
        break;
    default:
        break;
    }
    const std::uint64_t last = service.serial;
    while (!service.outbox.empty() && service.outbox.front().serial <= last) {
        const Answer answer = std::move(service.outbox.front());
        service.outbox.pop_front();
        Deliver(answer);
    }
}

void CancelRecord() {
    const bool running = State().recording != nullptr;
    State().recording.reset();
    if (Drop(Topic::Record) > 0 || running)
        Queue(Topic::Record, "OnRecordCancel", "");
}

Ref<Plinth::VoiceInput> OpenInput() {
    const std::string file = Settings::Text("voice.input_file");
    return file.empty() ? Plinth::OpenMicrophone() : Plinth::OpenVoiceFile(file);
}

void StartRecord(const Ref<Plinth::JavaObject>& /*activity*/) {
    Service& service = State();
    if (service.recording)
        CancelRecord();
    const std::int64_t limitMs =
        std::min(std::exchange(service.nextLimitMs, std::nullopt).value_or(DEFAULT_LIMIT_MS), LONGEST_MS);
    Ref<Plinth::VoiceInput> input;
    try {
        input = OpenInput();
    } catch (const std::exception& error) {
        Queue(Topic::Record, "OnRecordFailed", error.what());
        return;
    }
    if (!input) {
        Queue(Topic::Record, "OnRecordFailed", "there is no microphone");
        return;
    }
    auto recording = std::make_unique<Recording>();
    recording->input = std::move(input);
    recording->limit = static_cast<std::size_t>(limitMs * Speech::RATE / 1000);
    service.recording = std::move(recording);
    Queue(Topic::Record, "OnRecordStart", "");
}

// A limit of 0 or less is none, and the default holds. It counts for the next recording only.
void SetMaxAudioLength(std::int32_t milliseconds) {
    State().nextLimitMs = milliseconds > 0 ? std::optional<std::int64_t>(milliseconds) : std::nullopt;
}

void StopRecord() {
    if (State().recording)
        FinishRecording();
}

// Stopping says nothing: an answer now would reach a recording that has just begun.
void StopPlay() {
    Service& service = State();
    service.playback.Stop();
    service.playing.clear();
    Drop(Topic::Play);
}

Plinth::PcmSample ReadVoice(const std::string& path) {
    if (fs::file_size(path) > MAX_VOICE_FILE)
        throw FormatError("the voice file is too long");
    const Bytes file = ReadFile(path);
    const bool speech = file.size() >= Speech::MAGIC.size() &&
                        std::memcmp(file.data(), Speech::MAGIC.data(), Speech::MAGIC.size()) == 0;
    return speech ? Speech::Decode(file) : Plinth::DecodeSample(file);
}

void StartPlay(const std::string& path, const Ref<Plinth::JavaObject>& /*activity*/) {
    StopPlay();
    Service& service = State();
    try {
        if (!service.playback.Play(ReadVoice(path)))
            throw std::runtime_error("the sound device cannot play the voice");
    } catch (const std::exception& error) {
        Plinth::Log::Warning(fmt::format("a voice cannot be played: {}", error.what()));
        Queue(Topic::Play, "OnPlayError", path);
        return;
    }
    service.playing = path;
    Queue(Topic::Play, "OnPlayPrepare", path);
}

} // namespace

void DefineVoiceService() {
    Plinth::JavaClass& service = Plinth::JavaClass::Add(VOICE_SERVICE);
    service.Declare("StartRecord", {Void, {Object}})
        .Declare("SetMaxAudioLength", {Void, {Int}})
        .Declare("StopRecord", {Void, {}})
        .Declare("CancelRecord", {Void, {}})
        .Declare("StartPlay", {Void, {String, Object}})
        .Declare("StopPlay", {Void, {}})
        .Declare("IsPlaying", {Boolean, {}});
    service.Define("StartRecord", [](Ref<Plinth::JavaObject> activity) { StartRecord(activity); })
        .Define("SetMaxAudioLength", SetMaxAudioLength)
        .Define("StopRecord", StopRecord)
        .Define("CancelRecord", CancelRecord)
        .Define("StartPlay", [](std::string path, Ref<Plinth::JavaObject> activity) { StartPlay(path, activity); })
        .Define("StopPlay", StopPlay)
        .Define("IsPlaying", [] { return State().playback.IsPlaying(); });
    Plinth::Application::FrameBegan().Add(Pump);
}

} // namespace Quill::Device::Desktop
