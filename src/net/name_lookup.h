#pragma once

#include <netinet/in.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Net {

// Finds the addresses of a host away from the network thread, since the system's lookup blocks for as long as the
// name server takes. A lookup cannot be cut short: one that is no longer wanted ends on its own thread and is dropped.
class NameLookup {
public:
    using Addresses = std::vector<sockaddr_in>;
    // Blocks, and raises when the host cannot be found. Any thread may run it.
    using Resolver = std::function<Addresses(const std::string& host, std::uint16_t port)>;

    // What the system says, IPv4 only.
    static Addresses SystemResolver(const std::string& host, std::uint16_t port);
    // Puts another in its place, for the lookups that start from now on; an empty one restores the system's.
    static void SetResolver(Resolver resolver);

    // A dotted address is answered at once, and a name on a thread of its own.
    NameLookup(const std::string& host, std::uint16_t port);

    // Nothing while the lookup runs. Raises what it raised.
    std::optional<Addresses> Result() const;

private:
    struct Outcome;

    std::shared_ptr<Outcome> m_Outcome;
};

} // namespace Quill::Net
