#pragma once

#include "base/bytes.h"
#include "base/function_ref.h"
#include "net/name_lookup.h"

#include <optional>
#include <span>

namespace Quill::Net {

// A way for bytes to and from a peer that never blocks and never causes a signal. Failures raise.
class Channel {
public:
    virtual ~Channel() = default;

    // How many bytes were put into `room`: 0 when the peer has closed, and nothing while there are none.
    virtual std::optional<std::size_t> Read(std::span<char> room) = 0;
    // How many bytes were taken. The rest must be offered again before anything else.
    virtual std::size_t Write(ByteView bytes) = 0;
    // Tells the peer that no more will come.
    virtual void CloseSend() = 0;
};

// An IPv4 TCP socket, closed with this object. Failures raise `std::system_error`.
class Socket final : public Channel {
public:
    // Asked between short waits for the peer, and raises to give up.
    using Patience = FunctionRef<void()>;

    // Takes over a descriptor that does not block. A negative one raises with `errno`.
    explicit Socket(int descriptor);
    Socket(Socket&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
    ~Socket() override;

    static Socket Create();
    // Tries each address of `host` in turn.
    static Socket Connect(const std::string& host, const NameLookup::Addresses& addresses, Patience patience);

    int Descriptor() const { return m_Descriptor; }
    // How many bytes wait to be read.
    int Available() const;
    // `events` are those of poll().
    void Await(short events, Patience patience) const;

    std::optional<std::size_t> Read(std::span<char> room) override;
    std::size_t Write(ByteView bytes) override;
    void CloseSend() override;
    void CloseRecv();

private:
    int m_Descriptor;
};

} // namespace Quill::Net
