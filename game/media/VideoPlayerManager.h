#pragma once
// The full-screen movie player. A movie blocks the frame loop while it plays, behind the
// black panel; 1 s of game time after it ends its listener hears of it, and 0.5 s of real
// time later the panel goes. The lengths come from data/movies.json, which stands for the
// movie files that ship with the game (none at all when the list is a FIFO, a link, a folder or
// over 1 MB: every movie then ends at once). The screen manager asks whether one plays before it
// pauses on going to the background.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/media/IVideoFinishedListener.h"

namespace tovrin {

class BlackPanelImage;

class VideoPlayerManager : public engine::Component {
public:
    using IVideoFinishedListener = tovrin::IVideoFinishedListener;

    VideoPlayerManager() = default;
    // A copy plays nothing: the movie and its listener belong to the original.
    VideoPlayerManager(const VideoPlayerManager& other);

    void RemapReferences(const engine::CloneMap& map) override;

    // Plays the named movie; the listener is told once, 1 s of game time after it ended.
    void PlayFullScreenMovie(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    // The same movie player under other names; they all play the same way.
    void PlayFullScreenMovieVariantA(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    void PlayFullScreenMovieVariantB(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    void PlayFullScreenMovieVariantC(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    void PlayFullScreenMovieVariantD(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    void PlayFullScreenMovieVariantE(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    void PlayFullScreenMovieVariantF(const std::string& fileName, std::shared_ptr<IVideoFinishedListener> listener);
    bool IsPlaying() const { return isPlaying; }
    // The length the named movie plays for, in seconds; 0 for a movie the list does not have.
    float MovieSeconds(const std::string& fileName);
    // Reads the movie list, once, so the platform's player knows the movies it has.
    void ShipMovies();
    const std::string& CurrentMovie() const { return currentMovie; }

    // Scene values. The movie list; empty: movies.json in the game's DataFolder.
    std::string movieListPath;
    // References the scene sets: the full-screen black cover.
    engine::Ref<BlackPanelImage> blackPanel;

    // State. From the start of a movie until 1 s of game time after its end.
    bool isPlaying = false;

private:
    // Owns the listener its movie was started with, so each listener is told exactly once.
    engine::Routine MovieEndRoutine(std::shared_ptr<IVideoFinishedListener> told);
    void LoadMovieList();

    // The listener of the movie now playing or last played.
    std::shared_ptr<IVideoFinishedListener> listener;
    std::string currentMovie;
    // End routines still in their wait, and still covering the screen: a movie started while
    // another ends keeps the flag and the panel for itself.
    int moviesEnding = 0;
    int moviesCovering = 0;
    bool listLoaded = false;
    bool noLengths = false;  // the list was something other than a readable file: movies end at once
    std::map<std::string, float, std::less<>> movieSeconds;
};

}  // namespace tovrin
