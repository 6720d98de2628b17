#include "web/personal_space_lzma.h"

#include <cstdlib>
#include <exception>

namespace {

namespace Lzma = Quill::Web::SpaceLzma;

// Small enough that the fuzzer reaches the limit, large enough for real payloads.
constexpr std::uint64_t LIMIT = 1 << 20;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// Unpacks the input as a stream and as a packed text. Whatever unpacks has the length its header gives, stays within
// the limit, and packs into a stream that unpacks to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Quill::ByteView input{reinterpret_cast<const char*>(data), size};
    try {
        const Quill::Bytes unpacked = Lzma::Unpack(input, LIMIT);
        Require(unpacked.size() <= LIMIT);
        Quill::ByteReader header(input.substr(5, 8));
        Require(static_cast<std::uint64_t>(header.Read<std::int64_t>()) == unpacked.size());
        Require(Lzma::Unpack(Lzma::Pack(unpacked), LIMIT) == unpacked);
    } catch (const Quill::FormatError&) {
    }
    try {
        const Quill::Bytes stream = Lzma::FromPercentHex(input);
        Require(stream.size() * 3 == size);
        (void)Lzma::Unpack(stream, LIMIT);
    } catch (const Quill::FormatError&) {
    }
    return 0;
}
