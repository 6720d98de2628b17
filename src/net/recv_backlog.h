#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace Quill::Net {

// The bytes that one stream has received and the main thread has yet to handle. The network thread adds each
// message's share as it posts the message, and the share comes off again when the main thread is done with the
// message or drops it, on whichever thread that happens; it outlives the stream that took it.
class RecvBacklog {
public:
    // Moves, and comes off the backlog when it is destroyed.
    class Share {
    public:
        Share(std::shared_ptr<std::atomic<std::int64_t>> total, std::int64_t bytes)
            : m_Total(std::move(total)), m_Bytes(bytes) {
            *m_Total += m_Bytes;
        }
        Share(Share&& other) noexcept : m_Total(std::move(other.m_Total)), m_Bytes(other.m_Bytes) {}
        ~Share() {
            if (m_Total)
                *m_Total -= m_Bytes;
        }

        std::int64_t Bytes() const { return m_Bytes; }

    private:
        std::shared_ptr<std::atomic<std::int64_t>> m_Total;
        std::int64_t m_Bytes;
    };

    Share Add(std::int64_t bytes) { return {m_Total, bytes}; }
    std::int64_t Bytes() const { return *m_Total; }

private:
    std::shared_ptr<std::atomic<std::int64_t>> m_Total = std::make_shared<std::atomic<std::int64_t>>(0);
};

} // namespace Quill::Net
