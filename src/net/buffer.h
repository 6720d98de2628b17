#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <span>

namespace Quill::Net {

// The bytes of a message or of a stream: written at the tail, peeked at from the head and consumed with `Skip`.
// Lack of room or of data is no error: a write then answers 0 and a read false, and nothing has moved. A negative
// length or position raises. Numbers are little-endian.
//
// A buffer reaches another thread by being moved, which leaves behind the object that scripts may know, empty.
class CBuffer final : public Object {
public:
    static constexpr int DEFAULT_BUFFER_SIZE = 1024;
    static constexpr int MAX_BUFFER_SIZE = 524288;

    explicit CBuffer(int bufferLen = DEFAULT_BUFFER_SIZE, int maxBufferLen = MAX_BUFFER_SIZE);
    // `data` is room to write into, not content, and all the room there will be.
    explicit CBuffer(Bytes data);
    CBuffer(CBuffer&& other) noexcept;
    CBuffer& operator=(CBuffer&& other) noexcept;

    ByteView Data() const { return m_Buffer; }
    ByteView Unread() const { return {m_Buffer.data() + m_Head, static_cast<std::size_t>(DataLength())}; }
    int Offset() const { return m_Head; }
    int DataLength() const { return m_Tail - m_Head; }
    int writeIndex() const { return m_Tail; }
    int writeableBytes() const { return BufferLen() - m_Tail; }
    void CleanUp() { m_Head = m_Tail = 0; }

    // The free space, for filling directly; `moveWriteIndex` then says how much was filled.
    std::span<char> Room() { return std::span(m_Buffer).subspan(static_cast<std::size_t>(m_Tail)); }
    void moveWriteIndex(int len);

    // Makes room for `len` more bytes, growing by no more than is missing.
    bool CanWrite(std::int64_t len);
    // Makes room for a read from a socket that has `target` bytes ready.
    bool optimizeAndResize(int target);

    template <class T>
        requires std::is_arithmetic_v<T>
    int Write(T value) {
        return Write(ByteView(reinterpret_cast<const char*>(&value), sizeof value));
    }
    int Write(ByteView bytes);
    // May cut text in the middle of a character.
    int Write(ByteView bytes, int maxLen);

    // These read at `start` bytes from the head, and move `start` past what they read.
    template <class T>
        requires std::is_arithmetic_v<T>
    bool TryGet(T& value, int& start) const {
        using Stored = std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>;
        ByteView bytes;
        const bool found = TryView(bytes, start, sizeof(T));
        value = found ? static_cast<T>(ByteReader(bytes).Read<Stored>()) : T();
        return found;
    }
    bool TryGet(Bytes& bytes, int& start, int len) const;
    bool TryGetText(std::string& text, int& start, int len) const;

    // Fills the whole of `bytes`.
    bool Peek(std::span<char> bytes, int fromIndex) const;
    bool Peek(int len) const { return DataLength() >= len; }
    // False for a length of 0.
    bool Skip(int len);

    // The running cipher. Both directions add to the key the byte that they produce, so `Decrypt` is the inverse of
    // what the server does and not of `Encrypt`. `Encrypt` covers what is unread, `Decrypt` the last `size` bytes.
    void Encrypt(std::uint8_t& cipher);
    void Decrypt(int size, std::uint8_t& cipher);

    std::string printdata() const;

private:
    int BufferLen() const { return static_cast<int>(m_Buffer.size()); }
    // Grows by `size`, and moves what is unread to the front.
    bool Resize(std::int64_t size);
    bool TryView(ByteView& bytes, int& start, int len) const;
    void RunCipher(int from, std::uint8_t& cipher);

    Bytes m_Buffer;
    int m_MaxBufferLen;
    int m_Head = 0;
    int m_Tail = 0;
};

} // namespace Quill::Net
