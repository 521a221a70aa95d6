#pragma once
// The runner's lane movement. The tutorial-rewind event is declared here; the movement
// itself does not listen to it.
#include "engine/core/Component.h"

namespace tovrin {

class ITrainingStepListener {
public:
    virtual ~ITrainingStepListener() = default;
    virtual void OnTrainingStep() = 0;
};

class PlayerMovement : public engine::Component {};

}  // namespace tovrin
