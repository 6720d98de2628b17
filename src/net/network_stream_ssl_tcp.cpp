/*
 * Puts TLS on a stream whose socket has just connected, and hands back the channel only once the
 * handshake is done. The server is judged by its public key alone, which
 * `ValidateServerCertificate` compares with the pinned one.
 */
#include "net/network_stream_ssl_tcp.h"

#include "base/settings.h"
#include "game/message_mgr.h"
#include "net/tls_channel.h"

#include <openssl/pkcs12.h>

namespace Quill::Net {
namespace {

// Takes the place of OpenSSL's own chain check. A renewed certificate with the same key still
// passes, while a new key needs a new setting.
int ValidateServerCertificate(X509_STORE_CTX* chain, void* pinnedKey) {
    if (PublicKeyOf(*X509_STORE_CTX_get0_cert(chain)) == *static_cast<const Bytes*>(pinnedKey))
        return 1;
    Game::MessageMgr::bSSLCertSucc = false;
    X509_STORE_CTX_set_error(chain, X509_V_ERR_CERT_REJECTED);
    return 0;
}

TlsOwned<EVP_PKEY> ReadPrivateKey(ByteView pfx) {
    constexpr std::string_view PROBLEM = "cannot open the client's key container";
    // `d2i_PKCS12` advances the pointer it is given, hence a separate variable.
    const auto* bytes = reinterpret_cast<const unsigned char*>(pfx.data());
    const auto container = OwnTls(d2i_PKCS12(nullptr, &bytes, std::ssize(pfx)), PKCS12_free, PROBLEM);
    EVP_PKEY* key = nullptr;
    // Takes only the key, as the certificate comes from `crt`. A wrong password leaves `key` null.
    PKCS12_parse(container.get(), Settings::Text("net.client_key_password").c_str(), &key, nullptr, nullptr);
    return OwnTls(key, EVP_PKEY_free, PROBLEM);
}

} // namespace

std::unique_ptr<Channel> NetworkStreamSslTcp_NetworkThread::OnSocketConnected(Socket& socket) {
    // A member, because the verify callback reads it through a pointer during the handshake.
    m_PublicKeyServer = Settings::Hex("net.server_public_key");
    if (m_PublicKeyServer.empty())
        throw std::runtime_error("TLS needs the setting \"net.server_public_key\"");

    const auto context = TlsChannel::CreateContext(TLS_client_method());
    CheckTls(SSL_CTX_use_cert_and_key(context.get(), ReadCertificate(m_Certificate.crt).get(),
                                      ReadPrivateKey(m_Certificate.pfx).get(), nullptr, 1),
             "cannot use the client's certificate");
    // A server that showed no certificate would never meet the pin.
    CheckTls(SSL_CTX_set_cipher_list(context.get(), "DEFAULT:!aNULL"), "cannot start TLS");
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context.get(), ValidateServerCertificate, &m_PublicKeyServer);

    auto channel = std::make_unique<TlsChannel>(*context, socket, "server");
    // Made once outside the loop, so all rounds share one time limit.
    const Deadline deadline("the TLS handshake");
    while (const short events = channel->Handshake())
        socket.Await(events, deadline);
    return channel;
}

} // namespace Quill::Net
