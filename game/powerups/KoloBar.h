#pragma once
// Draws the Kolo meter: the meter only sets the value the bar eases toward.
#include "engine/core/Component.h"

namespace tovrin {

class KoloBar : public engine::Component {
public:
    void SetTarget(float value) { target = value; }

    float target = 0;
};

}  // namespace tovrin
