/*
 * Checks the component that moves the world toward the runner: how a given speed becomes travel,
 * when motion starts and stops, and how it treats an attached body. Tests set the speed directly
 * through SetSpeed or send it through the run manager with NotifySpeed; the two differ for zero on
 * a mover with extra speed. Travel is then measured over one second of stepped frames. Motion
 * needs both a speed and the moving flag, so several tests set one without the other.
 */
#include "game/world/Mover.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using tovrin::GameManager;
using tovrin::Mover;

// Counts what reaches it, so a mover told twice shows.
class CountingMover : public Mover {
public:
    void OnSpeedChanged(float value) override {
        ++speedChanges;
        // Passing the value on keeps the counted mover behaving like a plain one.
        Mover::OnSpeedChanged(value);
    }
    void OnRunStarted() override {
        ++runStarts;
        Mover::OnRunStarted();
    }
    int speedChanges = 0;
    int runStarts = 0;
};

// One fixed step per frame, so a second of game time is 50 frames.
class MoverTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        SetFrameLength(0.02);
        BeginBuild();
        runManager = Make("GameController")->AddComponent<tovrin_test::TestRunManager>();
        mover = Make("World")->AddComponent<Mover>();
        EndBuild();
        Step();
    }

    // Does not step, so the caller can still set fields or a tag before the new mover has its
    // first frame. Settings such as startIfRunning depend on that.
    template <class T = Mover>
    T* MakeMover(const char* name) {
        BeginBuild();
        T* m = Make(name)->AddComponent<T>();
        EndBuild();
        return m;
    }

    void NotifySpeed(float speed) {
        runManager->runSpeed = speed;
        runManager->NotifySpeedChanged();
    }

    float Z(const Mover* m) const { return m->transform()->position().z; }
    // How far the mover comes toward the runner in one second of game time.
    float TravelPerSecond(const Mover* m) {
        // Movers travel toward negative z, so start minus end gives a positive distance: from 0 to
        // -30 reads as 30.
        const float before = Z(m);
        Step(50);
        return before - Z(m);
    }

    tovrin_test::TestRunManager* runManager = nullptr;
    Mover* mover = nullptr;
};

struct SpeedCase {
    const char* name;
    bool fixedSpeed;
    bool addExtraSpeed;
    float given;
    float travel;  // per second
};

TEST_F(MoverTest, TheSpeedGivenBecomesTheTravelPerSecond) {
    // The extra is added after the fixed speed is worked out: 37.5 gives 120, and with the extra
    // 120 + 20 = 140. At zero only the extra remains, 0 + 20 = 20.
    const SpeedCase cases[] = {
        {"plain", false, false, 30, 30},
        {"fixed", true, false, 37.5f, 120},
        {"fixed with the extra", true, true, 37.5f, 140},
        {"fixed at zero stands", true, false, 0, 0},
        {"fixed at zero with the extra still has the extra", true, true, 0, 20},
    };
    for (const SpeedCase& c : cases) {
        Mover* m = MakeMover(c.name);
        m->fixedSpeed = c.fixedSpeed;
        m->addExtraSpeed = c.addExtraSpeed;
        // Set in all rows, so the plain and fixed rows also show that the value has no effect
        // while addExtraSpeed is off.
        m->extraSpeed = 20;
        m->SetMoving(true);
        m->SetSpeed(c.given);
        EXPECT_NEAR(TravelPerSecond(m), c.travel, 1e-3) << c.name;
    }
}

TEST_F(MoverTest, AnExtraSpeedMoverRunsThroughTheRunSpeedFallingToZero) {
    mover->addExtraSpeed = true;
    mover->extraSpeed = 20;
    mover->SetMoving(true);
    NotifySpeed(50);
    // 50 from the run plus the extra 20. GetSpeed below answers 50, without the extra.
    EXPECT_NEAR(TravelPerSecond(mover), 70, 1e-3);
    NotifySpeed(0);
    EXPECT_NEAR(TravelPerSecond(mover), 70, 1e-3) << "a speed change to 0 is ignored";
    EXPECT_EQ(mover->GetSpeed(), 50);
    mover->SetSpeed(0);
    EXPECT_NEAR(TravelPerSecond(mover), 20, 1e-3) << "a direct speed of 0 leaves the extra";
}

TEST_F(MoverTest, AGameOverStopsAPlainMoverThatTheNextSpeedMovesAgain) {
    mover->SetMoving(true);
    NotifySpeed(20);
    EXPECT_NEAR(TravelPerSecond(mover), 20, 1e-3);
    NotifySpeed(0);
    // Compared exactly, since a stopped mover is not shifted at all and no rounding can creep in.
    EXPECT_EQ(TravelPerSecond(mover), 0);
    EXPECT_TRUE(mover->IsMoving()) << "still set to move; it waits for a speed";
    NotifySpeed(30);
    EXPECT_NEAR(TravelPerSecond(mover), 30, 1e-3);
    mover->SetMoving(false);
    EXPECT_EQ(TravelPerSecond(mover), 0);
}

TEST_F(MoverTest, StartedAtSpeedZeroItWaitsForTheNextNonzeroSpeed) {
    mover->SetMoving(true);
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_EQ(TravelPerSecond(mover), 0);
    NotifySpeed(40);
    EXPECT_NEAR(TravelPerSecond(mover), 40, 1e-3);
}

TEST_F(MoverTest, TheRunStartSetsEveryMoverButTheChasersMoving) {
    Mover* chaser = MakeMover("Farmer");
    chaser->gameObject()->tag(tovrin::tags::kChaser);
    Step();
    // Both get a speed before the run starts, so the chaser's standing still can only come from
    // its moving flag and not from a missing speed.
    mover->SetSpeed(25);
    chaser->SetSpeed(25);
    runManager->NotifyRunStarted();
    EXPECT_TRUE(mover->IsMoving());
    EXPECT_FALSE(chaser->IsMoving());
    EXPECT_NEAR(TravelPerSecond(mover), 25, 1e-3);
    EXPECT_EQ(TravelPerSecond(chaser), 0);
}

TEST_F(MoverTest, AKinematicBodyIsShiftedAndAFreeOneMovedOnlyByItsVelocity) {
    struct Case {
        bool kinematic;
        float bodyVelocity;
    };
    // A kinematic body keeps velocity 0 and its object is shifted; a free body gets -30 and
    // physics carries it. Doing both to one body would give 60 in a second instead of 30.
    for (const Case c : {Case{true, 0}, Case{false, -30}}) {
        BeginBuild();
        engine::GameObject* go = Make("Body");
        go->AddComponent<engine::Rigidbody>()->isKinematic(c.kinematic);
        Mover* m = go->AddComponent<Mover>();
        EndBuild();
        Step();
        m->SetSpeed(30);
        m->SetMoving(true);
        auto* body = go->GetComponent<engine::Rigidbody>();
        // Read before any step, so the velocity must already be in place when SetMoving returns.
        EXPECT_EQ(body->velocity().z, c.bodyVelocity) << c.kinematic;
        EXPECT_NEAR(TravelPerSecond(m), 30, 1e-3) << "moved once per step, never twice: " << c.kinematic;
    }
}

TEST_F(MoverTest, EverySpeedChangeHoldsAStoppedMoversFreeBodyStill) {
    BeginBuild();
    engine::GameObject* go = Make("Body");
    auto* body = go->AddComponent<engine::Rigidbody>();
    go->AddComponent<Mover>();
    EndBuild();
    Step();
    for (float speed : {10.0f, 0.0f, 60.0f}) {
        // Given anew for each speed, and checked without a step between, so the notification
        // itself has to clear it. Zero is among the speeds because that change must clear the body
        // too.
        body->velocity({3, 0, 5});
        NotifySpeed(speed);
        EXPECT_EQ(body->velocity(), Vector3::zero()) << speed;
    }
}

TEST_F(MoverTest, AMoverMadeDuringARunMovesFromItsFirstFrameOnlyWhenAskedTo) {
    // The state and speed are set without notifying anyone. The new mover has to fetch both from
    // the manager by itself.
    runManager->EnterState(GameManager::RUNNING);
    runManager->runSpeed = 30;
    Mover* asked = MakeMover("Obstacle");
    asked->startIfRunning = true;
    Mover* plain = MakeMover("Prop");
    Step();
    EXPECT_TRUE(asked->IsMoving());
    EXPECT_EQ(asked->GetSpeed(), 30);
    // One frame at speed 30 covers 30 * 0.02 = 0.6, so any start delayed by a frame would leave z
    // at 0.
    EXPECT_LT(Z(asked), 0) << "moved in its first frame";
    EXPECT_FALSE(plain->IsMoving());
    EXPECT_EQ(Z(plain), 0);
}

TEST_F(MoverTest, AWorldRegisteredWhileHiddenHearsEachEventOnceWhenShown) {
    BeginBuild();
    engine::GameObject* world = Make("Level2World");
    auto* m = world->AddComponent<CountingMover>();
    EndBuild();
    // Hidden before its first frame, so it has not yet had the chance to register by itself; the
    // calls below do it by hand.
    world->SetActive(false);
    m->RegisterListeners();
    // The second call, and whatever the mover does in its first frame once shown, must not add it
    // again, or the counts at the end would exceed one.
    m->RegisterListeners();
    Step();
    world->SetActive(true);
    Step();  // its first frame
    runManager->NotifyRunStarted();
    NotifySpeed(15);
    EXPECT_EQ(m->runStarts, 1);
    EXPECT_EQ(m->speedChanges, 1);
}

TEST_F(MoverTest, TheShiftFollowsTheObjectsOwnAxes) {
    // A half turn about y flips the object's own z axis, so the usual shift toward -z comes out as
    // +10 in the world.
    mover->transform()->rotation(engine::Quaternion::Euler(0, 180, 0));
    mover->SetSpeed(10);
    mover->SetMoving(true);
    Step(50);
    EXPECT_NEAR(Z(mover), 10, 1e-3) << "a half-turned mover comes from behind";
    EXPECT_NEAR(mover->transform()->position().x, 0, 1e-3);
}

TEST_F(MoverTest, TheTimeScaleSetsThePace) {
    mover->SetSpeed(10);
    mover->SetMoving(true);
    struct Case {
        float scale;
        float travel;  // per real second
    };
    for (const Case c : {Case{0, 0}, Case{1, 10}, Case{2, 20}}) {
        // TravelPerSecond steps a fixed 50 frames, which is one real second. At scale 2 that holds
        // two seconds of game time, so speed 10 covers 20.
        engine::Time::timeScale(c.scale);
        EXPECT_NEAR(TravelPerSecond(mover), c.travel, 1e-3) << c.scale;
    }
    // The time scale belongs to the engine and not to the fixture, so it is put back before the
    // test ends.
    engine::Time::timeScale(1);
}

}  // namespace
