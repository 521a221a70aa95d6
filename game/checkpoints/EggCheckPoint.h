#pragma once
// The egg checkpoint run: the runner collects eggs, and dives underground with each.
#include "game/checkpoints/CheckPoint.h"

namespace tovrin {

class EggCheckPoint : public CheckPoint {
public:
    int CurrentCount() override { return currentCount; }
};

}  // namespace tovrin
