/*
 * Queues events on an input source, runs whole engine frames and compares what the static Input
 * queries report with hand-worked values. The fixture registers one shared ScriptedInput with the
 * running InputSystem, so a test only fills that script and steps. Entries name either a time in
 * seconds or a frame number, and at 0.05 s a frame the two convert directly. Queries are read
 * between steps and therefore describe the frame just finished; the key probe instead samples them
 * from inside the frame. Refused events are checked through the fixture's log as well as through
 * the unchanged state.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInput.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/SceneFixture.h"

namespace engine {

// Lets gtest print a phase by name when an expectation fails. It sits in namespace engine, beside
// TouchPhase, because gtest finds it through argument-dependent lookup. The enum value is the
// array index, so the names must stay in enumerator order and a new phase needs its name here.
std::ostream& operator<<(std::ostream& os, TouchPhase p) {
    static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return os << kNames[static_cast<int>(p)];
}

namespace {

class InputTest : public tovrin_test::SceneFixture {
protected:
    InputTest() {
        // Frames of 0.05 s: two or three fixed steps each, and timeline times land on frames.
        SetFrameLength(0.05);
        // The system and the test share this object, which is why events queued later in the test
        // body still reach the engine.
        InputSystem::Get().AddSource(script);
    }

    // The initializer runs before the constructor body, so the script already exists when
    // AddSource receives it, although it is declared below.
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
};

// ---- touches ------------------------------------------------------------------------

struct ExpectedTouch {
    int finger;
    TouchPhase phase;
    int tapCount;
    Vector2 position;
};

// Rows must be in rising frame order, since the test loop can only step forward. Frames without a
// row are stepped through unchecked.
struct TouchFrame {
    int frame;
    std::vector<ExpectedTouch> touches;  // by finger id
};

// Finger 0 lifts at 0.10 and presses again at 0.20, close by, so its count goes to 2, and the
// press at 0.35 makes 3. Finger 1 overlaps it throughout, which shows that tap chains are kept per
// finger.
TEST_F(InputTest, ScriptedTimelineGivesPhasesAndTapCounts) {
    const Vector2 a{100, 100}, aNear{105, 102}, b{400, 500}, bMoved{400, 600};
    // Frame k is at k * 0.05 s.
    script->TouchDown(0.05, 0, a).TouchUp(0.10, 0);            // first tap
    script->TouchDown(0.20, 0, aNear).TouchUp(0.25, 0);        // second, 0.1 s later and close by
    script->TouchDown(0.20, 1, b).TouchMove(0.25, 1, bMoved);  // another finger swipes meanwhile
    script->TouchUp(0.35, 1).TouchDown(0.35, 0, a);            // third tap of finger 0
    script->TouchCancel(0.45, 0);                              // cancelled: the chain breaks
    // Only 0.1 s has passed since this finger lifted, but it travelled from y = 500 to y = 600
    // before lifting, so the count starts again at 1.
    script->TouchDown(0.45, 1, b).TouchUp(0.50, 1);            // after a swipe: a first tap again
    script->TouchDown(0.55, 0, a).TouchUp(0.60, 0);
    // Press and release both fall on frame 20. The table expects Began there and Ended on 21: the
    // release is held back a frame so that both phases can be seen.
    script->TouchDown(1.00, 0, a).TouchUp(1.00, 0);            // 0.4 s later: too slow; shorter than a frame

    const std::vector<TouchFrame> table = {
        {1, {{0, TouchPhase::Began, 1, a}}},
        {2, {{0, TouchPhase::Ended, 1, a}}},
        {3, {}},
        {4, {{0, TouchPhase::Began, 2, aNear}, {1, TouchPhase::Began, 1, b}}},
        {5, {{0, TouchPhase::Ended, 2, aNear}, {1, TouchPhase::Moved, 1, bMoved}}},
        {6, {{1, TouchPhase::Stationary, 1, bMoved}}},
        {7, {{0, TouchPhase::Began, 3, a}, {1, TouchPhase::Ended, 1, bMoved}}},
        {8, {{0, TouchPhase::Stationary, 3, a}}},
        {9, {{0, TouchPhase::Canceled, 3, a}, {1, TouchPhase::Began, 1, b}}},
        {10, {{1, TouchPhase::Ended, 1, b}}},
        {11, {{0, TouchPhase::Began, 1, a}}},
        {12, {{0, TouchPhase::Ended, 1, a}}},
        {20, {{0, TouchPhase::Began, 1, a}}},
        {21, {{0, TouchPhase::Ended, 1, a}}},
        {22, {}},
    };
    for (const TouchFrame& row : table) {
        while (Time::frameCount() < row.frame) Step();
        // A copy, sorted by finger id like the table rows, so the test does not depend on the
        // order in which the system lists touches.
        std::vector<Touch> seen = Input::touches();
        std::sort(seen.begin(), seen.end(), [](const Touch& x, const Touch& y) { return x.fingerId < y.fingerId; });
        // Fatal on purpose: the loop below pairs the two lists by index and needs them to be
        // equally long.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(row.touches.size())) << "frame " << row.frame;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const ExpectedTouch& e = row.touches[i];
            EXPECT_EQ(seen[i].fingerId, e.finger) << "frame " << row.frame;
            EXPECT_EQ(seen[i].phase, e.phase) << "frame " << row.frame << " finger " << e.finger;
            EXPECT_EQ(seen[i].tapCount, e.tapCount) << "frame " << row.frame << " finger " << e.finger;
            EXPECT_EQ(seen[i].position, e.position) << "frame " << row.frame << " finger " << e.finger;
        }
    }
    // Nothing may be left in the queue after the last row, and no event of this legal timeline may
    // have been treated as stray.
    EXPECT_TRUE(script->finished());
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
}

// The two moves of frame 2 add up: (10,10) to (20,15) to (35,5) is (10,5) + (15,-10) = (25,-5).
TEST_F(InputTest, DeltaPositionSumsTheMovesOfOneFrame) {
    script->TouchDown(AtFrame{1}, 3, {10, 10});
    script->TouchMove(AtFrame{2}, 3, {20, 15}).TouchMove(AtFrame{2}, 3, {35, 5});
    script->TouchMove(AtFrame{3}, 3, {35, 5});  // same place: no movement
    Step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument is an index into the current touches, not a finger id: finger 3 is the only
    // touch and so sits at index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(25, -5));
    Step();
    // A move event alone does not make the phase Moved; without a change of position the touch
    // counts as Stationary and its delta goes back to zero.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
}

// Finger 0 doubles as mouse button 0. On the release frame "up" is already true while "held" is
// already false, so the two never overlap here.
TEST_F(InputTest, PrimaryPointerIsFingerZero) {
    script->TouchDown(AtFrame{1}, 0, {50, 60}).TouchMove(AtFrame{2}, 0, {70, 80}).TouchUp(AtFrame{3}, 0);
    script->TouchDown(AtFrame{2}, 1, {300, 300});  // a second finger is not the mouse
    struct Row {
        bool down, held, up;
        Vector3 position;
    };
    // One row per frame, starting at frame 1. From the second row on finger 1 is down at
    // (300,300), which must change neither the position nor the buttons.
    const Row rows[] = {
        {true, true, false, {50, 60, 0}},
        {false, true, false, {70, 80, 0}},
        {false, false, true, {70, 80, 0}},
        {false, false, false, {70, 80, 0}},  // the pointer stays where it was lifted
    };
    for (const Row& r : rows) {
        Step();
        SCOPED_TRACE(Time::frameCount());
        EXPECT_EQ(Input::GetMouseButtonDown(0), r.down);
        EXPECT_EQ(Input::GetMouseButton(0), r.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), r.up);
        EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), r.held);
        EXPECT_EQ(Input::mousePosition(), r.position);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
    // Finger 1 is still down here, but it was pressed on frame 2, and anyKeyDown reports new
    // presses only.
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, StrayTouchEventsAreLoggedAndIgnored) {
    // Neither event may create a touch, which the count of 1 below relies on.
    script->TouchMove(AtFrame{1}, 4, {1, 1}).TouchUp(AtFrame{1}, 5);
    script->TouchDown(AtFrame{2}, 6, {1, 1}).TouchDown(AtFrame{3}, 6, {9, 1});  // pressed twice: a move
    // One bad coordinate is enough to refuse the press, so finger 7 never appears among the
    // touches.
    script->TouchDown(AtFrame{3}, 7, {std::nanf(""), 0});
    Step(3);
    EXPECT_TRUE(log.Contains("finger 4 moved without being pressed"));
    EXPECT_TRUE(log.Contains("finger 5 released without being pressed"));
    EXPECT_TRUE(log.Contains("finger 6 pressed while already down"));
    EXPECT_TRUE(log.Contains("finger 7 pressed at a non-finite position"));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 1));
    // Cleared so that the message looked for below can only come from the out-of-range read, which
    // returns a touch with finger id -1.
    log.Clear();
    EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
    EXPECT_TRUE(log.Contains("GetTouch(1)"));
}

// ---- keys ---------------------------------------------------------------------------

// Records what Input says in every fixed step and every Update.
class KeyProbe : public Component {
public:
    // One reading of the key. The frame number lets the test group readings later, since a frame
    // yields several fixed steps but one Update.
    struct Sample {
        int64_t frame;
        bool fixedStep;
        bool down, held, up;
    };
    explicit KeyProbe(KeyCode key) : key_(key) {}
    void FixedUpdate() override { Record(true); }
    void Update() override { Record(false); }
    std::vector<Sample> samples;

private:
    // Reads all three queries at the same moment, so a sample shows whether they agree with each
    // other.
    void Record(bool fixed) {
        samples.push_back({Time::frameCount(), fixed, Input::GetKeyDown(key_), Input::GetKey(key_), Input::GetKeyUp(key_)});
    }
    KeyCode key_;
};

// An edge must hold for the whole frame: each fixed step of frame 2 sees Space go down, not just
// the first one, and Update sees it too.
TEST_F(InputTest, KeyEdgesBelongToTheFrameAndEveryFixedStepSeesThem) {
    BeginBuild();
    auto* space = Make("probe")->AddComponent<KeyProbe>(KeyCode::Space);
    auto* a = Make("probeA")->AddComponent<KeyProbe>(KeyCode::A);
    EndBuild();
    script->KeyDown(AtFrame{2}, KeyCode::Space).KeyUp(AtFrame{4}, KeyCode::Space);
    script->KeyDown(AtFrame{2}, KeyCode::Space);                            // a repeat changes nothing
    // Both events are due on frame 3, but the release shows up on frame 4. Otherwise down and up
    // would fall together and the key would never read as held.
    script->KeyDown(AtFrame{3}, KeyCode::A).KeyUp(AtFrame{3}, KeyCode::A);  // within one frame
    // One frame more than the rows cover. The probes gather everything first and the comparison
    // runs afterwards.
    Step(6);

    struct Row {
        int64_t frame;
        bool down, held, up;
    };
    // Compares every sample of a row's frame with that row, fixed steps and Update alike.
    auto check = [](const KeyProbe& probe, const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            int fixedSteps = 0;
            bool sawUpdate = false;
            for (const KeyProbe::Sample& s : probe.samples) {
                if (s.frame != r.frame) continue;
                if (s.fixedStep) {
                    ++fixedSteps;
                } else {
                    sawUpdate = true;
                }
                EXPECT_EQ(s.down, r.down) << "frame " << r.frame << (s.fixedStep ? " fixed step" : " update");
                EXPECT_EQ(s.held, r.held) << "frame " << r.frame << (s.fixedStep ? " fixed step" : " update");
                EXPECT_EQ(s.up, r.up) << "frame " << r.frame << (s.fixedStep ? " fixed step" : " update");
            }
            // Without these two counts a frame that recorded no samples would pass unnoticed.
            EXPECT_GE(fixedSteps, 2) << "frame " << r.frame;
            EXPECT_TRUE(sawUpdate) << "frame " << r.frame;
        }
    };
    check(*space, {{2, true, true, false}, {3, false, true, false}, {4, false, false, true}, {5, false, false, false}});
    check(*a, {{2, false, false, false}, {3, true, true, false}, {4, false, false, true}, {5, false, false, false}});
}

// Frame 2 is false although Escape is still held, and frame 3 is true because a touch counts as a
// press too.
TEST_F(InputTest, AnyKeyDownOnlyOnTheFrameOfAPress) {
    script->KeyDown(AtFrame{1}, KeyCode::Escape).TouchDown(AtFrame{3}, 0, {1, 1});
    const bool expected[] = {true, false, true, false};
    for (bool e : expected) {
        Step();
        EXPECT_EQ(Input::anyKeyDown(), e) << "frame " << Time::frameCount();
    }
}

// Mouse0 follows finger 0, so a key event for it is refused with a log line instead of becoming a
// second way to drive the button.
TEST_F(InputTest, KeyEventsForThePointerButtonAreRefused) {
    script->KeyDown(AtFrame{1}, KeyCode::Mouse0);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(log.Contains("Mouse0"));
}

// ---- axes ---------------------------------------------------------------------------

TEST_F(InputTest, ArrowKeysRampTheGeneralAxisAndSwitchTheMovementAxis) {
    script->KeyDown(AtFrame{1}, KeyCode::RightArrow);
    script->KeyDown(AtFrame{8}, KeyCode::LeftArrow);  // both held: cancel out
    script->KeyUp(AtFrame{9}, KeyCode::RightArrow);   // reversed: snaps through 0
    script->KeyUp(AtFrame{10}, KeyCode::LeftArrow);
    struct Row {
        int frame;
        float raw, smoothed;
    };
    // 3 units per second at 0.05 s frames: 0.15 a frame.
    const Row rows[] = {{1, 1, 0.15f}, {2, 1, 0.30f}, {7, 1, 1.0f},  {8, 0, 0.85f},
                        {9, -1, -0.15f}, {10, 0, 0.0f}, {11, 0, 0.0f}};
    // Frame 7 would reach 7 * 0.15 = 1.05 and is capped at 1. On frame 8 the keys cancel and the
    // value eases back to 0.85. On frame 9 the direction flips: it drops to 0 first and then takes
    // one step, giving -0.15 rather than 0.70.
    for (const Row& r : rows) {
        while (Time::frameCount() < r.frame) Step();
        // Raw values are exact, while the smoothed one is a sum of float steps and needs a
        // tolerance.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), r.raw) << "frame " << r.frame;
        EXPECT_NEAR(Input::GetAxis("Horizontal"), r.smoothed, 1e-4f) << "frame " << r.frame;
        // The runner's lane axis reads full deflection from the frame a key goes down.
        EXPECT_EQ(Input::GetAxisRaw("HorizontalMovementKey"), r.raw) << "frame " << r.frame;
        // No ramp on this axis: the smoothed query must equal the raw one exactly, even on the
        // frame of the press.
        EXPECT_EQ(Input::GetAxis("HorizontalMovementKey"), r.raw) << "frame " << r.frame;
    }
}

TEST_F(InputTest, LetterKeysDriveOnlyTheGeneralAxes) {
    script->KeyDown(AtFrame{1}, KeyCode::D).KeyDown(AtFrame{1}, KeyCode::W);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    EXPECT_EQ(Input::GetAxisRaw("HorizontalMovementKey"), 0);
}

TEST_F(InputTest, AxisOverridesReplaceTheKeysUntilReleased) {
    // Stays held to the end, so the keys ask for -1 throughout. That value must come back on frame
    // 4, once the override is released.
    script->KeyDown(AtFrame{1}, KeyCode::LeftArrow);
    script->Axis(AtFrame{2}, "Horizontal", 0.5f);
    script->Axis(AtFrame{3}, "Horizontal", 2.0f);  // out of range: clamped, logged
    script->ReleaseAxis(AtFrame{4}, "Horizontal");
    // Queued after the entry for frame 4 although it is due on frame 2; the order of the calls
    // does not matter.
    script->Axis(AtFrame{2}, "Tilt", -0.25f);       // an axis only overrides drive
    const float expectedRaw[] = {-1, 0.5f, 1, -1};
    for (float e : expectedRaw) {
        Step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), e) << "frame " << Time::frameCount();
    }
    // Read on frame 4, two frames after it was set: an override stays in force until it is
    // released.
    EXPECT_EQ(Input::GetAxis("Tilt"), -0.25f);
    EXPECT_EQ(log.Count("clamped"), 1);
}

// Two reads through two different queries still give a single log line, so code that polls a wrong
// name every frame does not flood the log.
TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    Step();
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(log.Count("axis \"Jump\" is not set up"), 1);
}

// ---- accelerometer, screen ----------------------------------------------------------

TEST_F(InputTest, AccelerometerFollowsSamplesAndKeepsTheLastGoodOne) {
    // Read before any frame has run: this is the value in force until a first sample arrives.
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    script->Acceleration(0.1, {0.3f, -0.9f, -0.1f});
    // One bad component rejects the whole sample, so its two valid zeros are not taken over
    // either.
    script->Acceleration(0.2, {std::nanf(""), 0, 0});
    StepSeconds(0.1);
    EXPECT_EQ(Input::acceleration(), Vector3(0.3f, -0.9f, -0.1f));
    StepSeconds(0.1);
    EXPECT_EQ(Input::acceleration(), Vector3(0.3f, -0.9f, -0.1f));
    EXPECT_TRUE(log.Contains("non-finite accelerometer"));
}

TEST_F(InputTest, ScreenSizeDefaultsAndRefusesNonsense) {
    EXPECT_EQ(Input::screenWidth(), 540);
    EXPECT_EQ(Input::screenHeight(), 960);
    Input::SetScreenSize(1080, 1920);
    // The pair is refused as a whole: a zero width also keeps the height of 100 from being
    // applied.
    Input::SetScreenSize(0, 100);
    EXPECT_EQ(Input::screenWidth(), 1080);
    EXPECT_EQ(Input::screenHeight(), 1920);
    EXPECT_TRUE(log.Contains("ignoring screen size 0x100"));
}

// ---- lifetime -----------------------------------------------------------------------

TEST_F(InputTest, EachEngineStartsWithFreshInput) {
    script->KeyDown(AtFrame{1}, KeyCode::Space);
    Input::SetScreenSize(800, 600);
    Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));

    // Destroying the engine takes the input system with it. Input must then answer with idle
    // values, since game code may still ask.
    engineInstance.reset();
    EXPECT_EQ(InputSystem::TryGet(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // no engine: idle
    EXPECT_EQ(Input::touchCount(), 0);

    // The old engine is gone before this line. Assigning directly would construct the new one
    // while the old one still lived.
    engineInstance = std::make_unique<Engine>();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::screenWidth(), 540);
    // Sources belong to the engine they were added to. The fixture's script still exists but is
    // not carried over, so its entries no longer count.
    EXPECT_EQ(InputSystem::Get().sourceCount(), 0u);
}

// ---- manual source ------------------------------------------------------------------

TEST_F(InputTest, ManualInputTurnsHeldStateIntoEdgesAndKeepsShortTaps) {
    auto manual = std::make_shared<ManualInput>();
    // Runs beside the fixture's script, which stays empty here, so everything below comes from the
    // manual source.
    InputSystem::Get().AddSource(manual);

    manual->SetKey(KeyCode::UpArrow, true);
    manual->PressTouch(2, {10, 20});
    // Frame 1 shows Began, frame 2 shows Ended, and the press made before frame 2 waits until
    // frame 3. Reporting only the latest state would lose the first tap.
    manual->ReleaseTouch(2);  // pressed and lifted between two frames
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    manual->SetKey(KeyCode::UpArrow, true);  // the device still reports it held
    manual->PressTouch(2, {10, 20});         // pressed again while the last press is still ending
    Step();
    // Setting a key that is already held makes no new edge: GetKeyDown falls back to false while
    // GetKey stays true.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The delayed second press lands at the same place one frame after the release, so it still
    // continues the tap chain.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);

    manual->SetAcceleration({1, 0, 0});
    manual->SetAxis("Vertical", -1);
    Step();
    EXPECT_EQ(Input::acceleration(), Vector3(1, 0, 0));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1);
}

}  // namespace
}  // namespace engine
