/*
 * Tests StringCipher against fixed results made elsewhere, then for randomness and for refusal of
 * bad input. The decoded form is a 32-byte salt, a 32-byte vector and ciphertext in 32-byte
 * blocks. Encryption is made repeatable by replacing its random source from Lua.
 */
#include "game/base64.h"
#include "game/bindings/bindings.h"
#include "game/string_cipher.h"
#include "support/scripting.h"

namespace Quill::Game {
namespace {

// Made by an independent implementation of the cipher, with salt bytes 0 to 31 and vector bytes 32 to 63.
constexpr std::string_view EMPTY_UNDER_QUILL =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P8cB7/3ksmAVbwupNqgZ/Mp"
    "PPp1ddkZDjxythrenSXvj";
constexpr std::string_view FEATHER = "A feather, 羽毛, cut and tempered into a pen that writes more than one block.";
constexpr std::string_view FEATHER_UNDER_GOOSE =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+Pz9BUOCcL6aPslOvXdSWC3b"
    "MJ6sYBFaeZ2OmnCFmjzkzR3tV6tVuKbBpUZIuSuPbuBxaQ4zmQlve1CCs5CAl+8XHx8VXAunFZyAujbxzT96bLJmvC95J9m7p5969dBf8eA==";

TEST(StringCipher, ReadsAndWritesTheFixedForm) {
    // An empty text still fills a whole block with padding, so there is ciphertext to decrypt.
    EXPECT_EQ(StringCipher::Decrypt(EMPTY_UNDER_QUILL, "quill"), "");
    EXPECT_EQ(StringCipher::Decrypt(FEATHER_UNDER_GOOSE, "goose"), FEATHER);

    // With the random source replaced, encryption must give exactly the same bytes.
    Game::BindGame();
    Testing::SetGlobal("feather", std::string(FEATHER));
    Testing::SetGlobal("expected", std::string(FEATHER_UNDER_GOOSE));
    // The replacement returns bytes 0 to 31 on its first call and 32 to 63 on its second, so the
    // salt must be drawn before the vector to match. The last line, without a function, puts the
    // real source back for later tests.
    Testing::RunScript(R"(
        local start = 0
        hotfix(StringCipher, "Generate256BitsOfRandomEntropy", function()
            local bytes = {}
            for i = 1, 32 do bytes[i] = start + i - 1 end
            start = start + 32
            return string.char(table.unpack(bytes))
        end)
        assert(StringCipher.Encrypt(feather, "goose") == expected)
        assert(CMiscMgr.Inst:DecryptLongString(expected, "goose") == feather)
        hotfix(StringCipher, "Generate256BitsOfRandomEntropy"))");
}

TEST(StringCipher, EachEncryptionHasItsOwnSaltAndVector) {
    const std::string first = StringCipher::Encrypt(FEATHER, "goose");
    const std::string second = StringCipher::Encrypt(FEATHER, "goose");
    EXPECT_NE(first, second);
    EXPECT_EQ(StringCipher::Decrypt(first, "goose"), FEATHER);
    EXPECT_EQ(StringCipher::Decrypt(second, "goose"), FEATHER);
    // 32 bytes of salt, 32 of vector and one block of padding.
    EXPECT_EQ(FromBase64(StringCipher::Encrypt("", "goose")).size(), 96u);
    EXPECT_NE(StringCipher::Generate256BitsOfRandomEntropy(), StringCipher::Generate256BitsOfRandomEntropy());
}

TEST(StringCipher, RefusesWhatItCannotRead) {
    const Bytes whole = FromBase64(FEATHER_UNDER_GOOSE);
    Bytes damaged = whole;
    // Byte 120 of 160 lies in the second of the three ciphertext blocks. The length stays valid,
    // so only the content can give the damage away.
    damaged[damaged.size() - 40] ^= 1;
    // Cuts at 64, 95 and 97 leave no ciphertext, one byte too few and one too many for a block.
    // The last two cases are sound texts under a wrong pass phrase, one differing only in a
    // capital letter.
    const std::pair<std::string, std::string> cases[] = {
        {"not Base64!", "goose"},
        {ToBase64(whole.substr(0, 64)), "goose"},
        {ToBase64(whole.substr(0, 95)), "goose"},
        {ToBase64(whole.substr(0, 97)), "goose"},
        {ToBase64(whole.substr(0, whole.size() - 1)), "goose"},
        {ToBase64(damaged), "goose"},
        {std::string(FEATHER_UNDER_GOOSE), "gander"},
        {std::string(EMPTY_UNDER_QUILL), "Quill"},
    };
    for (const auto& [text, passPhrase] : cases)
        EXPECT_THROW(StringCipher::Decrypt(text, passPhrase), std::exception) << text << " under " << passPhrase;
}

} // namespace
} // namespace Quill::Game
