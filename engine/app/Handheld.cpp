#include "engine/app/Handheld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// What one launch knows about its movies; a new engine is a new launch and starts empty.
struct MovieShelf {
    uint64_t launch = 0;
    std::map<std::string, double, std::less<>> lengths;
    std::map<std::string, int, std::less<>> plays;
};

MovieShelf& Shelf() {
    static MovieShelf shelf;
    const Engine* engine = Engine::TryCurrent();
    const uint64_t launch = engine ? engine->launchNumber() : 0;
    if (shelf.launch != launch) shelf = MovieShelf{launch, {}, {}};
    return shelf;
}

Handheld::Screen& CurrentScreen() {
    static Handheld::Screen screen;
    return screen;
}

}  // namespace

void Handheld::ShipMovie(const std::string& file, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    Shelf().lengths[file] = seconds;
}

std::optional<double> Handheld::ShippedMovieSeconds(std::string_view file) {
    const MovieShelf& shelf = Shelf();
    if (auto it = shelf.lengths.find(file); it != shelf.lengths.end()) return it->second;
    return std::nullopt;
}

double Handheld::PlayFullScreenMovie(std::string_view file, const Color& /*background*/,
                                     FullScreenMovieControlMode /*controlMode*/,
                                     FullScreenMovieScalingMode /*scalingMode*/) {
    // The one kind of screen there is shows the movie on black over the whole window, without
    // controls; the modes only matter once real movie files play.
    const std::optional<double> length = ShippedMovieSeconds(file);
    if (!length) return 0;
    const std::string name(file);
    Shelf().plays[name]++;
    double shown = *length;
    if (const Screen& screen = CurrentScreen()) shown = std::clamp(screen(name, *length), 0.0, *length);
    if (Engine* engine = Engine::TryCurrent()) engine->PassTime(shown);
    return shown;
}

const std::map<std::string, int, std::less<>>& Handheld::Plays() { return Shelf().plays; }

Handheld::Screen Handheld::SetScreen(Screen screen) {
    Screen old = std::move(CurrentScreen());
    CurrentScreen() = std::move(screen);
    return old;
}

}  // namespace engine
