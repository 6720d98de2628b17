#include "data/properties/wire_writer.h"

#include <algorithm>

namespace Quill::Data {

void WireWriter::Fail(int error) {
    if (!Failed())
        m_Error = m_Depth > 1 ? ERR_MALFORMED_DATA : error;
}

void WireWriter::WriteObjectSize(std::uint32_t size) {
    size = std::min(size, PROPERTIES_SERIALIZABLE_OBJECT_MAX_LEN - 1);
    std::memcpy(Claim(PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE), &size, PROPERTIES_SERIALIZABLE_OBJECT_LEN_SIZE);
}

void WireWriter::WriteBytes(ByteView bytes) {
    WriteU64(bytes.size());
    // A script may write a buffer into itself.
    std::char_traits<char>::move(Claim(bytes.size()), bytes.data(), bytes.size());
}

void WireWriter::WriteZeros(std::size_t count) {
    std::fill_n(Claim(count), count, '\0');
}

void WireWriter::RaiseFull() {
    throw PropertyException();
}

} // namespace Quill::Data
