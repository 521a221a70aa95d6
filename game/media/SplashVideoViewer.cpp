/*
 * Plays the splash movie from Start and then begins loading the next scene in a routine. The movie
 * call comes first, so the load is requested only after it returns. Update watches the back key on
 * its own, independent of how far the load is.
 */
#include "game/media/SplashVideoViewer.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Handheld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/media/VideoPlayerManager.h"

namespace tovrin {
namespace {

constexpr const char* kNextScene = "FullGame";

}  // namespace

void SplashVideoViewer::RemapReferences(const engine::CloneMap& map) { map.MapAll(videoPlayerManager); }

void SplashVideoViewer::Start() {
    if (!splashMovieFile.empty()) {
        // The platform's player must know the movies and their lengths before it is asked for one.
        if (VideoPlayerManager* movies = videoPlayerManager.get()) movies->ShipMovies();
        engine::Handheld::PlayFullScreenMovie(splashMovieFile, engine::Color::black(),
                                              engine::FullScreenMovieControlMode::Hidden,
                                              engine::FullScreenMovieScalingMode::Fill);
    }
    // Outside the check above, so an empty movie name still leads on to the next scene.
    StartRoutine(LoadNextSceneRoutine());
}

void SplashVideoViewer::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
}

engine::Routine SplashVideoViewer::LoadNextSceneRoutine() {
    // A scene that cannot load is logged by the scene manager and reported done: the splash stays.
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(kNextScene);
    while (!load->isDone) co_await engine::NextFrame{};
}

}  // namespace tovrin
