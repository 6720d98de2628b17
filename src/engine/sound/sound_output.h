#pragma once

#include "base/object.h"
#include "engine/math.h"
#include "engine/sound/sound_sample.h"

#include <span>

namespace Plinth {

// Names a sample or a voice on an output. 0 is none.
using SoundBufferId = std::uint32_t;
using VoiceId = std::uint32_t;

// What makes sound heard: it holds samples and plays voices of them. What plays is decided above it, and so is when a
// voice ends, so an output that is silent runs the game the same way. Main thread only.
class SoundOutput : public Quill::Object {
public:
    virtual SoundBufferId AddBuffer(const PcmSample& sample) = 0;
    virtual void RemoveBuffer(SoundBufferId buffer) = 0;

    // A voice plays from the start of the buffer; a looping one wraps round until it is stopped.
    virtual VoiceId StartVoice(SoundBufferId buffer, bool loop, bool spatial) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoice(VoiceId voice, float gain, bool paused, Vector3 position) = 0;

    // While suspended, nothing is mixed and no voice advances.
    virtual void Suspend(bool suspended) = 0;
};

// An output that mixes nothing and counts what it is asked for.
class SilentOutput final : public SoundOutput {
public:
    struct Counts {
        int buffers = 0;
        int voices = 0;
        int starts = 0;
    };

    Counts counts;
    bool suspended = false;

    SoundBufferId AddBuffer(const PcmSample&) override {
        ++counts.buffers;
        return ++m_Last;
    }
    void RemoveBuffer(SoundBufferId) override { --counts.buffers; }
    VoiceId StartVoice(SoundBufferId, bool, bool) override {
        ++counts.voices;
        ++counts.starts;
        return ++m_Last;
    }
    void StopVoice(VoiceId) override { --counts.voices; }
    void SetVoice(VoiceId, float, bool, Vector3) override {}
    void Suspend(bool suspend) override { suspended = suspend; }

private:
    std::uint32_t m_Last = 0;
};

// An output on the default sound device, or null when there is none.
Quill::Ref<SoundOutput> OpenSoundDevice();

// An output that plays into memory: stereo float frames at `rate`, rendered when asked. For measuring what is heard.
class RenderedOutput : public SoundOutput {
public:
    // Fills `frames` (two floats a frame) with what the voices play next, advancing them.
    virtual void Render(std::span<float> frames) = 0;
};

// Null when the library offers no such device.
Quill::Ref<RenderedOutput> OpenRenderedOutput(int rate);

} // namespace Plinth
