#pragma once

#include "base/object.h"
#include "base/text.h"

#include <filesystem>

namespace Quill::Core {

// Reads UTF-8 text line by line, past a byte-order mark; bytes that are not UTF-8 read as replacement characters.
// A line ends at LF, CR or CR LF. Reading a closed one raises.
class LineReader final : public Object {
public:
    explicit LineReader(std::string_view text) : m_Text(WellFormed(WithoutByteOrderMark(text))) {}
    static Ref<LineReader> Open(const std::filesystem::path& path);

    bool EndOfStream() const { return Rest().empty(); }
    // Null at the end.
    NullableText ReadLine();
    std::size_t LinesRead() const { return m_LinesRead; }

    void Close() { m_Text.reset(); }

private:
    std::string_view Rest() const;

    NullableText m_Text;
    std::size_t m_Position = 0;
    std::size_t m_LinesRead = 0;
};

} // namespace Quill::Core
