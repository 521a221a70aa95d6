/*
 * Follows missions from the run start, through counted pick-ups, to completion. At each run start
 * the manager gives every mission it can arm a new tracker, and the mission points to the latest
 * one. The tests pin what happens at the edges: unmet conditions, targets of zero or less, entries
 * that cannot be armed, and a second run start while older trackers still listen. Totals come from
 * the log and from the tally, which adds up over the run starts of one test.
 */
#include "game/missions/Mission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/missions/CollectMagnetMissionObjective.h"
#include "game/missions/MissionSet.h"
#include "game/missions/PowerUpPickupObjective.h"
#include "tests/game/missions/MissionScene.h"

namespace tovrin_test {
namespace {

using tovrin::Mission;
using tovrin::MissionObjectiveType;
using tovrin::MissionTally;
using tovrin::PowerUp;
using tovrin::PowerUpPickupObjective;

// Null unless the mission holds a pick-up tracker. The pointer is to the current tracker, so it
// must be fetched again after another run start.
PowerUpPickupObjective::Tracker* Counter(const std::shared_ptr<Mission>& mission) {
    return dynamic_cast<PowerUpPickupObjective::Tracker*>(mission->missionObjectiveInstance.get());
}

// Told of the run start after the mission manager.
class RunStartProbe : public engine::Component, public tovrin::IRunStartedListener {
public:
    // Counts the calls, so a test can tell that the notice got past the mission manager to the
    // listeners after it.
    void OnRunStarted() override { ++told; }
    int told = 0;
};

class MissionTest : public MissionScene {};

TEST_F(MissionTest, ThreeMissionsGetThreeTrackersInListOrderAndEachCompletesOnItsOwn) {
    auto bones = PickUp("bones", PowerUp::BONE, 3);
    auto egg = PickUp("egg", PowerUp::EGG, 1);
    auto feathers = PickUp("feathers", PowerUp::FEATHER, 2);
    const auto set = Arm({bones, egg, feathers});
    runManager->NotifyRunStarted();

    ASSERT_EQ(missions->armedTrackers.size(), 3u);
    EXPECT_EQ(missions->armedTrackers[0], bones->missionObjectiveInstance);
    EXPECT_EQ(missions->armedTrackers[1], egg->missionObjectiveInstance);
    EXPECT_EQ(missions->armedTrackers[2], feathers->missionObjectiveInstance);
    for (const auto& m : set->missions) {
        EXPECT_TRUE(m->active);
        // The links back to the set and the mission are filled in by arming; the helpers that make
        // the missions leave them unset.
        EXPECT_EQ(m->missionSet.get(), set.get());
        EXPECT_EQ(m->missionObjectiveInstance->owner.get(), m.get());
    }
    EXPECT_EQ(MissionTally::Armed(), 3);

    runManager->NotifyEggCollected();
    EXPECT_EQ(Completions(), 1);
    EXPECT_FALSE(egg->active);
    EXPECT_TRUE(bones->active);
    EXPECT_TRUE(feathers->active);
    runManager->NotifyFeatherCollected();
    runManager->NotifyFeatherCollected();
    EXPECT_FALSE(feathers->active);
    Bones(3);
    EXPECT_FALSE(bones->active);
    EXPECT_EQ(Completions(), 3);
    EXPECT_EQ(MissionTally::Completed(), (std::map<std::string, int>{{"bones", 1}, {"egg", 1}, {"feathers", 1}}));
}

TEST_F(MissionTest, ABoneMissionCompletesOnceAtItsTargetAndAgainAfterTheNextRunStart) {
    auto bones = PickUp("bones", PowerUp::BONE, 3);
    Arm({bones});
    runManager->NotifyRunStarted();
    Bones(2);
    EXPECT_EQ(Completions(), 0);
    Bones(1);
    EXPECT_EQ(log.Count("Mission Completed"), 1);
    // One completion leaves exactly one line at the Error level.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_FALSE(bones->active);
    Bones(4);
    EXPECT_EQ(Completions(), 1);
    // The tracker goes on counting after completion, 3 and then 4 more, yet completes nothing
    // further in this run.
    EXPECT_EQ(Counter(bones)->count, 7);

    runManager->NotifyRunStarted();
    EXPECT_TRUE(bones->active);
    EXPECT_EQ(Counter(bones)->count, 0);
    Bones(3);
    EXPECT_EQ(Completions(), 2);
    EXPECT_EQ(MissionTally::Completed().at("bones"), 2);
    // Each arming adds to the tally, so one mission armed at two run starts gives 2.
    EXPECT_EQ(MissionTally::Armed(), 2);
}

TEST_F(MissionTest, AnUnmetConditionAtTheTargetStartsTheCountOverAndAMetOneCompletes) {
    auto bones = PickUp("bones", PowerUp::BONE, 3);
    auto condition = std::make_shared<SwitchCondition>();
    bones->condition = condition;
    Arm({bones});
    runManager->NotifyRunStarted();
    ASSERT_NE(bones->missionConditionInstance, nullptr);
    EXPECT_EQ(bones->missionConditionInstance->owner.get(), bones.get());

    Bones(3);
    EXPECT_EQ(Completions(), 0);
    EXPECT_TRUE(bones->active);
    EXPECT_EQ(Counter(bones)->count, 0);
    // Progress was worked out as 3 of 3 before the count went back to 0, and it is not worked out
    // again until the next bone.
    EXPECT_EQ(Counter(bones)->progress, 100.0f);  // kept until the next count

    condition->met = true;
    // Meeting the condition does not bring back the three bones already spent: two more are not
    // enough, and the third completes.
    Bones(2);
    EXPECT_EQ(Completions(), 0);
    Bones(1);
    EXPECT_EQ(Completions(), 1);
    EXPECT_FALSE(bones->active);
}

TEST_F(MissionTest, ProgressIsTheShareOfTheTargetInSinglePrecisionAndATargetOfZeroOrLessIsNeverReached) {
    auto third = PickUp("third", PowerUp::BONE, 3);
    auto zero = PickUp("zero", PowerUp::BONE, 0);
    auto negative = PickUp("negative", PowerUp::BONE, -2);
    Arm({third, zero, negative});
    runManager->NotifyRunStarted();
    Bones(1);
    EXPECT_EQ(Counter(third)->progress, 1.0f / 3.0f * 100.0f);
    // Dividing 1 by a target of 0 gives infinity in floating point, and this must not be taken for
    // having reached the target.
    EXPECT_EQ(Counter(zero)->progress, std::numeric_limits<float>::infinity());
    Bones(20);
    // Progress is not capped at 100: 21 bones for a target of 3 give 700. For the target of -2 it
    // goes below zero, to -1050.
    EXPECT_EQ(Counter(third)->progress, 21.0f / 3.0f * 100.0f);
    EXPECT_EQ(Counter(negative)->progress, 21.0f / -2.0f * 100.0f);
    EXPECT_EQ(Completions(), 1);  // the first alone
    EXPECT_TRUE(zero->active);
    EXPECT_TRUE(negative->active);
}

TEST_F(MissionTest, APickUpMissionGetsAFreshObjectiveAtEveryRunStartWithTheTargetOfThatTime) {
    auto bones = PickUp("bones", PowerUp::BONE, 5);
    // An asset left in the editor is replaced: the magnet does not count here.
    auto editorAsset = std::make_shared<tovrin::CollectMagnetMissionObjective>();
    // With a target of 1, the single magnet event below would complete the mission if this asset
    // were still in use.
    editorAsset->amount = 1;
    bones->objective = editorAsset;
    Arm({bones});
    runManager->NotifyRunStarted();
    EXPECT_NE(bones->objective, editorAsset);
    runManager->NotifyMagnetState(true);
    Bones(2);
    EXPECT_EQ(Completions(), 0);

    // Changed in the middle of the run. The armed objective took its target of 5 at the run start,
    // so the 2 bones before and the 3 after are all needed.
    bones->numberOfPowerUpsToPickUp = 2;
    Bones(3);  // this run's objective still wants five
    EXPECT_EQ(Completions(), 1);
    const auto firstObjective = bones->objective;
    runManager->NotifyRunStarted();
    EXPECT_NE(bones->objective, firstObjective);
    // The new objective reads the changed target, so two bones are now enough.
    Bones(2);
    EXPECT_EQ(Completions(), 2);
}

// The configurations an editor can leave behind: each is passed over with one log line.
struct Unarmable {
    const char* what;
    std::shared_ptr<Mission> mission;
};

std::shared_ptr<Mission> WithKind(int kind) {
    auto mission = std::shared_ptr<Mission>(new Mission);
    mission->id = "odd";
    // The cast lets through numbers that name no kind, such as 12 and -1, as a stored value could.
    mission->specificPowerUpToPickUp = static_cast<PowerUp::Type>(kind);
    mission->numberOfPowerUpsToPickUp = 1;
    return mission;
}

std::shared_ptr<Mission> WithoutObjective() {
    auto mission = std::shared_ptr<Mission>(new Mission);
    mission->id = "roll";
    // A type other than picking up gets no objective made for it, and none is set here, so there
    // is nothing to track.
    mission->missionObjectiveType = MissionObjectiveType::ROLL;
    return mission;
}

TEST_F(MissionTest, EachUnarmableEntryIsPassedOverWithOneLineAndTheRestStillArmAndHear) {
    const Unarmable cases[] = {
        {"an empty entry", nullptr},
        {"LIFE", WithKind(PowerUp::LIFE)},
        {"STEAM", WithKind(PowerUp::STEAM)},
        {"kind 12", WithKind(12)},
        {"kind -1", WithKind(-1)},
        {"another type with no objective", WithoutObjective()},
    };
    auto* after = Make("After")->AddComponent<RunStartProbe>();
    runManager->AddRunStartedListener(after);
    // Kept outside the loop, because the probe is one object that counts across all the cases.
    int told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto bones = PickUp("bones", PowerUp::BONE, 1);
        // The entry that cannot be armed stands first, so the bone mission arms only if the loop
        // goes on past it.
        Arm({c.mission, bones});
        runManager->NotifyRunStarted();
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
        // The first case is a null entry and has no fields to look at.
        if (c.mission) {
            EXPECT_FALSE(c.mission->active);
            EXPECT_EQ(c.mission->missionObjectiveInstance, nullptr);
        }
        EXPECT_TRUE(bones->active);
        // Rises by exactly one on each pass: the entry passed over does not keep the run start
        // from the listeners that follow.
        EXPECT_EQ(after->told, ++told);
        Bones(1);
        EXPECT_EQ(Completions(), 1);
    }
}

TEST_F(MissionTest, ASteamMissionAndAnEmptyEntryGiveTwoLinesAndTheBoneMissionStillCompletes) {
    auto* after = Make("After")->AddComponent<RunStartProbe>();
    runManager->AddRunStartedListener(after);
    auto bones = PickUp("bones", PowerUp::BONE, 2);
    Arm({WithKind(PowerUp::STEAM), nullptr, bones});
    runManager->NotifyRunStarted();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 2);
    EXPECT_EQ(after->told, 1);
    Bones(2);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(MissionTest, WithNoCurrentSetARunStartArmsNothingAndStillReachesTheOthers) {
    auto* after = Make("After")->AddComponent<RunStartProbe>();
    runManager->AddRunStartedListener(after);
    runManager->NotifyRunStarted();
    runManager->NotifyRunStarted();
    EXPECT_EQ(after->told, 2);
    // Two run starts without a set, but a single warning: it is not repeated.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_EQ(MissionTally::Armed(), 0);
}

TEST_F(MissionTest, ASecondRunStartInOneSceneLeavesTheFirstTrackerCountingSilentlyAndAlive) {
    auto bones = PickUp("bones", PowerUp::BONE, 3);
    Arm({bones});
    runManager->NotifyRunStarted();  // the tutorial's course
    // A reference that does not keep the tracker alive, so the check below shows that something
    // else does: the manager's list of armed trackers.
    engine::Ref<PowerUpPickupObjective::Tracker> first = Counter(bones);
    runManager->NotifyRunStarted();  // level 1
    ASSERT_NE(Counter(bones), first.get());

    Bones(3);
    // Both trackers reach 3, but only the one the mission now points to may complete it. Without
    // that rule each bone mission would complete twice after the tutorial.
    EXPECT_EQ(Completions(), 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(Counter(bones)->count, 3);
    EXPECT_EQ(missions->armedTrackers.size(), 2u);
    Bones(3);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(MissionTest, ATrackerDroppedWithNoManagerToKeepItIsPassedOverByTheLists) {
    auto bones = PickUp("bones", PowerUp::BONE, 2);
    auto set = std::shared_ptr<tovrin::MissionSet>(new tovrin::MissionSet);
    set->missions = {bones};
    // Activated directly and not through the manager, so the mission is the only owner of its
    // tracker.
    set->ActivateAll();
    engine::Ref<PowerUpPickupObjective::Tracker> first = Counter(bones);
    // The second activation replaces the tracker in the mission and so frees the first, which the
    // run manager had been told to notify.
    set->ActivateAll();
    EXPECT_FALSE(first);  // freed, and never called after
    // The run manager must skip the freed listener; the two bones reach the new tracker alone and
    // complete the mission once.
    Bones(2);
    EXPECT_EQ(Completions(), 1);
}

}  // namespace
}  // namespace tovrin_test
