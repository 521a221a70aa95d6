#pragma once
// Gives the toggle on its object a click at every change, on or off.
#include "engine/core/Component.h"

namespace tovrin {

class TogglerSwitchSound : public engine::Component {
public:
    void Awake() override;
};

}  // namespace tovrin
