#pragma once
// The in-run counters of the five stored special power-ups. The power-up manager asks
// them to refresh when a pick-up adds to the stock.
#include "engine/core/Component.h"

namespace tovrin {

class SpecialPowerupsManager : public engine::Component {
public:
    // Virtual so that tests can see the refreshes.
    virtual void refreshTexts() {}
};

}  // namespace tovrin
