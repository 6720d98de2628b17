#include "base/hash.h"

#include <openssl/evp.h>

namespace Quill {

namespace {

[[noreturn]] void Unavailable() {
    throw std::runtime_error("MD5 is not available");
}

} // namespace

struct Md5Hasher::State {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Md5Hasher::Md5Hasher() : m_State(std::make_unique<State>()) {
    if (!m_State->context || !EVP_DigestInit_ex(m_State->context.get(), EVP_md5(), nullptr))
        Unavailable();
}

Md5Hasher::Md5Hasher(Md5Hasher&&) noexcept = default;
Md5Hasher& Md5Hasher::operator=(Md5Hasher&&) noexcept = default;
Md5Hasher::~Md5Hasher() = default;

void Md5Hasher::Add(ByteView bytes) {
    if (!EVP_DigestUpdate(m_State->context.get(), bytes.data(), bytes.size()))
        Unavailable();
}

Md5Digest Md5Hasher::Finish() {
    Md5Digest digest;
    if (!EVP_DigestFinal_ex(m_State->context.get(), digest.data(), nullptr))
        Unavailable();
    return digest;
}

Md5Digest Md5(ByteView bytes) {
    Md5Digest digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        Unavailable();
    return digest;
}

} // namespace Quill
