/*
 * Launches a splash scene through the scene registry and follows it to the game scene, to a quit,
 * or to a load that fails. Launch registers the scenes and loads the splash at once; the viewer
 * then does its work in the frames each test steps. The scene registry, the input sources and the
 * movie record are reached through static calls, so the fixture removes its own key source and
 * scenes when it ends.
 */
#include "game/media/SplashVideoViewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Handheld.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ManualInput.h"
#include "game/media/VideoPlayerManager.h"
#include "tests/engine/settings/TempFolder.h"
#include "tests/support/SceneFixture.h"

namespace tovrin {
namespace {

class SplashVideoViewerTest : public tovrin_test::SceneFixture {
protected:
    SplashVideoViewerTest() {
        std::ofstream(listPath) << R"({"movies": {"splash.m4v": 3.0}})";
        engine::InputSystem::Get().AddSource(keys);
    }
    ~SplashVideoViewerTest() override {
        engine::InputSystem::Get().RemoveSource(keys.get());
        // The registered splash builder captures this fixture, so it must not stay in the registry
        // after the fixture is gone.
        engine::SceneManager::ClearRegistry();
    }

    // A splash scene playing `movie`, and a "FullGame" unless the game scene is missing.
    void Launch(const std::string& movie, bool withGame = true) {
        engine::SceneManager::ClearRegistry();
        // The builder runs only when the scene is loaded, after this call has registered it, so
        // the movie name is captured by value.
        engine::SceneManager::Register("Splash", [this, movie] {
            auto* movies = engine::GameObject::Create("VideoPlayerManager")->AddComponent<VideoPlayerManager>();
            movies->movieListPath = listPath.string();
            auto* viewer = engine::GameObject::Create("SplashVideoViewer")->AddComponent<SplashVideoViewer>();
            viewer->splashMovieFile = movie;
            viewer->videoPlayerManager = movies;
        });
        if (withGame) engine::SceneManager::Register("FullGame", [] { engine::GameObject::Create("Game"); });
        engineInstance->LoadSceneNow("Splash");
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // Members are built in this order: listPath needs folder, and the constructor body already
    // uses listPath and keys.
    engine::test::TempFolder folder;
    std::filesystem::path listPath = folder.Path() / "movies.json";
    std::shared_ptr<engine::ManualInput> keys = std::make_shared<engine::ManualInput>();
};

// The movie plays in the first frame, the load starts after it and "FullGame" replaces the splash.
TEST_F(SplashVideoViewerTest, TheSplashMoviePlaysThenFullGameReplacesTheSplash) {
    Launch("splash.m4v");
    Step();
    // The movie holds the one stepped frame for its 3 seconds, and the frame itself adds 1/60.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 3.0 + 1.0 / 60, 1e-9);
    EXPECT_EQ((engine::Handheld::Plays()), (std::map<std::string, int, std::less<>>{{"splash.m4v", 1}}));
    EXPECT_EQ(ActiveScene(), "FullGame");
    EXPECT_NE(engine::GameObject::Find("Game"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SplashVideoViewer"), nullptr);
    EXPECT_FALSE(engineInstance->quitRequested());
}

TEST_F(SplashVideoViewerTest, WithNoMovieSetFullGameLoadsAtOnce) {
    Launch("");
    Step();
    // With no movie to wait for, the clock shows a single frame and nothing more.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0 / 60, 1e-9);
    EXPECT_TRUE(engine::Handheld::Plays().empty());
    EXPECT_EQ(ActiveScene(), "FullGame");
}

// The back key while "FullGame" loads quits instead of entering the game.
TEST_F(SplashVideoViewerTest, EscapeWhileLoadingQuits) {
    Launch("splash.m4v");
    // The key goes down before the first step, so it is already pressed in the same frame that
    // plays the movie and starts the load.
    keys->PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(engineInstance->quitRequested());
}

// A game scene that cannot load is one error; the splash stays, and the back key still quits.
TEST_F(SplashVideoViewerTest, AFullGameThatCannotLoadLeavesTheSplashWhereEscapeQuits) {
    Launch("splash.m4v", false);
    Step(30);
    EXPECT_EQ(ActiveScene(), "Splash");
    // After 30 frames a count of 1 shows that the load is not tried, or at least not reported,
    // again every frame.
    EXPECT_EQ(log.Count("no scene named 'FullGame'"), 1);
    EXPECT_FALSE(engineInstance->quitRequested());
    keys->PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(engineInstance->quitRequested());
}

}  // namespace
}  // namespace tovrin
