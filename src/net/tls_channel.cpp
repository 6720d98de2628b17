/*
 * Runs TLS over a `Socket` with OpenSSL, for a caller that waits with poll(). Incoming bytes are
 * read from the descriptor by OpenSSL itself, while outgoing ones pass through a BIO that calls
 * `Socket::Write`. A call that cannot go on ends in `Blocker`, which tells a wait from a failure
 * and raises for the latter through `CheckTls`. As OpenSSL keeps its errors in a queue per thread,
 * `CheckTls` also empties that queue.
 */
#include "net/tls_channel.h"

#include "base/text.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <poll.h>

#include <system_error>

namespace Quill::Net {
namespace {

int WriteToSocket(BIO* bio, const char* bytes, std::size_t size, std::size_t* written) try {
    // A retry flag left from the last write would make a real failure look like a wait.
    BIO_clear_retry_flags(bio);
    *written = static_cast<Socket*>(BIO_get_data(bio))->Write({bytes, size});
    // Nothing written means that the socket is full for now; with this flag SSL_get_error()
    // answers SSL_ERROR_WANT_WRITE instead of a failure.
    if (*written == 0)
        BIO_set_retry_write(bio);
    return *written != 0;
} catch (const std::system_error& error) {
    // The error goes into OpenSSL's queue, as an exception must not unwind through its C code.
    ERR_raise(ERR_LIB_SYS, error.code().value());
    return 0;
}

// OpenSSL's own way of writing to a socket causes SIGPIPE when the peer has gone.
BIO* NewWriter(Socket& socket) {
    static const BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "socket without signals");
        BIO_meth_set_write_ex(made, WriteToSocket);
        // OpenSSL flushes during the handshake and takes 0 for a failure, so a flush has to answer
        // 1.
        BIO_meth_set_ctrl(made, [](BIO*, int request, long, void*) -> long { return request == BIO_CTRL_FLUSH; });
        return made;
    }();
    BIO* writer = BIO_new(method);
    CheckTls(writer, "cannot start TLS");
    BIO_set_data(writer, &socket);
    return writer;
}

} // namespace

void CheckTls(bool succeeded, std::string_view what) {
    const unsigned long error = ERR_peek_error();
    // Cleared on success too: a stale error would make SSL_get_error() misjudge a later call.
    ERR_clear_error();
    if (succeeded)
        return;
    const char* reason = ERR_reason_error_string(error);
    throw std::runtime_error(fmt::format("{}: {}", what, reason ? reason : "the connection or the data is broken"));
}

TlsOwned<X509> ReadCertificate(ByteView bytes) {
    const auto input =
        OwnTls(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())), BIO_free_all, "there is no certificate");
    X509* certificate = Contains(bytes, "-----BEGIN") ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr)
                                                      : d2i_X509_bio(input.get(), nullptr);
    return OwnTls(certificate, X509_free, "cannot read the certificate");
}

Bytes PublicKeyOf(const X509& certificate) {
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(&certificate);
    return {reinterpret_cast<const char*>(ASN1_STRING_get0_data(key)),
            static_cast<std::size_t>(ASN1_STRING_length(key))};
}

TlsOwned<SSL_CTX> TlsChannel::CreateContext(const SSL_METHOD* side) {
    auto context = OwnTls(SSL_CTX_new(side), SSL_CTX_free, "cannot start TLS");
    SSL_CTX_set_min_proto_version(context.get(), TLS1_VERSION);
    // Any higher level forbids the signatures of TLS 1.0.
    SSL_CTX_set_security_level(context.get(), 0);
    // A peer that closes without a close_notify then counts as a normal end, so `Read` answers 0
    // instead of raising.
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    // Partial writes let `Write` count each record as it goes; the moving buffer lets a caller
    // retry the same bytes from another address.
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return context;
}

TlsChannel::TlsChannel(SSL_CTX& context, Socket& socket, const char* serverName)
    : m_Socket(socket), m_Session(OwnTls(SSL_new(&context), SSL_free, "cannot start TLS")) {
    // The session takes over the BIO, but the BIO only borrows the socket.
    SSL_set0_wbio(m_Session.get(), NewWriter(socket));
    CheckTls(SSL_set_rfd(m_Session.get(), socket.Descriptor()), "cannot start TLS");
    if (SSL_is_server(m_Session.get())) {
        SSL_set_accept_state(m_Session.get());
    } else {
        SSL_set_connect_state(m_Session.get());
        SSL_set_tlsext_host_name(m_Session.get(), serverName);
    }
}

// Must directly follow the call that failed, on the same thread, because SSL_get_error() looks at
// the error queue as well as at `result`.
short TlsChannel::Blocker(int result, std::string_view what) const {
    const int error = SSL_get_error(m_Session.get(), result);
    CheckTls(error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE, what);
    return error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
}

short TlsChannel::Handshake() {
    const int result = SSL_do_handshake(m_Session.get());
    return result == 1 ? short{0} : Blocker(result, "the TLS handshake failed");
}

std::optional<std::size_t> TlsChannel::Read(std::span<char> room) {
    if (std::size_t count = 0; SSL_read_ex(m_Session.get(), room.data(), room.size(), &count))
        return count;
    if (SSL_get_error(m_Session.get(), 0) == SSL_ERROR_ZERO_RETURN)
        return 0;
    // Called for its check alone; a mere wait becomes an empty optional, distinct from the 0 that
    // marks the end.
    Blocker(0, "cannot receive");
    return std::nullopt;
}

std::size_t TlsChannel::Write(ByteView bytes) {
    // With 40000 bytes the records take 16384, 16384 and 7232. If the second one has to wait, the
    // answer is 16384 and the caller offers the rest again.
    std::size_t taken = 0;
    // Each call takes one record at most.
    for (std::size_t count = 0; taken < bytes.size(); taken += count) {
        if (!SSL_write_ex(m_Session.get(), bytes.data() + taken, bytes.size() - taken, &count)) {
            Blocker(0, "cannot send");
            break;
        }
    }
    return taken;
}

void TlsChannel::CloseSend() {
    // The close_notify has to leave before the socket stops sending. The peer's own is not
    // awaited, and errors are dropped.
    SSL_shutdown(m_Session.get());
    ERR_clear_error();
    m_Socket.CloseSend();
}

} // namespace Quill::Net
