#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <vector>

namespace Plinth {

// Decoded sound: 16-bit frames, one or two channels interleaved.
struct PcmSample {
    int rate = 0;
    int channels = 1;
    std::vector<std::int16_t> frames;

    std::size_t FrameCount() const { return channels > 0 ? frames.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(FrameCount()) / rate : 0; }
};

// Any sound file that the decoder knows (WAV, FLAC, Ogg and more), from memory. One or two channels, 8 to 192 kHz and
// at most ten minutes; anything else raises `FormatError`.
PcmSample DecodeSample(Quill::ByteView file);
// A 16-bit WAV file.
Quill::Bytes EncodeWav(const PcmSample& sample);

} // namespace Plinth
