#pragma once

#include "engine/sound/sound_system.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Quill::Testing {

inline constexpr int RENDER_RATE = 48000;

// Plays everything into memory, so that tests hear what the game would.
class Listener {
public:
    Listener() : m_Output(Plinth::OpenRenderedOutput(RENDER_RATE)) {
        if (!m_Output)
            throw std::runtime_error("the sound library has no loopback device");
        Plinth::SoundSystem::Inst().SetOutputSource([output = m_Output] { return output; });
        Plinth::SoundSystem::Inst().Output();
    }

    // Renders `seconds` of sound in slices of 10 ms, moving the sound layer on by as much; answers the left channel.
    std::vector<float> Hear(double seconds) {
        std::vector<float> left;
        const int slice = RENDER_RATE / 100;
        std::vector<float> frames(2 * static_cast<std::size_t>(slice));
        for (double heard = 0; heard < seconds - 1e-9; heard += 0.01) {
            m_Output->Render(frames);
            for (int i = 0; i < slice; ++i)
                left.push_back(frames[2 * static_cast<std::size_t>(i)]);
            Plinth::SoundSystem::Inst().Update(0.01);
        }
        return left;
    }

private:
    Ref<Plinth::RenderedOutput> m_Output;
};

inline double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// From upward zero crossings.
inline double PitchOf(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings * static_cast<double>(RENDER_RATE) / static_cast<double>(samples.size());
}

// A sine, as a sound file.
inline Bytes ToneFile(double frequency, double seconds, double level = 0.5, int rate = 22050) {
    Plinth::PcmSample sample;
    sample.rate = rate;
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
        sample.frames.push_back(static_cast<std::int16_t>(
            std::lround(level * 32767 * std::sin(2 * std::numbers::pi * frequency * i / rate))));
    return Plinth::EncodeWav(sample);
}

} // namespace Quill::Testing
