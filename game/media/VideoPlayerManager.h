#pragma once
// The full-screen movie player. Until real playback exists a movie is a black panel held
// for the movie's length (data/movies.json; about a second for a file it does not know),
// in real time so a frozen game does not hold it; then the listener hears once that it
// ended. The screen manager asks whether one plays before it pauses on going to the
// background.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace tovrin {

class IVideoFinishedListener;

class VideoPlayerManager : public engine::Component {
public:
    VideoPlayerManager() = default;
    // A copy plays nothing: the movie and its listener belong to the original.
    VideoPlayerManager(const VideoPlayerManager& other);

    void RemapReferences(const engine::CloneMap& map) override;

    // Plays the named movie; a movie still playing is cut short without telling its listener.
    void PlayFullScreenMovie(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    bool IsPlaying() const { return moviePlaying; }
    // The length the named movie plays for, in seconds.
    float MovieSeconds(const std::string& fileName);
    const std::string& CurrentMovie() const { return currentMovie; }

    // Scene values. The movie list; empty: movies.json in the game's DataFolder.
    std::string movieListPath;
    // References the scene sets: the black panel shown while a movie plays.
    engine::Ref<engine::GameObject> blackPanel;

    // State. Set while a full-screen movie is on.
    bool moviePlaying = false;

private:
    engine::Routine PlayRoutine(float seconds);
    void LoadMovieList();

    std::shared_ptr<IVideoFinishedListener> listener;
    std::string currentMovie;
    engine::RoutineHandle playRoutine;
    bool listLoaded = false;
    std::map<std::string, float, std::less<>> movieSeconds;
};

}  // namespace tovrin
