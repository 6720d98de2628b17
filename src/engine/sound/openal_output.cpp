#include "engine/log.h"
#include "engine/sound/sound_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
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
                alDeleteSources(1, &source.name);
            for (const Source& source : m_Spare)
                alDeleteSources(1, &source.name);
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
            // A buffer that a source still holds cannot go.
            for (Source& source : m_Spare) {
                if (source.buffer == found->second)
                    alSourcei(source.name, AL_BUFFER, static_cast<ALint>(source.buffer = 0));
            }
            alDeleteBuffers(1, &found->second);
            m_Buffers.erase(found);
        }
    }

    VoiceId StartVoice(SoundBufferId id, bool loop, bool spatial) override {
        const auto buffer = m_Buffers.find(id);
        if (buffer == m_Buffers.end())
            return 0;
        Source source = TakeSource();
        if (!source.name)
            return 0;
        // A source keeps its settings while it waits, so only those that differ are sent.
        if (source.buffer != buffer->second)
            alSourcei(source.name, AL_BUFFER, static_cast<ALint>(source.buffer = buffer->second));
        if (source.loop != loop)
            alSourcei(source.name, AL_LOOPING, (source.loop = loop) ? AL_TRUE : AL_FALSE);
        if (source.spatial != spatial)
            alSourcei(source.name, AL_SOURCE_RELATIVE, (source.spatial = spatial) ? AL_FALSE : AL_TRUE);
        if (!spatial && source.position != Vector3{})
            alSource3f(source.name, AL_POSITION, 0, 0, 0);
        source.position = {};
        source.paused = true;
        m_Voices.emplace(++m_LastId, source);
        // Room to take every voice back, so that a sound that ends in a steady frame allocates nothing.
        m_Spare.reserve(m_Voices.size() + m_Spare.size());
        return m_LastId;
    }

    void StopVoice(VoiceId voice) override {
        const auto found = m_Voices.find(voice);
        if (found == m_Voices.end())
            return;
        alSourceStop(found->second.name);
        m_Spare.push_back(found->second);
        m_Voices.erase(found);
    }

    void SetVoice(VoiceId voice, float gain, bool paused, Vector3 position) override {
        const auto found = m_Voices.find(voice);
        if (found == m_Voices.end())
            return;
        Source& source = found->second;
        if (source.gain != gain)
            alSourcef(source.name, AL_GAIN, source.gain = gain);
        if (source.spatial && source.position != position) {
            source.position = position;
            alSource3f(source.name, AL_POSITION, position.x, position.y, -position.z);
        }
        if (source.paused != paused) {
            source.paused = paused;
            if (paused)
                alSourcePause(source.name);
            else
                alSourcePlay(source.name);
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
    // An OpenAL source and what was last sent to it.
    struct Source {
        ALuint name = 0;
        ALuint buffer = 0;
        bool loop = false;
        bool spatial = false;
        bool paused = true;
        float gain = 1;
        Vector3 position;
    };

    Source TakeSource() {
        if (!m_Spare.empty()) {
            const Source source = m_Spare.back();
            m_Spare.pop_back();
            return source;
        }
        Source source;
        alGenSources(1, &source.name);
        if (alGetError() != AL_NO_ERROR)
            return {};
        alSourcei(source.name, AL_SOURCE_RELATIVE, AL_TRUE);
        return source;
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
    std::unordered_map<VoiceId, Source> m_Voices;
    std::vector<Source> m_Spare;
};

void Unheard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {
}

// Without a sound card the library and the ALSA beneath it write nine lines of their own errors to standard error;
// the game says it once, in its log. The library reads its log level when it is first used, and ALSA, which it
// loads, keeps one handler for its errors.
void QuietenSoundSystems() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(Unheard);
    dlclose(alsa);
}

} // namespace

Ref<SoundOutput> OpenSoundDevice() {
    QuietenSoundSystems();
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
    // The library looks for sound systems the first time it is called, and may connect to one; rendering into memory
    // needs none. Once a device has been opened this changes nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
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
