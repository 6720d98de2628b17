#include "device/clipboard_utility.h"

#include "engine/clipboard.h"
#include "script/hotfix.h"

namespace Quill::Device {

void ClipboardUtility::SetClipboard(std::string_view value) {
    HOTFIX_STATIC(ClipboardUtility, SetClipboard, value);
    Plinth::Clipboard::SetText(value);
}

std::string ClipboardUtility::GetClipboard() {
    HOTFIX_STATIC(ClipboardUtility, GetClipboard);
    return Plinth::Clipboard::Text();
}

} // namespace Quill::Device
