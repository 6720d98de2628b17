#pragma once

#include "net/rpc_define.h"

#include <memory>
#include <optional>
#include <vector>

// A connection is two streams with one id: one on the main thread, which its owner talks to, and one on the network
// thread, which has the socket. They share nothing, and reach each other through commands.
namespace Quill::Net {

enum class NetSendRecvFlag { nsrfSend, nsrfRecv, nsrfMax };

class INetworkStream {
public:
    virtual int GetStreamId() const = 0;
    virtual void Send(CBuffer data) = 0;
    // Closes the sending half, after what has been sent.
    virtual void Shutdown() = 0;
    virtual void CloseRecv() = 0;
    // Restarts one direction's running cipher from this key.
    virtual void SetNetworkEncryptCipher(NetSendRecvFlag flag, std::uint8_t cipher) = 0;
    // For what is sent, and for what arrives, from now on.
    virtual void StartEncrypt() = 0;
    virtual void StartDecrypt() = 0;
    virtual void DropSend(bool drop) = 0;

protected:
    ~INetworkStream() = default;
};

class INetworkStreamParser_NetworkThread {
public:
    virtual ~INetworkStreamParser_NetworkThread() = default;

    // Consumes and answers the complete messages in `data`. Nothing when the peer has broken the protocol.
    virtual std::optional<std::vector<Net::LuaRPC>> Parse(CBuffer& data, bool ignoreError) = 0;
};

// Where a stream leads, and who reads what comes from there.
struct StreamTarget {
    // An IPv4 address or a host name.
    std::string ip;
    std::uint16_t port = 0;
    std::shared_ptr<INetworkStreamParser_NetworkThread> parser;
};

// What the client presents to a TLS server: a PKCS #12 container with its private key, and its certificate.
struct ClientCertificate {
    Bytes pfx;
    Bytes crt;
};

} // namespace Quill::Net
