#pragma once

#include <string>
#include <string_view>

namespace Quill::Testing {

// A multipart body as a test spells it out: the boundary that its content type names, written as "B".
inline std::string WithBoundaryB(std::string_view contentType, std::string body) {
    const std::string boundary(contentType.substr(contentType.find("boundary=") + 9));
    for (std::size_t at = body.find(boundary); at != std::string::npos; at = body.find(boundary, at))
        body.replace(at, boundary.size(), "B");
    return body;
}

// One field of such a body.
inline std::string Part(std::string_view name, std::string_view value) {
    return "--B\r\nContent-Disposition: form-data; name=\"" + std::string(name) + "\"\r\n\r\n" + std::string(value) +
           "\r\n";
}

} // namespace Quill::Testing
