#pragma once
// A small per-run goal, such as picking up three bones in one run: armed at every run start,
// completed once its objective is reached (and its condition, if any, holds). Completing
// only writes a log line; nothing is stored or granted.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/missions/MissionCondition.h"
#include "game/missions/MissionObjective.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"

namespace tovrin {

class MissionSet;
class Obstacle;

// Only PICK_UP_POWER_UPS builds its objective; every other value uses the asset in
// `objective`. The names besides PICK_UP_POWER_UPS follow the mission's field groups.
enum class MissionObjectiveType : int32_t {
    BREAK_OBSTACLES = 0,
    COLLECT_CURRENCY = 1,
    PICK_UP_POWER_UPS = 2,
    JUMP = 3,
    JUMP_OVER_OBSTACLES = 4,
    ROLL = 5,
    COLLECT_MAGNETS = 6,
    RESERVED_7 = 7,
    RESERVED_8 = 8,
    RESERVED_9 = 9,
    RESERVED_10 = 10,
    RESERVED_11 = 11,
    RESERVED_12 = 12,
    RESERVED_13 = 13,
};

// Stored with the mission; nothing reads it.
enum class MissionConditionType : int32_t { NO_CONDITION = 0, WITH_CONDITION = 1 };

class Mission : public engine::Object {
public:
    Mission();
    ~Mission() override;

    // A new tracker for this run; a mission that cannot be armed says why and stays inactive.
    void Activate();
    void OnObjectiveReached();
    void Complete();
    // Replaces `objective` with a fresh pick-up objective of the kind the pick-up fields name;
    // leaves it empty, with a log line, for a kind that has none.
    void BuildPowerUpObjective();

    // The name the launch's tally counts completions under.
    std::string id;

    bool active = false;
    bool isDiscrete = false;
    std::string description;
    float completionPercentage = 0;
    std::shared_ptr<MissionObjective::Tracker> missionObjectiveInstance;
    std::shared_ptr<MissionCondition::Tracker> missionConditionInstance;
    engine::Ref<MissionSet> missionSet;
    MissionObjectiveType missionObjectiveType = MissionObjectiveType::PICK_UP_POWER_UPS;
    bool breakAnyObstacle = false;
    engine::Ref<Obstacle> obstacleToBreak;
    int amountOfObstaclesToBreak = 0;
    bool collectAnyCurrency = false;
    CurrencyKind specificCurrencyToCollect = CurrencyKind::KOLO;
    int amountOfCurrencyToCollect = 0;
    bool pickUpAnyPowerUp = false;
    PowerUp::Type specificPowerUpToPickUp = PowerUp::ENERGY_BAR;
    int numberOfPowerUpsToPickUp = 0;
    int numberOfTimesToJump = 0;
    bool jumpOverAnyObstacle = false;
    engine::Ref<Obstacle> obstacleToJumpOver;
    int numberOfObstaclesToJumpOver = 0;
    int numberOfTimesToRoll = 0;
    std::shared_ptr<MissionObjective> objective;
    MissionConditionType missionConditionType = MissionConditionType::NO_CONDITION;
    std::shared_ptr<MissionCondition> condition;
};

}  // namespace tovrin
