#include "app/AutoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/core/PersistentManager.h"
#include "game/levels/Level1GameManager.h"
#include "game/player/PlayerAction.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::app {
namespace {

class AutoPlayerTest : public tovrin_test::SceneFixture {
protected:
    // A fresh launch of the game scene with the game's generator seeded; the player is
    // plugged into the input system unless the test polls it by hand.
    void Launch(uint32_t seed, double skill, bool plugIn = true, const char* scene = scenes::kFullGameScene) {
        RestartEngine();
        engine::Random::InitState(seed);
        scenes::RegisterGameScenes();
        player = std::make_shared<AutoPlayer>(seed, skill);
        if (plugIn) engine::InputSystem::Get().AddSource(player);
        engineInstance->LoadSceneNow(scene);
    }

    AutoPlayTally PlayFor(double seconds) {
        StepSeconds(seconds);
        player->Observe();
        return player->Tally();
    }

    static Level1GameManager* Driver() { return dynamic_cast<Level1GameManager*>(GameManager::instance.get()); }

    test::StoreSandbox sandbox;
    std::shared_ptr<AutoPlayer> player;
};

struct SkillCase {
    const char* name;
    double skill;
    int screenWidth;
    int screenHeight;
    int minCrashes;
    int maxCrashes;
};

class AutoPlayerSkillTest : public AutoPlayerTest, public ::testing::WithParamInterface<SkillCase> {};

// A player who never answers crashes into every first row and starts again; one who always
// answers gets through a minute, with swipes sized to whatever the screen is.
TEST_P(AutoPlayerSkillTest, SkillDecidesHowOftenRunsEnd) {
    const SkillCase& c = GetParam();
    Launch(5, c.skill);
    engine::Input::SetScreenSize(c.screenWidth, c.screenHeight);
    const AutoPlayTally t = PlayFor(60);

    EXPECT_GE(t.crashes, c.minCrashes);
    EXPECT_LE(t.crashes, c.maxCrashes);
    // Every crash ends its run (the offer is declined) and a restart begins the next.
    EXPECT_GE(t.runs, t.crashes);
    EXPECT_LE(t.runs, t.crashes + 1);
    EXPECT_GT(t.obstaclesPlaced, 0);
    EXPECT_GT(t.distance, 0);
    EXPECT_GT(t.score, 0);
    // The farmer reaches the crashed runner during the declined offer, so each ended run
    // ends carried away.
    EXPECT_GE(t.carriedAway, t.crashes - 1);
    EXPECT_LE(t.carriedAway, t.crashes);
    EXPECT_EQ(t.looks, std::vector<std::string>(static_cast<std::size_t>(t.runs), "day"));
}

INSTANTIATE_TEST_SUITE_P(Skills, AutoPlayerSkillTest,
                         ::testing::Values(SkillCase{"NeverAnswering", 0.0, 540, 960, 3, 1000},
                                           SkillCase{"AlwaysAnswering", 1.0, 540, 960, 0, 0},
                                           SkillCase{"AlwaysAnsweringOnALargeScreen", 1.0, 1080, 1920, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayerTest, StartsFromTheHomeScreenAndRestartsFromTheResultsByTapping) {
    Launch(5, 0.0);
    Step();
    EXPECT_EQ(GameManager::GetRunState(), GameManager::HOME);
    StepSeconds(0.6);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING) << "start was not tapped";
    engine::Ref<Level1GameManager> firstRun = Driver();
    PersistentManager* saved = PersistentManager::GetInstance();
    ASSERT_NE(saved, nullptr);

    for (int frame = 0; frame < 60 * 30 && firstRun; ++frame) Step();
    ASSERT_FALSE(firstRun) << "the scene was never reloaded after the first run";
    Step(2);
    // The same saved progress carried the request across the reload, and it was used up.
    EXPECT_EQ(PersistentManager::GetInstance(), saved);
    EXPECT_FALSE(saved->restartPending);
    EXPECT_EQ(saved->restartLevel, 1);
    ASSERT_NE(Driver(), nullptr);
    EXPECT_EQ(GameManager::GetRunState(), GameManager::RUNNING);
    EXPECT_EQ(player->Tally().runs, 2);
}

TEST_F(AutoPlayerTest, EachRunIsCountedWithItsLook) {
    Launch(5, 0.0, true, scenes::kFullGameNightScene);
    const AutoPlayTally t = PlayFor(30);
    ASSERT_GE(t.runs, 2);
    EXPECT_EQ(t.looks, std::vector<std::string>(static_cast<std::size_t>(t.runs), "night"));
}

TEST_F(AutoPlayerTest, NeverDrawsFromTheGamesGenerator) {
    Launch(9, 1.0, false);
    int framesWithTouches = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        const engine::RandomState before = engine::Random::GetState();
        engine::InputFrame touches;
        player->Poll(touches);
        EXPECT_EQ(engine::Random::GetState(), before) << "at frame " << frame;
        if (!touches.events.empty()) ++framesWithTouches;
    }
    EXPECT_GT(framesWithTouches, 0);
}

TEST_F(AutoPlayerTest, ThrowsOnlyWhileAThrowingModeRuns) {
    Launch(5, 1.0);
    StepSeconds(8);
    EXPECT_EQ(player->Tally().throws, 0);

    Level1GameManager* driver = Driver();
    ASSERT_NE(driver, nullptr);
    const PlayerAction* action = driver->mPlayerAction.get();
    ASSERT_NE(action, nullptr);
    driver->NotifyBoneCollected();  // as a bone pick-up does
    ASSERT_TRUE(action->boneActive);
    StepSeconds(8);
    const int thrown = action->throwCount();
    EXPECT_GT(thrown, 0);
    player->Observe();
    EXPECT_EQ(player->Tally().throws, thrown);

    StepSeconds(4);  // the mode has run out
    ASSERT_FALSE(action->boneActive);
    const int afterMode = action->throwCount();
    StepSeconds(8);
    EXPECT_EQ(action->throwCount(), afterMode);
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGame) {
    Launch(21, 0.9);
    const AutoPlayTally first = PlayFor(45);
    Launch(21, 0.9);
    const AutoPlayTally second = PlayFor(45);

    EXPECT_EQ(first.runs, second.runs);
    EXPECT_EQ(first.crashes, second.crashes);
    EXPECT_DOUBLE_EQ(first.distance, second.distance);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.obstaclesPlaced, second.obstaclesPlaced);
    EXPECT_EQ(first.throws, second.throws);
}

}  // namespace
}  // namespace tovrin::app
