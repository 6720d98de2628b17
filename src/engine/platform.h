#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ifaddrs;

namespace Plinth {

enum class NetworkReachability { NotReachable, MobileData, LocalNetwork };

// What the operating system knows, and does for us. Main thread only.
class Platform {
public:
    // The best kind of network that the device is connected to. Nothing is sent to find out.
    static NetworkReachability InternetReachability();
    // Makes `InternetReachability` see these interfaces in place of the device's; null ends that.
    static void SimulateInterfaces(const ifaddrs* interfaces);

    // The maker's name for this device; empty when it has none.
    static std::string DeviceModel();

    // One short buzz. False on a device that cannot vibrate.
    static bool Vibrate();

    // Hands an address to the browser, or to the app that is registered for its scheme, without waiting for it.
    // False when no opener can be started. Addresses may come from a server, so local files are refused.
    static bool OpenURL(std::string_view url);
};

} // namespace Plinth
