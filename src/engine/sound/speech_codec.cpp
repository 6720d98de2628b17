/*
 * Converts between 16-bit samples and AMR narrow-band files through the opencore-amrnb library.
 * `Encoder` collects samples into whole frames, appends each encoded frame to a file that already
 * holds the magic, and gives the file up in `Finish`. `Decode` walks a file frame by frame, taking
 * each frame's size from its header byte. `ToSpeechRate` brings other sound to the rate and single
 * channel that the encoder expects; callers apply it themselves before encoding.
 */
#include "engine/sound/speech_codec.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
}

namespace Plinth::Speech {
namespace {

using Quill::FormatError;

// The bytes after the header byte, by the mode in its bits 3 to 6; modes 9 to 14 are unused, 15 is no data.
constexpr std::size_t PAYLOAD_BYTES[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};
// A payload size of 0 cannot tell an unused mode from mode 15, which is a valid frame of one
// header byte.
constexpr bool MODE_VALID[16] = {true, true,  true,  true,  true,  true,  true,  true,
                                 true, false, false, false, false, false, false, true};

} // namespace

Encoder::Encoder() : m_State(Encoder_Interface_init(0)) {
    if (!m_State)
        throw std::bad_alloc();
    // The magic is there from the start, as `Frames` subtracts its size.
    m_File.assign(MAGIC.begin(), MAGIC.end());
}

Encoder::~Encoder() {
    Encoder_Interface_exit(m_State);
}

void Encoder::EncodeFrame(const std::int16_t* samples) {
    const std::size_t at = m_File.size();
    // The encoder may write a little past the frame it answers.
    m_File.resize(at + FRAME_BYTES + 32);
    const int written =
        Encoder_Interface_Encode(m_State, MR122, samples, reinterpret_cast<unsigned char*>(m_File.data() + at), 0);
    // `Frames` divides by this size, so a frame of any other length would spoil the count.
    if (written != static_cast<int>(FRAME_BYTES))
        throw std::runtime_error(fmt::format("the speech encoder wrote a frame of {} bytes", written));
    m_File.resize(at + FRAME_BYTES);
}

// Between calls `m_Pending` holds less than one frame. With 100 samples pending, 500 new ones give
// 60 to finish that frame, 320 go straight from the input as two frames, and 120 are left pending.
void Encoder::Add(std::span<const std::int16_t> samples) {
    if (!m_Pending.empty()) {
        const std::size_t taken = std::min(FRAME_SAMPLES - m_Pending.size(), samples.size());
        m_Pending.insert(m_Pending.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(taken));
        samples = samples.subspan(taken);
        if (m_Pending.size() < FRAME_SAMPLES)
            return;
        EncodeFrame(m_Pending.data());
        m_Pending.clear();
    }
    // Room for the frames to come, plus the extra that `EncodeFrame` takes for a moment: 1000
    // samples make 6 frames, so 192 + 64 bytes are added.
    m_File.reserve(m_File.size() + samples.size() / FRAME_SAMPLES * FRAME_BYTES + FRAME_BYTES + 32);
    for (; samples.size() >= FRAME_SAMPLES; samples = samples.subspan(FRAME_SAMPLES))
        EncodeFrame(samples.data());
    m_Pending.assign(samples.begin(), samples.end());
}

Quill::Bytes Encoder::Finish() {
    if (!m_Pending.empty()) {
        // With 120 samples pending, 40 zeros fill the frame. With none pending no frame is added,
        // so an unused encoder gives just the magic.
        m_Pending.resize(FRAME_SAMPLES, 0);
        EncodeFrame(m_Pending.data());
        m_Pending.clear();
    }
    Quill::Bytes file = std::move(m_File);
    m_File.assign(MAGIC.begin(), MAGIC.end());
    // The codec carries history from frame to frame, so the next file needs a fresh state.
    Encoder_Interface_exit(std::exchange(m_State, Encoder_Interface_init(0)));
    if (!m_State)
        throw std::bad_alloc();
    return file;
}

Quill::Bytes Encode(std::span<const std::int16_t> samples) {
    Encoder encoder;
    encoder.Add(samples);
    return encoder.Finish();
}

PcmSample Decode(Quill::ByteView file) {
    if (file.size() < MAGIC.size() || std::memcmp(file.data(), MAGIC.data(), MAGIC.size()) != 0)
        throw FormatError("a speech file starts with \"#!AMR\\n\"");
    PcmSample sample;
    sample.rate = RATE;
    sample.channels = 1;
    void* state = Decoder_Interface_init();
    if (!state)
        throw std::bad_alloc();
    // Closes the decoder on every way out, including the errors thrown inside the loop.
    struct Closer {
        void* state;
        ~Closer() { Decoder_Interface_exit(state); }
    } closer{state};
    std::size_t frames = 0;
    for (std::size_t at = MAGIC.size(); at < file.size(); ++frames) {
        const unsigned mode = (static_cast<unsigned char>(file[at]) >> 3) & 0x0F;
        if (!MODE_VALID[mode])
            throw FormatError(fmt::format("a speech frame at byte {} has the unused mode {}", at, mode));
        // A header of 0x3C holds mode 7, so the frame is 1 + 31 = 32 bytes, the longest there is
        // and exactly what `frame` holds.
        const std::size_t size = 1 + PAYLOAD_BYTES[mode];
        if (file.size() - at < size)
            throw FormatError(fmt::format("the speech frame at byte {} is cut short", at));
        // Tested before the samples grow: 30000 frames pass and the next one is refused.
        if (frames == MAX_FRAMES)
            throw FormatError("a speech file is at most ten minutes long");
        // The decoder reads a whole frame of the longest mode whatever the header says.
        unsigned char frame[FRAME_BYTES] = {};
        std::memcpy(frame, file.data() + at, size);
        const std::size_t out = sample.frames.size();
        // Each frame gives 160 samples whatever its mode, even one without data. The pointer for
        // the decoder is taken after this, as growing may move the samples.
        sample.frames.resize(out + FRAME_SAMPLES);
        Decoder_Interface_Decode(state, frame, sample.frames.data() + out, 0);
        at += size;
    }
    return sample;
}

std::vector<std::int16_t> ToSpeechRate(const PcmSample& sample) {
    const std::size_t count = sample.FrameCount();
    const auto channels = static_cast<std::size_t>(sample.channels);
    // `FrameCount` is 0 when there are no channels, so this also keeps `mono` from dividing by
    // zero.
    if (count == 0 || sample.rate <= 0)
        return {};
    const auto mono = [&](std::size_t frame) {
        int sum = 0;
        for (std::size_t channel = 0; channel < channels; ++channel)
            sum += sample.frames[frame * channels + channel];
        return static_cast<double>(sum) / static_cast<double>(channels);
    };
    const double step = static_cast<double>(sample.rate) / RATE;
    // Counts the output positions that fall at or before the last input frame. For 441 frames at
    // 44100 Hz the step is 5.5125, and 440 / 5.5125 is about 79.8, which gives 80 samples.
    const auto length = static_cast<std::size_t>(std::floor(static_cast<double>(count - 1) / step)) + 1;
    std::vector<std::int16_t> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto before = static_cast<std::size_t>(position);
        // At the last input frame there is no next one, so it stands in for its own neighbour.
        const std::size_t after = std::min(before + 1, count - 1);
        const double weight = position - static_cast<double>(before);
        // Output 1 of that example lies at 5.5125, so it takes 0.4875 of frame 5 and 0.5125 of
        // frame 6. A weighted mean stays between its two inputs, so the result fits in 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(mono(before) * (1 - weight) + mono(after) * weight));
    }
    return out;
}

} // namespace Plinth::Speech
