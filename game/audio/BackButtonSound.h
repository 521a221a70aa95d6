#pragma once
// Gives the back or close button on its object the back-button click, beside what it does.
#include "engine/core/Component.h"

namespace tovrin {

class BackButtonSound : public engine::Component {
public:
    void Awake() override;
};

}  // namespace tovrin
