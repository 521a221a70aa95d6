// The tutorial level's small pieces: the text zone that plays once per entry, the zone that
// logs, and the checkpoint that follows the stored fire total.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/PersistentManager.h"
#include "game/core/Tags.h"
#include "game/tutorial/TrainingCheckPoint.h"
#include "game/tutorial/TrainingCollide.h"
#include "game/tutorial/TriggerTraining.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {
namespace {

using namespace tovrin;

// Puts both zone components on one object and gives them two colliders to meet. Only the runner's
// object gets the kTovrin tag; the other one stands for everything else that may touch a zone. The
// tests call the trigger handlers directly, so no collider has to be moved into place.
class TrainingZonesTest : public SceneFixture {
protected:
    void SetUp() override {
        BeginBuild();
        Make("Persistent")->AddComponent<PersistentManager>();
        auto controller = std::make_shared<engine::AnimatorController>("Text");
        // The trigger must carry the same name that the tests query. It is how they see that the
        // text was played.
        controller->AddTrigger("TrainingText");
        controller->AddState("Idle", 1.0f, true);
        auto* text = Make("Text");
        textAnimator = text->AddComponent<engine::Animator>(controller);
        auto* zoneObject = Make("Zone");
        zone = zoneObject->AddComponent<TriggerTraining>();
        zone->textAnimator = textAnimator;
        logZone = zoneObject->AddComponent<TrainingCollide>();
        runner = Make("Runner");
        runner->tag(std::string(tags::kTovrin));
        runnerBody = runner->AddComponent<engine::BoxCollider>();
        auto* other = Make("Other");
        otherBody = other->AddComponent<engine::BoxCollider>();
        EndBuild();
        Step();
    }

    // Constructed with the fixture, so it is in place before SetUp adds the PersistentManager.
    test::StoreSandbox sandbox;
    engine::Animator* textAnimator = nullptr;
    TriggerTraining* zone = nullptr;
    TrainingCollide* logZone = nullptr;
    engine::GameObject* runner = nullptr;
    engine::BoxCollider* runnerBody = nullptr;
    engine::BoxCollider* otherBody = nullptr;
};

TEST_F(TrainingZonesTest, TheTextPlaysOncePerEntryAndOnlyForTheRunner) {
    zone->OnTriggerEnter(*runnerBody);
    EXPECT_TRUE(textAnimator->IsTriggerSet("TrainingText"));
    // Clears the trigger left by the first entry; otherwise the check after the second entry would
    // see the old one.
    textAnimator->ResetTrigger("TrainingText");
    zone->OnTriggerEnter(*runnerBody);
    EXPECT_FALSE(textAnimator->IsTriggerSet("TrainingText")) << "twice without leaving plays once";
    zone->OnTriggerExit(*otherBody);
    EXPECT_TRUE(zone->fired) << "another collider does not re-arm it";
    // Only the runner's own exit clears fired, and the entry after it plays the text again.
    zone->OnTriggerExit(*runnerBody);
    zone->OnTriggerEnter(*runnerBody);
    EXPECT_TRUE(textAnimator->IsTriggerSet("TrainingText"));
}

// Covers the disabled component and the inactive object separately, enabling the first again
// before trying the second. As fired stays false, an entry that could play nothing is not used up.
TEST_F(TrainingZonesTest, AnInactiveOrDisabledTextPlaysNothing) {
    textAnimator->enabled(false);
    zone->OnTriggerEnter(*runnerBody);
    EXPECT_FALSE(zone->fired);
    textAnimator->enabled(true);
    textAnimator->gameObject()->SetActive(false);
    zone->OnTriggerEnter(*runnerBody);
    EXPECT_FALSE(zone->fired);
}

TEST_F(TrainingZonesTest, TheLoggingZoneWritesOnlyForTheRunner) {
    // The other collider goes first, while the count is still zero, so a line written for it could
    // not be mistaken for the runner's.
    logZone->OnTriggerEnter(*otherBody);
    EXPECT_EQ(log.Count("On Trigger"), 0);
    logZone->OnTriggerEnter(*runnerBody);
    EXPECT_EQ(log.Count("On Trigger"), 1);
}

TEST_F(TrainingZonesTest, TheCheckpointFollowsTheFireTotalAndHidesAReachedMarker) {
    BeginBuild();
    auto* holder = Make("TrainingCheckPoint");
    auto* checkPoint = holder->AddComponent<TrainingCheckPoint>();
    checkPoint->marker = Make("Marker");
    // Set within the build, before the first frame, because the marker is expected to be hidden
    // once that frame has run.
    checkPoint->isReached = true;
    EndBuild();
    Step();
    EXPECT_FALSE(checkPoint->marker->activeSelf());
    EXPECT_EQ(checkPoint->targetCount, 25);
    // No frame runs between storing 7 and reading it back, so the new total must be visible at
    // once. The method is called before the field is compared.
    PersistentManager::GetInstance()->SetFireCollected(7);
    EXPECT_EQ(checkPoint->CurrentCount(), 7);
    EXPECT_EQ(checkPoint->currentCount, 7);
}

}  // namespace
}  // namespace tovrin_test
