/*
 * Answers whether a network is available, from the override if one is set and otherwise from the
 * system's interface list or the browser. It looks only at interface state and contacts no host.
 */
#include "engine/services/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

bool NetworkReachability::isReachable() const { return override_ ? *override_ : systemHasInterfaceUp(); }

bool NetworkReachability::anyInterfaceUp(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // getifaddrs() may list an interface without an address, and the family is read through
        // this pointer.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        return true;
    }
    return false;
}

bool NetworkReachability::systemHasInterfaceUp() {
#ifdef __EMSCRIPTEN__
    // The page sees no interfaces; the browser says whether it is online.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    ifaddrs* interfaces = nullptr;
    // If the list cannot be had, the device counts as unreachable.
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = anyInterfaceUp(interfaces);
    // The list is allocated by getifaddrs(), so it is freed here, after the last use of its
    // entries.
    freeifaddrs(interfaces);
    return up;
#endif
}

} // namespace eng
