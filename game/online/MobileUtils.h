#pragma once
// Whether the device is online, and whether on a carrier's data network, from the reachability
// the engine reports; no server is asked.
namespace tovrin {

class MobileUtils {
public:
    static bool IsInternetReachable();
    static bool IsOnCarrierData();
    // Also true when there is no network at all.
    static bool IsNotOnCarrierData();
};

}  // namespace tovrin
