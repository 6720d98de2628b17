#include "engine/log.h"
#include "engine/sound/sound_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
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
            for (const Source& source : m_Sources)
                alDeleteSources(1, &source.name);
            for (const ALuint buffer : m_Buffers) {
                if (buffer)
                    alDeleteBuffers(1, &buffer);
            }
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
        m_Buffers.push_back(buffer);
        return static_cast<SoundBufferId>(m_Buffers.size());
    }

    void RemoveBuffer(SoundBufferId id) override {
        if (ALuint* const buffer = Buffer(id)) {
            // A buffer that a source still holds cannot go.
            for (const std::uint32_t spare : m_Spare) {
                Source& source = m_Sources[spare];
                if (source.buffer == *buffer)
                    alSourcei(source.name, AL_BUFFER, static_cast<ALint>(source.buffer = 0));
            }
            alDeleteBuffers(1, buffer);
            *buffer = 0;
        }
    }

    VoiceId StartVoice(SoundBufferId id, bool loop, bool spatial) override {
        const ALuint* const buffer = Buffer(id);
        if (!buffer)
            return 0;
        const std::uint32_t at = TakeSource();
        if (at == NO_SOURCE)
            return 0;
        Source& source = m_Sources[at];
        // A source keeps its settings while it waits, so only those that differ are sent.
        if (source.buffer != *buffer)
            alSourcei(source.name, AL_BUFFER, static_cast<ALint>(source.buffer = *buffer));
        if (source.loop != loop)
            alSourcei(source.name, AL_LOOPING, (source.loop = loop) ? AL_TRUE : AL_FALSE);
        if (source.spatial != spatial)
            alSourcei(source.name, AL_SOURCE_RELATIVE, (source.spatial = spatial) ? AL_FALSE : AL_TRUE);
        if (!spatial && source.position != Vector3{})
            alSource3f(source.name, AL_POSITION, 0, 0, 0);
        source.position = {};
        source.paused = true;
        source.playing = true;
        // The high half counts the source's voices, so that the id of one that ended finds nothing.
        return (++source.voices << SOURCE_BITS) | (at + 1);
    }

    void StopVoice(VoiceId voice) override {
        const std::uint32_t at = SourceOf(voice);
        if (at == NO_SOURCE)
            return;
        Source& source = m_Sources[at];
        alSourceStop(source.name);
        source.playing = false;
        m_Spare.push_back(at);
    }

    void SetVoice(VoiceId voice, float gain, bool paused, Vector3 position) override {
        const std::uint32_t at = SourceOf(voice);
        if (at == NO_SOURCE)
            return;
        Source& source = m_Sources[at];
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
        // Whether a voice plays on it; else it waits among the spare ones.
        bool playing = false;
        float gain = 1;
        Vector3 position;
        std::uint32_t voices = 0;
    };

    // A voice's id is its source's place, from 1, in the low bits, under the count of that source's voices.
    static constexpr int SOURCE_BITS = 16;
    static constexpr std::uint32_t NO_SOURCE = UINT32_MAX;

    ALuint* Buffer(SoundBufferId id) {
        if (id == 0 || id > m_Buffers.size() || !m_Buffers[id - 1])
            return nullptr;
        return &m_Buffers[id - 1];
    }

    std::uint32_t SourceOf(VoiceId voice) const {
        const std::uint32_t at = (voice & ((1U << SOURCE_BITS) - 1)) - 1;
        if (at >= m_Sources.size())
            return NO_SOURCE;
        const Source& source = m_Sources[at];
        const std::uint32_t count = source.voices & (UINT32_MAX >> SOURCE_BITS);
        return source.playing && count == voice >> SOURCE_BITS ? at : NO_SOURCE;
    }

    std::uint32_t TakeSource() {
        if (!m_Spare.empty()) {
            const std::uint32_t at = m_Spare.back();
            m_Spare.pop_back();
            return at;
        }
        if (m_Sources.size() + 1 >= 1U << SOURCE_BITS)
            return NO_SOURCE;
        Source source;
        alGenSources(1, &source.name);
        if (alGetError() != AL_NO_ERROR)
            return NO_SOURCE;
        alSourcei(source.name, AL_SOURCE_RELATIVE, AL_TRUE);
        m_Sources.push_back(source);
        // Room to take every source back, so that a sound that ends in a steady frame allocates nothing.
        m_Spare.reserve(m_Sources.size());
        return static_cast<std::uint32_t>(m_Sources.size() - 1);
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context = nullptr;
    LPALCRENDERSAMPLESSOFT m_Render = nullptr;
    std::vector<ALCint> m_Attributes;
    bool m_CanPause = false;
    LPALCDEVICEPAUSESOFT m_PauseDevice = nullptr;
    LPALCDEVICERESUMESOFT m_ResumeDevice = nullptr;
    bool m_Suspended = false;
    // By id, from 1; a buffer that was removed leaves 0.
    std::vector<ALuint> m_Buffers;
    // Every source that was made, playing or spare; sources are never deleted before the output.
    std::vector<Source> m_Sources;
    // The places of the spare sources, the last one stopped last.
    std::vector<std::uint32_t> m_Spare;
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
