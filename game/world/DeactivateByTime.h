#pragma once
// Hides its object a set time of game time after each time it is shown.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace tovrin {

class DeactivateByTime : public engine::Component {
public:
    void OnEnable() override { StartRoutine(DeactivateRoutine()); }

    // Scene value: seconds of game time from being shown to hiding; a pause holds the wait.
    float delay = 0;

private:
    engine::Routine DeactivateRoutine();
};

}  // namespace tovrin
