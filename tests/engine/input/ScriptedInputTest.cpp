/*
 * Checks when a ScriptedInput hands over its entries: by game time, by unscaled time or by frame
 * number. Tests register a script through the fixture's helper, queue entries, step frames and
 * read the outcome through Input, so delivery is observed as game code would see it.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class ScriptedInputTest : public tovrin_test::SceneFixture {
protected:
    // The clock is fixed at construction. The returned pointer shares the registered object, so
    // entries can be queued after this call.
    std::shared_ptr<ScriptedInput> Add(TimelineClock clock) {
        auto s = std::make_shared<ScriptedInput>(clock);
        InputSystem::Get().AddSource(s);
        return s;
    }
};

TEST_F(ScriptedInputTest, GameClockTimelineWaitsThroughAPauseAndTheUnscaledOneDoesNot) {
    SetFrameLength(0.1);
    auto game = Add(TimelineClock::GameTime);
    auto menu = Add(TimelineClock::UnscaledTime);
    game->KeyDown(0.3, KeyCode::Space);
    menu->KeyDown(0.3, KeyCode::Escape);
    Step();
    // Both clocks stand at 0.1 s. At scale 0 only the unscaled one goes on, passing 0.3 s and
    // releasing Escape, while Space stays queued.
    Time::timeScale(0);
    Step(4);  // unscaled 0.5 s, game time still 0.1 s
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Time::timeScale(1);
    // Two frames take game time from 0.1 to 0.3 s, just enough for Space.
    Step(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(game->finished());
}

TEST_F(ScriptedInputTest, FrameNumberedEntriesArriveOnTheirFrame) {
    auto s = Add(TimelineClock::GameTime);
    s->KeyDown(AtFrame{3}, KeyCode::Return).KeyUp(AtFrame{5}, KeyCode::Return);
    s->KeyDown(AtFrame{0}, KeyCode::Tab);  // a frame already gone: the first poll takes it
    // Frames 1 to 5. The release frame already reads as not held.
    const bool held[] = {false, false, true, true, false};
    for (bool h : held) {
        Step();
        EXPECT_EQ(Input::GetKey(KeyCode::Return), h) << "frame " << Time::frameCount();
        EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    }
}

TEST_F(ScriptedInputTest, EntriesAddedOutOfOrderPlayInTimeOrder) {
    SetFrameLength(0.1);
    auto s = Add(TimelineClock::GameTime);
    // Played in call order, the release would come before any press and be a stray event.
    s->TouchUp(0.2, 0).TouchDown(0.1, 0, {5, 5});
    // A dropped entry must not stay queued, or finished() below could never become true.
    s->KeyDown(std::nan(""), KeyCode::Q);  // dropped, logged
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(log.Contains("non-finite time"));
    EXPECT_TRUE(s->finished());
}

TEST_F(ScriptedInputTest, SwipeMovesEvenlyAndEndsWhereItWasAimed) {
    SetFrameLength(0.05);
    auto s = Add(TimelineClock::GameTime);
    // Lasts 0.2 s in 4 steps, so the finger moves (0, 50) every 0.05 s. It presses on frame 1 and
    // moves on frames 2 to 5.
    s->Swipe(0.05, 0, {100, 100}, {100, 300}, 0.2, 4);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 50));
    Step(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 250));
    Step();  // the last step and the release share a frame
    // Ended wins over Moved, but the final move still counts in position and delta.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 300));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 50));
}

}  // namespace
}  // namespace engine
