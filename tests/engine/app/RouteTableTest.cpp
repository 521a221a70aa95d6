/*
 * Feeds RouteTable::HasDefaultRouteOn the text of an IPv4 and an IPv6 routing table plus the names
 * of the interfaces that are up. The tables are composed from the line constants below, so the
 * result does not depend on the machine's own network. An interface counts when it is in the list
 * and one of the tables gives it a usable default route.
 */
#include "engine/app/RouteTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin_test {
namespace {

using engine::RouteTable;

const std::string kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// Destination and mask are zero, which makes it a default route. Flags 0003 combine "route is up"
// (1) with "uses a gateway" (2).
const std::string kDefaultOnEth0 = "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
const std::string kLocalNetOnEth0 = "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
// Differs from kDefaultOnEth0 in the flags alone: 0002 lacks the "up" bit.
const std::string kDownDefaultOnEth0 = "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
const std::string kV6DefaultOnWlan0 =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
    "00000400 00000001 00000000 00000003 wlan0\n";
// The kernel lists an unreachable default on loopback; it is no way out.
const std::string kV6UnreachableOnLo =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200 lo\n";

TEST(RouteTable, AnInterfaceCountsOnlyWhenItHoldsADefaultRoute) {
    struct Case {
        const char* what;
        std::string ipv4;
        std::string ipv6;
        std::vector<std::string> up;
        bool online;
    };
    const Case cases[] = {
        {"a default route over an interface that is up", kHeader + kLocalNetOnEth0 + kDefaultOnEth0, "", {"eth0"}, true},
        {"an interface up but only a local route", kHeader + kLocalNetOnEth0, kV6UnreachableOnLo, {"eth0"}, false},
        {"the default route is over an interface that is not up", kHeader + kDefaultOnEth0, "", {"wlan0"}, false},
        {"a default route not marked up", kHeader + kDownDefaultOnEth0, "", {"eth0"}, false},
        {"an IPv6 default route only", kHeader, kV6DefaultOnWlan0, {"wlan0"}, true},
        {"no interface up at all", kHeader + kDefaultOnEth0, kV6DefaultOnWlan0, {}, false},
        {"unreadable tables", "", "", {"eth0"}, false},
        {"damaged lines", kHeader + "eth0 00000000\n\x01\x02 garbage\n", "zz 00 lo\n", {"eth0"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RouteTable::HasDefaultRouteOn(c.ipv4, c.ipv6, c.up), c.online) << c.what;
    }
}

}  // namespace
}  // namespace tovrin_test
