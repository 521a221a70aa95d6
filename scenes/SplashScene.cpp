/*
 * Creates the splash camera, then the two components that show the movie, and connects them
 * through the viewer's fields. Nothing is played here; the function only leaves the scene ready.
 */
#include "scenes/SplashScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/media/SplashVideoViewer.h"
#include "game/media/VideoPlayerManager.h"

namespace tovrin::scenes {
namespace {

struct SplashValues {
    const char* movie = "tovrinSplash.m4v";
    engine::Color background{0.04f, 0.04f, 0.06f, 1};
};
constexpr SplashValues kSplash{};

}  // namespace

void BuildSplashScene() {
    using engine::GameObject;
    GameObject* view = GameObject::Create(std::string(objects::kMainCamera));
    view->tag(tags::kMainCamera);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(kSplash.background);

    auto* movies = GameObject::Create("VideoPlayerManager")->AddComponent<VideoPlayerManager>();
    auto* viewer = GameObject::Create("SplashVideoViewer")->AddComponent<SplashVideoViewer>();
    // The viewer gets its file name and its player through these two fields, so the player
    // component is created before it.
    viewer->splashMovieFile = kSplash.movie;
    viewer->videoPlayerManager = movies;
}

}  // namespace tovrin::scenes
