/*
 * Checks how NetworkReachability judges a list of network interfaces, and that an override
 * replaces the real answer until cleared. InterfaceList builds linked ifaddrs entries by hand, so
 * the rules are tested without depending on the machine's own network.
 */
#include "engine/services/NetworkReachability.h"

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

using namespace eng;

namespace {

// A hand-made interface list, as getifaddrs would give it.
class InterfaceList {
public:
    // A negative family stands for an interface without an address.
    InterfaceList& add(const char* name, unsigned flags, int family) {
        // Entries point into both vectors, so neither may reallocate. Reserving 8 up front
        // guarantees that for up to eight interfaces.
        entries_.reserve(8);
        addresses_.reserve(8);
        addresses_.push_back({});
        addresses_.back().ss_family = static_cast<sa_family_t>(family);
        ifaddrs entry{};
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        entry.ifa_addr = family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&addresses_.back());
        entries_.push_back(entry);
        // Links each entry to the one after it; the last keeps the null ifa_next it was
        // initialised with.
        for (std::size_t i = 0; i + 1 < entries_.size(); ++i) entries_[i].ifa_next = &entries_[i + 1];
        return *this;
    }
    // The pointer is valid while the list lives. A temporary list lasts until the end of the full
    // expression, which covers the call it is passed to.
    const ifaddrs* head() const { return entries_.empty() ? nullptr : &entries_[0]; }

private:
    std::vector<ifaddrs> entries_;
    std::vector<sockaddr_storage> addresses_;
};

constexpr unsigned upAndRunning = IFF_UP | IFF_RUNNING;

// Each refused case breaks one condition: loopback, not running, not up, a link-level AF_PACKET
// address, or no address. In the last list one good entry after two bad ones is enough.
TEST(NetworkReachabilityTest, OnlyAnInterfaceBesidesLoopbackThatIsUpWithAnAddressCounts) {
    EXPECT_FALSE(NetworkReachability::anyInterfaceUp(nullptr));
    EXPECT_FALSE(
        NetworkReachability::anyInterfaceUp(InterfaceList().add("lo", upAndRunning | IFF_LOOPBACK, AF_INET).head()));
    EXPECT_FALSE(NetworkReachability::anyInterfaceUp(InterfaceList().add("eth0", IFF_UP, AF_INET).head()));
    EXPECT_FALSE(NetworkReachability::anyInterfaceUp(InterfaceList().add("eth0", IFF_RUNNING, AF_INET).head()));
    EXPECT_FALSE(NetworkReachability::anyInterfaceUp(InterfaceList().add("eth0", upAndRunning, AF_PACKET).head()));
    EXPECT_FALSE(NetworkReachability::anyInterfaceUp(InterfaceList().add("eth0", upAndRunning, -1).head()));
    EXPECT_TRUE(NetworkReachability::anyInterfaceUp(InterfaceList().add("wlan0", upAndRunning, AF_INET6).head()));
    EXPECT_TRUE(NetworkReachability::anyInterfaceUp(InterfaceList()
                                                        .add("lo", upAndRunning | IFF_LOOPBACK, AF_INET)
                                                        .add("eth0", IFF_UP, AF_INET)
                                                        .add("eth1", upAndRunning, AF_INET)
                                                        .head()));
}

TEST(NetworkReachabilityTest, OverrideDecidesUntilCleared) {
    NetworkReachability reachability;
    const bool real = NetworkReachability::systemHasInterfaceUp();
    // Overriding with the opposite of the real state means a match cannot be a coincidence.
    reachability.setOverride(!real);
    EXPECT_EQ(reachability.isReachable(), !real);
    reachability.setOverride(std::nullopt);
    EXPECT_EQ(reachability.isReachable(), real);
}

} // namespace
