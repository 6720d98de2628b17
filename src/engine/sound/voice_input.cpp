#include "engine/sound/voice_input.h"

#include "base/files.h"
#include "engine/sound/sound_sample.h"
#include "engine/sound/speech_codec.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace Plinth {
namespace {

using Quill::New;
using Quill::Ref;

// The device keeps a second of speech, which covers any stall of the game.
constexpr ALCsizei CAPTURE_SAMPLES = Speech::RATE;

class Microphone final : public VoiceInput {
public:
    explicit Microphone(ALCdevice* device) : m_Device(device) { alcCaptureStart(m_Device); }
    ~Microphone() override {
        alcCaptureStop(m_Device);
        alcCaptureCloseDevice(m_Device);
    }

    // The device decides how much has come in; `seconds` only says how long the game took.
    void Take(double /*seconds*/, std::vector<std::int16_t>& samples) override {
        ALCint available = 0;
        alcGetIntegerv(m_Device, ALC_CAPTURE_SAMPLES, 1, &available);
        available = std::clamp(available, 0, CAPTURE_SAMPLES);
        if (available == 0)
            return;
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(available));
        alcCaptureSamples(m_Device, samples.data() + at, available);
    }

    bool Lost() const override {
        if (!m_CanTell)
            return false;
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_Device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_FALSE;
    }

private:
    ALCdevice* m_Device;
    bool m_CanTell = alcIsExtensionPresent(m_Device, "ALC_EXT_disconnect") == ALC_TRUE;
};

class VoiceFile final : public VoiceInput {
public:
    explicit VoiceFile(std::vector<std::int16_t> speech) : m_Speech(std::move(speech)) {}

    void Take(double seconds, std::vector<std::int16_t>& samples) override {
        // Counted from the start, so that pieces of a frame add up to the time taken, without drift.
        m_Seconds += std::max(seconds, 0.0);
        const auto due = static_cast<std::size_t>(std::llround(m_Seconds * Speech::RATE));
        for (; m_Taken < due; ++m_Taken)
            samples.push_back(m_Taken < m_Speech.size() ? m_Speech[m_Taken] : std::int16_t{0});
    }

private:
    std::vector<std::int16_t> m_Speech;
    double m_Seconds = 0;
    std::size_t m_Taken = 0;
};

} // namespace

Ref<VoiceInput> OpenMicrophone() {
    ALCdevice* device = alcCaptureOpenDevice(nullptr, Speech::RATE, AL_FORMAT_MONO16, CAPTURE_SAMPLES);
    if (!device)
        return nullptr;
    return New<Microphone>(device);
}

Ref<VoiceInput> OpenVoiceFile(const std::filesystem::path& file) {
    return New<VoiceFile>(Speech::ToSpeechRate(DecodeSample(Quill::ReadFile(file))));
}

} // namespace Plinth
