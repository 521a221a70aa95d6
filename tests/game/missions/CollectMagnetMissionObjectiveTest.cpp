/*
 * Arms missions that carry a magnet objective and fires magnet state changes through the run
 * manager. The objective is a shared asset that holds the target, while the count lives in a
 * tracker made for each mission at the run start. A change to on and a change to off each count as
 * one event.
 */
#include "game/missions/CollectMagnetMissionObjective.h"

#include <gtest/gtest.h>

#include "tests/game/missions/MissionScene.h"

namespace tovrin_test {
namespace {

using tovrin::CollectMagnetMissionObjective;
using tovrin::Mission;
using tovrin::MissionObjectiveType;

class CollectMagnetMissionObjectiveTest : public MissionScene {
protected:
    std::shared_ptr<Mission> Naming(const std::string& id, const std::shared_ptr<CollectMagnetMissionObjective>& asset) {
        auto mission = std::shared_ptr<Mission>(new Mission);
        mission->id = id;
        mission->missionObjectiveType = MissionObjectiveType::COLLECT_MAGNETS;
        mission->objective = asset;
        return mission;
    }
    // Null when the mission has no tracker yet or one of another kind. The mission keeps ownership
    // of the result.
    static CollectMagnetMissionObjective::Tracker* Counter(const std::shared_ptr<Mission>& mission) {
        return dynamic_cast<CollectMagnetMissionObjective::Tracker*>(mission->missionObjectiveInstance.get());
    }
};

TEST_F(CollectMagnetMissionObjectiveTest, OnOffAndOnAgainReachATargetOfThree) {
    auto asset = std::make_shared<CollectMagnetMissionObjective>();
    asset->amount = 3;
    auto magnets = Naming("magnets", asset);
    Arm({magnets});
    runManager->NotifyRunStarted();
    EXPECT_EQ(magnets->objective, asset);  // the editor's asset, kept

    runManager->NotifyMagnetState(true);
    runManager->NotifyMagnetState(false);
    EXPECT_EQ(Completions(), 0);
    // Exact equality holds because the expected value is worked out in the same single-precision
    // steps.
    EXPECT_EQ(Counter(magnets)->progress, 2.0f / 3.0f * 100.0f);
    runManager->NotifyMagnetState(true);
    EXPECT_EQ(Completions(), 1);
    EXPECT_FALSE(magnets->active);
    EXPECT_GE(log.CountAt(engine::LogLevel::Debug), 4);  // tracking, and each event
    // An event after completion must not complete the mission a second time.
    runManager->NotifyMagnetState(false);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(CollectMagnetMissionObjectiveTest, TwoMissionsNamingOneAssetGetTwoTrackersThatEachCountEveryEvent) {
    auto asset = std::make_shared<CollectMagnetMissionObjective>();
    asset->amount = 3;
    auto first = Naming("first", asset);
    auto second = Naming("second", asset);
    Arm({first, second});
    runManager->NotifyRunStarted();
    ASSERT_NE(Counter(first), Counter(second));

    // Gives on, off, on: three events, which bring both trackers to the target of 3.
    for (int i = 0; i < 3; ++i) runManager->NotifyMagnetState(i % 2 == 0);
    EXPECT_EQ(Counter(first)->count, 3);
    EXPECT_EQ(Counter(second)->count, 3);
    EXPECT_EQ(Completions(), 2);
}

TEST_F(CollectMagnetMissionObjectiveTest, AConditionUnmetAtTheTargetStartsTheMagnetCountOver) {
    auto asset = std::make_shared<CollectMagnetMissionObjective>();
    asset->amount = 2;
    auto magnets = Naming("magnets", asset);
    // The condition starts unmet, so the second event reaches the target, completes nothing and
    // sets the count back from 2 to 0.
    magnets->condition = std::make_shared<SwitchCondition>();
    Arm({magnets});
    runManager->NotifyRunStarted();
    runManager->NotifyMagnetState(true);
    runManager->NotifyMagnetState(false);
    EXPECT_EQ(Counter(magnets)->count, 0);
    EXPECT_EQ(Completions(), 0);
}

}  // namespace
}  // namespace tovrin_test
