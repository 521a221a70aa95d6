// The egg: the dive through the tunnel, the stay underground and the return to the surface.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/player/PlayerMovement.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using engine::Time;
using tovrin::SwipeDirection;
using tovrin::LaneLayout::LaneX;
using tovrin_test::PlayerScene;

constexpr double kFrame = 0.02;
// Steps end on frame boundaries, so an event can be seen up to one frame after it falls due. The
// extra 1e-6 absorbs floating-point rounding.
constexpr double kTolerance = kFrame + 1e-6;

class PlayerMovementEggTest : public PlayerScene {
protected:
    // Runs inside SetUp once the movement exists, so its undergroundFloorY can be read here. The
    // box is 1 unit high and centred half a unit below that value, which puts its top face exactly
    // on undergroundFloorY for the runner to stand on.
    void Customize() override {
        auto* floor = Make("UndergroundFloor");
        floor->AddComponent<engine::BoxCollider>(engine::Vector3{400, 1, 400},
                                                 engine::Vector3{0, movement->undergroundFloorY - 0.5f, 0});
    }

    // Starts a run with the surface world moving, the runner in the right lane.
    void StartRunningOnTheRight() {
        StartRun();
        // The surface world must really be moving before the egg. Otherwise the checks that it
        // stops underground and moves again after the return would prove nothing.
        surfaceWorld->SetSpeed(kRunSpeed);
        surfaceWorld->SetMoving(true);
        // The right lane is used because its centre is not x = 0. A return that put the runner
        // back at a default position would then fail the X checks.
        Swipe(SwipeDirection::Right);
        Step(2);
    }

    // The surface ground lies at y = 0, so a height below -200 can't be confused with a jump or a
    // landing up there.
    bool Underground() const { return Y() < -200; }

    // What happened when, in seconds of game time and of real time since the pick-up.
    struct Moment {
        double game;
        double real;
    };
    struct Timeline {
        // Both stay empty until the event is seen, so tests assert on them before reading a time.
        std::optional<Moment> drop;
        std::optional<Moment> back;
    };

    // Steps until `seconds` of game time have passed since `start`, noting the drop and the
    // return; pauses for `pauseSeconds` of real time once `pauseAt` game seconds have passed.
    Timeline Watch(double start, double startReal, double seconds, double pauseAt = -1, double pauseSeconds = 0) {
        Timeline t;
        bool paused = false;
        // The loop is bounded by game time, so a pause adds real time without shortening the
        // stretch that is watched.
        while (Time::time() < start + seconds) {
            // The flag limits this to one pause. Game time stands still at scale 0 and is still
            // past pauseAt afterwards, so without the flag each further pass would pause again.
            // The default of -1 means no pause.
            if (!paused && pauseAt >= 0 && Time::time() >= start + pauseAt) {
                paused = true;
                Time::timeScale(0);
                StepSeconds(pauseSeconds);
                Time::timeScale(1);
            }
            Step();
            // Callers that pass 0 for startReal read only the game part of the result, because the
            // real part is then not relative to the pick-up.
            const Moment now{Time::time() - start, Time::unscaledTime() - startReal};
            if (!t.drop && Underground()) t.drop = now;
            // The return counts only after a drop, since the runner is also above ground before
            // the dive. When a watch starts underground, its first step fills in the drop, so only
            // the return time is meaningful there.
            if (t.drop && !t.back && !Underground()) t.back = now;
        }
        return t;
    }
};

// The parameter is the egg's duration in seconds, and each value runs as a test of its own with a
// fresh scene.
class EggDurationTest : public PlayerMovementEggTest, public ::testing::WithParamInterface<float> {};

// With d = 3 the expected times after the pick-up are: drop at 1 s, egg off at 4 s, back on the
// surface at 5 s, grace off at 9 s.
TEST_P(EggDurationTest, DropStayReturnAndGraceFollowTheEggsDuration) {
    const float d = GetParam();
    powerUps->timedSeconds = d;
    StartRunningOnTheRight();
    const double start = Time::time();
    runManager->NotifyEggCollected();
    ASSERT_EQ(powerUps->Find("egg on").size(), 1u);
    EXPECT_TRUE(powerUps->IsEggActive());

    // The extra frame lets an event due at exactly 1.0 s show up before the watch ends.
    Timeline t = Watch(start, Time::unscaledTime(), 1.0 + kFrame);
    ASSERT_TRUE(t.drop);
    EXPECT_NEAR(t.drop->game, 1.0, kTolerance);
    EXPECT_NEAR(Y(), movement->undergroundFloorY, 1e-3);
    EXPECT_TRUE(undergroundWorld->gameObject()->activeSelf());
    EXPECT_TRUE(undergroundWorld->IsMoving());
    EXPECT_EQ(undergroundWorld->GetSpeed(), kRunSpeed);
    EXPECT_TRUE(undergroundKolo->gameObject()->activeSelf());
    EXPECT_TRUE(undergroundKolo->IsSpawning());
    EXPECT_FALSE(surfaceWorld->IsMoving());

    runManager->runSpeed = 55;  // the pace changes while the runner is underground
    t = Watch(start, 0, 2.0 + d + kFrame);
    ASSERT_EQ(powerUps->Find("egg off").size(), 1u);
    // The recorder stamps each call with its own time, so this check doesn't depend on when the
    // watch looked.
    EXPECT_NEAR(powerUps->Find("egg off")[0]->gameTime - start, 1.0 + d, kTolerance);
    ASSERT_TRUE(t.back);
    EXPECT_NEAR(t.back->game, 2.0 + d, kTolerance);
    EXPECT_NEAR(X(), LaneX(2), 1e-3);
    EXPECT_LT(Y(), 1) << "back on the surface";
    EXPECT_TRUE(surfaceWorld->IsMoving());
    EXPECT_EQ(surfaceWorld->GetSpeed(), 55.0f) << "the surface takes the run speed of the return";
    EXPECT_FALSE(undergroundWorld->IsMoving());
    EXPECT_FALSE(undergroundWorld->gameObject()->activeSelf());
    EXPECT_FALSE(undergroundKolo->gameObject()->activeSelf());
    EXPECT_TRUE(powerUps->IsGracePeriod());

    Watch(start, 0, 6.0 + d + kFrame);
    const auto off = powerUps->Find("grace off");
    ASSERT_EQ(off.size(), 1u);
    EXPECT_NEAR(off[0]->gameTime - start, 6.0 + d, kTolerance);
    const auto last = powerUps->calls.back();
    EXPECT_EQ(last.what, "grace on") << "cleared and set again at once";
    // Exact equality is intended: both calls must fall in the same frame, so the grace period has
    // no frame-long gap.
    EXPECT_EQ(last.gameTime, off[0]->gameTime);
    EXPECT_TRUE(powerUps->IsGracePeriod());
}

// A duration of 0 is the edge case in which the egg ends at the moment of the drop, 1 s after the
// pick-up, while the return still follows a full second later.
INSTANTIATE_TEST_SUITE_P(Durations, EggDurationTest, ::testing::Values(3.0f, 0.0f, 7.5f));

struct PauseCase {
    const char* during;
    double pauseAt;  // game seconds after the pick-up
};

// With d = 2 the events fall due at 1, 3, 4 and 8 s, and the pauses at 0.5, 2, 3.5 and 6 s each
// hit a different wait. A pause at 3.5 s leaves the drop at 1 s and the egg's end at 3 s of real
// time, but moves the return to 5.5 s and the end of grace to 9.5 s.
TEST_F(PlayerMovementEggTest, APauseLengthensTheWaitItFallsInByItsLength) {
    constexpr float d = 2.0f;
    constexpr double pause = 1.5;
    const PauseCase cases[] = {
        {"the dive", 0.5}, {"the stay", 1.0 + d / 2}, {"the way up", 1.5 + d}, {"the grace wait", 4.0 + d},
    };
    powerUps->timedSeconds = d;
    StartRunningOnTheRight();
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.during);
        // Each case reads the first matching call, so calls left from the case before must go.
        powerUps->calls.clear();
        const double start = Time::time();
        const double startReal = Time::unscaledTime();
        runManager->NotifyEggCollected();
        const Timeline t = Watch(start, startReal, 6.0 + d + kFrame, c.pauseAt, pause);
        // Gives the real time of an event due at a game time: unchanged if it comes before the
        // pause, 1.5 s later if it comes after.
        auto shifted = [&](double at) { return at + (at > c.pauseAt ? pause : 0.0); };
        ASSERT_TRUE(t.drop && t.back);
        EXPECT_NEAR(t.drop->real, shifted(1.0), kTolerance);
        EXPECT_NEAR(powerUps->Find("egg off").at(0)->unscaledTime - startReal, shifted(1.0 + d), kTolerance);
        EXPECT_NEAR(t.back->real, shifted(2.0 + d), kTolerance);
        EXPECT_NEAR(powerUps->Find("grace off").at(0)->unscaledTime - startReal, shifted(6.0 + d), kTolerance);
        StepSeconds(6);  // let the grace clearings run out
    }
}

struct SecondEggCase {
    const char* when;
    double secondEggAt;  // game seconds after the first pick-up
};

// The second dive finds the runner underground; the return must still bring it to the
// surface it left, or it would stay under the world while the surface runs on.
TEST_F(PlayerMovementEggTest, ASecondEggWhileAReturnIsPendingStillComesBackToTheSurface) {
    constexpr float d = 3.0f;
    // The first egg alone would end at 4 s. A second one at 2 s moves the single end to 6 s, and
    // one at 0.5 s moves it to 4.5 s.
    const SecondEggCase cases[] = {{"underground", 2.0}, {"during the first dive", 0.5}};
    powerUps->timedSeconds = d;
    StartRunningOnTheRight();
    for (const SecondEggCase& c : cases) {
        SCOPED_TRACE(c.when);
        powerUps->calls.clear();
        const double start = Time::time();
        runManager->NotifyEggCollected();
        while (Time::time() < start + c.secondEggAt) Step();
        runManager->NotifyEggCollected();
        const double second = Time::time();
        Watch(second, 0, 2.0 + d + kFrame);
        EXPECT_FALSE(Underground());
        EXPECT_NEAR(X(), LaneX(2), 1e-3);
        EXPECT_TRUE(surfaceWorld->IsMoving());
        const auto off = powerUps->Find("egg off");
        ASSERT_EQ(off.size(), 1u) << "the first return was stopped by the second dive";
        EXPECT_NEAR(off[0]->gameTime - second, 1.0 + d, kTolerance);
        // The grace period ends 9 s after the second egg, about 4 s after the watch stops. Waiting
        // 12 s keeps its late calls out of the next case.
        StepSeconds(12);
    }
}

TEST_F(PlayerMovementEggTest, ARunnerInTheAirAtTheDropComesBackInTheAirAndFalls) {
    powerUps->timedSeconds = 1.0f;
    StartRunningOnTheRight();
    const double start = Time::time();
    runManager->NotifyEggCollected();
    // 30 frames are 0.6 s and the 18 after the swipe 0.36 s, so the height is read 0.96 s after
    // the pick-up, with the drop due at 1 s.
    Step(30);
    Swipe(SwipeDirection::Up);
    Step(18);  // rising near the top, two frames before the drop
    const float heightBeforeDrop = Y();
    // Guards the premise: if the runner were near the ground here, the height check after the
    // return would say little.
    ASSERT_GT(heightBeforeDrop, 10);
    const Timeline t = Watch(start, 0, 3.0 + kFrame);
    ASSERT_TRUE(t.back);
    EXPECT_NEAR(Y(), heightBeforeDrop, 1.0f) << "put back where it was, give or take a frame's motion";
    StepSeconds(2);
    EXPECT_LT(Y(), 1) << "and it falls from there";
}

TEST_F(PlayerMovementEggTest, WithoutTheUndergroundWorldTheEggStillReturnsTheRunner) {
    powerUps->timedSeconds = 1.0f;
    // The fixture has already wired both. Clearing them only on the movement leaves the objects in
    // the scene but out of its reach.
    movement->undergroundMover = nullptr;
    movement->undergroundKoloSpawner = nullptr;
    StartRunningOnTheRight();
    const double start = Time::time();
    runManager->NotifyEggCollected();
    const Timeline t = Watch(start, 0, 3.0 + kFrame);
    // The missing references are reported in the log, and the dive and return carry on without
    // them.
    EXPECT_TRUE(log.Contains("no underground mover"));
    EXPECT_TRUE(log.Contains("no underground Kolo spawner"));
    ASSERT_TRUE(t.back);
    EXPECT_TRUE(surfaceWorld->IsMoving());
    EXPECT_FALSE(powerUps->IsEggActive());
}

}  // namespace
