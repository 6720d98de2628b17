/*
 * Encrypts and decrypts short byte strings with RSA and PKCS#1 v1.5 padding, using keys kept in
 * XML files. Both directions load the key named by a setting, prepare an OpenSSL context and run a
 * single operation on it. Nothing is cached, so each call reads and parses the file again and a
 * replaced file counts from the next call. Failures are raised as exceptions, and those about the
 * key name the setting rather than any key content.
 */
#include "game/rsa_xml_key.h"

#include "base/files.h"
#include "base/settings.h"
#include "game/base64.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <memory>
#include <stdexcept>

namespace Quill::Game::RsaXmlKey {
namespace {

// A key file holds a few hundred characters; anything far larger is not one.
constexpr std::uintmax_t MAX_KEY_FILE = 64 * 1024;

// Pairs an XML element with the OpenSSL parameter that its number fills.
struct Component {
    const char* element;
    const char* parameter;
};

constexpr Component PUBLIC[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N}, {"Exponent", OSSL_PKEY_PARAM_RSA_E}};
// Decryption requires all eight elements, so a file with only the public part fails at "D", the
// first one it lacks.
constexpr Component PRIVATE[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
    {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
};

// Makes an OpenSSL free function part of the deleter's type, so that the handles below release
// themselves on every exit, including the throws in `Load`.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Context = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using Builder = std::unique_ptr<OSSL_PARAM_BLD, Freer<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Freer<OSSL_PARAM, OSSL_PARAM_free>>;
using Number = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>>;

[[noreturn]] void Fail(std::string_view keySetting, std::string_view problem) {
    throw std::runtime_error(fmt::format("the RSA key of the setting \"{}\" {}", keySetting, problem));
}

Key Load(std::string_view keySetting, std::span<const Component> components) {
    const std::string path = Settings::Text(keySetting);
    if (path.empty())
        Fail(keySetting, "is not set");
    std::error_code error;
    // Asking for the size first rejects a huge file before any of it is read into memory. The
    // error-code form lets a missing file be reported under the setting's name.
    const std::uintmax_t size = std::filesystem::file_size(RequireWholePath(path), error);
    if (error)
        Fail(keySetting, "cannot be read: " + error.message());
    if (size > MAX_KEY_FILE)
        Fail(keySetting, "is in a file too large to be a key");
    const Bytes text = ReadFile(path);

    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        Fail(keySetting, "is not XML");
    const pugi::xml_node root = document.document_element();
    const Builder builder(OSSL_PARAM_BLD_new());
    // The builder keeps only pointers to the numbers until `OSSL_PARAM_BLD_to_param` copies them,
    // so they must all live past the loop.
    std::vector<Number> numbers;
    for (const Component& component : components) {
        const pugi::xml_node node = root.child(component.element);
        if (!node)
            Fail(keySetting, fmt::format("has no {}", component.element));
        // The elements hold Base64 of big-endian bytes, the order that `BN_bin2bn` expects: "AQAB"
        // decodes to 01 00 01, which is 65537.
        const Bytes value = FromBase64(node.text().get());
        numbers.emplace_back(
            BN_bin2bn(reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()), nullptr));
        if (!numbers.back() || !OSSL_PARAM_BLD_push_BN(builder.get(), component.parameter, numbers.back().get()))
            Fail(keySetting, "could not be built");
    }
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // The list's length tells which kind of key is wanted: two components mean a public key, any
    // other count a pair. The private list must therefore never shrink to the length of `PUBLIC`.
    const int selection = components.size() == std::size(PUBLIC) ? EVP_PKEY_PUBLIC_KEY : EVP_PKEY_KEYPAIR;
    // The order counts: the context has to be initialised before it can take the parameters, and a
    // failed step stops the ones after it.
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0 ||
        EVP_PKEY_fromdata(context.get(), &key, selection, params.get()) <= 0)
        Fail(keySetting, "is not a valid RSA key");
    // Ownership of the raw pointer passes to the handle here.
    return Key(key);
}

// `init` chooses the direction, encryption or decryption. It must run before the padding is set,
// because OpenSSL accepts that setting only on an initialised context.
Context PaddedContext(const Key& key, std::string_view keySetting, int (*init)(EVP_PKEY_CTX*)) {
    Context context(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!context || init(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        Fail(keySetting, "cannot be used");
#ifdef OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION
    // Newer libraries answer a bad padding with random text; the callers need to hear that the text is not theirs.
    unsigned int implicit = 0;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_uint(OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION, &implicit),
        OSSL_PARAM_construct_end(),
    };
    // Only decryption has this option, hence the comparison with `init`. A library that knows the
    // option but refuses it counts as a failure, since wrong input could then pass for a real
    // text.
    if (init == EVP_PKEY_decrypt_init && EVP_PKEY_CTX_set_params(context.get(), params) <= 0)
        Fail(keySetting, "cannot be used");
#endif
    return context;
}

} // namespace

Bytes Encrypt(std::string_view keySetting, ByteView plain) {
    // Only the modulus and exponent are read, so the file of a key pair serves here as well as one
    // with the public part alone.
    const Key key = Load(keySetting, PUBLIC);
    const auto size = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    // The padding takes at least 11 bytes of the modulus length. With a 2048-bit key, `size` is
    // 256, so 245 bytes pass and 246 are refused before OpenSSL is called.
    if (plain.size() + 11 > size)
        throw std::invalid_argument(fmt::format("{} bytes are too many for RSA with this key, which takes {} at most",
                                                plain.size(), size - 11));
    const Context context = PaddedContext(key, keySetting, EVP_PKEY_encrypt_init);
    Bytes cipher(size, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes produced. `Decrypt`
    // uses its own count in the same way.
    std::size_t written = cipher.size();
    // The padding is random, so the same text encrypts differently each time and two results
    // cannot be compared to see whether their texts match.
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &written,
                         reinterpret_cast<const unsigned char*>(plain.data()), plain.size()) <= 0)
        throw std::runtime_error("RSA encryption failed");
    cipher.resize(written);
    return cipher;
}

Bytes Decrypt(std::string_view keySetting, ByteView cipher) {
    const Key key = Load(keySetting, PRIVATE);
    const Context context = PaddedContext(key, keySetting, EVP_PKEY_decrypt_init);
    // The text is shorter than the modulus, so this buffer is large enough; the resize at the end
    // cuts off the unused zeros. With a 256-byte key, a text of 5 bytes comes back as exactly 5.
    Bytes plain(static_cast<std::size_t>(EVP_PKEY_get_size(key.get())), '\0');
    std::size_t written = plain.size();
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                         reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) <= 0)
        throw std::runtime_error("the bytes were not encrypted with this RSA key");
    plain.resize(written);
    return plain;
}

} // namespace Quill::Game::RsaXmlKey
