#include "game/media/VideoPlayerManager.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/media/IVideoFinishedListener.h"
#include "platform/DataFolder.h"

namespace tovrin {
namespace {

struct MovieTuning {
    float unknownMovieSeconds = 1.0f;  // a file not in the list still ends, after this long
    float longestMovieSeconds = 600;   // a longer length in the list is a damaged entry
};
constexpr MovieTuning kTuning{};

std::filesystem::path DefaultMovieList() { return platform::DataFolder::Path() / "movies.json"; }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

VideoPlayerManager::VideoPlayerManager(const VideoPlayerManager& other)
    : Component(other), movieListPath(other.movieListPath), blackPanel(other.blackPanel) {}

void VideoPlayerManager::RemapReferences(const engine::CloneMap& map) { map.MapAll(blackPanel); }

void VideoPlayerManager::LoadMovieList() {
    listLoaded = true;
    const std::filesystem::path path = movieListPath.empty() ? DefaultMovieList() : std::filesystem::path(movieListPath);
    std::ifstream in(path);
    if (!in) {
        engine::Debug::LogWarning("VideoPlayerManager: no movie list at " + path.string() +
                                  "; every movie lasts about a second");
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    const auto movies = document.is_object() ? document.find("movies") : document.end();
    if (document.is_discarded() || movies == document.end() || !movies->is_object()) {
        engine::Debug::LogWarning("VideoPlayerManager: the movie list " + path.string() +
                                  " is not an object of movies; every movie lasts about a second");
        return;
    }
    for (const auto& [name, length] : movies->items()) {
        const double seconds = length.is_number() ? length.get<double>() : -1;
        if (!(seconds >= 0 && seconds <= kTuning.longestMovieSeconds)) {
            engine::Debug::LogWarning("VideoPlayerManager: movie \"" + name + "\" has no usable length; it lasts about a second");
            continue;
        }
        movieSeconds[name] = static_cast<float>(seconds);
    }
}

float VideoPlayerManager::MovieSeconds(const std::string& fileName) {
    if (!listLoaded) LoadMovieList();
    if (auto it = movieSeconds.find(fileName); it != movieSeconds.end()) return it->second;
    engine::Debug::LogWarning("VideoPlayerManager: no movie \"" + fileName + "\" in the list; it lasts about a second");
    return kTuning.unknownMovieSeconds;
}

void VideoPlayerManager::PlayFullScreenMovie(const std::string& fileName,
                                             std::shared_ptr<IVideoFinishedListener> finished) {
    StopRoutine(playRoutine);
    listener = std::move(finished);
    currentMovie = fileName;
    moviePlaying = true;
    SetShown(blackPanel, true);
    engine::Debug::Log("VideoPlayerManager: playing " + fileName);
    playRoutine = StartRoutine(PlayRoutine(MovieSeconds(fileName)));
}

engine::Routine VideoPlayerManager::PlayRoutine(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    moviePlaying = false;
    SetShown(blackPanel, false);
    // Taken first: the listener may start the next movie.
    std::shared_ptr<IVideoFinishedListener> told = std::move(listener);
    listener.reset();
    if (told) told->OnVideoFinished();
}

}  // namespace tovrin
