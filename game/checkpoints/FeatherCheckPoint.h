#pragma once
// The feather checkpoint run: the runner collects feathers.
// Until its counting lands it begins as a plain checkpoint: the icon and the count shown.
#include "game/checkpoints/CheckPoint.h"

namespace tovrin {

class FeatherCheckPoint : public CheckPoint {
public:
    void Begin() override { ResetIconDisplay(); }
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

}  // namespace tovrin
