#pragma once

#include "base/bytes.h"
#include "engine/sound/sound_sample.h"

#include <cstdint>
#include <span>

namespace Plinth {

// Narrow-band speech as voice messages carry it: 8 kHz mono, each 20 ms of it one 32-byte frame at 12.2 kbit/s, in a
// file that starts with the magic "#!AMR\n".
namespace Speech {

constexpr int RATE = 8000;
constexpr std::size_t FRAME_SAMPLES = 160;
constexpr std::size_t FRAME_BYTES = 32;
constexpr std::string_view MAGIC = "#!AMR\n";
// A file of more frames than this is refused, so that no peer's file costs more than ten minutes of samples.
constexpr std::size_t MAX_FRAMES = 600 * RATE / FRAME_SAMPLES;

// Takes samples in pieces of any size and writes each full frame as soon as it has one.
class Encoder {
public:
    Encoder();
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void Add(std::span<const std::int16_t> samples);
    // Pads the last part frame with silence. The encoder then starts a new file.
    Quill::Bytes Finish();
    std::size_t Frames() const { return (m_File.size() - MAGIC.size()) / FRAME_BYTES; }

private:
    void EncodeFrame(const std::int16_t* samples);

    void* m_State;
    Quill::Bytes m_File;
    std::vector<std::int16_t> m_Pending;
};

Quill::Bytes Encode(std::span<const std::int16_t> samples);
// Any frame mode of the format is read. A file without the magic, with a frame cut short, or longer than
// `MAX_FRAMES` raises `FormatError`.
PcmSample Decode(Quill::ByteView file);
// To 8 kHz mono, averaging the channels and interpolating between samples.
std::vector<std::int16_t> ToSpeechRate(const PcmSample& sample);

} // namespace Speech
} // namespace Plinth
