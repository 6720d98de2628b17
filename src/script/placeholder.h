#pragma once

#include <span>
#include <string_view>

namespace Quill::Script {

// Declares classes that have nothing but a name in the namespace `space` and a constructor without arguments.
// Scripts give them behaviour through the hot-fix slot "ctor", which gets each new instance.
void DeclarePlaceholders(std::string_view space, std::span<const std::string_view> names);

} // namespace Quill::Script
