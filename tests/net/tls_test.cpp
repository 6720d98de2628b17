/*
 * Connects the game's client over loopback TLS to a development server run by the test, and checks
 * who is let in, what is enciphered and how a connection ends. Serve starts the server and pins
 * its public key in the settings; Connects then drops the former connection and tries anew, so
 * Serve must come first. The client shows a certificate from its content, and the server is known
 * by its pinned key. The two tests of an unanswered handshake use a bare listener instead of the
 * server.
 */
#include "base/files.h"
#include "base/settings.h"
#include "core/code_patch_mgr.h"
#include "devserver/game_server.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "game/message_mgr.h"
#include "loopback.h"
#include "net/tls_channel.h"
#include "support/temp_dir.h"

#include <openssl/pkcs12.h>

#include <csignal>

namespace Quill::Testing {
namespace {

using namespace Net;
using DevServer::Certificate;
using DevServer::GameServer;
using Net::ConnectionType;
using testing::Contains;
using testing::HasSubstr;

// Puts the private key alone into a PKCS#12 container under the password; the certificate is
// packed separately, as an asset of its own.
Bytes KeyContainer(const Certificate& identity, const char* password) {
    const auto pem = OwnTls(BIO_new_mem_buf(identity.privateKey.c_str(), -1), BIO_free_all, "key");
    const auto key = OwnTls(PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free, "key");
    const auto container =
        OwnTls(PKCS12_create(password, "", key.get(), nullptr, nullptr, 0, 0, 1, 1, 0), PKCS12_free, "container");
    // The first call only measures. The second moves the pointer it is given past what it wrote,
    // so it gets a copy of the data pointer.
    Bytes bytes(static_cast<std::size_t>(i2d_PKCS12(container.get(), nullptr)), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_PKCS12(container.get(), &out);
    return bytes;
}

// The game is packed with a client certificate, and the server demands it.
class Tls : public Loopback {
protected:
    Tls() {
        WriteFileAtomically(content / "builtin.assetbundle",
                            Plinth::WriteBundle({{"sslcert/gameclient_pfx.bytes", KeyContainer(identity, "")},
                                                 {"sslcert/gameclient_crt.bytes", identity.certificate}}));
        Plinth::Paths::SetContent(content.Path());
        // At first this is the one message expected, and Connects takes any arrival in `received`
        // for the greeting.
        client.Expect(85, "ILL");
    }

    void Serve(GameServer::Tls tls) {
        server.emplace(GameServer::Options{.tls = std::move(tls)});
        Settings::Set("net.server_public_key", server->PublicKey());
    }
    void Serve() { Serve({Certificate::SelfSigned(), identity.certificate}); }

    // Answers whether the server's greeting gets through.
    bool Connects() {
        client.conn->Shutdown();
        client.events.clear();
        client.received.clear();
        client.Connect(server->Port(), ConnectionType::SSL);
        // The connected event would not do: in TLS 1.3 a client can finish its handshake before
        // the server has judged its certificate. A lost socket ends the wait when the connection
        // is refused.
        PumpUntil([this] { return !client.received.empty() || !HasSocket(client.conn->StreamId()); });
        return !client.received.empty();
    }

    const TempDir content;
    const Certificate identity = Certificate::SelfSigned("client");
    std::optional<GameServer> server;
    Client client;
};

TEST_F(Tls, AnOldServerIsTrustedByItsRsaKey) {
    Serve({Certificate::SelfSigned("elsewhere", Certificate::Key::Rsa), identity.certificate, true});
    EXPECT_EQ(server->PublicKey().size(), 540u);
    Settings::Set("net.server_public_key", ToUpper(server->PublicKey()));
    EXPECT_TRUE(Connects());
}

TEST_F(Tls, DeciphersWhatArrivesButNeverEnciphers) {
    Serve();
    // All of the echoes below wait at once.
    Settings::Set("net.send_limit_bytes", "100000000");
    ASSERT_TRUE(Connects());
    client.Expect(200, "SSS");
    client.Expect(201, "CC");
    client.Expect(202, "IIU");
    client.Expect(203, "U");
    client.Expect(204, "IS");
    client.Send(100, "S", {TaggedValue::Text("guest")});
    PumpUntil([this] { return client.received.size() == 3; });
    client.conn->SetRecvEncryptCipher(static_cast<std::uint8_t>(client.received[2][0].AsInteger()));
    // Not taken from the server's message: if the client did encipher, the server could not read
    // the echoes.
    client.conn->SetSendEncryptCipher(0x5a);
    client.conn->StartDecrypt();
    client.Send(101);
    client.conn->StartEncrypt();

    // Enough to span many records, and to fill the socket.
    const ValueList echo{7u, TaggedValue::ByteString(Bytes(65535, 'x'))};
    for (int i = 0; i < 100; ++i)
        client.Send(102, "IS", echo);
    NetworkThread::Inst().RunPass();
    // Asked for after a single pass, the shutdown must still let every echo out and back before
    // the stream goes.
    NetworkMgr_MainThread::Inst().GetNetworkStreamByStreamId(1)->Shutdown();
    PumpUntil([] { return !HasStream(1); });
    EXPECT_EQ(std::ranges::count(client.received, echo), 100);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Tls, AnotherKeyOrNoPinIsRefused) {
    Serve();
    Settings::Set("net.server_public_key", "");
    // With no pin the connection fails but the flag stays true; the wrong key below turns it
    // false.
    EXPECT_FALSE(Connects());
    EXPECT_TRUE(RunScript<bool>("return MessageMgr.Inst.bSSLCertSucc"));

    Settings::Set("net.server_public_key", ToHex(PublicKeyOf(*ReadCertificate(identity.certificate))));
    EXPECT_FALSE(Connects());
    EXPECT_EQ(client.events, "failed ");
    EXPECT_FALSE(RunScript<bool>("return MessageMgr.Inst.bSSLCertSucc"));
}

TEST_F(Tls, TheClientNeedsTheCertificateThatTheServerKnowsAndItsKey) {
    Serve({Certificate::SelfSigned(), Certificate::SelfSigned("someone else").certificate});
    EXPECT_FALSE(Connects());

    Serve();
    Bytes& container = NetworkMgr_MainThread::Inst().client_pfx;
    container = KeyContainer(identity, "sesame");
    EXPECT_FALSE(Connects());
    Settings::Set("net.client_key_password", "sesame");
    EXPECT_TRUE(Connects());
    container.clear();
    EXPECT_FALSE(Connects());
    EXPECT_TRUE(Game::MessageMgr::bSSLCertSucc);
}

// The development server sends its patch once the cipher is on, and the player's record after it.
TEST_F(Tls, ACodePatchRunsOnlyWhenItCameOverTlsFromThePinnedServer) {
    const auto logIn = [this] {
        client.received.clear();
        client.Expect(200, "SSS");
        client.Expect(203, "U");
        client.conn->RegisterCSRPC(202, "IIU", *client.conn, "ApplyPatchEx");
        client.Send(100, "S", {TaggedValue::Text("guest")});
        // A lost connection ends the wait too, and the count then reports it. The ASSERT leaves
        // just this lambda, not the test.
        PumpUntil([this] { return client.received.size() == 3 || !client.conn->IsAlive(); });
        ASSERT_EQ(client.received.size(), 3u) << "the ticket, the cipher keys and the player";
    };
    // An unset global is nil in Lua; the comparison makes it false.
    const auto patched = [] { return RunScript<bool>("return DevServerPatched == true"); };

    // Over plain TCP as over TLS the server enciphers from the keys on.
    server.emplace(GameServer::Options{.patch = "DevServerPatched = true"});
    // Registered once for both halves, as logIn counts the keys among its three messages. Message
    // 101 leaves in the clear, and deciphering is on before an answer to it can arrive.
    client.conn->RegisterLuaRPC(201, "CC", "", [this](int, const ValueList& args) {
        client.received.push_back(args);
        client.conn->SetRecvEncryptCipher(static_cast<std::uint8_t>(args[0].AsInteger()));
        client.conn->SetSendEncryptCipher(static_cast<std::uint8_t>(args[1].AsInteger()));
        client.conn->StartDecrypt();
        client.Send(101);
        client.conn->StartEncrypt();
    });
    client.Connect(server->Port());
    // The greeting must be in before logIn clears the list, or it would be counted among the
    // three.
    PumpUntil([this] { return !client.received.empty(); });
    client.received.clear();
    logIn();
    EXPECT_FALSE(patched());
    EXPECT_EQ(Core::CodePatchMgr::CurrentPatchId, 0u);
    EXPECT_TRUE(Core::CodePatchMgr::RetryList.empty()) << "a refused patch is not kept to run later";
    EXPECT_THAT(log.errors, Contains(HasSubstr("ApplyPatchEx: refused patch 1")));

    Serve();
    ASSERT_TRUE(Connects());
    logIn();
    EXPECT_TRUE(patched());
    EXPECT_EQ(Core::CodePatchMgr::CurrentPatchId, 1u);
}

TEST_F(Tls, ReconnectingStaysWithTls) {
    Serve();
    ASSERT_TRUE(Connects());
    client.conn->Shutdown();
    client.conn->ReConnect();
    // Nothing clears the list between the two connections, so two entries mean a greeting on each.
    PumpUntil([this] { return client.received.size() == 2; });
    EXPECT_EQ(client.events, "connected connected ");
}

TEST_F(Tls, WritingToAServerThatHasGoneCausesNoSignal) {
    Serve();
    ASSERT_TRUE(Connects());
    server.reset();
    // The default action of SIGPIPE ends the process, so a raised signal cannot go unnoticed.
    std::signal(SIGPIPE, SIG_DFL);
    // Sends on each turn, as a first write after the peer has closed can still succeed.
    PumpUntil([this] { return client.Send(5), !HasSocket(1); });
}

// The listener's backlog completes the connect, and then nothing answers the greeting.
TEST_F(Tls, AHandshakeIsGivenUpAtTheTimeLimit) {
    // Some pin is needed, as an empty one fails by itself; no certificate arrives to be compared
    // with this one.
    Settings::Set("net.server_public_key", "00");
    Settings::Set("net.timeout_ms", "100");
    client.Connect(listener.Port(), ConnectionType::SSL);
    PumpUntil([this] { return !client.events.empty(); });
    EXPECT_EQ(client.events, "failed ");
    EXPECT_THAT(log.errors, Contains(HasSubstr("the TLS handshake took too long")));
    EXPECT_FALSE(HasSocket(1));
}

TEST_F(Tls, ASilentServerHoldsNeitherTheThreadNorTheExit) {
    Settings::Set("net.server_public_key", "00");
    // Ten minutes, so that the failure below comes from Stop and not from the limit.
    Settings::Set("net.timeout_ms", "600000");
    StartThread();
    client.Connect(listener.Port(), ConnectionType::SSL);
    // Kept open, since a closed socket would end the handshake early; bytes waiting on it show
    // that the client has begun.
    std::optional<Socket> silent;
    PumpUntil([&] {
        if (auto accepted = listener.Accept())
            silent.emplace(std::move(*accepted));
        return silent && silent->Available() > 0;
    });
    NetworkThread::Inst().Stop();
    PumpUntil([this] { return client.events == "failed "; });
    PumpUntil([this] { return !log.errors.empty(); });
    EXPECT_THAT(log.errors, Contains(HasSubstr("the TLS handshake took too long")));
}

} // namespace
} // namespace Quill::Testing
