#pragma once
// Gives the button on its object the ordinary click sound, beside whatever the button does.
#include "engine/core/Component.h"

namespace tovrin {

class ButtonClickSound : public engine::Component {
public:
    void Awake() override;
};

}  // namespace tovrin
