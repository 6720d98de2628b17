/*
 * Tests CMiscMgr from two sides: its RSA text calls and URL encoding directly, and its calls into
 * the Java activity through a Lua script. The RSA fixture makes a key with OpenSSL, writes it out
 * as XML in a public and a full form, and names both files in settings. Results are compared with
 * OpenSSL's own use of that key, so a mistake made alike in encrypting and decrypting would still
 * show. The script test puts recorders in place of the activity's methods and the sound hook, then
 * compares the calls in order.
 */
#include "base/files.h"
#include "base/settings.h"
#include "engine/java.h"
#include "game/base64.h"
#include "game/bindings/bindings.h"
#include "game/misc_mgr.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Quill::Game {
namespace {

// A fresh RSA key of the size and exponent that the servers use, written as the key files that settings name.
class RsaKeys : public ::testing::Test {
protected:
    // OpenSSL reports success here as 1 and failure as 0 or less, so each ASSERT_GT ends the
    // set-up at the first step that fails. The generated key goes to m_Key, which TearDown frees
    // after every test.
    void SetUp() override {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
        ASSERT_GT(EVP_PKEY_keygen_init(context), 0);
        ASSERT_GT(EVP_PKEY_CTX_set_rsa_keygen_bits(context, 1024), 0);
        BIGNUM* exponent = BN_new();
        BN_set_word(exponent, 17);
        ASSERT_GT(EVP_PKEY_CTX_set1_rsa_keygen_pubexp(context, exponent), 0);
        BN_free(exponent);
        ASSERT_GT(EVP_PKEY_generate(context, &m_Key), 0);
        EVP_PKEY_CTX_free(context);

        // Two components give a file that can only encrypt; all eight add the private parts. Both
        // files describe m_Key, so Apply can undo what either of them encrypts.
        WriteFileAtomically(m_Dir / "public.xml", Xml(2));
        WriteFileAtomically(m_Dir / "pair.xml", Xml(8));
        Settings::Set("misc.encrypt_key_file", (m_Dir / "public.xml").string());
        Settings::Set("misc.data_key_file", (m_Dir / "pair.xml").string());
        Game::BindGame();
    }
    void TearDown() override { EVP_PKEY_free(m_Key); }

    // Writes the first `count` components, so the order of the table matters: the modulus and
    // exponent must stay in front for Xml(2) to be a complete public key.
    std::string Xml(std::size_t count) const {
        const std::pair<const char*, const char*> components[] = {
            {"Modulus", OSSL_PKEY_PARAM_RSA_N},
            {"Exponent", OSSL_PKEY_PARAM_RSA_E},
            {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
            {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
            {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
            {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
            {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
            {"D", OSSL_PKEY_PARAM_RSA_D},
        };
        std::string xml = "<RSAKeyValue>";
        for (std::size_t i = 0; i < count; ++i) {
            // Starting from null makes OpenSSL allocate the number, which the loop then has to
            // free.
            BIGNUM* number = nullptr;
            EVP_PKEY_get_bn_param(m_Key, components[i].second, &number);
            // BN_num_bytes gives the shortest big-endian length, without leading zero bytes. The
            // exponent 17 takes one byte, 0x11, and is written as "EQ==".
            Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
            BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
            BN_free(number);
            xml += fmt::format("<{0}>{1}</{0}>", components[i].first, ToBase64(bytes));
        }
        return xml + "</RSAKeyValue>";
    }

    // Runs OpenSSL directly with m_Key, bypassing the manager: encryption uses the public half and
    // decryption the private half. A failure is recorded by EXPECT_GT without ending the test.
    Bytes Apply(ByteView input, bool encrypt) const {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(m_Key, nullptr);
        encrypt ? EVP_PKEY_encrypt_init(context) : EVP_PKEY_decrypt_init(context);
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
        Bytes output(128, '\0');
        // `size` goes in as the room available and comes back as the bytes written. Encryption
        // fills all 128 bytes of a 1024-bit key, while decryption gives only the length of the
        // text, hence the resize.
        std::size_t size = output.size();
        const auto* in = reinterpret_cast<const unsigned char*>(input.data());
        auto* out = reinterpret_cast<unsigned char*>(output.data());
        const int done = encrypt ? EVP_PKEY_encrypt(context, out, &size, in, input.size())
                                 : EVP_PKEY_decrypt(context, out, &size, in, input.size());
        EVP_PKEY_CTX_free(context);
        EXPECT_GT(done, 0);
        output.resize(size);
        return output;
    }

    Testing::TempDir m_Dir;
    EVP_PKEY* m_Key = nullptr;
};

TEST_F(RsaKeys, ShortTextsCrossUnderTheConfiguredKeys) {
    CMiscMgr& misc = CMiscMgr::Inst();
    const std::string text = "账号 quill-17";
    const Bytes sent = FromBase64(misc.GetEncryptString(text));
    // RSA output is as long as the modulus whatever the input, here 128 bytes for a UTF-8 text of
    // 15.
    EXPECT_EQ(sent.size(), 128u);
    EXPECT_EQ(Apply(sent, false), text);
    EXPECT_EQ(Apply(FromBase64(misc.Encrypt4Data(text)), false), text);
    // The opposite direction: OpenSSL encrypts and the manager has to read it.
    EXPECT_EQ(misc.Decrypt4Data(ToBase64(Apply(text, true))), text);

    // PKCS #1 version 1.5 leaves 117 bytes of a 1024-bit key.
    EXPECT_EQ(misc.Decrypt4Data(misc.Encrypt4Data(std::string(117, 'q'))), std::string(117, 'q'));
    // One byte over the limit must be refused, not cut short or split into blocks.
    EXPECT_THROW(misc.GetEncryptString(std::string(118, 'q')), std::invalid_argument);
    EXPECT_THROW(misc.Encrypt4Data(std::string(118, 'q')), std::invalid_argument);
    EXPECT_THROW(misc.Decrypt4Data("not Base64!"), FormatError);
    // Valid Base64 of the right length, so the refusal has to come from a step after decoding.
    EXPECT_THROW(misc.Decrypt4Data(ToBase64(std::string(128, 'q'))), std::runtime_error);
}

TEST_F(RsaKeys, AKeyThatIsMissingOrIncompleteIsAnError) {
    CMiscMgr& misc = CMiscMgr::Inst();
    // Sealed while the full key is still configured, so that the next failure comes from the key
    // file and not from the text.
    const std::string sealed = misc.Encrypt4Data("quill");

    // The same manager object is used throughout, so these errors also show that a changed setting
    // takes effect on the next call. A public key would be enough to encrypt; decrypting needs D.
    Settings::Set("misc.data_key_file", (m_Dir / "public.xml").string());
    EXPECT_THAT([&] { misc.Decrypt4Data(sealed); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("has no D")));
    Settings::Set("misc.data_key_file", (m_Dir / "absent.xml").string());
    EXPECT_THROW(misc.Encrypt4Data("quill"), std::runtime_error);
    Settings::Set("misc.encrypt_key_file", "");
    EXPECT_THAT([&] { misc.GetEncryptString("quill"); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("is not set")));
    WriteFileAtomically(m_Dir / "broken.xml", "<RSAKeyValue><Modulus>");
    Settings::Set("misc.encrypt_key_file", (m_Dir / "broken.xml").string());
    EXPECT_THROW(misc.GetEncryptString("quill"), std::runtime_error);
}

TEST(MiscMgr, UrlEncodeEscapesReservedAndOutsideBytes) {
    // A space becomes a plus, and other escapes are a percent sign with two lowercase hex digits
    // per byte: 中 is three bytes in UTF-8 and gives three escapes. The last case states its length
    // because the zero byte would otherwise end the text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a b&c", "a+b%26c"},
        {"中", "%e4%b8%ad"},
        {"&;:<>=?'/\\!#%+$,{}|^[]@\"`", "%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%40%22%60"},
        {"AZaz09-_.~*()", "AZaz09-_.~*()"},
        {std::string_view("\0\x1f\x7f", 3), "%00%1f%7f"},
    };
    for (const auto& [plain, escaped] : cases)
        EXPECT_EQ(CMiscMgr::Inst().UrlEncode(plain), escaped);
}

TEST(MiscMgr, ScriptsReachTheActivityAndTheInterfaceSound) {
    std::vector<std::string> calls;
    const Ref<Plinth::JavaObject> activity = Plinth::JavaClass::CurrentActivity();
    activity->Define("StartBrisel", [&](std::string uri) {
        calls.push_back(uri);
        return 7;
    });
    activity->Define("StartBriselLogin", [&](std::string kdv, std::string pid, std::string uuid, std::string sign,
                                             std::int32_t status, std::int32_t flag) {
        calls.push_back(fmt::format("{} {} {} {} {} {}", kdv, pid, uuid, sign, status, flag));
    });
    CMiscMgr::s_PlayInterfaceSound = [&](const std::string& event) { calls.push_back(event); };
    Game::BindGame();

    // The 7 returned by the recorder must come back to Lua as a number. GetSign has to raise an
    // error, while DebugLuaCSObj only has to return; neither adds to `calls`.
    Testing::RunScript(R"(
        local misc = CMiscMgr.Inst
        assert(misc.jc.ClassName == "plinth.Player")
        assert(misc:StartBriselLogin("x=1") == 7)
        misc:StartBriselLoginNew("k", "p", "u", "s", 1, -2)
        misc:DisabledButtonExtraProcess(nil)
        assert(not pcall(misc.GetSign, misc, "com.velmora.quill"))
        misc:DebugLuaCSObj(misc))");
    // The manager puts the scheme and path in front of the script's "x=1". The third entry is the
    // sound played for the disabled button, which works with a nil argument.
    EXPECT_THAT(calls, ::testing::ElementsAre("brisel://login?x=1", "k p u s 1 -2", "event:/UI/UI_Click_Negative"));
}

} // namespace
} // namespace Quill::Game
