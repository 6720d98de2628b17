/*
 * Decodes an encoded sound into 16-bit PCM and encodes PCM as a WAV file, with libsndfile working
 * on memory instead of a disk file. MemoryFile holds the bytes and the position, its static
 * functions are the callbacks in VIRTUAL_IO, and OpenFile owns the library's handle. The handle
 * keeps a pointer to the MemoryFile, so that object has to be declared first and outlive it.
 * Sounds outside the limits raise FormatError when decoded.
 */
#include "engine/sound/sound_sample.h"

#include <fmt/format.h>
#include <sndfile.h>

namespace Plinth {
namespace {

using Quill::FormatError;

constexpr int LOWEST_RATE = 8000;
constexpr int HIGHEST_RATE = 192000;
constexpr sf_count_t LONGEST_SECONDS = 600;
constexpr sf_count_t DECODE_STEP_FRAMES = 1 << 16;

// The decoder's view of bytes in memory, for reading or for writing.
struct MemoryFile {
    Quill::Bytes bytes;
    sf_count_t at = 0;

    static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }

    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        MemoryFile& file = Of(user);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : Length(user);
        const sf_count_t target = base + offset;
        // A place past the end is allowed, by up to 1 << 30 bytes: Read then yields nothing there,
        // and Write grows the bytes to reach it.
        if (target < 0 || target > Length(user) + (1 << 30))
            return -1;
        return file.at = target;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        MemoryFile& file = Of(user);
        const sf_count_t available = std::max<sf_count_t>(0, Length(user) - file.at);
        // With 100 bytes and the position at 90, a request for 64 takes 10.
        const sf_count_t taken = std::min(std::max<sf_count_t>(count, 0), available);
        if (taken == 0)
            return 0;
        std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(taken));
        file.at += taken;
        return taken;
    }
    static sf_count_t Write(const void* in, sf_count_t count, void* user) {
        MemoryFile& file = Of(user);
        // Only a write that goes past the end grows the bytes, so the library can go back and
        // overwrite header fields in place.
        const auto end = static_cast<std::size_t>(file.at + count);
        if (end > file.bytes.size())
            file.bytes.resize(end);
        std::memcpy(file.bytes.data() + file.at, in, static_cast<std::size_t>(count));
        file.at += count;
        return count;
    }
    static sf_count_t Tell(void* user) { return Of(user).at; }
};

// The order is that of the fields of SF_VIRTUAL_IO: length, seek, read, write, tell.
SF_VIRTUAL_IO VIRTUAL_IO = {MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write,
                            MemoryFile::Tell};

class OpenFile {
public:
    OpenFile(MemoryFile& file, int mode, SF_INFO& info) : m_File(sf_open_virtual(&VIRTUAL_IO, mode, &info, &file)) {}
    // A copy would close the same handle a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_File)
            sf_close(m_File);
    }
    SNDFILE* Get() const { return m_File; }

private:
    SNDFILE* m_File;
};

} // namespace

PcmSample DecodeSample(Quill::ByteView bytes) {
    MemoryFile file{Quill::Bytes(bytes)};
    SF_INFO info{};
    const OpenFile open(file, SFM_READ, info);
    if (!open.Get())
        throw FormatError(fmt::format("a sound cannot be read: {}", sf_strerror(nullptr)));
    if (info.channels < 1 || info.channels > 2 || info.samplerate < LOWEST_RATE || info.samplerate > HIGHEST_RATE)
        throw FormatError(
            fmt::format("a sound of {} channels at {} Hz cannot be played", info.channels, info.samplerate));
    if (info.frames < 0 || info.frames > LONGEST_SECONDS * info.samplerate)
        throw FormatError("a sound is too long");
    PcmSample sample;
    sample.rate = info.samplerate;
    sample.channels = info.channels;
    // The header's length is only a claim: room grows with what really decodes, never past the claim.
    sf_count_t decoded = 0;
    while (decoded < info.frames) {
        // A claim of 100000 frames is decoded as 65536 and then 34464; if the second step yields
        // only 1000, the loop ends and the sample is cut to 66536 frames.
        const sf_count_t wanted = std::min<sf_count_t>(info.frames - decoded, DECODE_STEP_FRAMES);
        sample.frames.resize(static_cast<std::size_t>((decoded + wanted) * info.channels));
        const sf_count_t read = sf_readf_short(
            open.Get(), sample.frames.data() + static_cast<std::size_t>(decoded * info.channels), wanted);
        decoded += std::max<sf_count_t>(read, 0);
        if (read < wanted)
            break;
    }
    sample.frames.resize(static_cast<std::size_t>(decoded * info.channels));
    return sample;
}

Quill::Bytes EncodeWav(const PcmSample& sample) {
    MemoryFile file;
    SF_INFO info{};
    info.samplerate = sample.rate;
    info.channels = sample.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    {
        // The handle has to close before the bytes are moved out, since sf_close completes the WAV
        // header through the callbacks; the inner block sees to that.
        const OpenFile open(file, SFM_WRITE, info);
        if (!open.Get())
            throw std::runtime_error(fmt::format("a sound cannot be written: {}", sf_strerror(nullptr)));
        const auto frames = static_cast<sf_count_t>(sample.FrameCount());
        if (sf_writef_short(open.Get(), sample.frames.data(), frames) != frames)
            throw std::runtime_error("a sound cannot be written");
    }
    return std::move(file.bytes);
}

} // namespace Plinth
