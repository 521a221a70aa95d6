#pragma once
// The splash scene's one job: play the splash movie, then load "FullGame" in the background
// and let it replace the splash. While it waits, the back key quits the app.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace tovrin {

class VideoPlayerManager;

class SplashVideoViewer : public engine::Component {
public:
    SplashVideoViewer() = default;
    SplashVideoViewer(const SplashVideoViewer& other)
        : Component(other), splashMovieFile(other.splashMovieFile), videoPlayerManager(other.videoPlayerManager) {}

    void RemapReferences(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;

    // Scene values. The movie that ships with the app; empty plays none.
    std::string splashMovieFile;
    // References the scene sets: the scene's movie player, whose list names the movies there are.
    engine::Ref<VideoPlayerManager> videoPlayerManager;

private:
    engine::Routine LoadNextSceneRoutine();
};

}  // namespace tovrin
