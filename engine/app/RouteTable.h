#pragma once
// Reads the kernel's routing tables: an interface that is up counts as online only when it
// holds a default route, so a machine on a cable with no way out is taken as offline.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RouteTable {
public:
    // ipv4: the text of /proc/net/route; ipv6: the text of /proc/net/ipv6_route.
    static bool HasDefaultRouteOn(std::string_view ipv4, std::string_view ipv6,
                                  const std::vector<std::string>& interfaces);
    // The same, read from the running kernel; an unreadable table holds no route.
    static bool HasDefaultRouteOn(const std::vector<std::string>& interfaces);
};

}  // namespace engine
