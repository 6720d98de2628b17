/*
 * Answers questions about the device and hands addresses to outside programs, through Linux and
 * Java calls. Reachability is read from the list of network interfaces: each is judged by its
 * flags, address and name, and the best verdict wins. A simulated list, once set, goes through
 * that same judgement.
 */
#include "engine/platform.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/java.h"
#include "engine/url.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace Plinth {
using namespace Quill;
namespace {

// By these, "rmnet0" is mobile data and "wlan0" a local network.
constexpr std::string_view MODEM_PREFIXES[] = {"ww", "rmnet", "ccmni"};
constexpr const char* MODEL_FILES[] = {"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"};

const ifaddrs* g_SimulatedInterfaces = nullptr;

// An interface gives itself a link-local address when no network has given it one.
bool IsRoutable(const sockaddr* address) {
    if (address && address->sa_family == AF_INET)
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != (169 << 8 | 254);
    if (address && address->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return false;
}

NetworkReachability ReachabilityThrough(const ifaddrs& interface) {
    // The loopback flag stays in the mask so that the comparison below, which lacks it, turns
    // loopback away.
    const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    if (state != (IFF_UP | IFF_RUNNING) || !IsRoutable(interface.ifa_addr))
        return NetworkReachability::NotReachable;
    const std::string_view name = interface.ifa_name;
    const bool modem = std::ranges::any_of(MODEM_PREFIXES, [&](auto prefix) { return name.starts_with(prefix); });
    return modem ? NetworkReachability::MobileData : NetworkReachability::LocalNetwork;
}

NetworkReachability BestOf(const ifaddrs* interfaces) {
    NetworkReachability best = NetworkReachability::NotReachable;
    // `std::max` goes by the order of the enumerators, so a local network beats mobile data. An
    // empty list is not reachable.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        best = std::max(best, ReachabilityThrough(*each));
    return best;
}

bool StartDetached(std::string program, std::string argument) {
    // A browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    // `posix_spawnp` takes writable strings, which is why both parameters are held by value.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) != 0)
        return false;
    // Someone must wait for the child, or it stays a zombie after it exits. Its exit status is
    // dropped, so true means only that the program started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

NetworkReachability Platform::InternetReachability() {
    if (g_SimulatedInterfaces)
        return BestOf(g_SimulatedInterfaces);
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    const ScopeExit release([&] { freeifaddrs(interfaces); });
    return BestOf(interfaces);
}

void Platform::SimulateInterfaces(const ifaddrs* interfaces) {
    // Only the pointer is kept, so the list must outlive its use here.
    g_SimulatedInterfaces = interfaces;
}

std::string Platform::DeviceModel() {
    for (const char* path : MODEL_FILES) {
        std::ifstream file(path);
        // Device tree strings end in a zero byte, hence the delimiter. A missing or empty file
        // fails the read, and the next path is tried.
        if (std::string model; std::getline(file, model, '\0'))
            return std::string(Trim(model));
    }
    return {};
}

bool Platform::Vibrate() try {
    JavaClass::CurrentActivity()->Call("vibrate");
    return true;
} catch (const JavaError&) {
    return false;
}

bool Platform::OpenURL(std::string_view url) {
    url = Trim(url);
    const std::string scheme = SchemeOf(url);
    if (scheme.empty() || scheme == "file" || HasControlCharacters(url))
        return false;
    return StartDetached("xdg-open", std::string(url));
}

} // namespace Plinth
