/*
 * Plays movies through the platform's player and tracks when each one is over. A play call raises
 * the black panel, makes sure the movie list has been read, hands the movie to the platform and
 * starts an end routine. That routine tells the listener, then clears the panel after a further
 * wait. Two counters shared by overlapping end routines decide when isPlaying drops and when the
 * panel may go. The list is read at most once per player, on first need, and a bad list costs
 * warnings but never stops a play call.
 */
#include "game/media/VideoPlayerManager.h"

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/app/Handheld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "game/media/IVideoFinishedListener.h"
#include "game/media/BlackPanelImage.h"
#include "platform/DataFolder.h"

namespace tovrin {
namespace {

struct MovieTuning {
    float longestMovieSeconds = 600;  // a longer length in the list is a damaged entry
    float endWaitSeconds = 1.0f;      // game time from a movie's end to its listener
    float coverSeconds = 0.5f;        // real time the panel stays black after that
};
constexpr MovieTuning kTuning{};

std::filesystem::path DefaultMovieList() { return platform::DataFolder::Path() / "movies.json"; }

}  // namespace

// The list state is not copied either, so a copy reads the list for itself on first use.
VideoPlayerManager::VideoPlayerManager(const VideoPlayerManager& other)
    : Component(other), movieListPath(other.movieListPath), blackPanel(other.blackPanel) {}

void VideoPlayerManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(blackPanel); }

void VideoPlayerManager::LoadMovieList() {
    // Set before reading, so a missing or broken list is not read again, nor warned about again,
    // at every movie.
    listLoaded = true;
    const std::filesystem::path path = movieListPath.empty() ? DefaultMovieList() : std::filesystem::path(movieListPath);
    const auto read = engine::OutsideFile::Read(path, engine::OutsideFile::kTableLimitBytes);
    if (read.status == engine::OutsideFile::Status::Missing) {
        engine::Debug::LogWarning("VideoPlayerManager: no movie list at " + path.string() +
                                  "; every movie lasts about a second");
        return;
    }
    if (read.status != engine::OutsideFile::Status::Ok) {
        // Not a list anyone meant the game to read: no lengths at all, so no movie holds the game up.
        // Every scene's player reads it; the player is told once a launch.
        noLengths = true;
        // Shared by all players in the process. Launch 0 means there is no current engine, and
        // then the warning is never held back; otherwise the second player in the same launch
        // returns silently, with its own noLengths already set.
        static std::uint64_t toldInLaunch = 0;
        const engine::Engine* current = engine::Engine::TryCurrent();
        const std::uint64_t launch = current ? current->launchNumber() : 0;
        if (launch != 0 && launch == toldInLaunch) return;
        toldInLaunch = launch;
        engine::Debug::LogWarning("VideoPlayerManager: the movie list '" + path.string() + "' " +
                                  engine::OutsideFile::Problem(read, engine::OutsideFile::kTableLimitBytes) +
                                  "; every movie ends at once");
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value. That is not an
    // object, so the lookup below is skipped and the check after it catches the case.
    const nlohmann::json document = nlohmann::json::parse(read.bytes, nullptr, false);
    const auto movies = document.is_object() ? document.find("movies") : document.end();
    if (document.is_discarded() || movies == document.end() || !movies->is_object()) {
        engine::Debug::LogWarning("VideoPlayerManager: the movie list " + path.string() +
                                  " is not an object of movies; every movie lasts about a second");
        return;
    }
    for (const auto& [name, length] : movies->items()) {
        // Anything but a number becomes -1, which the range check refuses.
        const double seconds = length.is_number() ? length.get<double>() : -1;
        // Written as a negated range so that NaN would fail too. Both ends are allowed: 0 and 600
        // are kept, 600.5 and -1 are refused. A refused entry is skipped alone and the rest of the
        // list still loads.
        if (!(seconds >= 0 && seconds <= kTuning.longestMovieSeconds)) {
            engine::Debug::LogWarning("VideoPlayerManager: movie \"" + name + "\" has no usable length; it lasts about a second");
            continue;
        }
        movieSeconds[name] = static_cast<float>(seconds);
        engine::Handheld::ShipMovie(name, seconds);
    }
}

float VideoPlayerManager::MovieSeconds(const std::string& fileName) {
    ShipMovies();
    // No warning for each movie here: the one about the whole list has already covered it.
    if (noLengths) return 0;
    if (auto it = movieSeconds.find(fileName); it != movieSeconds.end()) return it->second;
    engine::Debug::LogWarning("VideoPlayerManager: no movie \"" + fileName + "\" in the list; it lasts about a second");
    return 0;
}

void VideoPlayerManager::ShipMovies() {
    if (!listLoaded) LoadMovieList();
}

void VideoPlayerManager::PlayFullScreenMovie(const std::string& fileName,
                                             std::shared_ptr<IVideoFinishedListener> finished) {
    // Replaces the last movie's listener here, but an end routine still waiting holds its own
    // pointer and will still tell it.
    listener = std::move(finished);
    isPlaying = true;
    currentMovie = fileName;
    if (BlackPanelImage* panel = blackPanel.get()) {
        // Over every menu, those opened after the panel was built included.
        panel->transform()->SetAsLastSibling();
        panel->gameObject()->SetActive(true);
        panel->ShowBlack();
    }
    // Both counts go up once for each play call, and the one routine started below lowers each
    // once. Keep them paired: an extra raise would leave isPlaying true and the panel up for good.
    ++moviesEnding;
    ++moviesCovering;
    // Called for its side effects, before the platform is asked to play; the returned length is
    // not used.
    MovieSeconds(fileName);  // the list, and its warning for a movie it does not have
    engine::Debug::Log("VideoPlayerManager: playing " + fileName);
    engine::Handheld::PlayFullScreenMovie(fileName, engine::Color::black(), engine::FullScreenMovieControlMode::Hidden,
                                          engine::FullScreenMovieScalingMode::Fill);
    StartRoutine(MovieEndRoutine(listener));
}

void VideoPlayerManager::PlayFullScreenMovieVariantA(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}
void VideoPlayerManager::PlayFullScreenMovieVariantB(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}
void VideoPlayerManager::PlayFullScreenMovieVariantC(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}
void VideoPlayerManager::PlayFullScreenMovieVariantD(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}
void VideoPlayerManager::PlayFullScreenMovieVariantE(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}
void VideoPlayerManager::PlayFullScreenMovieVariantF(const std::string& fileName,
                                                     std::shared_ptr<IVideoFinishedListener> finished) {
    PlayFullScreenMovie(fileName, std::move(finished));
}

// Example: movie B starts while A's routine is in its first wait, so both counts are 2. A's
// routine lowers moviesEnding to 1 and isPlaying stays true, then lowers moviesCovering to 1 and
// leaves the panel alone. B's routine brings both to 0, clears the flag and removes the panel.
engine::Routine VideoPlayerManager::MovieEndRoutine(std::shared_ptr<IVideoFinishedListener> told) {
    co_await engine::WaitForSeconds{kTuning.endWaitSeconds};
    // Must come before the listener is told: a listener that starts another movie sets isPlaying
    // to true again, and updating the flag afterwards from an old count would undo that.
    isPlaying = --moviesEnding > 0;
    if (told) told->OnVideoFinished();
    // Real time, so the panel also goes when game time is stopped, for instance by the listener.
    co_await engine::WaitForSecondsRealtime{kTuning.coverSeconds};
    // A movie started during the cover wait, perhaps by the listener itself, still needs the
    // panel; its own routine will take it down.
    if (--moviesCovering > 0) co_return;
    if (BlackPanelImage* panel = blackPanel.get()) {
        panel->SetBlackAlpha();
        panel->gameObject()->SetActive(false);
    }
}

}  // namespace tovrin
