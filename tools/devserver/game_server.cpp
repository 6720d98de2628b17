#include "devserver/game_server.h"

#include "core/code_patch_mgr.h"
#include "devserver/game_session.h"
#include "devserver/listener.h"
#include "net/tls_channel.h"
#include "records/properties_register.h"
#include "records/records.h"

#include <fmt/core.h>
#include <poll.h>

#include <algorithm>
#include <list>

namespace Quill::DevServer {
namespace {

using namespace Net;

TlsOwned<SSL_CTX> ContextFor(const GameServer::Tls& tls) {
    constexpr std::string_view PROBLEM = "cannot use the server's certificate";
    const std::string& pem = tls.certificate.privateKey;
    const auto input = OwnTls(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free_all, PROBLEM);
    const auto key = OwnTls(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr), EVP_PKEY_free, PROBLEM);

    auto context = TlsChannel::CreateContext(TLS_server_method());
    const auto certificate = ReadCertificate(tls.certificate.certificate);
    CheckTls(SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1), PROBLEM);
    if (tls.clientCertificate) {
        X509_STORE_add_cert(SSL_CTX_get_cert_store(context.get()), ReadCertificate(*tls.clientCertificate).get());
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    if (tls.oldest)
        SSL_CTX_set_max_proto_version(context.get(), TLS1_VERSION);
    return context;
}

Bytes PlayerRecord(const GameServer::Options& options) {
    Records::PropertiesRegister::RegisterProperties();
    Records::CPropertyBasic_Player player;
    player.Name = options.playerName;
    player.Grade = options.playerLevel;
    player.Class = options.playerClass;
    return player.SaveToString();
}

// Carries one session's bytes.
class Client {
public:
    Client(Socket socket, SSL_CTX* tls, const GameSession::Content& content)
        : m_Socket(std::move(socket)), m_Session(content, !tls) {
        if (tls)
            m_Tls.emplace(*tls, m_Socket);
    }

    pollfd Awaited() const { return {m_Socket.Descriptor(), m_Awaited}; }

    // Answers false when the connection is over, for whatever reason.
    bool Serve() try {
        m_Awaited = m_Tls ? m_Tls->Handshake() : short{0};
        if (m_Awaited == 0)
            Exchange(m_Tls ? static_cast<Channel&>(*m_Tls) : m_Socket);
        return m_Awaited != 0;
    } catch (const std::runtime_error&) {
        return false;
    }

private:
    void Exchange(Channel& wire) {
        std::array<char, 16384> room;
        for (std::optional<std::size_t> count; !m_Ended && (count = wire.Read(room));) {
            m_Ended = *count == 0;
            m_Session.Receive({room.data(), *count});
        }
        Bytes& output = m_Session.output;
        if (!output.empty())
            output.erase(0, wire.Write(output));
        m_Awaited = static_cast<short>((m_Ended ? 0 : POLLIN) | (output.empty() ? 0 : POLLOUT));
    }

    Socket m_Socket;
    std::optional<TlsChannel> m_Tls;
    GameSession m_Session;
    // The greeting waits to be written.
    short m_Awaited = POLLOUT;
    bool m_Ended = false;
};

} // namespace

class GameServer::Service {
public:
    explicit Service(const Options& options)
        : listener(options.port),
          m_Content{listener.Port(), Core::CodePatchMgr::Encoder(options.patch), PlayerRecord(options)},
          m_Tls(options.tls ? ContextFor(*options.tls) : TlsOwned<SSL_CTX>(nullptr, SSL_CTX_free)) {}

    // Until the listener is stopped.
    void Run() {
        for (;;) {
            std::vector<pollfd> watched{{listener.Descriptor(), POLLIN}};
            std::ranges::transform(m_Clients, std::back_inserter(watched), &Client::Awaited);
            poll(watched.data(), watched.size(), -1);
            if (watched.front().revents & POLLHUP)
                return;
            auto next = watched.begin();
            m_Clients.remove_if([&](Client& client) { return (++next)->revents != 0 && !client.Serve(); });
            while (std::optional<Socket> socket = listener.Accept())
                m_Clients.emplace_back(std::move(*socket), m_Tls.get(), m_Content);
        }
    }

    Listener listener;

private:
    const GameSession::Content m_Content;
    const TlsOwned<SSL_CTX> m_Tls;
    std::list<Client> m_Clients;
};

GameServer::GameServer(const Options& options)
    : m_Service(std::make_unique<Service>(options)),
      m_PublicKey(options.tls ? ToHex(PublicKeyOf(*ReadCertificate(options.tls->certificate.certificate))) : ""),
      m_Thread(&Service::Run, m_Service.get()) {}

GameServer::~GameServer() {
    m_Service->listener.Stop();
    m_Thread.join();
}

int GameServer::Port() const {
    return m_Service->listener.Port();
}

std::string GameServer::Address() const {
    return fmt::format("{}:{}", Listener::HOST, Port());
}

} // namespace Quill::DevServer
