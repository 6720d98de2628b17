/*
 * Checks the speech codec by encoding tones and decoding them again. The coding is lossy, so frame
 * counts and loudness are compared, not sample values. Damaged files must be refused with
 * FormatError, and a separate test brings stereo at another rate down to the mono speech rate.
 */
#include "engine/sound/speech_codec.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Plinth {
namespace {

using Quill::Bytes;
using Quill::FormatError;

// A peak of 9000 gives an RMS of about 9000 / 1.414 = 6364, far above the 2500 that the tests ask
// of a frame with tone.
std::vector<std::int16_t> Tone(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(9000 * std::sin(0.3 * static_cast<double>(i))));
    return samples;
}

// Right only for frames of full size, as Encode writes them. The subtraction is unsigned, so the
// file must be at least as long as MAGIC.
std::size_t FramesOf(const Bytes& file) {
    return (file.size() - Speech::MAGIC.size()) / Speech::FRAME_BYTES;
}

TEST(SpeechCodec, AFrameIsTwentyMillisecondsAndTheLastIsFilledOut) {
    // Frames hold 160 samples, so 161 samples take a second frame with 159 filled in, and 8000
    // take exactly 50. No samples give a file of MAGIC alone.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 1}, {159, 1}, {160, 1}, {161, 2}, {8000, 50}};
    for (const auto& [samples, frames] : cases) {
        const Bytes file = Speech::Encode(Tone(samples));
        EXPECT_EQ((file.size() - Speech::MAGIC.size()) % Speech::FRAME_BYTES, 0U) << samples;
        EXPECT_EQ(FramesOf(file), frames) << samples;
        EXPECT_EQ(Speech::Decode(file).frames.size(), frames * Speech::FRAME_SAMPLES) << samples;
    }
}

// A frame's level, frame by frame.
std::vector<double> Levels(const PcmSample& sample) {
    std::vector<double> levels;
    // A rest shorter than a frame would be left out, but Decode gives whole frames.
    for (std::size_t at = 0; at + Speech::FRAME_SAMPLES <= sample.frames.size(); at += Speech::FRAME_SAMPLES) {
        double sum = 0;
        for (std::size_t i = at; i < at + Speech::FRAME_SAMPLES; ++i)
            sum += std::pow(sample.frames[i], 2);
        levels.push_back(std::sqrt(sum / Speech::FRAME_SAMPLES));
    }
    return levels;
}

// The library's encoder is not bit-exact from one instance to the next, so the pieces are compared by what is heard:
// a tone, then as long a silence.
TEST(SpeechCodec, PiecesOfAnySizeEncodeAsTheWhole) {
    std::vector<std::int16_t> samples = Tone(1000);
    // The added samples are zeros. 2000 / 160 is 12.5, hence the 13 frames expected below.
    samples.resize(2000);
    Speech::Encoder encoder;
    // The pieces run 1, 4, 13, 40, 121, 47, 142 and on, some of them longer than a frame, so frame
    // borders fall at many places within them. The min shortens only the last piece.
    for (std::size_t at = 0, piece = 1; at < samples.size(); at += piece, piece = piece * 3 % 317 + 1)
        encoder.Add(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
    const std::vector<double> pieces = Levels(Speech::Decode(encoder.Finish()));
    const std::vector<double> whole = Levels(Speech::Decode(Speech::Encode(samples)));
    ASSERT_EQ(pieces.size(), 13U);
    ASSERT_EQ(whole.size(), 13U);
    // The tone fills frames 0 to 5 and a quarter of 6; the codec's delay and its settling blur the edges.
    for (const std::vector<double>* levels : {&pieces, &whole}) {
        for (std::size_t frame = 1; frame <= 5; ++frame)
            EXPECT_GT((*levels)[frame], 2500) << frame;
        for (std::size_t frame = 8; frame < 13; ++frame)
            EXPECT_LT((*levels)[frame], 300) << frame;
    }
    EXPECT_EQ(encoder.Finish(), Speech::MAGIC) << "a finished encoder starts a new file";
}

TEST(SpeechCodec, RefusesWhatIsNoSpeechFile) {
    const Bytes good = Speech::Encode(Tone(800));
    // The last file has one frame too many, each a single byte, so the limit has to count frames
    // and not bytes.
    const Bytes bad[] = {
        "",
        "#!AMR",
        "#!AMR-WB\n",
        good.substr(0, good.size() - 1),
        std::string(Speech::MAGIC) + '\x48',
        std::string(Speech::MAGIC) + std::string(Speech::MAX_FRAMES + 1, '\x7C'),
    };
    for (const Bytes& file : bad)
        EXPECT_THROW(Speech::Decode(file), FormatError) << file.size();
    // Frames without data, of one byte each, are read as silence.
    const PcmSample empty = Speech::Decode(std::string(Speech::MAGIC) + "\x7C\x7C");
    EXPECT_EQ(empty.frames.size(), 2 * Speech::FRAME_SAMPLES);
}

TEST(SpeechCodec, ConvertsToTheSpeechRateInMono) {
    PcmSample stereo;
    stereo.rate = 16000;
    stereo.channels = 2;
    // 1600 frames at 16000 Hz last 0.1 s, which is 800 samples at 8000 Hz. Both channels are
    // constant, so each sample must be their mean, 2000.
    for (int i = 0; i < 1600; ++i)
        stereo.frames.insert(stereo.frames.end(), {1000, 3000});
    const std::vector<std::int16_t> mono = Speech::ToSpeechRate(stereo);
    EXPECT_EQ(mono.size(), 800U);
    EXPECT_THAT(mono, testing::Each(2000));
    EXPECT_TRUE(Speech::ToSpeechRate(PcmSample{}).empty());
}

} // namespace
} // namespace Plinth
