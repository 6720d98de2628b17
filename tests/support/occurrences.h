#pragma once

#include <cstddef>
#include <string_view>

namespace Quill::Testing {

// How many times `part` stands in `text`, overlapping ones included.
inline std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace Quill::Testing
