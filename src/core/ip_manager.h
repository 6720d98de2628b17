#pragma once

#include "base/text.h"

namespace Quill::Core {

enum class ADDRESSFAM { IPv4, IPv6 };

// Internet addresses in their text form.
class IPManager {
public:
    // The last address of that family on any of the device's interfaces, or the empty text. Nothing for IPv6 on a
    // system without it.
    static NullableText GetIP(ADDRESSFAM family);
    // The first address that the system's name lookup gives. Blocks for as long as that takes.
    static NullableText Resolve(const std::string& hostName);
};

} // namespace Quill::Core
