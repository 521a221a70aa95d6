#include "engine/app/Handheld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

class FixedSteps : public Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class HandheldTest : public tovrin_test::SceneFixture {
protected:
    double Play(const std::string& file) {
        return Handheld::PlayFullScreenMovie(file, Color::black(), FullScreenMovieControlMode::Hidden,
                                             FullScreenMovieScalingMode::Fill);
    }
};

// Headless, the whole length passes at once on every clock but the frame count, game time
// scaled; the frame after it runs the fixed steps of an ordinary frame and no catch-up burst.
TEST_F(HandheldTest, AShippedMovieMovesTheClocksOnByItsLengthWithoutFramesOrFixedSteps) {
    auto* counter = GameObject::Create("Steps")->AddComponent<FixedSteps>();
    SetFrameLength(0.02);
    Step(5);
    Handheld::ShipMovie("intro.m4v", 6.0);
    Time::timeScale(0.5f);
    const TimeState before = Time::state();
    EXPECT_DOUBLE_EQ(Play("intro.m4v"), 6.0);
    const TimeState& after = Time::state();
    EXPECT_NEAR(after.realtimeSinceStartup - before.realtimeSinceStartup, 6.0, 1e-9);
    EXPECT_NEAR(after.unscaledTime - before.unscaledTime, 6.0, 1e-9);
    EXPECT_NEAR(after.time - before.time, 3.0, 1e-9);
    EXPECT_EQ(after.frameCount, before.frameCount);
    Time::timeScale(1);
    const int stepsBefore = counter->steps;
    Step();
    EXPECT_EQ(counter->steps - stepsBefore, 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
}

TEST_F(HandheldTest, AFileThatDoesNotExistReturnsAtOnceAndIsNoPlay) {
    Handheld::ShipMovie("intro.m4v", 4.0);
    Step();
    const TimeState before = Time::state();
    EXPECT_EQ(Play("missing.m4v"), 0);
    EXPECT_EQ(Time::state().realtimeSinceStartup, before.realtimeSinceStartup);
    EXPECT_EQ(Time::state().time, before.time);
    Play("intro.m4v");
    Play("intro.m4v");
    EXPECT_EQ((Handheld::Plays()), (std::map<std::string, int, std::less<>>{{"intro.m4v", 2}}));
}

// A screen shows the movie; the clocks move on by what it showed, no more than the length.
TEST_F(HandheldTest, AScreenThatIsSkippedMovesTheClocksOnByWhatItShowed) {
    Handheld::ShipMovie("intro.m4v", 6.0);
    std::vector<std::pair<std::string, double>> shown;
    Handheld::SetScreen([&](const std::string& file, double seconds) {
        shown.emplace_back(file, seconds);
        return shown.size() == 1 ? 2.0 : 99.0;
    });
    const double start = Time::realtimeSinceStartup();
    EXPECT_DOUBLE_EQ(Play("intro.m4v"), 2.0);
    EXPECT_NEAR(Time::realtimeSinceStartup() - start, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(Play("intro.m4v"), 6.0);
    Handheld::SetScreen({});
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, double>>{{"intro.m4v", 6.0}, {"intro.m4v", 6.0}}));
}

// A new engine is a new launch: the movies and their plays are its own.
TEST_F(HandheldTest, ANewLaunchStartsWithNoMoviesAndNoPlays) {
    Handheld::ShipMovie("intro.m4v", 4.0);
    Play("intro.m4v");
    RestartEngine();
    EXPECT_FALSE(Handheld::ShippedMovieSeconds("intro.m4v"));
    EXPECT_TRUE(Handheld::Plays().empty());
}

}  // namespace
}  // namespace engine
