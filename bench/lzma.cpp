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
        size += Game::CPersonalSpaceMgr::CompressLZMA(Payload())->size();
    benchmark::DoNotOptimize(size);
}

// The library's own writer of the format, kept from call to call, with the same coder settings, then each byte
// written as "%XX" from a table into a text of its final size.
void PackWithTheStockWriter(benchmark::State& state) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = 1U << 22;
    options.nice_len = 32;
    options.mf = LZMA_MF_BT4;
    lzma_stream stream = LZMA_STREAM_INIT;
    std::string packed(Payload().size() + Payload().size() / 3 + 64, '\0');
    std::array<char, 512> digits{};
    for (int i = 0; i < 256; ++i) {
        digits[2 * i] = "0123456789ABCDEF"[i >> 4];
        digits[2 * i + 1] = "0123456789ABCDEF"[i & 15];
    }
    std::size_t size = 0;
    for (auto _ : state) {
        if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
            state.SkipWithError("the encoder cannot start");
        stream.next_in = reinterpret_cast<const std::uint8_t*>(Payload().data());
        stream.avail_in = Payload().size();
        stream.next_out = reinterpret_cast<std::uint8_t*>(packed.data());
        stream.avail_out = packed.size();
        if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
            state.SkipWithError("the encoder failed");
        const std::size_t written = packed.size() - stream.avail_out;
        std::string text(written * 3, '%');
        for (std::size_t i = 0; i < written; ++i) {
            const auto byte = static_cast<std::uint8_t>(packed[i]);
            text[3 * i + 1] = digits[2 * byte];
            text[3 * i + 2] = digits[2 * byte + 1];
        }
        size += text.size();
    }
    lzma_end(&stream);
    benchmark::DoNotOptimize(size);
}

const Measure g_Pack("lzma.pack", "2 KB", PackAsTheServiceReads, PackWithTheStockWriter);

} // namespace
} // namespace Quill::Bench
