#pragma once

#include "base/object.h"

#include <string>

namespace Quill::Core {

// What is put before a path to make it the address of a web request.
class CommonInfo : public Object {
public:
    CommonInfo();

    // For packaged files.
    static inline std::string WWW_PREFIX;
    // For files on the device.
    static inline std::string WWW_LOCAL_PREFIX = "file://";
};

} // namespace Quill::Core
