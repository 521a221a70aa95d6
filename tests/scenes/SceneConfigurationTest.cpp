// The game scenes are well made: nothing in them says it lacks a value or a reference, in
// every campaign level and free-run environment, and each level lays obstacles of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/SharedPreferences.h"
#include "game/levels/Level1GameManager.h"
#include "game/track/ObjectPooler.h"
#include "game/track/Obstacle.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

// Loads a game scene for each listed start, begins a campaign level or a free run there, and
// checks that the configuration report stays empty and that the pooled obstacles belong to that
// number. Launch prepares preferences, random seed and scene, and hands back the level driver. The
// test starts the run on that driver and steps it before it reads the report, the log and the
// pools.
struct Start {
    const char* scene;
    bool freeRun;
    int number;  // the level, or the free-run environment
};

std::string Describe(const Start& s) {
    return std::string(s.scene) + (s.freeRun ? " free run " : " level ") + std::to_string(s.number);
}

class SceneConfigurationTest : public tovrin_test::SceneFixture, public ::testing::WithParamInterface<Start> {
protected:
    // Gives null when no manager is up or when it is of another class, so the caller has to check
    // before using it. The fixed seed makes the random choices repeat from run to run.
    Level1GameManager* Launch() {
        SharedPreferences::SetTrainingFinished();
        engine::Random::InitState(7);
        RegisterGameScenes();
        engineInstance->LoadSceneNow(GetParam().scene);
        Step();
        return dynamic_cast<Level1GameManager*>(GameManager::instance.get());
    }
};

TEST_P(SceneConfigurationTest, NothingReportsAMissingValueAndTheLevelLaysItsOwnObstacles) {
    const Start start = GetParam();
    Level1GameManager* driver = Launch();
    ASSERT_NE(driver, nullptr);
    if (start.freeRun) {
        driver->StartFreeRunner(start.number);
    } else {
        driver->StartLevel(start.number);
    }
    Step(5);

    // Each reported line becomes a failure of its own, and ADD_FAILURE does not stop the test, so
    // one run lists them all.
    for (const std::string& line : engineInstance->ConfigurationReport()) ADD_FAILURE() << Describe(start) << ": " << line;
    EXPECT_EQ(log.Count("has no obstacle templates"), 0);
    EXPECT_EQ(log.Count("has no template"), 0);

    // Easy and hard ends of the kind choice both come from the level's own set.
    ObjectPooler* pools = ObjectPooler::Instance();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->levelNumber, start.number);
    // A null obstacle ends the test because the next check reads through it; a wrong level is only
    // noted, so the other difficulties are still tried.
    for (int difficulty : {0, 25, 60}) {
        Obstacle* obstacle = pools->GetObstacle(difficulty);
        ASSERT_NE(obstacle, nullptr) << Describe(start);
        EXPECT_EQ(obstacle->level, start.number) << Describe(start) << ", difficulty " << difficulty;
    }
}

// Both scenes run campaign levels 1 to 3; free runs cover environments 1 to 3 in the full game
// scene and 2 in the night scene.
INSTANTIATE_TEST_SUITE_P(EveryStart, SceneConfigurationTest,
                         ::testing::Values(Start{kFullGameScene, false, 1}, Start{kFullGameScene, false, 2},
                                           Start{kFullGameScene, false, 3}, Start{kFullGameScene, true, 1},
                                           Start{kFullGameScene, true, 2}, Start{kFullGameScene, true, 3},
                                           Start{kFullGameNightScene, false, 1},
                                           Start{kFullGameNightScene, false, 2},
                                           Start{kFullGameNightScene, false, 3},
                                           Start{kFullGameNightScene, true, 2}),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             // GoogleTest names must be unique and may not hold spaces, so this
                             // joins the parts directly where Describe puts words between them.
                             return std::string(info.param.scene) + (info.param.freeRun ? "FreeRun" : "Level") +
                                    std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace tovrin::scenes
