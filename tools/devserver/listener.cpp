#include "devserver/listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <system_error>

namespace Quill::DevServer {

using Net::Socket;

Listener::Listener(int port) {
    sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {inet_addr(HOST)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    setsockopt(Descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(Descriptor(), generic, size) != 0 || listen(Descriptor(), SOMAXCONN) != 0 ||
        getsockname(Descriptor(), generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot listen on port {}", port));
    m_Port = ntohs(address.sin_port);
}

std::optional<Socket> Listener::Accept() {
    const int accepted = accept4(Descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return accepted >= 0 ? std::optional(Socket(accepted)) : std::nullopt;
}

} // namespace Quill::DevServer
