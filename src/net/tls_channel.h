#pragma once

#include "net/socket.h"

#include <openssl/ssl.h>

#include <memory>

namespace Quill::Net {

// Raises with what OpenSSL has to say, unless `succeeded`.
void CheckTls(bool succeeded, std::string_view what);

template <class T>
using TlsOwned = std::unique_ptr<T, void (*)(T*)>;

// Takes over something that OpenSSL has made, or raises when it could not.
template <class T>
TlsOwned<T> OwnTls(T* made, void (*release)(T*), std::string_view what) {
    CheckTls(made != nullptr, what);
    return {made, release};
}

// From PEM or DER.
TlsOwned<X509> ReadCertificate(ByteView bytes);
// The form in which a certificate's key is pinned; for RSA, the DER of its modulus and exponent.
Bytes PublicKeyOf(const X509& certificate);

// TLS over a socket that outlives it, for the side that `context` was made for. It speaks TLS 1.0 too.
class TlsChannel final : public Channel {
public:
    static TlsOwned<SSL_CTX> CreateContext(const SSL_METHOD* side);

    // A client names the server that it wants.
    TlsChannel(SSL_CTX& context, Socket& socket, const char* serverName = nullptr);

    // Takes the handshake as far as it can go. Answers the poll() events that it waits for, and none once it is done.
    short Handshake();

    std::optional<std::size_t> Read(std::span<char> room) override;
    std::size_t Write(ByteView bytes) override;
    void CloseSend() override;

private:
    // The poll() events that the call which answered `result` waits for. Raises when it has failed.
    short Blocker(int result, std::string_view what) const;

    Socket& m_Socket;
    TlsOwned<SSL> m_Session;
};

} // namespace Quill::Net
