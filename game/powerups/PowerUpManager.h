#pragma once
// State of the timed power-ups during a run; lives on the run manager's object.
#include "engine/core/Component.h"

namespace tovrin {

class PowerUpManager : public engine::Component {
public:
    bool IsDashActive() const { return dashActive; }
    // From SetEggActive(true) to SetEggActive(false).
    bool IsEggActive() const { return eggActive; }

    // Written directly by the dash timer and by pick-ups at the end of a run.
    bool dashActive = false;

protected:
    bool eggActive = false;
};

}  // namespace tovrin
