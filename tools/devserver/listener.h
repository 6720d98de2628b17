#pragma once

#include "net/socket.h"

namespace Quill::DevServer {

// Takes TCP connections on the loopback address.
class Listener {
public:
    static constexpr const char* HOST = "127.0.0.1";

    // 0 takes a free port. Raises when the port cannot be had.
    explicit Listener(int port = 0);

    int Port() const { return m_Port; }
    int Descriptor() const { return m_Socket.Descriptor(); }

    // Nothing while no client waits.
    std::optional<Net::Socket> Accept();
    // Refuses clients from now on, and wakes whoever polls the descriptor with POLLHUP. Any thread may call it.
    void Stop() { m_Socket.CloseRecv(); }

private:
    Net::Socket m_Socket = Net::Socket::Create();
    int m_Port;
};

} // namespace Quill::DevServer
