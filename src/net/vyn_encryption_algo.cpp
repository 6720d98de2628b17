/*
 * Turns key material into an RC4 state and runs the stream from it, with MD5 helpers beside.
 * `OnGotLoginTicket` leaves a hash of the ticket in `s_Secret`, so it has to run before
 * `DoVynSetRC4Key`, which compares that hash with 32 bits picked out of the material. A match
 * gives a key derived from the material, anything else one made from the clock. `RC4_fork` then
 * advances the state with each byte, so both ends must process the same number of bytes in the
 * same order.
 */
#include "net/vyn_encryption_algo.h"

#include "base/hash.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/text.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace Quill::Net {
namespace {

using Material = std::array<std::uint8_t, VynEncryptionAlgo::GEN_CIPHER_LEN>;
using Key = Md5Digest;

// The ELF hash, over UTF-16 units.
std::uint32_t CalcSecretFromLoginTicket(std::u16string_view ticket) {
    std::uint32_t hash = 0;
    for (const char16_t unit : ticket) {
        // The hash stays below 2^28 between rounds, so the shift loses nothing. For "ab" it goes
        // from 0x61 to 0x610 + 0x62 = 0x672.
        hash = (hash << 4) + unit;
        const std::uint32_t top = hash & 0xF0000000;
        hash = (hash ^ top >> 24) & ~top;
    }
    return hash;
}

[[noreturn]] void RaiseBadRule() {
    throw FormatError("the setting \"net.ticket_check_rule\" must name 32 bits of the key material");
}

// The bit that `place` names, as "BYTE.BIT" or, inverted, as "!BYTE.BIT".
bool BitAt(const Material& material, std::string_view place) {
    const bool inverted = place.starts_with('!');
    const std::vector<std::string_view> parts = Split(place.substr(inverted ? 1 : 0), '.');
    const auto byte = ParseNumber<std::size_t>(parts.front());
    const auto bit = ParseNumber<unsigned>(parts.back());
    // A place without a dot yields a single part, which is both front and back, so only the count
    // refuses it. With byte 5 equal to 0x08, "5.3" is true and "!5.3" is false.
    if (parts.size() != 2 || !byte || *byte >= material.size() || !bit || *bit >= 8)
        RaiseBadRule();
    return (material[*byte] >> *bit & 1) != inverted;
}

std::uint32_t GetSecretFromCipher(const Material& material) {
    const std::string rule = Settings::Text("net.ticket_check_rule");
    const std::vector<std::string_view> places = Split(rule, ' ');
    if (places.size() != 32)
        RaiseBadRule();
    std::uint32_t secret = 0;
    // The first place gives the lowest bit. As the ticket's hash has only 28 bits, the last four
    // places must come out as 0 for a match.
    for (std::size_t i = 0; i < places.size(); ++i)
        secret |= std::uint32_t{BitAt(material, places[i])} << i;
    return secret;
}

// XORs `bytes` with the outputs of a Mersenne Twister, each taken low byte first.
void Stir(std::span<std::uint8_t> bytes, std::uint32_t seed) {
    std::mt19937 twister(seed);
    std::uint_fast32_t output = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One output serves four bytes: 0x11223344 is used as 0x44, 0x33, 0x22, 0x11.
        output = i % 4 == 0 ? twister() : output >> 8;
        bytes[i] ^= static_cast<std::uint8_t>(output);
    }
}

Key DeriveKey(Material material) {
    // The seed and the sum are both taken before `Stir` changes the bytes. Their product wraps at
    // 32 bits.
    const auto seed = std::bit_cast<std::uint32_t>(std::array{material[5], material[8], material[15], material[10]});
    Stir(material, seed * std::max(std::accumulate(material.begin(), material.end(), 0u), 1u));
    return Md5({reinterpret_cast<const char*>(material.data()), material.size()});
}

Key ChooseKey(ByteView data) {
    if (Material material; data.size() == material.size()) {
        std::ranges::copy(data, material.begin());
        if (GetSecretFromCipher(material) == VynEncryptionAlgo::s_Secret)
            return DeriveKey(material);
    }
    // Stirring zeros leaves the twister's plain outputs as the key.
    Key random{};
    Stir(random, static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}

void RC4_set_key_fork(RC4_KEY_FORK& state, const Key& key) {
    state.x = state.y = 0;
    std::iota(state.data.begin(), state.data.end(), 0u);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.data.size(); ++i) {
        // `j` is a byte, so the sum wraps at 256 and stays a valid index; the 16 bytes of the key
        // repeat.
        j += static_cast<std::uint8_t>(state.data[i] + key[i % key.size()]);
        std::swap(state.data[i], state.data[j]);
    }
}

void RequireBytes(std::int64_t offset, std::int64_t count, std::size_t available) {
    // In 64 bits the sum of two 32-bit numbers cannot overflow. Of 16 bytes, offset 10 with count
    // 6 passes and with count 7 raises.
    if (offset < 0 || count < 0 || std::cmp_greater(offset + count, available))
        throw std::out_of_range("there are fewer bytes than the length says");
}

} // namespace

void VynEncryptionAlgo::OnGotLoginTicket(std::string_view ticket) {
    s_Secret = CalcSecretFromLoginTicket(ToUtf16(ticket));
}

void VynEncryptionAlgo::DoVynSetRC4Key(RC4_KEY_FORK& key, std::uint32_t len, ByteView data) {
    RequireBytes(0, len, data.size());
    RC4_set_key_fork(key, ChooseKey(data.substr(0, len)));
}

void VynEncryptionAlgo::RC4_fork(RC4_KEY_FORK& key, std::uint32_t len, ByteView indata, std::span<char> outdata) {
    RequireBytes(0, len, std::min(indata.size(), outdata.size()));
    // std::tie() makes these names references into `key`; copies would lose the state between
    // calls.
    auto [x, y, table] = std::tie(key.x, key.y, key.data);
    for (std::uint32_t i = 0; i < len; ++i) {
        x = (x + 1) & 0xFF;
        y = (y + table[x]) & 0xFF;
        std::swap(table[x], table[y]);
        // The masks keep every index within the table, whatever a script wrote there. `indata[i]`
        // is read before `outdata[i]` is written, which lets both be the same bytes.
        outdata[i] = static_cast<char>(indata[i] ^ table[(table[x] + table[y]) & 0xFF]);
    }
}

Bytes VynEncryptionAlgo::Md5Sum(ByteView bytes, int offset, int count) {
    // Refuses negative numbers before the casts below would turn them into huge ones.
    RequireBytes(offset, count, bytes.size());
    return Bytes(AsBytes(Md5(bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)))));
}

std::string VynEncryptionAlgo::LuaMd5Sum(std::string_view byteStr) {
    return WellFormed(AsBytes(Md5(byteStr)));
}

} // namespace Quill::Net
