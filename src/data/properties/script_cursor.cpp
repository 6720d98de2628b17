/*
 * Turns a script's bytes, remainder and position into a WireReader or WireWriter, and works out
 * the remainder and position to hand back afterwards.
 */
#include "data/properties/script_cursor.h"

namespace Quill::Data {
namespace {

// A position equal to the size is allowed and leaves an empty rest. The sign is tested before the
// cast, which would turn -1 into a huge number.
std::size_t Checked(int startIndex, std::size_t size) {
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > size)
        throw std::out_of_range("the position lies outside the bytes");
    return static_cast<std::size_t>(startIndex);
}

} // namespace

WireReader ReaderAt(ScriptBytes buf, int buflen, int startIndex) {
    // A negative remainder counts as 0; converted unchanged, it would become huge and select the
    // whole rest.
    return WireReader(buf.view.substr(Checked(startIndex, buf.view.size()), std::max(buflen, 0)));
}

WireWriter WriterAt(ByteBuffer& buf, int startIndex) {
    return WireWriter(std::span(buf.bytes).subspan(Checked(startIndex, buf.bytes.size())));
}

// With 10 bytes left at position 4, a result of 3 gives {7, 7} and a negative one gives {10, 4}.
// The 64-bit sums cannot overflow for int arguments.
std::pair<std::int64_t, std::int64_t> Advanced(int buflen, int startIndex, int result) {
    const std::int64_t used = std::max(result, 0);
    return {buflen - used, startIndex + used};
}

std::pair<std::uint32_t, std::uint32_t> ReadHeaderHalves(WireReader& in) {
    const auto [number, type] = in.ReadHeader();
    return {number, type};
}

} // namespace Quill::Data
