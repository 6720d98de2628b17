#pragma once

#include <string>
#include <string_view>

namespace Quill::Device {

// The system clipboard, reached through the engine and not through the Java side.
class ClipboardUtility {
public:
    static void SetClipboard(std::string_view value);
    static std::string GetClipboard();
};

} // namespace Quill::Device
