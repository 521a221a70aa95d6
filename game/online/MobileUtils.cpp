/*
 * Answers each question from the engine's reachability at the moment of the call; nothing is kept,
 * so two calls may differ when the network changes between them.
 */
#include "game/online/MobileUtils.h"

#include "engine/app/Application.h"

namespace tovrin {

using engine::Application;
using engine::NetworkReachability;

bool MobileUtils::IsInternetReachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

bool MobileUtils::IsOnCarrierData() {
    return Application::internetReachability() == NetworkReachability::ReachableViaCarrierDataNetwork;
}

bool MobileUtils::IsNotOnCarrierData() { return !IsOnCarrierData(); }

}  // namespace tovrin
