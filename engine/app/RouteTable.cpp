/*
 * Decides whether one of the named interfaces holds a default route by parsing the kernel's IPv4
 * and IPv6 tables as text. The overload taking only names reads both tables and passes them to the
 * other, which touches no files and can run on sample text. The first matching row ends the
 * search.
 */
#include "engine/app/RouteTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct RouteTuning {
    const char* ipv4Table = "/proc/net/route";
    const char* ipv6Table = "/proc/net/ipv6_route";
    unsigned routeUp = 0x1;                     // RTF_UP
    std::size_t maxTableBytes = 1 << 20;        // a routing table is never near this
};
constexpr RouteTuning kTuning{};

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(std::move(f));
    return fields;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Unparsable text gives 0, so a row with bad flags counts as not up.
unsigned Hex(const std::string& text) {
    try {
        return static_cast<unsigned>(std::stoul(text, nullptr, 16));
    } catch (...) {
        return 0;
    }
}

// Reads up to the cap, then trims to what arrived; a file that cannot be opened yields empty text.
std::string ReadTable(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    text.resize(kTuning.maxTableBytes);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
}

}  // namespace

bool RouteTable::HasDefaultRouteOn(std::string_view ipv4, std::string_view ipv6,
                                   const std::vector<std::string>& interfaces) {
    std::istringstream v4{std::string(ipv4)};
    std::string line;
    std::getline(v4, line);  // the header
    while (std::getline(v4, line)) {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        const auto f = Fields(line);
        // The size check guards the indexing. Destination and mask must both be zero, and flags
        // "0003" pass because 3 & 1 is set.
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" && (Hex(f[3]) & kTuning.routeUp) &&
            Listed(interfaces, f[0])) {
            return true;
        }
    }
    std::istringstream v6{std::string(ipv6)};
    while (std::getline(v6, line)) {
        // Destination prefix-length source source-length next-hop metric refcnt use flags iface
        const auto f = Fields(line);
        // Sixteen zero bytes are written as 32 digits; prefix length "00" makes it the default.
        if (f.size() >= 10 && f[0] == std::string(32, '0') && f[1] == "00" && (Hex(f[8]) & kTuning.routeUp) &&
            Listed(interfaces, f[9])) {
            return true;
        }
    }
    return false;
}

bool RouteTable::HasDefaultRouteOn(const std::vector<std::string>& interfaces) {
    return HasDefaultRouteOn(ReadTable(kTuning.ipv4Table), ReadTable(kTuning.ipv6Table), interfaces);
}

}  // namespace engine
