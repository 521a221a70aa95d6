#pragma once
// The egg checkpoint run: the runner collects eggs, and dives underground with each.
// Until its counting lands it begins as a plain checkpoint: the icon and the count shown.
#include "game/checkpoints/CheckPoint.h"

namespace tovrin {

class EggCheckPoint : public CheckPoint {
public:
    void Begin() override { ResetIconDisplay(); }
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

}  // namespace tovrin
