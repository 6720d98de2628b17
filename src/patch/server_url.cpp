/*
 * Builds the addresses of servers and lets only http and https through. An empty string means no
 * server, and it passes through both functions unchanged.
 */
#include "patch/server_url.h"

#include "base/settings.h"
#include "base/text.h"
#include "engine/url.h"

namespace Quill::Patch {

std::string ServerUrl(std::string_view address) {
    if (address.empty() || address.starts_with('/'))
        return {};
    // The colon in "host:8443" ends no scheme.
    if (!Contains(address.substr(0, address.find('/') + 1), ":/"))
        return "https://" + std::string(address);
    const std::string scheme = Plinth::SchemeOf(address);
    return scheme == "https" || scheme == "http" ? std::string(address) : std::string();
}

std::string ServerUrlFromSetting(std::string_view key, std::string_view path) {
    std::string url = ServerUrl(Settings::Text(key));
    if (url.empty())
        return url;
    // Adds a slash only where the setting has none, so "cdn" and "cdn/" give the same address.
    return url.append(url.ends_with('/') ? "" : "/").append(path);
}

} // namespace Quill::Patch
