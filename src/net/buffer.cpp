#include "net/buffer.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Net {
namespace {

void RequireInRange(bool condition) {
    if (!condition)
        throw std::out_of_range("a length or position is outside the buffer");
}

} // namespace

CBuffer::CBuffer(int bufferLen, int maxBufferLen) : m_MaxBufferLen(maxBufferLen) {
    RequireInRange(bufferLen >= 0 && bufferLen <= maxBufferLen);
    m_Buffer.resize(static_cast<std::size_t>(bufferLen));
}

CBuffer::CBuffer(Bytes data) : m_Buffer(std::move(data)), m_MaxBufferLen(BufferLen()) {
    RequireInRange(std::in_range<int>(m_Buffer.size()));
}

CBuffer::CBuffer(CBuffer&& other) noexcept : m_MaxBufferLen(0) {
    *this = std::move(other);
}

CBuffer& CBuffer::operator=(CBuffer&& other) noexcept {
    m_Buffer = std::exchange(other.m_Buffer, {});
    m_MaxBufferLen = other.m_MaxBufferLen;
    m_Head = std::exchange(other.m_Head, 0);
    m_Tail = std::exchange(other.m_Tail, 0);
    return *this;
}

void CBuffer::moveWriteIndex(int len) {
    RequireInRange(len >= -DataLength() && len <= writeableBytes());
    m_Tail += len;
}

bool CBuffer::Resize(std::int64_t size) {
    if (size > m_MaxBufferLen - BufferLen())
        return false;
    if (m_Head > 0) {
        std::memmove(m_Buffer.data(), m_Buffer.data() + m_Head, static_cast<std::size_t>(DataLength()));
        m_Tail -= std::exchange(m_Head, 0);
    }
    m_Buffer.resize(m_Buffer.size() + static_cast<std::size_t>(size));
    return true;
}

bool CBuffer::CanWrite(std::int64_t len) {
    if (writeableBytes() < len)
        Resize(0);
    return writeableBytes() >= len || Resize(len - writeableBytes());
}

bool CBuffer::optimizeAndResize(int target) {
    if (writeableBytes() > target)
        return true;
    if (!Resize(target))
        Resize(0);
    return writeableBytes() > target || Resize(std::int64_t{2} * target);
}

int CBuffer::Write(ByteView bytes) {
    if (!CanWrite(std::ssize(bytes)))
        return 0;
    const int written = static_cast<int>(bytes.copy(m_Buffer.data() + m_Tail, bytes.size()));
    m_Tail += written;
    return written;
}

int CBuffer::Write(ByteView bytes, int maxLen) {
    RequireInRange(maxLen >= 0);
    return Write(bytes.substr(0, static_cast<std::size_t>(maxLen)));
}

bool CBuffer::TryView(ByteView& bytes, int& start, int len) const {
    RequireInRange(start >= 0 && len >= 0);
    if (len > DataLength() - start)
        return false;
    bytes = Unread().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(len));
    start += len;
    return true;
}

bool CBuffer::TryGet(Bytes& bytes, int& start, int len) const {
    ByteView view;
    const bool found = TryView(view, start, len);
    bytes = view;
    return found;
}

bool CBuffer::TryGetText(std::string& text, int& start, int len) const {
    const bool found = TryGet(text, start, len);
    text = WellFormed(text);
    return found;
}

bool CBuffer::Peek(std::span<char> bytes, int fromIndex) const {
    ByteView view;
    if (!std::in_range<int>(bytes.size()) || !TryView(view, fromIndex, static_cast<int>(bytes.size())))
        return false;
    view.copy(bytes.data(), bytes.size());
    return true;
}

bool CBuffer::Skip(int len) {
    RequireInRange(len >= 0);
    if (len == 0 || len > DataLength())
        return false;
    m_Head += len;
    return true;
}

void CBuffer::RunCipher(int from, std::uint8_t& cipher) {
    std::uint8_t key = cipher;
    for (char& byte : std::span(m_Buffer.data() + from, m_Buffer.data() + m_Tail)) {
        byte = static_cast<char>(byte ^ key);
        key += static_cast<std::uint8_t>(byte);
    }
    cipher = key;
}

void CBuffer::Encrypt(std::uint8_t& cipher) {
    RunCipher(m_Head, cipher);
}

void CBuffer::Decrypt(int size, std::uint8_t& cipher) {
    RequireInRange(size <= m_Tail);
    RunCipher(m_Tail - std::max(size, 0), cipher);
}

std::string CBuffer::printdata() const {
    std::string text;
    for (const unsigned char byte : Unread())
        text += fmt::format(" {:x}", byte);
    return text;
}

} // namespace Quill::Net
