#include "base/settings.h"
#include "support/memory.h"
#include "web/personal_space_lzma.h"
#include "web/personal_space_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lzma.h>

#include <array>

namespace Quill::Web {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using M = CPersonalSpaceMgr;

std::string Header(std::uint8_t properties, std::uint32_t dictionary, std::int64_t length) {
    Bytes header(1, static_cast<char>(properties));
    AppendLittleEndian(header, dictionary);
    AppendLittleEndian(header, length);
    return header;
}

// What the format's stock decoder makes of a stream, as a check that does not share our reader.
std::optional<std::string> StockDecode(ByteView stream, std::size_t length) {
    lzma_stream decoder = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_decoder(&decoder, UINT64_MAX), LZMA_OK);
    std::string out(length + 1, '\0');
    decoder.next_in = reinterpret_cast<const std::uint8_t*>(stream.data());
    decoder.avail_in = stream.size();
    decoder.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    decoder.avail_out = out.size();
    const lzma_ret result = lzma_code(&decoder, LZMA_FINISH);
    const bool whole = result == LZMA_STREAM_END && decoder.total_out == length;
    lzma_end(&decoder);
    return whole ? std::optional(out.substr(0, length)) : std::nullopt;
}

TEST(PersonalSpaceLzma, PackedTextHasTheServicesLayoutAndComesBack) {
    // An empty stream is the header and the range coder's five flushed bytes.
    EXPECT_EQ(M::CompressLZMA(""), "%5D%00%00%40%00%00%00%00%00%00%00%00%00%00%00%00%00%00");
    EXPECT_THAT(*M::CompressLZMA("abc"), StartsWith("%5D%00%00%40%00%03%00%00%00%00%00%00%00"));
    EXPECT_EQ(M::CompressLZMA(std::nullopt), std::nullopt);
    EXPECT_EQ(M::DecompressLZMA(std::nullopt), std::nullopt);

    std::string large;
    for (int i = 0; large.size() < 300'000; ++i)
        large += "{\"id\":" + std::to_string(i * 7919 % 100'003) + ",\"text\":\"月光 moment\"},";
    for (const std::string& text : {std::string(), std::string("abc"), std::string("\0\xff\x01", 3), large}) {
        const std::optional<std::string> packed = M::CompressLZMA(text);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->size() % 3, 0U);
        EXPECT_EQ(packed->find_first_of("abcdef"), std::string::npos) << "digits are upper case";
        EXPECT_EQ(M::DecompressLZMA(packed), text);
        // Lower-case digits read as well.
        std::string lower = *packed;
        std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(M::DecompressLZMA(lower), text);
        const Bytes stream = Web::SpaceLzma::FromPercentHex(*packed);
        EXPECT_EQ(StockDecode(stream, text.size()), text);
    }
}

TEST(PersonalSpaceLzma, StreamsWrittenOutByHandUnpack) {
    // Three literals, then the range coder's flush: no end marker.
    const std::string abc = "%5D%00%00%40%00%03%00%00%00%00%00%00%00%00%30%98%88%90%77%4E%A0";
    EXPECT_EQ(M::CompressLZMA("abc"), abc);
    EXPECT_EQ(M::DecompressLZMA(abc), "abc");
    // The same literals closed by an end marker, as other writers may leave it after the known length.
    EXPECT_EQ(M::DecompressLZMA("%5D%00%00%40%00%03%00%00%00%00%00%00%00%00%30%98%88%A4%4A%8E%9F%FF%F6%63%80%00"),
              "abc");
    // The separators are skipped unread.
    std::string other = abc;
    for (std::size_t at = 0; at < other.size(); at += 3)
        other[at] = '#';
    EXPECT_EQ(M::DecompressLZMA(other), "abc");
}

TEST(PersonalSpaceLzma, HostileStreamsFailWithoutTakingTheirNumbersForMemory) {
    const Bytes good = Web::SpaceLzma::Pack(std::string(1000, 'x'));
    const std::string body = good.substr(Web::SpaceLzma::HEADER_SIZE);
    struct Case {
        const char* what;
        Bytes stream;
        const char* message;
    };
    const Case cases[] = {
        {"huge length", Header(0x5d, 1 << 22, std::int64_t{1} << 62) + body, "length"},
        {"unknown length", Header(0x5d, 1 << 22, -1) + body, "length"},
        {"length past the limit", Header(0x5d, 1 << 22, (64 << 20) + 1) + body, "length"},
        {"huge dictionary", Header(0x5d, 0xffffffff, 1000) + body, "dictionary"},
        {"odd dictionary", Header(0x5d, (1 << 22) + 1, 1000) + body, "dictionary"},
        {"unknown properties", Header(225, 1 << 22, 1000) + body, "properties"},
        {"properties that the coder refuses", Header(8 + 9 * 4, 1 << 22, 1000) + body, "properties"},
        {"cut in the header", good.substr(0, 9), "header"},
        {"truncated", good.substr(0, good.size() - 4), "ends early"},
        {"a length at the limit with little data", Header(0x5d, 1 << 22, 64 << 20) + body, ""},
        {"damaged", Header(0x5d, 1 << 22, 1000) + std::string(body.size(), '\xff'), ""},
    };
    [[maybe_unused]] const std::int64_t before = Testing::PeakBytes();
    for (const Case& c : cases) {
        try {
            (void)M::DecompressLZMA(Web::SpaceLzma::ToPercentHex(c.stream));
            ADD_FAILURE() << c.what << " unpacked";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
    for (const std::string text : {"%5", "%5D%0", "%ZZ", "%5D%0G"})
        EXPECT_THROW((void)M::DecompressLZMA(text), FormatError) << text;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(Testing::PeakBytes() - before, 8 << 20);
#endif
}

// The output and a window as long as the output: 5000 bytes each.
TEST(PersonalSpaceLzma, TheLimitIsASetting) {
    const std::optional<std::string> packed = M::CompressLZMA(std::string(5000, 'y'));
    Settings::Set("web.space_unpack_limit", "9999");
    EXPECT_THROW((void)M::DecompressLZMA(packed), FormatError);
    Settings::Set("web.space_unpack_limit", "10000");
    EXPECT_EQ(M::DecompressLZMA(packed)->size(), 5000U);
}

// `length` zeros coded with a small window, under a header that asks for `dictionary`: a few kilobytes that unpack to
// as much as the header allows.
Bytes ZeroBomb(std::uint32_t dictionary, std::int64_t length) {
    lzma_options_lzma options{};
    EXPECT_FALSE(lzma_lzma_preset(&options, 0));
    options.dict_size = 1U << 16;
    const std::array<lzma_filter, 2> filters = {
        {{.id = LZMA_FILTER_LZMA1, .options = &options}, {.id = LZMA_VLI_UNKNOWN, .options = nullptr}}};
    lzma_stream encoder = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_raw_encoder(&encoder, filters.data()), LZMA_OK);
    const std::string zeros(1 << 20, '\0');
    Bytes coded(1 << 20, '\0');
    std::size_t written = 0;
    for (std::int64_t fed = 0;;) {
        const bool last = fed == length;
        if (encoder.avail_in == 0 && !last) {
            encoder.next_in = reinterpret_cast<const std::uint8_t*>(zeros.data());
            encoder.avail_in = static_cast<std::size_t>(std::min<std::int64_t>(length - fed, zeros.size()));
            fed += static_cast<std::int64_t>(encoder.avail_in);
        }
        encoder.next_out = reinterpret_cast<std::uint8_t*>(coded.data() + written);
        encoder.avail_out = coded.size() - written;
        const lzma_ret result = lzma_code(&encoder, fed == length ? LZMA_FINISH : LZMA_RUN);
        written = coded.size() - encoder.avail_out;
        if (result == LZMA_STREAM_END)
            break;
        EXPECT_EQ(result, LZMA_OK);
        if (result != LZMA_OK)
            break;
    }
    lzma_end(&encoder);
    coded.resize(written);
    return Header(0x5d, dictionary, length) + coded;
}

// A bomb's output never grows by copying, and its window is counted against the limit with the output, even for the
// largest dictionary that the format writes.
TEST(PersonalSpaceLzma, ABombWithAHugeDictionaryStaysWithinTheLimit) {
    constexpr std::int64_t LIMIT = 64 << 20;
    Settings::Set("web.space_unpack_limit", std::to_string(LIMIT));
    // As long as the limit leaves beside the service's own window: growing by copying would hold half again.
    constexpr std::int64_t LENGTH = LIMIT - (4 << 20);
    const std::string text = Web::SpaceLzma::ToPercentHex(ZeroBomb(1U << 22, LENGTH));
    EXPECT_LT(text.size(), 1U << 20);
    [[maybe_unused]] const std::int64_t before = Testing::PeakBytes();
    const std::optional<std::string> unpacked = M::DecompressLZMA(text);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->size(), static_cast<std::size_t>(LENGTH));
    EXPECT_EQ(unpacked->find_first_not_of('\0'), std::string::npos);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(Testing::PeakBytes() - before, LIMIT);
#endif
    // After the peak is read: the largest dictionary, whose window and output together pass the limit, is refused.
    EXPECT_THROW((void)M::DecompressLZMA(Web::SpaceLzma::ToPercentHex(ZeroBomb(1U << 26, 48 << 20))), FormatError);
    EXPECT_EQ(M::DecompressLZMA(Web::SpaceLzma::ToPercentHex(ZeroBomb(1U << 26, 8 << 20)))->size(), 8U << 20);
}

} // namespace
} // namespace Quill::Web
