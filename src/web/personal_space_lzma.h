#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

// The packed content of the personal-space service: an LZMA stream of 5 property bytes (lc 3, lp 0, pb 2, a 4 MiB
// dictionary), the unpacked length as 64 bits little-endian and the coded data with no end marker, each byte then
// written as "%" and two upper-case hexadecimal digits.
namespace Quill::Web::SpaceLzma {

inline constexpr std::size_t HEADER_SIZE = 13;
inline constexpr std::uint32_t DICTIONARY_SIZE = 1U << 22;

// Raises `std::runtime_error` when the encoder fails.
Bytes Pack(ByteView data);
// Decodes as it goes, so that memory follows what the data really yields. `limit` bounds the output and the decoder's
// window together, the window being the smaller of the dictionary and the length. Raises `FormatError` for a stream
// whose properties are unknown, whose length is negative or, with its window, above `limit`, whose dictionary is not
// 2^n or 2^n + 2^(n-1), that ends early or that yields something else than its length says. Bytes after the stream's
// end are not read.
Bytes Unpack(ByteView stream, std::uint64_t limit);

std::string ToPercentHex(ByteView bytes);
// Reads the two digits after every third character; raises `FormatError` for a text whose length is not a multiple of
// three or where a digit is not hexadecimal.
Bytes FromPercentHex(std::string_view text);

} // namespace Quill::Web::SpaceLzma
