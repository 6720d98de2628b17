/*
 * Exposes the byte buffer and its manager to scripts. Results that C++ hands back through
 * reference arguments come out here as extra return values, in the order found, value, next start.
 * BindBuffer declares the class with its byte and text methods, and BindNumber then adds a pair of
 * methods for each number type.
 */
#include "net/bindings/bindings.h"
#include "net/buffer_mgr.h"
#include "script/bind.h"

#include <optional>

namespace Quill::Net {
namespace {

using namespace Script;

// A script's number has no width, so the name says it: WriteInt16(value), and TryGetInt16(start) with the results
// found, value and next start.
template <class T>
void BindNumber(const std::string& name) {
    // No name is given here because BindBuffer has already declared the class, so that has to
    // happen first.
    Class<CBuffer>().Method("Write" + name, &CBuffer::Write<T>).Method("TryGet" + name, [](CBuffer& self, int start) {
        T value{};
        // Braces evaluate from left to right, so TryGet has updated value and start before they
        // are copied into the tuple. The script's own start does not change; it has to go on with
        // the returned one.
        return std::tuple{self.TryGet(value, start), value, start};
    });
}

std::tuple<bool, std::string, int> TryGetText(CBuffer& self, int start, int len) {
    std::string value;
    return {self.TryGetText(value, start, len), value, start};
}

// Bytes that are not there are none, where a text that is not there is empty.
std::tuple<bool, std::optional<Bytes>, int> TryGetBytes(CBuffer& self, int start, int len) {
    Bytes value;
    // The outcome is kept in a variable because it both heads the result and decides whether the
    // bytes are handed over.
    const bool found = self.TryGet(value, start, len);
    return {found, found ? std::optional(std::move(value)) : std::nullopt, start};
}

void BindBuffer() {
    // Overloaded methods are wrapped in lambdas or picked by signature, so that each entry names
    // one exact function. Encrypt and Decrypt work on the lambda's own copy of the cipher and
    // return it, so a script must store the answer for its next call.
    Class<CBuffer>("Quill.Engine.Common.CBuffer")
        .Constructor<int, int>()
        .Constructor<Bytes>()
        .Constant("DEFAULT_BUFFER_SIZE", CBuffer::DEFAULT_BUFFER_SIZE)
        .Constant("MAX_BUFFER_SIZE", CBuffer::MAX_BUFFER_SIZE)
        .Property("Data", &CBuffer::Data)
        .Property("Offset", &CBuffer::Offset)
        .Property("DataLength", &CBuffer::DataLength)
        .Method("writeIndex", &CBuffer::writeIndex)
        .Method("writeableBytes", &CBuffer::writeableBytes)
        .Method("moveWriteIndex", &CBuffer::moveWriteIndex)
        .Method("CleanUp", &CBuffer::CleanUp)
        .Method("CanWrite", &CBuffer::CanWrite)
        .Method("optimizeAndResize", &CBuffer::optimizeAndResize)
        .Method("Write", [](CBuffer& self, ByteView bytes) { return self.Write(bytes); })
        .Method("Write", [](CBuffer& self, ByteView bytes, int maxLen) { return self.Write(bytes, maxLen); })
        .Method("TryGet", TryGetBytes)
        .Method("TryGetText", TryGetText)
        .Method("Peek", Pick<int>(&CBuffer::Peek))
        .Method("Peek", [](CBuffer& self, ByteBuffer& into, int fromIndex) { return self.Peek(into.bytes, fromIndex); })
        .Method("Skip", &CBuffer::Skip)
        // These two answer the key to go on with.
        .Method("Encrypt", [](CBuffer& self, std::uint8_t cipher) { return self.Encrypt(cipher), cipher; })
        .Method("Decrypt",
                [](CBuffer& self, int size, std::uint8_t cipher) { return self.Decrypt(size, cipher), cipher; })
        .Method("printdata", &CBuffer::printdata);

    // The plain names Write and TryGet belong to the byte versions above, hence a suffix for each
    // type.
    BindNumber<bool>("Bool");
    BindNumber<std::int8_t>("SByte");
    BindNumber<std::uint8_t>("Byte");
    BindNumber<std::int16_t>("Int16");
    BindNumber<std::uint16_t>("UInt16");
    BindNumber<std::int32_t>("Int32");
    BindNumber<std::uint32_t>("UInt32");
    BindNumber<std::int64_t>("Int64");
    BindNumber<std::uint64_t>("UInt64");
    BindNumber<float>("Float");
    BindNumber<double>("Double");
}

} // namespace

void BindBuffers() {
    BindBuffer();
    // CreateBuffer wraps the manager's buffer in an object that a script can hold. ReleaseBuffer
    // moves the contents back out of that object, so the script must not use it afterwards.
    Class<CBufferMgr>("Quill.Engine.Common.CBufferMgr")
        .StaticProperty("Inst", &CBufferMgr::Inst)
        .Method("CreateBuffer", [](CBufferMgr& self) { return New<CBuffer>(self.CreateBuffer()); })
        .Method("ReleaseBuffer", [](CBufferMgr& self, CBuffer& buffer) { self.ReleaseBuffer(std::move(buffer)); });
}

} // namespace Quill::Net
