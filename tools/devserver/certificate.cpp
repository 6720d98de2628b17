#include "devserver/certificate.h"

#include "base/function_ref.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace Quill::DevServer {
namespace {

constexpr long ONE_DAY = 24 * 60 * 60;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a certificate");
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* made, Free release) {
    Check(made);
    return {made, release};
}

std::string ToPem(FunctionRef<int(BIO*)> write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(memory.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

void IssueTo(X509* certificate, const std::string& host) {
    X509_NAME* name = X509_get_subject_name(certificate);
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(host.c_str()),
                                     -1, -1, 0));
    Check(X509_set_issuer_name(certificate, name));

    in_addr address{};
    const std::string alternative = (inet_pton(AF_INET, host.c_str(), &address) == 1 ? "IP:" : "DNS:") + host;
    const auto extension =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternative.c_str()), X509_EXTENSION_free);
    Check(X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

Certificate Certificate::SelfSigned(const std::string& host, Key kind) {
    const auto key = Own(kind == Key::Rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto x509 = Own(X509_new(), X509_free);
    Check(X509_set_version(x509.get(), X509_VERSION_3));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1));
    Check(X509_gmtime_adj(X509_getm_notBefore(x509.get()), -ONE_DAY));
    Check(X509_gmtime_adj(X509_getm_notAfter(x509.get()), ONE_DAY));
    Check(X509_set_pubkey(x509.get(), key.get()));
    IssueTo(x509.get(), host);
    Check(X509_sign(x509.get(), key.get(), EVP_sha256()));
    return {
        ToPem([&](BIO* out) { return PEM_write_bio_X509(out, x509.get()); }),
        ToPem(
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
    };
}

} // namespace Quill::DevServer
