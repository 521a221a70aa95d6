#pragma once
// Removes its object for good a set time after its first frame.
#include "engine/core/Component.h"

namespace tovrin {

class DestroyByTime : public engine::Component {
public:
    void Start() override { Invoke(&DestroyByTime::DestroyObject, delay); }

    // Scene value: seconds from the first frame to the removal.
    float delay = 0;

private:
    void DestroyObject();
};

}  // namespace tovrin
