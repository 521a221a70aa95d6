#include "game/player/SimpleTouchAreaButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerEvents.h"

namespace {

using tovrin::SimpleTouchAreaButton;

struct PointerStep {
    bool down;
    int finger;
    bool pressedAfter;
};

engine::PointerEventData Pointer(int finger) {
    engine::PointerEventData e;
    e.pointerId = finger;
    return e;
}

TEST(SimpleTouchAreaButtonTest, TheFirstFingerOwnsTheAreaUntilItIsLifted) {
    const std::vector<PointerStep> steps = {
        {false, 0, false},  // a stray lift presses nothing
        {true, 3, true},
        {true, 5, true},    // a second finger changes nothing
        {false, 5, true},   // and its lift does not release the area
        {false, 3, false},  // the owner's lift does
        {true, 5, true},    // the next press belongs to whoever comes first
        {false, 3, true},
        {false, 5, false},
    };
    SimpleTouchAreaButton area;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PointerStep& s = steps[i];
        if (s.down) {
            area.OnPointerDown(Pointer(s.finger));
        } else {
            area.OnPointerUp(Pointer(s.finger));
        }
        EXPECT_EQ(area.IsPressed(), s.pressedAfter) << "step " << i;
    }
}

TEST(SimpleTouchAreaButtonTest, ReleaseLetsGoWhileTheFingerIsStillDown) {
    SimpleTouchAreaButton area;
    area.OnPointerDown(Pointer(2));
    area.Release();
    EXPECT_FALSE(area.IsPressed());
    area.OnPointerUp(Pointer(2));
    EXPECT_FALSE(area.IsPressed());
    area.OnPointerDown(Pointer(4));
    EXPECT_TRUE(area.IsPressed()) << "a new press takes it again";
}

}  // namespace
