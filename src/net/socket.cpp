#include "net/socket.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <system_error>

namespace Quill::Net {
namespace {

constexpr int SHORT_WAIT_MS = 20;

[[noreturn]] void Fail(const std::string& what, int error = errno) {
    throw std::system_error(error, std::generic_category(), what);
}

bool MustTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

// Answers the error number, which is 0 on success.
int TryConnect(const Socket& socket, const sockaddr_in& address, Socket::Patience patience) {
    if (connect(socket.Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS)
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

Socket Socket::Connect(const std::string& host, const NameLookup::Addresses& addresses, Patience patience) {
    int error = EHOSTUNREACH;
    for (const sockaddr_in& address : addresses) {
        Socket socket = Create();
        error = TryConnect(socket, address, patience);
        if (error == 0)
            return socket;
    }
    Fail(fmt::format("cannot connect to {}", host), error);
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

} // namespace Quill::Net
