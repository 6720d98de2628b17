#pragma once

#include "base/files.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quill::Testing {

// The most memory that this process has held so far.
inline std::int64_t PeakBytes() {
    std::istringstream status(ReadFile("/proc/self/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    throw std::runtime_error("the peak memory is not known");
}

} // namespace Quill::Testing
