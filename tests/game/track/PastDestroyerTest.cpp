/*
 * Checks what the volume behind the runner does with objects that leave it: keep them, switch them
 * off for reuse, switch off their parent, or destroy them. Most tests call the exit handler
 * directly and then step a frame, so that a pending destroy has taken effect before the result is
 * read. The table runs through the tags, including tags whose expected component is absent. The
 * other tests cover whole segments, the order of speed unregistration and a real pass through the
 * physics world.
 */
#include "game/track/PastDestroyer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"
#include "game/powerups/Kolo.h"
#include "game/powerups/PowerUp.h"
#include "game/shop/PrizeBoxBetweenObstacle.h"
#include "game/track/MixedThreeLaneChooser.h"
#include "game/track/Obstacle.h"
#include "game/world/Mover.h"
#include "game/world/Platform.h"
#include "tests/game/track/TrackScene.h"

namespace {

using tovrin::PastDestroyer;

// The component placed on the leaving object before it exits; OBSTACLE_ON_PARENT puts an Obstacle
// on its parent instead. The numeric values also appear in the test names.
enum class Carries { NOTHING, OBSTACLE, PLATFORM, KOLO, POWER_UP, OBSTACLE_ON_PARENT };
// A deactivated object still exists and can be inspected, but a destroyed one can be checked only
// through a Ref.
enum class Outcome { STAYS, DEACTIVATED, PARENT_DEACTIVATED, DESTROYED };

struct TagCase {
    std::string_view tag;
    Carries carries;
    Outcome outcome;
    bool warns;  // the tag promised a component the object lacks
};

void PrintTo(const TagCase& c, std::ostream* out) { *out << c.tag; }

class PastDestroyerScene : public tovrin_test::TrackScene {
protected:
    void SetUp() override {
        BeginBuild();
        // The obstacle spawner is left out, as no test here needs it.
        MakeTrackServices(false);
        auto* volume = Make("PastDestroyer");
        recycler = volume->AddComponent<PastDestroyer>();
        volume->AddComponent<engine::Rigidbody>()->isKinematic(true);
        volume->AddComponent<engine::BoxCollider>(engine::Vector3{200, 50, 20})->isTrigger(true);
        // The box is 20 deep and centred at z -30, so it reaches from -20 back to -40, the edge
        // the physics test checks against.
        volume->transform()->position({0, 0, -30});
        EndBuild();
        Step();
        log.Clear();
    }

    // Adds just the tag and the collider. The matching component is left to the caller, so that a
    // test can also build an object that lacks it.
    engine::Collider* Leaving(const std::string& name, std::string_view tag, engine::GameObject* parent = nullptr) {
        auto* object = Make(name, parent);
        object->tag(tag);
        return object->AddComponent<engine::BoxCollider>();
    }

    PastDestroyer* recycler = nullptr;
};

class PastDestroyerTagTest : public PastDestroyerScene, public ::testing::WithParamInterface<TagCase> {};

TEST_P(PastDestroyerTagTest, LeavingObjectIsHandledByItsTag) {
    const TagCase& c = GetParam();
    engine::GameObject* parent = nullptr;
    if (c.carries == Carries::OBSTACLE_ON_PARENT) {
        parent = Make("FallingRock");
        parent->tag(tovrin::tags::kObstacle);
        parent->AddComponent<tovrin::Obstacle>();
    }
    engine::Collider* collider = Leaving("Leaver", c.tag, parent);
    engine::GameObject* object = collider->gameObject();
    tovrin::Kolo* kolo = nullptr;
    tovrin::PowerUp* powerUp = nullptr;
    switch (c.carries) {
        case Carries::OBSTACLE: object->AddComponent<tovrin::Obstacle>(); break;
        case Carries::PLATFORM: object->AddComponent<tovrin::Platform>(); break;
        // The flag starts out true so that the later check proves the exit reset it. A piece put
        // away while still marked as collected would come back that way.
        case Carries::KOLO: (kolo = object->AddComponent<tovrin::Kolo>())->collected = true; break;
        case Carries::POWER_UP: (powerUp = object->AddComponent<tovrin::PowerUp>())->collected = true; break;
        default: break;
    }
    // The Ref turns false once the object is destroyed, while the raw pointer would dangle. That
    // is why each case that reads the object first asserts the Ref.
    engine::Ref<engine::GameObject> watched = object;

    recycler->OnTriggerExit(*collider);
    Step();

    switch (c.outcome) {
        case Outcome::STAYS:
            ASSERT_TRUE(watched);
            EXPECT_TRUE(object->activeSelf());
            break;
        case Outcome::DEACTIVATED:
            ASSERT_TRUE(watched);
            EXPECT_FALSE(object->activeSelf());
            break;
        case Outcome::PARENT_DEACTIVATED:
            ASSERT_TRUE(watched);
            EXPECT_FALSE(parent->activeSelf());
            // The part's own flag is untouched; it goes out of play through its parent and needs
            // no separate switch when the parent returns.
            EXPECT_TRUE(object->activeSelf());
            break;
        case Outcome::DESTROYED:
            EXPECT_FALSE(watched);
            break;
    }
    if (kolo) {
        // Kolo and power-up cases expect deactivation, and the ASSERT above leaves the test if the
        // object is gone, so this pointer is still valid here.
        EXPECT_FALSE(kolo->collected);
    }
    if (powerUp) {
        EXPECT_FALSE(powerUp->collected);
    }
    // SetUp() clears the log last, so this counts warnings from this case's own objects and exit.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), c.warns ? 1 : 0);
}

// A power-up tag without its component is the exception among the component tags: the object stays
// active and nothing is logged, whereas the group at the end expects deactivation plus one
// warning.
INSTANTIATE_TEST_SUITE_P(
    Tags, PastDestroyerTagTest,
    ::testing::Values(TagCase{tovrin::tags::kGround, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kTerrainBox, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kChaser, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kTovrin, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kDontDestroy, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kObstacle, Carries::OBSTACLE, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kPlatform, Carries::PLATFORM, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kKolo, Carries::KOLO, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kEmptyObstacle, Carries::NOTHING, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kPowerUp, Carries::POWER_UP, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kPowerUp, Carries::NOTHING, Outcome::STAYS, false},
                      TagCase{tovrin::tags::kPrizeBox, Carries::NOTHING, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kLastObstacleFlag, Carries::NOTHING, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kFallingObstacles, Carries::OBSTACLE_ON_PARENT, Outcome::PARENT_DEACTIVATED, false},
                      TagCase{tovrin::tags::kRunningObstacle, Carries::OBSTACLE, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kDryingCloth, Carries::NOTHING, Outcome::DEACTIVATED, false},
                      TagCase{tovrin::tags::kUntagged, Carries::NOTHING, Outcome::DESTROYED, false},
                      TagCase{tovrin::tags::kThrowable, Carries::NOTHING, Outcome::DESTROYED, false},
                      // Tags whose promised component is missing: put away by deactivation.
                      TagCase{tovrin::tags::kObstacle, Carries::NOTHING, Outcome::DEACTIVATED, true},
                      TagCase{tovrin::tags::kPlatform, Carries::NOTHING, Outcome::DEACTIVATED, true},
                      TagCase{tovrin::tags::kRunningObstacle, Carries::NOTHING, Outcome::DEACTIVATED, true},
                      TagCase{tovrin::tags::kKolo, Carries::NOTHING, Outcome::DEACTIVATED, true},
                      TagCase{tovrin::tags::kFallingObstacles, Carries::NOTHING, Outcome::DEACTIVATED, true}),
    [](const auto& info) {
        // The number keeps names unique where a tag occurs twice: the two power-up rows end in _4
        // and _0. The tag text goes in unchanged, so it may hold only letters, digits and
        // underscores, as GoogleTest requires.
        std::string n = std::string(info.param.tag) + "_" + std::to_string(static_cast<int>(info.param.carries));
        return info.param.warns ? n + "_missing" : n;
    });

// The first notification proves that the mover follows the run speed. After the exit the speed
// goes to 50 with no frame in between, so a mover that left the list only when destroyed would
// read 50 instead of 30.
TEST_F(PastDestroyerScene, ADestroyedSegmentsMoverLeavesTheSpeedListFirst) {
    auto* segment = Make("Segment");
    auto* mover = segment->AddComponent<tovrin::Mover>();
    auto* collider = segment->AddComponent<engine::BoxCollider>();
    Step();
    driver->runSpeed = 30;
    driver->NotifySpeedChanged();
    ASSERT_FLOAT_EQ(mover->GetSpeed(), 30);

    recycler->OnTriggerExit(*collider);
    driver->runSpeed = 50;
    driver->NotifySpeedChanged();  // before the end-of-frame destroy
    EXPECT_FLOAT_EQ(mover->GetSpeed(), 30);
}

// A part of a three-lane or prize-box segment takes the whole segment with it.
TEST_F(PastDestroyerScene, ASegmentPartTakesTheWholeSegment) {
    for (bool threeLane : {true, false}) {
        SCOPED_TRACE(threeLane ? "three-lane chooser" : "prize-box segment");
        auto* root = Make("Segment");
        if (threeLane) {
            root->AddComponent<tovrin::MixedThreeLaneChooser>();
        } else {
            root->AddComponent<tovrin::PrizeBoxBetweenObstacle>();
        }
        // The part sits two levels below the root, so looking only at its direct parent would not
        // find the segment component. Its own tag alone would destroy just the part, which is why
        // the root is watched as well.
        auto* middle = Make("Middle", root);
        engine::Collider* part = Leaving("Part", tovrin::tags::kUntagged, middle);
        engine::Ref<engine::GameObject> rootRef = root;
        engine::Ref<engine::GameObject> partRef = part->gameObject();
        Step();
        recycler->OnTriggerExit(*part);
        Step();
        EXPECT_FALSE(rootRef);
        EXPECT_FALSE(partRef);
    }
}

// Through the physics world: an obstacle carried through the volume and out behind it.
TEST_F(PastDestroyerScene, AnObstacleCarriedPastTheVolumeIsPutAway) {
    SetFrameLength(0.02);
    engine::Collider* rock = Leaving("Rock", tovrin::tags::kObstacle);
    auto* obstacle = rock->gameObject()->AddComponent<tovrin::Obstacle>();
    rock->transform()->position({0, 0, 0});
    Step(2);
    // Moving 2 units a frame through a volume 20 deep gives several frames inside it, so both the
    // entry and the exit can be seen. The loop stops as soon as the obstacle is put away, which
    // leaves z at the position where that happened. If it never happens, the loop ends at -58 and
    // the check below fails.
    for (float z = 0; z > -60 && obstacle->gameObject()->activeSelf(); z -= 2) {
        rock->transform()->position({0, 0, z});
        Step();
    }
    EXPECT_FALSE(obstacle->gameObject()->activeSelf());
    EXPECT_LT(rock->transform()->position().z, -40.0f) << "put away only once it has left the volume";
}

}  // namespace
