/*
 * Checks prize box pick-ups, the placing of a box between two obstacles on a track segment, and
 * the return rules of a simple object pool. A shared scene supplies the managers, a tagged runner,
 * a stranger and two boxes, and the tests call the trigger handler directly instead of moving
 * colliders together. The segment tests add their own objects to that scene and step one frame
 * before they read positions back.
 */
#include "game/shop/PrizeBox.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/WorldAudioManager.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/levels/Level1GameManager.h"
#include "game/shop/PooledObject.h"
#include "game/shop/PrizeBoxBetweenObstacle.h"
#include "game/shop/SimpleObjectPool.h"
#include "game/track/Obstacle.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using tovrin::PrizeBox;

class PrizeBoxTest : public SceneFixture {
protected:
    // The three build blocks run in sequence, so the persistent manager exists before the level
    // manager is added, and both exist before any box. The closing Step gives the new components
    // one frame before a test touches them.
    PrizeBoxTest() {
        BeginBuild();
        Make("Persistent")->AddComponent<tovrin::PersistentManager>();
        EndBuild();
        BeginBuild();
        engine::GameObject* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        driver = controller->AddComponent<tovrin::Level1GameManager>();
        EndBuild();
        BeginBuild();
        engine::GameObject* runnerObject = Make("Tovrin");
        runnerObject->tag(tovrin::tags::kTovrin);
        runner = runnerObject->AddComponent<engine::BoxCollider>(engine::Vector3::one());
        stranger = Make("Stranger")->AddComponent<engine::BoxCollider>(engine::Vector3::one());
        for (PrizeBox*& box : boxes) box = Make("PrizeBox")->AddComponent<PrizeBox>();
        EndBuild();
        Step();
    }

    tovrin::test::StoreSandbox sandbox;
    tovrin::Level1GameManager* driver = nullptr;
    engine::BoxCollider* runner = nullptr;
    engine::BoxCollider* stranger = nullptr;
    PrizeBox* boxes[2] = {};
};

// Runner and stranger have the same collider, so the tag is what the box can tell them apart by. A
// second box is needed because the first is inactive after its pick-up.
TEST_F(PrizeBoxTest, TheRunnerCountsEachBoxAndPutsItAwayWhileOthersPassThrough) {
    stranger->gameObject()->tag(tovrin::tags::kObstacle);
    boxes[0]->OnTriggerEnter(*stranger);
    EXPECT_EQ(driver->GetPrizeBoxCount(), 0);
    EXPECT_TRUE(boxes[0]->gameObject()->activeSelf());

    boxes[0]->OnTriggerEnter(*runner);
    EXPECT_EQ(driver->GetPrizeBoxCount(), 1);
    EXPECT_FALSE(boxes[0]->gameObject()->activeSelf());
    boxes[1]->OnTriggerEnter(*runner);
    EXPECT_EQ(driver->GetPrizeBoxCount(), 2);
}

TEST_F(PrizeBoxTest, ABoxPlaysItsSoundAtHalfVolumeOnThePickUpSource) {
    BeginBuild();
    const tovrin_test::AudioRig rig = tovrin_test::AddAudioRig();
    auto* audio = Make("Audio")->AddComponent<tovrin::WorldAudioManager>();
    audio->prizeBoxClip = engine::AudioClip::Create("PrizeBox", 1);
    EndBuild();
    // The recorder is created after the rig and just before the trigger, and the size check guards
    // the reads of entry 0.
    engine::AudioRecorder heard;
    boxes[0]->OnTriggerEnter(*runner);
    const auto played = heard.Played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].kind, engine::AudioRecorder::Kind::OneShot);
    EXPECT_EQ(played[0].clipName, "PrizeBox");
    EXPECT_EQ(played[0].source.get(), rig.player[tovrin::WorldAudioManager::kPickup]);
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
}

class PrizeBoxBetweenObstacleTest : public PrizeBoxTest {
protected:
    // A segment at z = 100 with these many candidate obstacles, set up at this run speed.
    tovrin::PrizeBoxBetweenObstacle* Segment(int obstacles, float speed) {
        // The speed is set before the segment exists because the spacing follows from it: 60 gives
        // a spacing of 60, while 0 gives 50.
        driver->runSpeed = speed;
        BeginBuild();
        engine::GameObject* root = Make("Segment");
        root->transform()->position({3, 0, 100});
        auto* segment = root->AddComponent<tovrin::PrizeBoxBetweenObstacle>();
        for (int i = 0; i < obstacles; ++i) {
            engine::GameObject* o = Make("Obstacle" + std::to_string(i), root);
            segment->mObstacles.emplace_back(o->AddComponent<tovrin::Obstacle>());
            // Obstacles and box start hidden, so whatever is active after the Step was switched on
            // by the segment.
            o->SetActive(false);
        }
        segment->mPrizeBox = Make("Box", root)->AddComponent<PrizeBox>();
        segment->mPrizeBox->gameObject()->SetActive(false);
        EndBuild();
        Step();
        return segment;
    }
    // Returns the active candidates in list order. The pointers are borrowed from the segment and
    // must not be used once it is destroyed.
    static std::vector<tovrin::Obstacle*> Shown(const tovrin::PrizeBoxBetweenObstacle& segment) {
        std::vector<tovrin::Obstacle*> shown;
        for (const auto& o : segment.mObstacles) {
            if (o->gameObject()->activeSelf()) shown.push_back(o.get());
        }
        return shown;
    }
};

TEST_F(PrizeBoxBetweenObstacleTest, TwoDifferentObstaclesStandASpacingApartWithTheBoxHalfway) {
    // The choice of obstacles is random, so twenty seeds are tried and a failure names the one
    // that caused it.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const tovrin::PrizeBoxBetweenObstacle* segment = Segment(4, 60);
        EXPECT_FLOAT_EQ(segment->mSpacing, 60);
        const auto shown = Shown(*segment);
        ASSERT_EQ(shown.size(), 2u) << "seed " << seed;
        // Equal positions collapse in a set, so two obstacles on one spot would leave a single
        // entry and fail the comparison.
        std::set<float> zs;
        for (const tovrin::Obstacle* o : shown) zs.insert(o->transform()->position().z);
        EXPECT_EQ(zs, (std::set<float>{100, 160})) << "seed " << seed;
        // The box keeps the segment's x of 3 and stands at (100 + 160) / 2 = 130.
        EXPECT_EQ(segment->mPrizeBox->transform()->position(), (engine::Vector3{3, 0, 130}));
        EXPECT_TRUE(segment->mPrizeBox->gameObject()->activeSelf());
        // The old segment is destroyed and a frame stepped before the next seed builds another
        // one.
        engine::Destroy(segment->gameObject());
        Step();
    }
}

TEST_F(PrizeBoxBetweenObstacleTest, AShortListPlacesWhatItHas) {
    const tovrin::PrizeBoxBetweenObstacle* segment = Segment(1, 0);
    EXPECT_FLOAT_EQ(segment->mSpacing, 50);
    EXPECT_EQ(Shown(*segment).size(), 1u);
    EXPECT_TRUE(log.Contains("fewer than 2 obstacles"));
}

TEST_F(PrizeBoxTest, ASimplePoolReusesItsOwnCopiesAndDestroysStrangers) {
    BeginBuild();
    auto* pool = Make("Pool")->AddComponent<tovrin::SimpleObjectPool>();
    pool->prefab = engine::GameObject::CreateTemplate("Thing");
    auto* otherPool = Make("OtherPool")->AddComponent<tovrin::SimpleObjectPool>();
    // Both pools copy the same template, so a foreign copy differs from an own one by the pool
    // recorded in its PooledObject.
    otherPool->prefab = pool->prefab;
    EndBuild();

    engine::GameObject* made = pool->GetObject();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->activeSelf());
    ASSERT_NE(made->GetComponent<tovrin::PooledObject>(), nullptr);
    EXPECT_EQ(made->GetComponent<tovrin::PooledObject>()->pool.get(), pool);
    made->SetActive(true);
    pool->ReturnObject(made);
    // Getting the same pointer back shows that the returned copy is reused. It is now out of the
    // pool again, which matters for the count at the end.
    EXPECT_EQ(pool->GetObject(), made);

    // These are Refs because a Ref reads as null once its object is destroyed, which a raw pointer
    // could not show.
    const engine::Ref<engine::GameObject> foreign = otherPool->GetObject();
    const engine::Ref<engine::GameObject> plain = Make("Plain");
    pool->ReturnObject(foreign.get());
    pool->ReturnObject(plain.get());
    Step();
    EXPECT_EQ(foreign.get(), nullptr);
    EXPECT_EQ(plain.get(), nullptr);
    // Neither stranger was kept, and the pool's own copy is still handed out, so nothing is left
    // inside.
    EXPECT_EQ(pool->PooledCount(), 0);
}

}  // namespace
}  // namespace tovrin_test
