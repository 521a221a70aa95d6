/*
 * Arms a mission and decides what happens when its objective is reached. Activate makes sure there
 * is an objective, building one for power-up missions, and creates new trackers for it and for the
 * optional condition. OnObjectiveReached then either completes the mission through its set or
 * starts the count again.
 */
#include "game/missions/Mission.h"

#include <string>

#include "engine/core/Log.h"
#include "game/missions/MissionSet.h"
#include "game/missions/MissionTally.h"
#include "game/missions/PowerUpPickupObjectives.h"

namespace tovrin {
namespace {

std::string Named(const Mission& mission) { return "Mission \"" + mission.id + "\""; }

}  // namespace

Mission::Mission() = default;
Mission::~Mission() = default;

void Mission::Activate() {
    if (missionObjectiveType == MissionObjectiveType::PICK_UP_POWER_UPS) {
        // Built anew at each activation, so the objective follows the current power-up fields.
        BuildPowerUpObjective();
    } else if (!objective) {
        engine::Debug::LogWarning(Named(*this) + " has no objective; it is not armed");
    }
    if (!objective) {
        // Nor may the last run's tracker complete it.
        missionObjectiveInstance.reset();
        missionConditionInstance.reset();
        active = false;
        return;
    }
    missionObjectiveInstance = objective->CreateTracker();
    missionObjectiveInstance->Init(this);
    if (condition) {
        missionConditionInstance = condition->CreateTracker();
        missionConditionInstance->Init(this);
    }
    active = true;
    // Missions that could not be armed have returned above and are not counted.
    MissionTally::CountArmed();
}

void Mission::OnObjectiveReached() {
    // A mission without a condition completes at once; a condition that has no tracker counts as
    // not met.
    if (!condition || (missionConditionInstance && missionConditionInstance->IsMet())) {
        Complete();
        return;
    }
    // The mission stays active, and the objective must be reached again from the start.
    missionObjectiveInstance->Reset();
}

void Mission::Complete() {
    if (MissionSet* set = missionSet.get()) set->OnMissionCompleted(*this);
    active = false;
}

void Mission::BuildPowerUpObjective() {
    if (missionObjectiveType != MissionObjectiveType::PICK_UP_POWER_UPS) return;
    std::shared_ptr<PowerUpPickupObjective> built =
        pickUpAnyPowerUp ? std::make_shared<PowerUpPickupObjectives::AnyPowerUpPickupObjective>()
                         : PowerUpPickupObjectives::ForType(specificPowerUpToPickUp);
    if (!built) {
        engine::Debug::LogWarning(Named(*this) + ": power-up kind " + std::to_string(specificPowerUpToPickUp) +
                                  " gives no pick-up event to count; it is not armed");
        // Dropping the earlier objective sends Activate down its unarmed branch instead of
        // counting the previous kind.
        objective.reset();
        return;
    }
    built->amount = numberOfPowerUpsToPickUp;
    objective = std::move(built);
}

}  // namespace tovrin
