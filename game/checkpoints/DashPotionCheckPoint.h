#pragma once
// The dash-potion checkpoint run: the runner collects dash potions.
// Until its counting lands it begins as a plain checkpoint: the icon and the count shown.
#include "game/checkpoints/CheckPoint.h"

namespace tovrin {

class DashPotionCheckPoint : public CheckPoint {
public:
    void Begin() override { ResetIconDisplay(); }
    DayNightManager::TimeOfDay GetTimeOfDay() override { return timeOfDay; }
    int CurrentCount() override { return currentCount; }
};

}  // namespace tovrin
