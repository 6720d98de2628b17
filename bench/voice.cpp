/*
 * Times two parts of voice chat against plain versions. Speech::Encode is set against a direct
 * loop over the opencore-amrnb encoder on the same ten seconds of samples, and VoiceMsg::Parse
 * against a hand-written scan of the same 1000 lines. Spoken and Lines build their input on first
 * use and hand out a reference, so both sides of a pair read the same data and the building stays
 * outside the timed loops.
 */
#include "engine/sound/speech_codec.h"
#include "measure.h"
#include "voice/voice_mgr.h"
#include "voice/voice_msg.h"
#include "web/http_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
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
            // The phase is summed sample by sample because the pitch glides between 110 and 170
            // Hz; the current pitch times t would not give a smooth glide.
            phase += 2 * std::numbers::pi * (140 + 30 * std::sin(2 * std::numbers::pi * 0.7 * t)) / Speech::RATE;
            // Rises from 0 to 1 and back in each fifth of a second: 0 at t = 0, 1 at 0.1 and 0
            // again at 0.2.
            const double syllable = std::pow(std::sin(std::numbers::pi * std::fmod(t, 0.2) / 0.2), 2);
            double voice = 0;
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                voice += std::sin(harmonic * phase) / harmonic;
            noise = noise * 1664525 + 1013904223;
            // The top 24 bits of the noise, scaled to between -0.025 and 0.025.
            const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.05;
            // Fits in 16 bits: the harmonics add up to at most 1 + 1/2 + ... + 1/6 = 2.45, so with
            // the hiss the peak stays within 8000 * 2.475 = 19800.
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
        // The encoder carries state from frame to frame, so a new one for each pass makes each
        // message start afresh.
        void* encoder = Encoder_Interface_init(0);
        unsigned char* at = out.data();
        // Samples that do not fill a last frame are left out. `at` moves on by the number of bytes
        // the encoder reports.
        for (std::size_t i = 0; i + Speech::FRAME_SAMPLES <= samples.size(); i += Speech::FRAME_SAMPLES)
            at += Encoder_Interface_Encode(encoder, MR122, samples.data() + i, at, 0);
        Encoder_Interface_exit(encoder);
        benchmark::DoNotOptimize(out.data());
    }
}

const Measure g_Encode("voice.encode", EncodeAVoiceMessage, EncodeFramesInABareLoop);

constexpr std::size_t LINES = 1000;

// A channel's voice messages, as the chat hands them over: addresses of uploads, lengths with and without a fraction,
// and what was heard, some of it with commas.
const std::vector<Quill::NullableText>& Lines() {
    static const std::vector<Quill::NullableText> lines = [] {
        const std::string_view heard[] = {"", "ok", "meet at the north gate, bring potions",
                                          "\u6211\u4eec\u5728\u57ce\u95e8\u53e3\u96c6\u5408",
                                          "who has the key? I need it for the second room, the one past the bridge"};
        std::vector<Quill::NullableText> made;
        for (std::size_t i = 0; i < LINES; ++i)
            made.push_back(fmt::format("voice://voiceurl=http://storage.example.test/voice/"
                                       "phone-pelbix-{}-{}-record_{}.amr,duration={},text={}",
                                       100000 + i * 7, 1798558521733 + i * 911, i, i % 3 ? 3.25 + i % 20 : 7.0,
                                       heard[i % std::size(heard)]));
        return made;
    }();
    return lines;
}

void ParseVoiceLines(benchmark::State& state) {
    const std::vector<Quill::NullableText>& lines = Lines();
    for (auto _ : state) {
        for (const Quill::NullableText& line : lines) {
            Quill::Ref<Quill::Voice::VoiceMsg> voice = Quill::Voice::VoiceMsg::Parse(line);
            benchmark::DoNotOptimize(voice);
        }
    }
}

// The same message, found by hand: the three keys in turn, the length read in place, the cache file beside it.
struct PlainVoice {
    std::string url;
    double duration = 0;
    std::string text;
    std::string localPath;
};

// Returns false unless the address, duration and text are found in that order. The duration may
// have been written by then, so `voice` is to be read only after true.
bool ScanVoiceLine(std::string_view line, PlainVoice& voice) {
    constexpr std::string_view URL_KEY = "voice://voiceurl=";
    if (!line.starts_with("voice://"))
        return false;
    const std::size_t start = line.find(URL_KEY);
    if (start == std::string_view::npos)
        return false;
    const std::size_t url = start + URL_KEY.size();
    // Searching from one past its start keeps the address from being empty.
    const std::size_t duration = line.find(",duration=", url + 1);
    if (duration == std::string_view::npos)
        return false;
    // The 10 is the length of ",duration=", as the 6 further down is that of ",text=".
    const std::size_t length = duration + 10;
    const std::size_t text = line.find(",text=", length + 1);
    if (text == std::string_view::npos)
        return false;
    const char* lengthEnd = line.data() + text;
    // The number must fill the whole field: 4.25 passes, 4.25s does not.
    if (std::from_chars(line.data() + length, lengthEnd, voice.duration).ptr != lengthEnd)
        return false;
    voice.url.assign(line.substr(url, duration - url));
    const std::size_t words = text + 6;
    // The text runs to the end of the line, commas included, so "a, b" stays whole. Without a
    // newline, find gives npos and the end of the input is used instead.
    voice.text.assign(line.substr(words, std::min(line.find('\n', words), line.size()) - words));
    // Takes the file name after the last slash. With no slash, rfind gives npos and adding 1 wraps
    // to 0, so the whole address is used.
    voice.localPath = Quill::Web::HTTPHelper::CACHE_DIR() + voice.url.substr(voice.url.rfind('/') + 1);
    return true;
}

void ScanVoiceLines(benchmark::State& state) {
    const std::vector<Quill::NullableText>& lines = Lines();
    for (auto _ : state) {
        for (const Quill::NullableText& line : lines) {
            auto voice = std::make_unique<PlainVoice>();
            benchmark::DoNotOptimize(ScanVoiceLine(*line, *voice));
            benchmark::DoNotOptimize(voice);
        }
    }
}

const Measure g_Parse("voice.parse", "1000 lines", ParseVoiceLines, ScanVoiceLines);

} // namespace
} // namespace Quill::Bench
