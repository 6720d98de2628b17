#pragma once

#include "net/network_stream_tcp.h"

namespace Quill::Net {

// A stream over TLS. It presents the client's certificate, and trusts the one server whose public key is the setting
// "net.server_public_key", whatever its certificate says otherwise.
class NetworkStreamSslTcp_NetworkThread final : public NetworkStreamTcp_NetworkThread {
public:
    NetworkStreamSslTcp_NetworkThread(int streamId, Parser parser, ClientCertificate certificate)
        : NetworkStreamTcp_NetworkThread(streamId, std::move(parser)), m_Certificate(std::move(certificate)) {}

    // Over TLS the servers encipher what they send, but expect plain messages.
    void StartEncrypt() override {}

private:
    std::unique_ptr<Channel> OnSocketConnected(Socket& socket) override;

    const ClientCertificate m_Certificate;
    Bytes m_PublicKeyServer;
};

} // namespace Quill::Net
