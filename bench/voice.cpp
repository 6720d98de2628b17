#include "engine/sound/speech_codec.h"
#include "measure.h"

#include <cmath>
#include <numbers>
#include <vector>

extern "C" {
#include <opencore-amrnb/interf_enc.h>
}

namespace Quill::Bench {
namespace {

namespace Speech = Plinth::Speech;

constexpr int SECONDS = 10;

// Ten seconds that the encoder treats as speech: a voice whose pitch glides, with a few of its harmonics, syllables of
// a fifth of a second, and a little noise.
const std::vector<std::int16_t>& Spoken() {
    static const std::vector<std::int16_t> samples = [] {
        std::vector<std::int16_t> out(SECONDS * Speech::RATE);
        std::uint32_t noise = 12345;
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / Speech::RATE;
            phase += 2 * std::numbers::pi * (140 + 30 * std::sin(2 * std::numbers::pi * 0.7 * t)) / Speech::RATE;
            const double syllable = std::pow(std::sin(std::numbers::pi * std::fmod(t, 0.2) / 0.2), 2);
            double voice = 0;
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                voice += std::sin(harmonic * phase) / harmonic;
            noise = noise * 1664525 + 1013904223;
            const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.05;
            out[i] = static_cast<std::int16_t>(std::lround(8000 * (syllable * voice + hiss)));
        }
        return out;
    }();
    return samples;
}

void EncodeAVoiceMessage(benchmark::State& state) {
    const std::vector<std::int16_t>& samples = Spoken();
    for (auto _ : state)
        benchmark::DoNotOptimize(Speech::Encode(samples));
}

void EncodeFramesInABareLoop(benchmark::State& state) {
    const std::vector<std::int16_t>& samples = Spoken();
    std::vector<unsigned char> out(samples.size() / Speech::FRAME_SAMPLES * Speech::FRAME_BYTES + 64);
    for (auto _ : state) {
        void* encoder = Encoder_Interface_init(0);
        unsigned char* at = out.data();
        for (std::size_t i = 0; i + Speech::FRAME_SAMPLES <= samples.size(); i += Speech::FRAME_SAMPLES)
            at += Encoder_Interface_Encode(encoder, MR122, samples.data() + i, at, 0);
        Encoder_Interface_exit(encoder);
        benchmark::DoNotOptimize(out.data());
    }
}

const Measure g_Encode("voice.encode", EncodeAVoiceMessage, EncodeFramesInABareLoop);

} // namespace
} // namespace Quill::Bench
