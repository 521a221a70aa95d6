/*
 * Exercises swipe and tap recognition at two levels. The first part calls the classifier directly
 * with a travel and a ratio. The second feeds touches through a manual input source, one frame per
 * change, and reads back what the run manager passed to a probe that listens for both kinds of
 * gesture. The probe turns gestures into strings in one list, so a test compares their order and
 * number as well as their kind. Whether a run has started matters, because short touches become
 * taps only after that.
 */
#include "game/player/SwipeDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "game/core/Tags.h"
#include "tests/support/TestRunManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector2;
using tovrin::SwipeDetector;
using tovrin::SwipeDirection;

// ---- classification -----------------------------------------------------------------

struct ClassifyCase {
    float ratio;
    float dx;
    float dy;
    SwipeDirection expected;
};

// Without this, a failing case would be hard to read in the test output. The expected direction is
// printed as the enumerator's number.
std::ostream& operator<<(std::ostream& os, const ClassifyCase& c) {
    return os << "ratio " << c.ratio << " travel (" << c.dx << ", " << c.dy << ") gives "
              << static_cast<int>(c.expected);
}

// Comparisons with a NaN are false, so a travel containing one fits no quadrant and has to come
// out as None, even when the other component is a plain 5.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class ClassifySwipeTest : public ::testing::TestWithParam<ClassifyCase> {};

// The detector is a bare local object with no scene around it, so the classifier has to work from
// axisRatio and its two arguments alone.
TEST_P(ClassifySwipeTest, GivesTheQuadrantsDirection) {
    const ClassifyCase& c = GetParam();
    SwipeDetector detector;
    detector.axisRatio = c.ratio;
    EXPECT_EQ(detector.ClassifySwipe(c.dx, c.dy), c.expected) << c;
}

// The rows agree with one rule: vertical wins when |dy| is greater than ratio times |dx|. With
// ratio 2, travel (10, 15) compares 15 with 20 and gives Right, while (-10, -25) compares 25 with
// 20 and gives Down. At (-10, 20) both sides are 20, so the result is Left.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, ClassifySwipeTest,
    ::testing::Values(
        // Each quadrant, clearly vertical, clearly horizontal, and exactly on the ratio
        // (strict: horizontal wins).
        ClassifyCase{1, 10, 20, SwipeDirection::Up}, ClassifyCase{1, 20, 10, SwipeDirection::Right},
        ClassifyCase{1, 10, 10, SwipeDirection::Right}, ClassifyCase{1, -10, 20, SwipeDirection::Up},
        ClassifyCase{1, -20, 10, SwipeDirection::Left}, ClassifyCase{1, -10, 10, SwipeDirection::Left},
        ClassifyCase{1, 10, -20, SwipeDirection::Down}, ClassifyCase{1, 20, -10, SwipeDirection::Right},
        ClassifyCase{1, 10, -10, SwipeDirection::Right}, ClassifyCase{1, -10, -20, SwipeDirection::Down},
        ClassifyCase{1, -20, -10, SwipeDirection::Left}, ClassifyCase{1, -10, -10, SwipeDirection::Left},
        // A zero component belongs to the first row that admits it.
        ClassifyCase{1, 0, 5, SwipeDirection::Up}, ClassifyCase{1, 5, 0, SwipeDirection::Right},
        ClassifyCase{1, -5, 0, SwipeDirection::Left}, ClassifyCase{1, 0, -5, SwipeDirection::Down},
        ClassifyCase{1, 0, 0, SwipeDirection::Right},
        // The ratio moves the split.
        ClassifyCase{0.5f, 10, 10, SwipeDirection::Up}, ClassifyCase{0.5f, -10, -10, SwipeDirection::Down},
        ClassifyCase{2, 10, 15, SwipeDirection::Right}, ClassifyCase{2, -10, -25, SwipeDirection::Down},
        ClassifyCase{2, -10, 20, SwipeDirection::Left},
        // Not a number.
        ClassifyCase{1, kNaN, 5, SwipeDirection::None}, ClassifyCase{1, 5, kNaN, SwipeDirection::None},
        ClassifyCase{1, kNaN, kNaN, SwipeDirection::None}, ClassifyCase{1, -kNaN, -5, SwipeDirection::None}));

// ---- gestures from touches ----------------------------------------------------------

class GestureProbe : public engine::Component, public tovrin::ISwipeListener, public tovrin::ITapListener {
public:
    void OnSwipe(SwipeDirection direction) override {
        events.push_back("swipe " + std::to_string(static_cast<int>(direction)));
    }
    void OnTap(int tapCount) override { events.push_back("tap " + std::to_string(tapCount)); }
    std::vector<std::string> events;
};

// The digits are the numeric values of the SwipeDirection enumerators, so renumbering that enum
// breaks these strings and the literals in the tests below.
const std::string kSwipeRight = "swipe 3";
const std::string kSwipeUp = "swipe 1";

// Scene with a tagged run manager, a probe registered on it for swipes and taps, and a detector
// with a 50 px minimum. With a ratio of 1, the longer axis decides the direction.
class SwipeDetectorTest : public tovrin_test::SceneFixture {
protected:
    void SetUp() override {
        engine::InputSystem::Get().AddSource(input);
        BeginBuild();
        auto* controller = Make("GameController");
        controller->tag(tovrin::tags::kGameController);
        runManager = controller->AddComponent<tovrin_test::TestRunManager>();
        probe = controller->AddComponent<GestureProbe>();
        detector = Make("TouchInput")->AddComponent<SwipeDetector>();
        detector->minSwipeDistance = 50;
        detector->axisRatio = 1;
        EndBuild();
        runManager->AddSwipeListener(probe);
        runManager->AddTapListener(probe);
        // One frame runs before any touch, so the components have started by the time a test
        // presses.
        Step();
    }

    void StartRun() { runManager->NotifyRunStarted(); }

    // The touch helpers below run a frame after their change, so a press, a move and a lift reach
    // the detector in separate frames.
    void Press(int finger, Vector2 at) {
        input->PressTouch(finger, at);
        Step();
    }
    void Move(int finger, Vector2 to) {
        input->MoveTouch(finger, to);
        Step();
    }
    void Lift(int finger) {
        input->ReleaseTouch(finger);
        Step();
    }
    void Cancel(int finger) {
        input->CancelTouch(finger);
        Step();
    }
    void Tap(int finger, Vector2 at) {
        Press(finger, at);
        Lift(finger);
    }

    std::vector<std::string>& events() { return probe->events; }

    // The input system is given this same source in SetUp, and the tests keep hold of it to feed
    // touches in while the engine reads them.
    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    tovrin_test::TestRunManager* runManager = nullptr;
    GestureProbe* probe = nullptr;
    SwipeDetector* detector = nullptr;
};

// The second move brings the travel to (60, 10). 60 reaches the minimum of 50 and outweighs 10, so
// the swipe is Right. The later move 490 px upwards is longer still, but the touch has already
// used up its gesture.
TEST_F(SwipeDetectorTest, ATouchGivesOneSwipeDuringTheMoveAndNoTapOnLift) {
    StartRun();
    Press(0, {100, 100});
    Move(0, {130, 110});
    EXPECT_TRUE(events().empty()) << "30 px is short of the minimum";
    Move(0, {160, 110});
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeRight}) << "reported while the finger is still down";
    EXPECT_EQ(detector->lastDirection(), SwipeDirection::Right);
    Move(0, {400, 110});
    Step(5);
    Move(0, {400, 600});
    Lift(0);
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeRight}) << "one gesture per touch";
}

// The minimum is inclusive and is measured along an axis, not in a straight line: (49.5, 30) is
// about 58 px long, yet neither component reaches 50, so it is no swipe. No run is started here,
// which is why the short touches leave an empty list instead of a tap.
TEST_F(SwipeDetectorTest, AMoveOfExactlyTheMinimumDistanceIsASwipe) {
    const struct {
        Vector2 to;  // from a press at (100, 100), with a minimum of 50 px
        std::vector<std::string> want;
    } cases[] = {
        {{150, 100}, {"swipe 3"}}, {{50, 100}, {"swipe 4"}},  {{100, 150}, {"swipe 1"}},
        {{100, 50}, {"swipe 2"}},  {{149.5f, 130}, {}},       {{100, 50.5f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        events().clear();
        Press(0, {100, 100});
        Move(0, c.to);
        Lift(0);
        EXPECT_EQ(events(), c.want);
    }
}

TEST_F(SwipeDetectorTest, ShortTouchesAreTapsOnlyOnceARunHasStarted) {
    Press(0, {100, 100});
    Move(0, {120, 130});
    Lift(0);
    Press(0, {300, 300});
    Move(0, {300, 380});
    Lift(0);
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeUp}) << "before the run: swipes, no taps";

    events().clear();
    StartRun();
    // Starting a run clears the direction left behind by the upward swipe made before it.
    EXPECT_EQ(detector->lastDirection(), SwipeDirection::None);
    Press(0, {100, 100});
    Move(0, {120, 130});
    EXPECT_TRUE(events().empty()) << "a tap waits for the lift";
    Lift(0);
    Tap(0, {100, 100});
    EXPECT_EQ(events(), (std::vector<std::string>{"tap 1", "tap 2"})) << "the engine's tap count is passed on";
}

// Finger 1 travels 300 px and lifts without any event, because finger 0 was pressed first and is
// still down. Finger 0 can still make its own swipe afterwards.
TEST_F(SwipeDetectorTest, OnlyTheFirstListedFingerCounts) {
    StartRun();
    Press(0, {100, 100});
    Press(1, {500, 500});
    Move(1, {800, 500});
    Lift(1);
    EXPECT_TRUE(events().empty());
    Move(0, {100, 300});
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeUp});
}

TEST_F(SwipeDetectorTest, ASecondFingerLeftFirstInTheListIsNotMeasuredFromTheFirstFingersStart) {
    StartRun();
    Press(0, {100, 100});
    Press(1, {500, 500});
    Lift(0);
    // Lifting finger 0 without movement may itself count as a tap, so the list is emptied to leave
    // just what finger 1 causes.
    events().clear();
    Move(1, {505, 505});  // 405 px from where finger 0 began
    Lift(1);
    EXPECT_TRUE(events().empty());
    // Once both fingers are up, a new press starts a normal gesture again.
    Press(0, {100, 100});
    Move(0, {200, 100});
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeRight});
}

// The cancelled touch had already reported its swipe. If that mark outlived the cancel, the next
// touch would stay silent; instead it gives its own swipe, and the touch after it a tap.
TEST_F(SwipeDetectorTest, ACancelledTouchLeavesTheNextTouchItsOwnGesture) {
    StartRun();
    Press(0, {100, 100});
    Move(0, {200, 100});
    Cancel(0);
    EXPECT_EQ(events(), std::vector<std::string>{kSwipeRight});
    Press(0, {300, 300});
    Move(0, {300, 400});
    Lift(0);
    Tap(0, {600, 600});
    EXPECT_EQ(events(), (std::vector<std::string>{kSwipeRight, kSwipeUp, "tap 1"}));
}

TEST_F(SwipeDetectorTest, ASceneWithoutARunManagerLogsAndStillClassifies) {
    auto* orphan = Make("LooseTouchInput");
    // The tag is removed before the new detector exists, so its search for a run manager finds
    // none. The fixture's own detector is still in the scene, so the result is read from the new
    // one directly and not from the probe.
    runManager->gameObject()->tag(tovrin::tags::kUntagged);
    auto* loose = orphan->AddComponent<SwipeDetector>();
    Step();
    EXPECT_TRUE(log.Contains("SwipeDetector"));
    Press(0, {100, 100});
    Move(0, {300, 100});
    EXPECT_EQ(loose->lastDirection(), SwipeDirection::Right);
}

}  // namespace
