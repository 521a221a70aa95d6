/*
 * Checks three pieces of scenery: a plant that snaps at the runner, bats that scatter when their
 * obstacle breaks, and a cloud that glides in depth. Each has its own fixture, which builds a
 * small scene and steps one frame before the test body. The tests call the game's event methods
 * directly or switch objects off and on, which stands for going back to a pool and being used
 * again. That switching matters throughout, because it is what resets the state left by the
 * previous use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/Tags.h"
#include "game/track/ObstacleAnimationManager.h"
#include "game/world/BatDisperse.h"
#include "game/world/CarnivorousPlantRegion.h"
#include "game/world/CarnivourousPlantManager.h"
#include "game/world/DarkCloudMover.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using tovrin::CarnivourousPlantManager;

// The text BatDisperse must log, 51 dashes and then the words; the test counts log entries by it.
const std::string kBatsLine = std::string(51, '-') + "Got Destroy Signal";

// The world's sound with two plant sources, a plant obstacle whose zone sits on a child, and
// the runner's and a bone's colliders to send into the zone by hand.
class PlantTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        audio = Make("WorldAudio")->AddComponent<tovrin::WorldAudioManager>();
        audio->plantClips = {engine::AudioClip::Create("Chomp", 0.5f)};
        runner = Make("Tovrin")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        runner->gameObject()->tag(tovrin::tags::kTovrin);
        const tovrin_test::AudioRig rig = tovrin_test::AddAudioRig();
        // The plant sources are the tail of the rig's player sources, from kFirstPlant to the end,
        // so a source added to that tail changes the counts the tests expect.
        plantSources.assign(rig.player.begin() + tovrin::WorldAudioManager::kFirstPlant, rig.player.end());
        // The bone has a collider like the runner's but another tag, so a zone that ignores it
        // must be judging by tag.
        bone = Make("Bone")->AddComponent<engine::BoxCollider>(Vector3{1, 1, 1});
        bone->gameObject()->tag(tovrin::tags::kThrowable);

        plantObject = Make("Plant");
        auto states = std::make_shared<engine::AnimatorController>("Plant");
        states->AddTrigger("EatTovrin");
        states->AddTrigger("Destroy");
        states->AddBool("Dead");
        states->AddState("Idle", 1.0f, true);
        animator = plantObject->AddComponent<engine::Animator>(states);
        plant = plantObject->AddComponent<CarnivourousPlantManager>();
        // The test of the plant's destruction enters through this component; the flag marks the
        // obstacle as a plant, and the animator flags it checks are the plant manager's.
        auto* animations = plantObject->AddComponent<tovrin::ObstacleAnimationManager>();
        animations->mIsCarnivorousPlant = true;
        // The zone is a child of the plant and is given no reference to it, so it has to find the
        // plant among its parents.
        region = Make("Zone", plantObject)->AddComponent<tovrin::CarnivorousPlantRegion>();
        EndBuild();
        Step();
    }

    int PlantSoundsPlaying() const {
        int n = 0;
        for (const engine::AudioSource* s : plantSources) n += s->isPlaying() ? 1 : 0;
        return n;
    }
    // Reads the trigger and clears it, so each call answers only for the time since the last one.
    // Asking twice after one snap gives true, then false.
    bool Snapped() {
        const bool set = animator->IsTriggerSet(CarnivourousPlantManager::kEatTovrin);
        animator->ResetTrigger(CarnivourousPlantManager::kEatTovrin);
        return set;
    }

    tovrin::WorldAudioManager* audio = nullptr;
    std::vector<engine::AudioSource*> plantSources;  // the pool of three
    engine::BoxCollider* runner = nullptr;
    engine::BoxCollider* bone = nullptr;
    GameObject* plantObject = nullptr;
    engine::Animator* animator = nullptr;
    CarnivourousPlantManager* plant = nullptr;
    tovrin::CarnivorousPlantRegion* region = nullptr;
};

TEST_F(PlantTest, TheRunnerEnteringTheZoneTwiceSnapsAndSoundsOnceUntilThePlantIsUsedAgain) {
    region->OnTriggerEnter(*bone);
    EXPECT_FALSE(Snapped()) << "only the runner";
    EXPECT_EQ(PlantSoundsPlaying(), 0);

    // Entering twice with no switching off in between must count as one use: one trigger and one
    // busy source, the first of the pool.
    region->OnTriggerEnter(*runner);
    region->OnTriggerEnter(*runner);
    EXPECT_TRUE(Snapped());
    EXPECT_EQ(PlantSoundsPlaying(), 1);
    EXPECT_EQ(plantSources[0]->volume(), 0.5f);

    // Back in its pool and out again: it snaps once more, on the next idle source.
    plantObject->SetActive(false);
    plantObject->SetActive(true);
    region->OnTriggerEnter(*runner);
    EXPECT_TRUE(Snapped());
    EXPECT_EQ(PlantSoundsPlaying(), 2);
    // Every source busy: the snap is silent.
    for (int expected : {3, 3}) {
        plantObject->SetActive(false);
        plantObject->SetActive(true);
        region->OnTriggerEnter(*runner);
        EXPECT_TRUE(Snapped());
        EXPECT_EQ(PlantSoundsPlaying(), expected);
    }
}

TEST_F(PlantTest, MutedSoundEffectsStillSnapButPlayNothing) {
    audio->SetSfxMuted(true);
    region->OnTriggerEnter(*runner);
    EXPECT_TRUE(Snapped());
    EXPECT_EQ(PlantSoundsPlaying(), 0);
}

TEST_F(PlantTest, DestroyingThePlantSetsDestroyAndDeadAndPuttingItAwaySetsDeadBack) {
    plantObject->GetComponent<tovrin::ObstacleAnimationManager>()->PlayDestroyAnimation();
    EXPECT_TRUE(animator->IsTriggerSet(CarnivourousPlantManager::kDestroy));
    EXPECT_TRUE(animator->GetBool(CarnivourousPlantManager::kDead));
    // Dead is a bool and would hold its value into the next use, so switching the object off has
    // to clear it.
    plantObject->SetActive(false);
    EXPECT_FALSE(animator->GetBool(CarnivourousPlantManager::kDead));
}

TEST_F(PlantTest, AZoneWithNoPlantAboveItStillSoundsAndWarnsOnce) {
    BeginBuild();
    auto* stray = Make("StrayZone")->AddComponent<tovrin::CarnivorousPlantRegion>();
    EndBuild();
    Step();
    stray->OnTriggerEnter(*runner);
    // Off and on again starts a new use; without it the second entry would be ignored and only one
    // sound would play. Two uses therefore give two sounds but a single warning.
    stray->gameObject()->SetActive(false);
    stray->gameObject()->SetActive(true);
    stray->OnTriggerEnter(*runner);
    EXPECT_EQ(PlantSoundsPlaying(), 2);
    EXPECT_EQ(log.Count("no carnivorous plant"), 1);
}

// Bats over an obstacle: two circling systems and one burst.
class BatsTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        GameObject* obstacle = Make("BatsObstacle");
        bats = obstacle->AddComponent<tovrin::BatDisperse>();
        for (const char* name : {"Circling1", "Circling2"}) {
            bats->flyingBats.emplace_back(Make(name, obstacle)->AddComponent<engine::ParticleSystem>());
        }
        burst = Make("Burst", obstacle)->AddComponent<engine::ParticleSystem>();
        // Keeps the burst silent at the start, so that finding it playing later proves the break
        // started it.
        burst->playOnAwake(false);
        bats->disperseBursts.emplace_back(burst);
        EndBuild();
        Step();
    }
    // Looks at whether the system emits, not at whether it plays: the break ends the circling by
    // switching emission off.
    bool Circling(int i) const { return bats->flyingBats[static_cast<std::size_t>(i)].get()->emission().enabled(); }

    tovrin::BatDisperse* bats = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

TEST_F(BatsTest, ABreakStopsTheCirclingPlaysTheBurstAndLogsAndTheNextUseCirclesAgain) {
    bats->OnObstacleDestroyed();
    EXPECT_FALSE(Circling(0));
    EXPECT_FALSE(Circling(1));
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(log.Count(kBatsLine), 1);

    // Leaves one system on and one off before the next use. Both must end up on, so the restart
    // has to set emission and not flip it, which would turn this one off.
    bats->flyingBats[1].get()->emission().enabled(true);
    bats->gameObject()->SetActive(false);
    bats->gameObject()->SetActive(true);
    EXPECT_TRUE(Circling(0));
    EXPECT_TRUE(Circling(1));
}

// A cloud under a parent, at local (3, 4, 0), gliding to depth 100.
class CloudTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        GameObject* sky = Make("Sky");
        // The parent stands at depth 500, so local and world depth differ by that much; the
        // expected values hold only if the glide works on the local position.
        sky->transform()->position({0, 50, 500});
        GameObject* go = Make("DarkCloud", sky);
        go->transform()->localPosition({3, 4, 0});
        cloud = go->AddComponent<tovrin::DarkCloudMover>();
        cloud->targetZ = 100;
        cloud->easeRate = 2;
        // Hidden while still being built, so that the first showing happens inside the test and
        // its effect on cloudTarget can be checked at once.
        go->SetActive(false);
        EndBuild();
        Step();
    }
    Vector3 At() const { return cloud->transform()->localPosition(); }

    tovrin::DarkCloudMover* cloud = nullptr;
};

TEST_F(CloudTest, TheCloudCoversTheShareOfTheWayItsRateGivesEachFrameAndIsBackAtDepthZeroWhenHidden) {
    cloud->gameObject()->SetActive(true);
    // The target keeps the cloud's own x and y and takes only its depth from targetZ.
    EXPECT_EQ(cloud->cloudTarget, (Vector3{3, 4, 100}));
    SetFrameLength(0.1);
    Step();
    EXPECT_NEAR(At().z, 20, 1e-3f) << "weight 0.1 x 2 of the 100 left";
    // 80 are left after the first frame, and 0.2 of them is 16, so 20 becomes 36. The steps shrink
    // as the cloud gets closer.
    Step();
    EXPECT_NEAR(At().z, 36, 1e-3f);
    EXPECT_EQ(At().x, 3);
    EXPECT_EQ(At().y, 4);

    // No frame is stepped between hiding and the check, so the depth must be reset by the hiding
    // itself.
    cloud->gameObject()->SetActive(false);
    EXPECT_EQ(At(), (Vector3{3, 4, 0}));

    // A weight of 1 or more lands at once.
    cloud->easeRate = 15;
    cloud->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(At(), (Vector3{3, 4, 100}));
}

}  // namespace
