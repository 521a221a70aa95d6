#pragma once
// Where the card that stands for a full-screen movie puts its parts, as fractions of the
// window from the lower left: the movie's name, an indicator that fills over the movie's
// length, and "tap to skip". No movie file exists yet, so this is what a movie shows.
#include "engine/core/Math.h"

namespace tovrin::frontend {

struct MovieCard {
    float titleMiddle = 0.56f;  // the name's line, its middle
    float titleSize = 0.04f;    // glyph size, of the window's height
    float barLeft = 0.15f;
    float barRight = 0.85f;
    float barBottom = 0.46f;
    float barHeight = 0.016f;
    float hintMiddle = 0.12f;  // "tap to skip"
    float hintSize = 0.025f;
    engine::Color background{0, 0, 0, 1};
    engine::Color title{1, 1, 1, 1};
    engine::Color barTrack{0.22f, 0.22f, 0.24f, 1};
    engine::Color barFill{0.95f, 0.55f, 0.1f, 1};
    engine::Color hint{0.7f, 0.7f, 0.7f, 1};
    const char* hintText = "tap to skip";
};
inline constexpr MovieCard kMovieCard{};

}  // namespace tovrin::frontend
