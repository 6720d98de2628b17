/*
 * Checks the bundle scrambling that CommonDefs and PluginCommonDefs share: a five-byte marker plus
 * the payload, XORed with a key built from the bundle.key setting and the payload's length. Exact
 * bytes are pinned first, then each twin reads the other's output, then scripts use both. Setting
 * bundle.key affects the calls after it, so the checks of the default key's length come before the
 * test replaces it.
 */
#include "base/settings.h"
#include "core/bindings/bindings.h"
#include "core/bundle_scrambler.h"
#include "core/common_defs.h"
#include "core/log_mgr.h"
#include "core/plugin_common_defs.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <numeric>

namespace Quill::Core {
namespace {

using namespace Testing;

TEST(Scrambler, WritesTheMarkerAndPayloadUnderTheKeyOfThePayloadsLength) {
    // A key byte is a character of the setting times the payload's length, wrapped to 32 bits,
    // then the remainder by 255. For three bytes 'A' gives 65 x 3 = 195 = c3, and 'z' gives 366,
    // which leaves 111 = 6f.
    Settings::Set("bundle.key", "ABCDEF" + std::string(135, 'z'));
    // The key for three bytes starts c3 c6 c9 cc cf d2 6f 6f.
    EXPECT_EQ(ToHex(CommonDefs::EncryptBytes("abc")), "9293869e8db30d0c");
    EXPECT_EQ(CommonDefs::EncryptBytes(""), "QUORB");
    // Zero bytes let the key show through: it starts again after 141 bytes of output, marker
    // included.
    EXPECT_EQ(CommonDefs::EncryptBytes(Bytes(200, '\0')).substr(141, 6), CommonDefs::GetSecretKey(200, 6));
    // 40,000,000 x 65 wraps to -1,694,967,296, which leaves -146.
    EXPECT_EQ(ToHex(CommonDefs::GetSecretKey(40'000'000, 1)), "6e");
}

TEST(Scrambler, EitherTwinReadsWhatTheOtherWrote) {
    // With the marker, 135, 136 and 137 bytes come to 140, 141 and 142, on both sides of the key's
    // length.
    for (const std::size_t size : {0, 1, 135, 136, 137, 1000}) {
        Bytes payload(size, '\0');
        std::iota(payload.begin(), payload.end(), '\1');
        ByteBuffer file(PluginCommonDefs::EncryptBytes(payload));
        EXPECT_TRUE(CommonDefs::IsEncryptBytes(file.bytes));
        EXPECT_FALSE(PluginCommonDefs::IsEncryptBytes(payload));
        EXPECT_EQ(PluginCommonDefs::DecryptBytes(CommonDefs::EncryptBytes(payload)), payload);
        // A ByteBuffer is unscrambled in place and keeps the plain marker in front, so the checks
        // of the scrambled bytes come earlier.
        EXPECT_EQ(CommonDefs::DecryptBytes(file), payload);
        EXPECT_EQ(file.bytes, "QUORB" + payload);
    }
}

TEST(Scrambler, OnlyThePluginTwinScramblesTwice) {
    CLogMgr::EnableLog = true;
    const LogCapture log;
    const Bytes once = CommonDefs::EncryptBytes("payload");
    EXPECT_EQ(CommonDefs::EncryptBytes(once), once);
    EXPECT_THAT(log.lines, testing::ElementsAre("Need not Encrypt"));
    EXPECT_EQ(PluginCommonDefs::DecryptBytes(PluginCommonDefs::EncryptBytes(once)), once);
}

TEST(Scrambler, RefusesShortInputAndWrongKeys) {
    EXPECT_THROW(CommonDefs::DecryptBytes("QUOR"), FormatError);
    // A count of 0 asks for the whole key.
    EXPECT_EQ(CommonDefs::GetSecretKey(7, 0).size(), 141u);
    EXPECT_THROW(CommonDefs::GetSecretKey(7, 142), std::out_of_range);
    EXPECT_THROW(PluginCommonDefs::GetSecretKey(7, -1), std::out_of_range);
    Settings::Set("bundle.key", "short");
    EXPECT_THROW(CommonDefs::EncryptBytes("payload"), FormatError);
}

TEST(Scrambler, ScriptsUseAndReplaceEachTwin) {
    Core::BindCore();
    RunScript(R"(
        local buffer = Quill.ByteBuffer(CommonDefs.EncryptBytes("text"))
        assert(CommonDefs.DecryptBytes(buffer.Bytes) == "text" and not CommonDefs.IsEncryptBytes(nil))
        assert(Quill.Engine.PluginCommonDefs.DecryptBytes(buffer) == "text" and buffer.Bytes == "QUORBtext")
        assert(#CommonDefs.joke == 141)
        hotfix(CommonDefs, "DecryptBytes", string.upper)
    )");
    // The script's replacement also serves C++ callers, while the other twin keeps its own
    // behaviour.
    EXPECT_EQ(CommonDefs::DecryptBytes("abc"), "ABC");
    EXPECT_EQ(PluginCommonDefs::DecryptBytes("QUORB"), "");
}

} // namespace
} // namespace Quill::Core
