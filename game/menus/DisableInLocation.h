#pragma once
// Hides its object outside Ethiopia when asked to; the stored "LocationEthiopia" is read only,
// nothing in the game writes it.
#include "engine/core/Component.h"

namespace tovrin {

class DisableInLocation : public engine::Component {
public:
    void Awake() override;

    bool mDisableOutsideEthiopia = false;
};

}  // namespace tovrin
