#include "engine/log.h"
#include "engine/sound/sound_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>
#include <vector>

namespace Plinth {
namespace {

using Quill::New;
using Quill::Ref;

// Sources are kept and used again, since making one costs more than playing it.
class OpenAlOutput : public RenderedOutput {
public:
    // Takes the device; the output is unusable when `Ready` is false.
    explicit OpenAlOutput(ALCdevice* device) : m_Device(device) {
        if (!m_Device)
            return;
        m_Context = alcCreateContext(m_Device, nullptr);
        if (m_Context)
            alcMakeContextCurrent(m_Context);
        m_CanPause = alcIsExtensionPresent(m_Device, "ALC_SOFT_pause_device");
        if (m_CanPause) {
            m_PauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_Device, "alcDevicePauseSOFT"));
            m_ResumeDevice =
                reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_Device, "alcDeviceResumeSOFT"));
        }
    }

    OpenAlOutput(ALCdevice* device, std::vector<ALCint> attributes, LPALCRENDERSAMPLESSOFT render)
        : m_Device(device), m_Render(render), m_Attributes(std::move(attributes)) {
        if (!m_Device)
            return;
        m_Context = alcCreateContext(m_Device, m_Attributes.data());
        if (m_Context)
            alcMakeContextCurrent(m_Context);
    }

    ~OpenAlOutput() override {
        if (m_Context) {
            for (const auto& [voice, source] : m_Voices)
                alDeleteSources(1, &source);
            alDeleteSources(static_cast<ALsizei>(m_Spare.size()), m_Spare.data());
            for (const auto& [id, buffer] : m_Buffers)
                alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_Context);
        }
        if (m_Device)
            alcCloseDevice(m_Device);
    }

    bool Ready() const { return m_Context != nullptr; }

    SoundBufferId AddBuffer(const PcmSample& sample) override {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sample.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sample.frames.data(),
                     static_cast<ALsizei>(sample.frames.size() * sizeof(std::int16_t)), sample.rate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        m_Buffers.emplace(++m_LastId, buffer);
        return m_LastId;
    }

    void RemoveBuffer(SoundBufferId id) override {
        if (const auto found = m_Buffers.find(id); found != m_Buffers.end()) {
            alDeleteBuffers(1, &found->second);
            m_Buffers.erase(found);
        }
    }

    VoiceId StartVoice(SoundBufferId id, bool loop, bool spatial) override {
        const auto buffer = m_Buffers.find(id);
        if (buffer == m_Buffers.end())
            return 0;
        ALuint source = TakeSource();
        if (!source)
            return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_GAIN, 0);
        m_Voices.emplace(++m_LastId, source);
        m_Paused.emplace(m_LastId, true);
        return m_LastId;
    }

    void StopVoice(VoiceId voice) override {
        const auto found = m_Voices.find(voice);
        if (found == m_Voices.end())
            return;
        alSourceStop(found->second);
        alSourcei(found->second, AL_BUFFER, 0);
        m_Spare.push_back(found->second);
        m_Voices.erase(found);
        m_Paused.erase(voice);
    }

    void SetVoice(VoiceId voice, float gain, bool paused, Vector3 position) override {
        const auto found = m_Voices.find(voice);
        if (found == m_Voices.end())
            return;
        const ALuint source = found->second;
        alSourcef(source, AL_GAIN, gain);
        ALint relative = AL_TRUE;
        alGetSourcei(source, AL_SOURCE_RELATIVE, &relative);
        if (!relative)
            alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
        bool& wasPaused = m_Paused[voice];
        if (wasPaused != paused) {
            wasPaused = paused;
            if (paused)
                alSourcePause(source);
            else
                alSourcePlay(source);
        }
    }

    void Suspend(bool suspended) override {
        m_Suspended = suspended;
        if (m_CanPause && m_PauseDevice && m_ResumeDevice)
            suspended ? m_PauseDevice(m_Device) : m_ResumeDevice(m_Device);
    }

    void Render(std::span<float> frames) override {
        if (!m_Render || m_Suspended) {
            std::fill(frames.begin(), frames.end(), 0.0F);
            return;
        }
        m_Render(m_Device, frames.data(), static_cast<ALCsizei>(frames.size() / 2));
    }

private:
    ALuint TakeSource() {
        if (!m_Spare.empty()) {
            const ALuint source = m_Spare.back();
            m_Spare.pop_back();
            return source;
        }
        ALuint source = 0;
        alGenSources(1, &source);
        return alGetError() == AL_NO_ERROR ? source : 0;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context = nullptr;
    LPALCRENDERSAMPLESSOFT m_Render = nullptr;
    std::vector<ALCint> m_Attributes;
    bool m_CanPause = false;
    LPALCDEVICEPAUSESOFT m_PauseDevice = nullptr;
    LPALCDEVICERESUMESOFT m_ResumeDevice = nullptr;
    bool m_Suspended = false;
    std::uint32_t m_LastId = 0;
    std::unordered_map<SoundBufferId, ALuint> m_Buffers;
    std::unordered_map<VoiceId, ALuint> m_Voices;
    std::unordered_map<VoiceId, bool> m_Paused;
    std::vector<ALuint> m_Spare;
};

} // namespace

Ref<SoundOutput> OpenSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("there is no sound device, so the game is silent");
        return nullptr;
    }
    auto output = New<OpenAlOutput>(device);
    if (!output->Ready())
        return nullptr;
    return output;
}

Ref<RenderedOutput> OpenRenderedOutput(int rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render)
        return nullptr;
    std::vector<ALCint> attributes = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    auto output = New<OpenAlOutput>(open(nullptr), std::move(attributes), render);
    if (!output->Ready())
        return nullptr;
    return output;
}

} // namespace Plinth
