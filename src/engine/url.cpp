/*
 * Judges an address by its characters alone, without unescaping it or looking at what follows the
 * scheme.
 */
#include "engine/url.h"

#include "base/text.h"

#include <algorithm>

namespace Plinth {

std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string scheme = Quill::ToLower(url.substr(0, colon));
    const bool wellFormed = !scheme.empty() && scheme.front() >= 'a' &&
                            scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
    return wellFormed ? scheme : std::string();
}

bool HasControlCharacters(std::string_view url) {
    // As a signed `char`, a UTF-8 byte above 0x7f would be negative and count as below ' '.
    return std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

} // namespace Plinth
