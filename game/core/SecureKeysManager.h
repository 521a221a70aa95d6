#pragma once
// Hands secret keys set on its object to the protected store, then removes itself so the keys do
// not stay reachable from the scene. The game's keys normally come from the start-up setting
// (platform/InstallStores.h); keys given here only fill in when none were installed.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tovrin {

class SecureKeysManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "SecureKeysManager";

    std::vector<std::string> secretKeys;  // scene value; empty in shipped scenes

    void Awake() override;
};

}  // namespace tovrin
