#include "core/ip_manager.h"

#include "base/scope_exit.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quill::Core {
namespace {

NullableText AddressText(const sockaddr& address) {
    char text[NI_MAXHOST];
    const socklen_t size = address.sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (getnameinfo(&address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0)
        return std::nullopt;
    return text;
}

bool SupportsIPv6() {
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe >= 0)
        close(probe);
    return probe >= 0;
}

} // namespace

NullableText IPManager::GetIP(ADDRESSFAM family) {
    if (family == ADDRESSFAM::IPv6 && !SupportsIPv6())
        return std::nullopt;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return "";
    const ScopeExit release([&] { freeifaddrs(first); });

    const int wanted = family == ADDRESSFAM::IPv4 ? AF_INET : AF_INET6;
    std::string last;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == wanted)
            last = AddressText(*entry->ifa_addr).value_or(last);
    }
    return last;
}

NullableText IPManager::Resolve(const std::string& hostName) {
    addrinfo* first = nullptr;
    if (hostName.find('\0') != std::string::npos || getaddrinfo(hostName.c_str(), nullptr, nullptr, &first) != 0)
        return std::nullopt;
    const ScopeExit release([&] { freeaddrinfo(first); });
    return AddressText(*first->ai_addr);
}

} // namespace Quill::Core
