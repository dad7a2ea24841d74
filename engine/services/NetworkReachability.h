#pragma once
#include <optional>

struct ifaddrs;

namespace eng {

// Whether the device has a way out to a network: any interface other than loopback
// that is up, running and has an address. Tests and automation can set the answer.
class NetworkReachability {
public:
    bool isReachable() const;
    void setOverride(std::optional<bool> reachable) { override_ = reachable; }
    bool isOverridden() const { return override_.has_value(); }

    static bool anyInterfaceUp(const ifaddrs* interfaces);
    static bool systemHasInterfaceUp();

private:
    std::optional<bool> override_;
};

} // namespace eng
