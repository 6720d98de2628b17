#pragma once

#include "base/bytes.h"
#include "devserver/certificate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

namespace Quill::DevServer {

// A peer for the client's network, on the loopback address and from its own thread, for as long as it lives.
// It has no accounts and no world. This is all that it says and understands, in the order in which it happens:
//
//     from     id   name         define  arguments
//     server   85   Ping                 once, on connecting; `RegisterCppRpcAsGac2Gateway` answers it
//     client   35   Pong         ILL
//     client   100  Login        S       any account name
//     server   200  LoginTicket  SSS     ticket, host, port; for `RegisterLoginTicketRpc`
//     server   201  CipherKeys   CC      the client's receive key and send key
//     client   101  CipherOn             sent plain, between `StartRecvDecrypt` and `StartSendEncrypt`
//     server   202  CodePatch    IIU     for `RegisterApplyPatchRpc`; the first message that is enciphered
//     server   203  Player       U       a `CPropertyBasic_Player` with its `Name`, `Class`, and level in `Grade`
//     client   102  Echo         IS      any number and text, at any time
//     server   204  Echoed       IS      the same two
//
// Any other message, and a step of the login out of its turn, ends the connection.
class GameServer {
public:
    struct Tls {
        Certificate certificate;
        // As PEM or DER. With one, no client gets in that does not present it.
        std::optional<std::string> clientCertificate;
        // Speaks TLS 1.0 only, as the oldest servers do.
        bool oldest = false;
    };

    struct Options {
        // 0 takes a free one.
        int port = 0;
        std::optional<Tls> tls;
        std::string patch = "DevServerPatched = true";
        std::string playerName = "Wanderer";
        std::uint16_t playerLevel = 12;
        // A row of the sample's class table.
        std::uint8_t playerClass = 1;
    };

    // Raises when the port cannot be had. Main thread only, because it makes the player's record.
    GameServer() : GameServer(Options()) {}
    explicit GameServer(const Options& options);
    ~GameServer();

    int Port() const;
    // As "host:port".
    std::string Address() const;
    // What the client's setting "net.server_public_key" must be; empty without TLS.
    const std::string& PublicKey() const { return m_PublicKey; }

private:
    class Service;

    const std::unique_ptr<Service> m_Service;
    const std::string m_PublicKey;
    std::thread m_Thread;
};

} // namespace Quill::DevServer
