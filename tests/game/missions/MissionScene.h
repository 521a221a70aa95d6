/*
 * Builds the scene the mission tests share and offers short ways to make missions. Arm only puts a
 * set in place; the trackers are made when the test then calls NotifyRunStarted on the run
 * manager. Pick-ups are fired through the same run manager, and completions are read back from the
 * log.
 */
#pragma once
// A run manager with a mission manager beside it, and the missions the tests arm.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/MissionSet.h"
#include "game/missions/MissionTally.h"
#include "game/powerups/PowerUp.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestRunManager.h"

namespace tovrin_test {

// The condition the game has no kind of: met or not, as the test says.
class SwitchCondition : public tovrin::MissionCondition {
public:
    // Asks the condition anew at each call, so a test can change the answer after the tracker was
    // made.
    class Tracker : public tovrin::MissionCondition::Tracker {
    public:
        bool IsMet() override { return condition->met; }
        // A plain pointer that owns nothing: the condition must outlive its trackers.
        const SwitchCondition* condition = nullptr;
    };
    std::shared_ptr<tovrin::MissionCondition::Tracker> CreateTracker() override {
        auto tracker = std::make_shared<Tracker>();
        tracker->condition = this;
        return tracker;
    }
    bool met = false;
};

class MissionScene : public SceneFixture {
protected:
    void SetUp() override {
        // The tally is reached through static calls, so numbers from an earlier test would
        // otherwise be added to this one's.
        tovrin::MissionTally::Clear();
        BeginBuild();
        controller = Make(std::string(tovrin::objects::kGameController));
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<TestRunManager>();
        missions = controller->AddComponent<tovrin::MissionManager>();
        EndBuild();
        Step();
    }

    static std::shared_ptr<tovrin::Mission> PickUp(const std::string& id, tovrin::PowerUp::Type kind, int target) {
        auto mission = std::shared_ptr<tovrin::Mission>(new tovrin::Mission);
        mission->id = id;
        mission->missionObjectiveType = tovrin::MissionObjectiveType::PICK_UP_POWER_UPS;
        mission->specificPowerUpToPickUp = kind;
        mission->numberOfPowerUpsToPickUp = target;
        return mission;
    }
    static std::shared_ptr<tovrin::Mission> AnyPickUp(const std::string& id, int target) {
        // The kind is only a filler here: with the flag below set, bones and magnets count as
        // well.
        auto mission = PickUp(id, tovrin::PowerUp::ENERGY_BAR, target);
        mission->pickUpAnyPowerUp = true;
        return mission;
    }

    // Makes these missions the current set.
    std::shared_ptr<tovrin::MissionSet> Arm(std::initializer_list<std::shared_ptr<tovrin::Mission>> list) {
        auto set = std::shared_ptr<tovrin::MissionSet>(new tovrin::MissionSet);
        set->name = "test";
        set->missions.assign(list.begin(), list.end());
        // Replaces the set of the moment; missions armed before keep the trackers they have.
        missions->currentSet = set;
        return set;
    }

    // Counts log lines, so clearing the log also sets this back to zero, which the tests with
    // loops rely on.
    int Completions() const { return log.Count("Mission Completed"); }
    void Bones(int n) {
        for (int i = 0; i < n; ++i) runManager->NotifyBoneCollected();
    }

    engine::GameObject* controller = nullptr;
    TestRunManager* runManager = nullptr;
    tovrin::MissionManager* missions = nullptr;
};

}  // namespace tovrin_test
