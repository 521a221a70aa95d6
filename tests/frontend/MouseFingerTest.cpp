#include "frontend/MouseFinger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::frontend {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// A high-density window: 540 x 960 points drawn as 1080 x 1920 pixels.
class MouseFingerTest : public tovrin_test::SceneFixture {
protected:
    MouseFingerTest() {
        engine::InputSystem::Get().AddSource(input);
        Input::SetScreenSize(1080, 1920);
        finger.SetWindowSize({540, 960}, {1080, 1920});
    }

    std::optional<engine::Touch> Finger() const {
        for (const engine::Touch& t : Input::touches()) {
            if (t.fingerId == MouseFinger::kFingerId) return t;
        }
        return std::nullopt;
    }

    std::shared_ptr<engine::ManualInput> input = std::make_shared<engine::ManualInput>();
    MouseFinger finger{*input};
};

TEST_F(MouseFingerTest, PressDragReleaseIsOneTouchInScreenPixels) {
    finger.Press(100, 900);  // near the bottom left of the window
    Step();
    auto t = Finger();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vector2(200, 120));  // doubled, and y up from the bottom
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    finger.Move(150, 850);
    Step();
    t = Finger();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_EQ(t->position, Vector2(300, 220));
    EXPECT_EQ(t->deltaPosition, Vector2(100, 100));

    Step();
    ASSERT_TRUE(Finger());
    EXPECT_EQ(Finger()->phase, TouchPhase::Stationary);

    finger.Release(160, 850);  // the release moves it the last bit
    Step();
    t = Finger();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Ended);
    EXPECT_EQ(t->position, Vector2(320, 220));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Step();
    EXPECT_FALSE(Finger());
}

TEST_F(MouseFingerTest, QuickClicksCountAsTaps) {
    struct Click {
        double waitBefore;  // seconds since the last release
        Vector2 at;         // window points
        int tapCount;
    };
    const Click clicks[] = {
        {0.5, {270, 480}, 1}, {0.1, {275, 482}, 2},  // close by and soon: a double tap
        {0.1, {272, 480}, 3}, {0.6, {270, 480}, 1},  // too late: the count starts again
        {0.1, {400, 480}, 1},                        // too far away
    };
    for (const Click& c : clicks) {
        StepSeconds(c.waitBefore);
        finger.Press(c.at.x, c.at.y);
        Step();
        auto t = Finger();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->phase, TouchPhase::Began);
        EXPECT_EQ(t->tapCount, c.tapCount) << "click at " << c.at.x << ", " << c.at.y;
        finger.Release(c.at.x, c.at.y);
        Step();
    }
}

TEST_F(MouseFingerTest, StrayButtonEventsMakeNoExtraTouches) {
    finger.Move(10, 10);  // moving with the button up is no touch
    finger.Release(10, 10);
    Step();
    EXPECT_FALSE(Finger());

    finger.Press(100, 100);
    Step();
    finger.Press(300, 300);  // a second press while down (released outside the window)
    Step();
    auto t = Finger();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Stationary);
    EXPECT_EQ(t->position, Vector2(200, 1720));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(MouseFingerTest, LosingTheWindowCancelsTheTouch) {
    finger.Press(100, 100);
    Step();
    finger.Cancel();
    EXPECT_FALSE(finger.down());
    Step();
    auto t = Finger();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Canceled);
    finger.Release(100, 100);  // the release after it changes nothing
    Step();
    EXPECT_FALSE(Finger());
}

}  // namespace
}  // namespace tovrin::frontend
