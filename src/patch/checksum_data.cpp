/*
 * Describes content by its size and the two halves of its MD5 digest, and checks content by
 * describing it again and comparing the two. `Of` and `Verify` thus share one path through
 * `ComputeChecksum` and `SplitDigest`. Names are ordered by one byte alone, the first in which
 * they differ, and `CompareTo` leaves that to `CompareFileNames` unless a script takes its place.
 */
#include "patch/checksum_data.h"

#include "base/hash.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <utility>

namespace Quill::Patch {
namespace {

// UTF-8 sorts as UTF-16 does, except that U+E000 to U+FFFF must come after the surrogate pairs.
int Utf16Rank(unsigned char byte) {
    // These two bytes lead U+E000 to U+FFFF. They become 0x1EE and 0x1EF, above 0xF0 to 0xF4,
    // which lead the characters that UTF-16 writes as pairs.
    return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
}

// Where two names first differ. The names of one build share long prefixes, so they are compared a word at a time.
std::size_t FirstDifference(std::string_view a, std::string_view b) {
    const std::size_t length = std::min(a.size(), b.size());
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= length; at += sizeof(std::uint64_t)) {
        std::uint64_t mine = 0;
        std::uint64_t theirs = 0;
        std::memcpy(&mine, a.data() + at, sizeof mine);
        std::memcpy(&theirs, b.data() + at, sizeof theirs);
        if (mine != theirs) {
            // The byte at the lowest address is the low end of the word on a little-endian machine
            // and the high end on a big-endian one. Counting 19 equal bits from that end gives
            // byte 19 / 8 = 2.
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(mine ^ theirs)
                                                                       : std::countl_zero(mine ^ theirs);
            return at + static_cast<std::size_t>(bit / 8);
        }
    }
    while (at < length && a[at] == b[at])
        ++at;
    return at;
}

} // namespace

void ComputeChecksum(ByteView content, std::uint64_t& checksum1, std::uint64_t& checksum2) {
    SplitDigest(Md5(content), checksum1, checksum2);
}

void SplitDigest(const Md5Digest& digest, std::uint64_t& checksum1, std::uint64_t& checksum2) {
    // Earlier bytes end up higher: 0x12 and then 0x34 give 0x1234.
    const auto shiftIn = [](std::uint64_t number, std::uint8_t byte) { return number << 8 | byte; };
    checksum1 = std::accumulate(digest.begin(), digest.begin() + 8, std::uint64_t{0}, shiftIn);
    checksum2 = std::accumulate(digest.begin() + 8, digest.end(), std::uint64_t{0}, shiftIn);
}

CheckSumData CheckSumData::Of(std::string_view filename, ByteView content) {
    if (!std::in_range<std::int32_t>(content.size()))
        throw FormatError(fmt::format("\"{}\" is too large for a manifest", filename));
    CheckSumData entry{Patch::SharedName(filename), static_cast<std::int32_t>(content.size())};
    ComputeChecksum(content, entry.checksum1, entry.checksum2);
    return entry;
}

bool CheckSumData::IsDeleted() const {
    HOTFIX_AS(bool, CheckSumData, "IsDeleted", *this);
    return filesize == -1 && checksum1 == 0 && checksum2 == 0 && version == -1 && patchVersion == -1;
}

int CheckSumData::CompareTo(const CheckSumData& other) const {
    HOTFIX_AS(int, CheckSumData, "CompareTo", *this, other);
    return CompareFileNames(filename, other.filename);
}

int CompareFileNames(std::string_view a, std::string_view b) {
    const std::size_t at = FirstDifference(a, b);
    const auto rankAt = [at](std::string_view name) {
        // A name that ends here ranks below every byte, so "ab" comes before "abc", and equal
        // names give -1 - -1 = 0.
        return at < name.size() ? Utf16Rank(static_cast<unsigned char>(name[at])) : -1;
    };
    return rankAt(a) - rankAt(b);
}

void CheckSumData::Verify(ByteView content) const {
    // The name can be left empty, since only size and checksums are compared.
    if (!HasContentOf(Of({}, content)))
        throw FormatError(fmt::format("\"{}\" does not match its checksum", filename));
}

bool CheckSumData::HasContentOf(const CheckSumData& other) const {
    return filesize == other.filesize && checksum1 == other.checksum1 && checksum2 == other.checksum2;
}

bool CheckSumData::HasVersionOf(const CheckSumData& other) const {
    return version == other.version && patchVersion == other.patchVersion;
}

} // namespace Quill::Patch
