#include "net/socket.h"

#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace Quill::Engine::Network {
namespace {

constexpr int SHORT_WAIT_MS = 20;

[[noreturn]] void Fail(const std::string& what, int error = errno) {
    throw std::system_error(error, std::generic_category(), what);
}

bool MustTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

auto Resolve(const std::string& host, std::uint16_t port) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
        Fail(fmt::format("cannot resolve {} ({})", host, gai_strerror(error)), EHOSTUNREACH);
    return std::unique_ptr<addrinfo, void (*)(addrinfo*)>(found, freeaddrinfo);
}

// Answers the error number, which is 0 on success.
int TryConnect(const Socket& socket, const addrinfo& address, Socket::Patience patience) {
    if (connect(socket.Descriptor(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        return errno;
    socket.Await(POLLOUT, patience);
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

} // namespace

Socket::Socket(int descriptor) : m_Descriptor(descriptor) {
    if (descriptor < 0)
        Fail("cannot open a socket");
}

Socket::~Socket() {
    if (m_Descriptor < 0)
        return;
    // Closing over unread bytes would reset the connection, and lose what the system has yet to send.
    Bytes unread(static_cast<std::size_t>(Available()), '\0');
    recv(m_Descriptor, unread.data(), unread.size(), 0);
    close(m_Descriptor);
}

Socket Socket::Create() {
    return Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

Socket Socket::Connect(const std::string& host, std::uint16_t port, Patience patience) {
    const auto addresses = Resolve(host, port);
    int error = 0;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        Socket socket = Create();
        error = TryConnect(socket, *address, patience);
        if (error == 0)
            return socket;
    }
    Fail(fmt::format("cannot connect to {}:{}", host, port), error);
}

int Socket::Available() const {
    int count = 0;
    return ioctl(m_Descriptor, FIONREAD, &count) == 0 ? count : 0;
}

void Socket::Await(short events, Patience patience) const {
    pollfd watched{m_Descriptor, events};
    do
        patience();
    while (poll(&watched, 1, SHORT_WAIT_MS) <= 0);
}

std::optional<std::size_t> Socket::Read(std::span<char> room) {
    if (const ssize_t count = recv(m_Descriptor, room.data(), room.size(), 0); count >= 0)
        return count;
    if (!MustTryLater())
        Fail("cannot receive");
    return std::nullopt;
}

std::size_t Socket::Write(ByteView bytes) {
    if (const ssize_t count = send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); count >= 0)
        return static_cast<std::size_t>(count);
    if (!MustTryLater())
        Fail("cannot send");
    return 0;
}

void Socket::CloseSend() {
    shutdown(m_Descriptor, SHUT_WR);
}

void Socket::CloseRecv() {
    shutdown(m_Descriptor, SHUT_RD);
}

} // namespace Quill::Engine::Network
