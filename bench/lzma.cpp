#include "measure.h"
#include "web/personal_space_mgr.h"

#include <fmt/format.h>
#include <lzma.h>

#include <array>
#include <string>

namespace Quill::Bench {
namespace {

// About 2 KB of a role's data, as the scripts push it.
const std::string& Payload() {
    static const std::string payload = [] {
        std::string text = R"({"id":9007199254740993,"clazz":"3","gender":"0","grade":"87","name":"Wanderer",)";
        for (int i = 0; text.size() < 2000; ++i)
            text += fmt::format(R"("attr{}":"{}",)", i, (i * 7919) % 100'003);
        text.back() = '}';
        return text;
    }();
    return payload;
}

void PackAsTheServiceReads(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state)
        size += Web::CPersonalSpaceMgr::CompressLZMA(Payload())->size();
    benchmark::DoNotOptimize(size);
}

// The library's raw encoder with the same coder settings and the smallest window it takes, which holds the whole
// payload, kept from call to call; then the header that peers read (a 4 MiB dictionary and the length) and each byte
// written as "%XX" from a table into a text of its final size. Its output is byte for byte ours.
std::string PackWithTheRawEncoder(lzma_stream& stream) {
    static const std::array<char, 512> digits = [] {
        std::array<char, 512> table{};
        for (int i = 0; i < 256; ++i) {
            table[2 * i] = "0123456789ABCDEF"[i >> 4];
            table[2 * i + 1] = "0123456789ABCDEF"[i & 15];
        }
        return table;
    }();
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = LZMA_DICT_SIZE_MIN;
    options.nice_len = 32;
    options.mf = LZMA_MF_BT4;
    const std::array<lzma_filter, 2> filters = {
        {{.id = LZMA_FILTER_LZMA1EXT, .options = &options}, {.id = LZMA_VLI_UNKNOWN, .options = nullptr}}};
    std::array<std::uint8_t, 4096> packed{};
    constexpr std::size_t HEADER = 13;
    packed[0] = 0x5d;
    const std::uint32_t dictionary = 1U << 22;
    const std::uint64_t length = Payload().size();
    for (int i = 0; i < 4; ++i)
        packed[1 + i] = static_cast<std::uint8_t>(dictionary >> (8 * i));
    for (int i = 0; i < 8; ++i)
        packed[5 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    if (lzma_raw_encoder(&stream, filters.data()) != LZMA_OK)
        return {};
    stream.next_in = reinterpret_cast<const std::uint8_t*>(Payload().data());
    stream.avail_in = Payload().size();
    stream.next_out = packed.data() + HEADER;
    stream.avail_out = packed.size() - HEADER;
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
        return {};
    const std::size_t written = packed.size() - stream.avail_out;
    std::string text(written * 3, '%');
    for (std::size_t i = 0; i < written; ++i) {
        text[3 * i + 1] = digits[2 * packed[i]];
        text[3 * i + 2] = digits[2 * packed[i] + 1];
    }
    return text;
}

void PackWithTheRawEncoder(benchmark::State& state) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (PackWithTheRawEncoder(stream) != Web::CPersonalSpaceMgr::CompressLZMA(Payload()))
        state.SkipWithError("the two sides do not write the same text");
    std::size_t size = 0;
    for (auto _ : state)
        size += PackWithTheRawEncoder(stream).size();
    lzma_end(&stream);
    benchmark::DoNotOptimize(size);
}

const Measure g_Pack("lzma.pack", "2 KB", PackAsTheServiceReads, PackWithTheRawEncoder);

} // namespace
} // namespace Quill::Bench
