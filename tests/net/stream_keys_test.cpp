/*
 * Checks how key material and the login ticket together decide the stream key, and that scripts
 * cannot reach outside the cipher's state or their buffers. The secret and the check rule are
 * shared by the whole process, so the tests set them before deriving a key that depends on them.
 */
#include "base/settings.h"
#include "net/bindings/bindings.h"
#include "net/vyn_encryption_algo.h"
#include "support/scripting.h"

namespace Quill::Testing {
namespace {

using Algo = Net::VynEncryptionAlgo;

// The expected key streams were worked out apart from this code.
constexpr std::string_view STREAM_OF_ZEROS = "41b76826dba38f5c1aac19738e9c6cec";

std::string KeyStream(ByteView material) {
    Net::RC4_KEY_FORK key;
    Algo::DoVynSetRC4Key(key, static_cast<std::uint32_t>(material.size()), material);
    // Ciphering zeros yields the key stream itself. It is taken as 10 and then 6 bytes, in place,
    // so the state in `key` has to carry on between calls.
    Bytes first(10, '\0');
    Bytes second(6, '\0');
    Algo::RC4_fork(key, 10, first, first);
    Algo::RC4_fork(key, 6, second, second);
    return ToHex(first + second);
}

TEST(StreamKeys, OnlyMaterialThatCarriesTheTicketGivesTheServersKey) {
    EXPECT_EQ(KeyStream(Bytes(128, '\0')), STREAM_OF_ZEROS);
    EXPECT_NE(KeyStream(Bytes(129, '\0')), STREAM_OF_ZEROS);

    Algo::OnGotLoginTicket("ticket-票😀-0123456789");
    EXPECT_EQ(Algo::s_Secret, 0x16c31c9u);
    EXPECT_NE(KeyStream(Bytes(128, '\0')), STREAM_OF_ZEROS);

    Bytes material;
    // Every fourth byte carries one bit of the secret, and the rest are filler. For i = 4 that is
    // bit 1 with mask 2; the bit is 0 in 0x16c31c9, so the filler 9f becomes 9d.
    for (unsigned i = 0; i < 128; ++i) {
        const unsigned bit = i / 4;
        const unsigned mask = i % 4 == 0 ? 1u << bit % 8 : 0;
        material += static_cast<char>(((i * 37 + 11) & ~mask) | (Algo::s_Secret >> bit & 1 ? mask : 0));
    }
    EXPECT_EQ(KeyStream(material), "894f1714eb5ed99f436b51b7617be6e6");
}

TEST(StreamKeys, TheCheckRuleIsASetting) {
    const std::string rule = Settings::Text("net.ticket_check_rule");
    Algo::s_Secret = 1;
    // A leading "!" turns the check round, so material that does not carry the secret now passes.
    Settings::Set("net.ticket_check_rule", "!" + rule);
    EXPECT_EQ(KeyStream(Bytes(128, '\0')), STREAM_OF_ZEROS);
    for (const std::string& wrong : {"128" + rule.substr(1), rule + " 0.0", rule + "0"}) {
        Settings::Set("net.ticket_check_rule", wrong);
        // `Set` accepts a malformed rule, and the error comes only when a key is made.
        EXPECT_THROW(KeyStream(Bytes(128, '\0')), FormatError) << wrong;
    }
}

TEST(StreamKeys, ScriptsCannotStepOutsideTheStateOrTheBytes) {
    Net::BindNet();
    // Only the low byte of each number counts: x goes from f0 to f3 in three steps, and y from ff
    // over 0 and 1 to 2. Each key byte is 1, so "abc" becomes "`cb" and the d stays. `LuaMd5Sum`
    // answers text, in which the digest's first byte, 90, is replaced by U+FFFD.
    RunScript(R"(
        local Algo, key = Quill.Engine.VynEncryptionAlgo, Quill.Engine.RC4_KEY_FORK()
        key.x, key.y = 0xfffffff0, 0x7fffffff
        for i = 0, 255 do key.data[i] = 0xffffff01 end
        local bytes = Quill.ByteBuffer("abcd")
        Algo.RC4_fork(key, 3, bytes, bytes)
        assert(bytes.Bytes == "`cbd" and key.x == 0xf3 and key.y == 2)

        assert(not pcall(Algo.RC4_fork, key, 5, "abcde", bytes) and not pcall(Algo.DoVynSetRC4Key, key, 128, "short"))
        assert(not pcall(Algo.Md5Sum, "abc", 2, 2) and not pcall(Algo.Md5Sum, "abc", -1, 1))
        assert(Algo.Md5Sum("-abc-", 1, 3):sub(1, 3) == "\x90\1\x50" and Algo.LuaMd5Sum("abc"):sub(1, 5) == "\u{FFFD}\1P")
    )");
}

} // namespace
} // namespace Quill::Testing
