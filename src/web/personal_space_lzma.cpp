#include "web/personal_space_lzma.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace Quill::Web::SpaceLzma {
namespace {

constexpr std::uint8_t PROPERTIES = 0x5d; // (pb * 5 + lp) * 9 + lc with lc 3, lp 0, pb 2
constexpr std::uint32_t FAST_BYTES = 32;
constexpr int PROPERTY_COMBINATIONS = 9 * 5 * 5;
// Output is filled in pieces from this much, so that the pages of a length from outside are touched only as the data
// really yields them.
constexpr std::size_t FIRST_PIECE = 64 << 10;

struct StreamEnd {
    void operator()(lzma_stream* stream) const {
        lzma_end(stream);
        delete stream; // NOLINT(cppcoreguidelines-owning-memory): liblzma's state has to live in a plain struct
    }
};
using Stream = std::unique_ptr<lzma_stream, StreamEnd>;

Stream NewStream() {
    return Stream(new lzma_stream(LZMA_STREAM_INIT)); // NOLINT(cppcoreguidelines-owning-memory)
}

// The header always names DICTIONARY_SIZE, which is what readers set aside; the encoder itself needs no window longer
// than the data, since no match reaches back further, and the match finder's tables, which it clears for every
// packing, follow the window's size.
lzma_options_lzma EncoderOptions(std::size_t length) {
    lzma_options_lzma options{};
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        throw std::runtime_error("the LZMA encoder has no default preset");
    const auto window = static_cast<std::uint32_t>(std::min<std::size_t>(length, DICTIONARY_SIZE));
    options.dict_size = std::max<std::uint32_t>(std::bit_ceil(window), LZMA_DICT_SIZE_MIN);
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.mode = LZMA_MODE_NORMAL;
    options.nice_len = FAST_BYTES;
    options.mf = LZMA_MF_BT4;
    options.depth = 0;
    // Without the end marker: the length in the header tells where the data ends.
    options.ext_flags = 0;
    return options;
}

// Keeps its tables from one packing to the next on the same thread.
lzma_stream& Encoder() {
    thread_local const Stream encoder = NewStream();
    return *encoder;
}

// 2^n or 2^n + 2^(n-1): the only sizes that the format's writers give.
bool IsWrittenDictionarySize(std::uint32_t size) {
    return size != 0 && (std::has_single_bit(size) || (std::has_single_bit(size / 3) && size % 3 == 0));
}

} // namespace

Bytes Pack(ByteView data) {
    lzma_options_lzma options = EncoderOptions(data.size());
    const std::array<lzma_filter, 2> filters = {
        {{.id = LZMA_FILTER_LZMA1EXT, .options = &options}, {.id = LZMA_VLI_UNKNOWN, .options = nullptr}}};
    lzma_stream& stream = Encoder();
    if (lzma_raw_encoder(&stream, filters.data()) != LZMA_OK)
        throw std::runtime_error("the LZMA encoder cannot start");

    Bytes packed(HEADER_SIZE, '\0');
    packed[0] = static_cast<char>(PROPERTIES);
    for (int i = 0; i < 4; ++i)
        packed[1 + i] = static_cast<char>((DICTIONARY_SIZE >> (8 * i)) & 0xff);
    const auto length = static_cast<std::uint64_t>(data.size());
    for (int i = 0; i < 8; ++i)
        packed[5 + i] = static_cast<char>((length >> (8 * i)) & 0xff);

    packed.resize(HEADER_SIZE + data.size() + data.size() / 3 + 64);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(data.data());
    stream.avail_in = data.size();
    std::size_t written = HEADER_SIZE;
    for (;;) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(packed.data() + written);
        stream.avail_out = packed.size() - written;
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        written = packed.size() - stream.avail_out;
        if (result == LZMA_STREAM_END)
            break;
        if (result != LZMA_OK)
            throw std::runtime_error("the LZMA encoder failed");
        packed.resize(packed.size() * 2);
    }
    packed.resize(written);
    return packed;
}

Bytes Unpack(ByteView stream, std::uint64_t limit) {
    ByteReader reader(stream);
    if (reader.Remaining() < HEADER_SIZE)
        throw FormatError("the packed data ends inside its header");
    const auto properties = reader.Read<std::uint8_t>();
    const auto dictionary = reader.Read<std::uint32_t>();
    const auto length = reader.Read<std::int64_t>();
    if (properties >= PROPERTY_COMBINATIONS)
        throw FormatError("the packed data has unknown properties");
    if (length < 0 || static_cast<std::uint64_t>(length) > limit)
        throw FormatError("the packed data's length is out of bounds");
    if (!IsWrittenDictionarySize(dictionary))
        throw FormatError("the packed data's dictionary is not a size that the format writes");
    // No distance reaches back further than the data is long, so a smaller dictionary decodes the same.
    const auto size = static_cast<std::uint64_t>(length);
    const auto window = std::max<std::uint32_t>(LZMA_DICT_SIZE_MIN, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                                                        dictionary, std::max<std::uint64_t>(size, 1))));
    // The decoder's window and the output are alive together, so the limit is on both.
    if (window > limit || size > limit - window)
        throw FormatError("the packed data's length and dictionary together would take more memory than allowed");

    lzma_options_lzma options{};
    options.lc = properties % 9;
    options.lp = (properties / 9) % 5;
    options.pb = properties / 45;
    options.dict_size = window;
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(options, size);
    const std::array<lzma_filter, 2> filters = {
        {{.id = LZMA_FILTER_LZMA1EXT, .options = &options}, {.id = LZMA_VLI_UNKNOWN, .options = nullptr}}};
    const Stream decoder = NewStream();
    if (lzma_raw_decoder(decoder.get(), filters.data()) != LZMA_OK)
        throw FormatError("the packed data has unknown properties");

    const ByteView coded = reader.Take(reader.Remaining());
    decoder->next_in = reinterpret_cast<const std::uint8_t*>(coded.data());
    decoder->avail_in = coded.size();
    // The whole length is set aside once, so growing never holds an old buffer and a new one together; pages that
    // nothing is written to cost nothing.
    Bytes unpacked;
    unpacked.reserve(size);
    unpacked.resize(std::min<std::size_t>(size, FIRST_PIECE));
    std::size_t written = 0;
    for (;;) {
        decoder->next_out = reinterpret_cast<std::uint8_t*>(unpacked.data() + written);
        decoder->avail_out = unpacked.size() - written;
        const lzma_ret result = lzma_code(decoder.get(), LZMA_FINISH);
        written = unpacked.size() - decoder->avail_out;
        if (result == LZMA_STREAM_END)
            break;
        if (result != LZMA_OK)
            throw FormatError(result == LZMA_BUF_ERROR ? "the packed data ends early" : "the packed data is damaged");
        if (decoder->avail_out == 0) {
            if (unpacked.size() >= size)
                throw FormatError("the packed data is damaged");
            unpacked.resize(std::min<std::size_t>(size, unpacked.size() * 2));
        }
    }
    if (written != size)
        throw FormatError("the packed data ends early");
    unpacked.resize(written);
    return unpacked;
}

std::string ToPercentHex(ByteView bytes) {
    static constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text(bytes.size() * 3, '%');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        text[3 * i + 1] = DIGITS[byte >> 4];
        text[3 * i + 2] = DIGITS[byte & 0xf];
    }
    return text;
}

Bytes FromPercentHex(std::string_view text) {
    if (text.size() % 3 != 0)
        throw FormatError("the packed text is cut short");
    Bytes bytes(text.size() / 3, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigitValue(static_cast<unsigned char>(text[3 * i + 1]));
        const int low = HexDigitValue(static_cast<unsigned char>(text[3 * i + 2]));
        if (high < 0 || low < 0)
            throw FormatError("the packed text holds a character that is not a hexadecimal digit");
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    return bytes;
}

} // namespace Quill::Web::SpaceLzma
