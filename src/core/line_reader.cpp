#include "core/line_reader.h"

#include "base/files.h"

namespace Quill::Core {

Ref<LineReader> LineReader::Open(const std::filesystem::path& path) {
    return New<LineReader>(ReadFile(path));
}

NullableText LineReader::ReadLine() {
    const std::string_view rest = Rest();
    if (rest.empty())
        return std::nullopt;
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    const std::size_t mark = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    m_Position += std::min(line.size() + mark, rest.size());
    ++m_LinesRead;
    return std::string(line);
}

std::string_view LineReader::Rest() const {
    if (!m_Text)
        throw std::logic_error("the reader is closed");
    return std::string_view(*m_Text).substr(m_Position);
}

} // namespace Quill::Core
