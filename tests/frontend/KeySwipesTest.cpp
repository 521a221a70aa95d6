// The keyboard's swipes reach the runner through the mouse finger's touch path: each key
// makes the swipe a finger would, and the game does what that swipe does.
#include "frontend/KeySwipes.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "frontend/MouseFinger.h"
#include "tests/game/player/PlayerScene.h"

namespace tovrin_test {
namespace {

using tovrin::frontend::KeySwipes;
using tovrin::frontend::MouseFinger;

class KeySwipesTest : public PlayerScene {
protected:
    // Presses the key and plays its stroke, one step a frame, as the window does.
    void PressKey(SDL_Keycode key) {
        // 270, 480 is the middle of the 540 by 960 window. A failed assertion leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(keys.Press(key, {270, 480}, {540, 960}));
        while (keys.stroking()) {
            // The stroke moves first and the game's frame follows, so each part of the stroke is
            // seen by a frame of its own.
            keys.Step();
            Step();
        }
        Step();
    }

    // The order matters: keys is built from finger, and finger from the input the base class
    // already holds.
    MouseFinger finger{*input};
    KeySwipes keys{finger};
};

TEST_F(KeySwipesTest, EverySwipeHasAKeyAndDoesWhatTheSwipeDoes) {
    // Points and pixels have the same size here, so positions are not scaled.
    finger.SetWindowSize({540, 960}, {540, 960});
    StartRun();
    const struct {
        const char* name;
        SDL_Keycode key;
        tovrin::SwipeDirection swipe;
        int lane;
        bool slides;
        bool jumps;
    } cases[] = {
        {"Down", SDLK_DOWN, tovrin::SwipeDirection::Down, 1, true, false},
        {"S", SDLK_s, tovrin::SwipeDirection::Down, 1, true, false},
        {"A", SDLK_a, tovrin::SwipeDirection::Left, 0, false, false},
        {"D", SDLK_d, tovrin::SwipeDirection::Right, 2, false, false},
        {"W", SDLK_w, tovrin::SwipeDirection::Up, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Step(150);  // a slide and a jump are over
        // Back to the middle lane, since the expected lanes count from 1. Without this, D would
        // start from the lane 0 that A left and end in 1 instead of 2.
        movement->laneIndex = 1;
        movement->targetX = 0;
        // The standing collider must be on beforehand, or one still off from an earlier slide
        // would pass for this key's.
        ASSERT_TRUE(slideCollider->enabled());
        const float groundY = movement->transform()->position().y;
        PressKey(c.key);
        EXPECT_EQ(swipeDetector->lastDirection(), c.swipe);
        EXPECT_EQ(movement->GetLane(), c.lane);
        EXPECT_EQ(!slideCollider->enabled(), c.slides) << "the slide turns the standing collider off";
        EXPECT_EQ(movement->transform()->position().y > groundY + 0.1f, c.jumps);
    }
}

TEST_F(KeySwipesTest, KeysPressedFasterThanTheirStrokesAreAllPlayedInTurn) {
    finger.SetWindowSize({540, 960}, {540, 960});
    StartRun();
    // All three are pressed before a single step is played, so they have to queue. From lane 1
    // they lead to 2, 1 and 0; losing the last would leave the runner in 1.
    for (SDL_Keycode key : {SDLK_d, SDLK_a, SDLK_a}) ASSERT_TRUE(keys.Press(key, {270, 480}, {540, 960}));
    while (keys.stroking()) {
        keys.Step();
        Step();
    }
    Step();
    EXPECT_EQ(movement->GetLane(), 0) << "right, then left twice";
}

TEST_F(KeySwipesTest, OtherKeysAndAHeldMouseMakeNoStroke) {
    finger.SetWindowSize({540, 960}, {540, 960});
    EXPECT_FALSE(keys.Press(SDLK_SPACE, {270, 480}, {540, 960})) << "Space jumps as a key of its own";
    EXPECT_FALSE(keys.Press(SDLK_LEFT, {270, 480}, {540, 960})) << "the arrows change lane as keys";
    EXPECT_FALSE(keys.stroking());
    finger.Press(100, 100);
    // The result tells whether the key is a swipe key, not whether a stroke began: with the mouse
    // held it is true, yet nothing is stroking.
    EXPECT_TRUE(keys.Press(SDLK_s, {270, 480}, {540, 960}));
    EXPECT_FALSE(keys.stroking()) << "the mouse's own touch is not cut short";
}

}  // namespace
}  // namespace tovrin_test
