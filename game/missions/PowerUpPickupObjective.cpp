#include "game/missions/PowerUpPickupObjective.h"

namespace tovrin {

void PowerUpPickupObjective::Tracker::UpdateProgress() { progress = PercentOf(count, objective->amount); }

// Progress keeps its last value until the next count.
void PowerUpPickupObjective::Tracker::Reset() { count = 0; }

void PowerUpPickupObjective::Tracker::Increment() {
    ++count;
    UpdateProgress();
    if (count == objective->amount) ReportReached();
}

}  // namespace tovrin
