#include "scenes/SplashScene.h"

#include <gtest/gtest.h>

#include "engine/app/Handheld.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "scenes/FullGameScene.h"
#include "scenes/GameScenes.h"
#include "tests/platform/StoreSandbox.h"
#include "tests/support/SceneFixture.h"

namespace tovrin::scenes {
namespace {

class SplashSceneTest : public tovrin_test::SceneFixture {
protected:
    test::StoreSandbox sandbox;
};

// The app opens on the splash; "FullGame" is scene 1 of the build, as the start screen's
// reload expects.
TEST_F(SplashSceneTest, TheBuildOpensOnTheSplashAndSceneOneIsFullGame) {
    RegisterGameScenes();
    EXPECT_STREQ(FirstScene(), kSplashScene);
    ASSERT_NE(engine::SceneManager::Lookup(0), nullptr);
    EXPECT_EQ(engine::SceneManager::Lookup(0)->name, kSplashScene);
    EXPECT_EQ(engine::SceneManager::Lookup(2)->name, kFullGameNightScene);
    engineInstance->LoadSceneNow(kSplashScene);
    engine::SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kFullGameScene);
}

// The game's own splash: a dark camera while its 3 s movie plays, then the game.
TEST_F(SplashSceneTest, TheSplashPlaysItsMovieOnADarkCameraThenLoadsTheGame) {
    RegisterGameScenes();
    engineInstance->LoadSceneNow(FirstScene());
    const auto* camera = engine::FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(camera->backgroundColor().r + camera->backgroundColor().g + camera->backgroundColor().b, 0.3f);
    Step();
    EXPECT_EQ((engine::Handheld::Plays()), (std::map<std::string, int, std::less<>>{{"tovrinSplash.m4v", 1}}));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 3.0 + 1.0 / 60, 1e-9);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kFullGameScene);
    EXPECT_FALSE(log.Contains("VideoPlayerManager"));
}

}  // namespace
}  // namespace tovrin::scenes
