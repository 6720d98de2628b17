/*
 * Turns a host into IPv4 socket addresses without holding up the caller. The constructor either
 * fills the outcome itself or leaves that to a detached thread, and `Result` polls it. Object and
 * thread share ownership of the outcome, so the object may be destroyed while its lookup still
 * runs.
 */
#include "net/name_lookup.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace Quill::Net {
namespace {

std::mutex g_ResolverLock;
NameLookup::Resolver g_Resolver;

// Hands out a copy, so the lock is free during a lookup and a later `SetResolver` does not disturb
// it.
NameLookup::Resolver CurrentResolver() {
    const std::lock_guard lock(g_ResolverLock);
    return g_Resolver ? g_Resolver : &NameLookup::SystemResolver;
}

} // namespace

// `lock` guards the rest; `addresses` and `failure` mean something only once `done` is set.
struct NameLookup::Outcome {
    std::mutex lock;
    bool done = false;
    Addresses addresses;
    std::exception_ptr failure;
};

NameLookup::Addresses NameLookup::SystemResolver(const std::string& host, std::uint16_t port) {
    // Without a socket type, each address would come back once per type.
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::system_error(EHOSTUNREACH, std::generic_category(),
                                fmt::format("cannot resolve {} ({})", host, gai_strerror(error)));
    }
    Addresses addresses;
    // The cast holds because only AF_INET was asked for.
    for (const addrinfo* each = found; each; each = each->ai_next)
        addresses.push_back(*reinterpret_cast<const sockaddr_in*>(each->ai_addr));
    freeaddrinfo(found);
    return addresses;
}

void NameLookup::SetResolver(Resolver resolver) {
    const std::lock_guard lock(g_ResolverLock);
    g_Resolver = std::move(resolver);
}

NameLookup::NameLookup(const std::string& host, std::uint16_t port) : m_Outcome(std::make_shared<Outcome>()) {
    sockaddr_in numeric{.sin_family = AF_INET, .sin_port = htons(port)};
    // No lock is needed yet, as no other thread knows this outcome.
    if (inet_pton(AF_INET, host.c_str(), &numeric.sin_addr) == 1) {
        m_Outcome->done = true;
        m_Outcome->addresses.push_back(numeric);
        return;
    }
    std::thread([outcome = m_Outcome, resolver = CurrentResolver(), host, port] {
        Addresses addresses;
        std::exception_ptr failure;
        try {
            addresses = resolver(host, port);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // Taken only after the resolver has returned, so `Result` never waits for a name server.
        const std::lock_guard lock(outcome->lock);
        outcome->addresses = std::move(addresses);
        outcome->failure = failure;
        outcome->done = true;
    }).detach();
}

std::optional<NameLookup::Addresses> NameLookup::Result() const {
    const std::lock_guard lock(m_Outcome->lock);
    if (!m_Outcome->done)
        return std::nullopt;
    if (m_Outcome->failure)
        std::rethrow_exception(m_Outcome->failure);
    return m_Outcome->addresses;
}

} // namespace Quill::Net
