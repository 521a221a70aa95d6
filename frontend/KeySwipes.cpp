/*
 * Turns swipe keys into strokes and plays them on the finger the mouse also uses. Press adds a
 * stroke to a ring buffer, and Step takes the oldest and spreads its press, move and lift over
 * three calls. Both check whether the mouse holds the finger before a new stroke can begin.
 */
#include "frontend/KeySwipes.h"

#include <algorithm>

namespace tovrin::frontend {
namespace {

struct StrokeTuning {
    float lengthOfShorterSide = 0.25f;  // far past the game's least swipe on any window size
};
constexpr StrokeTuning kTuning{};

}  // namespace

engine::Vector2 KeySwipes::DirectionOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_DOWN:
        case SDLK_s: return {0, 1};
        case SDLK_w: return {0, -1};
        case SDLK_a: return {-1, 0};
        case SDLK_d: return {1, 0};
        default: return {0, 0};
    }
}

bool KeySwipes::Press(SDL_Keycode key, engine::Vector2 middle, engine::Vector2 viewPoints) {
    const engine::Vector2 direction = DirectionOf(key);
    if (direction == engine::Vector2(0, 0)) return false;
    // While Idle, a finger that is down can only be the mouse's. The key is dropped then, or when
    // four strokes wait, yet still counts as a swipe key.
    if ((step_ == Stage::Idle && finger_.down()) || waiting_ == kMostWaiting) return true;
    const float length = std::min(viewPoints.x, viewPoints.y) * kTuning.lengthOfShorterSide;
    // With first_ at 3 and two waiting, the slot is (3 + 2) % 4 = 1.
    queue_[static_cast<std::size_t>((first_ + waiting_) % kMostWaiting)] = {middle, middle + direction * length};
    ++waiting_;
    return true;
}

void KeySwipes::Step() {
    switch (step_) {
        case Stage::Idle:
            // The mouse took the finger meanwhile: the keys' strokes would cut its touch short.
            if (finger_.down()) waiting_ = 0;
            if (waiting_ == 0) return;
            // Copied out, because a new key may reuse the freed slot before this stroke lifts.
            current_ = queue_[static_cast<std::size_t>(first_)];
            first_ = (first_ + 1) % kMostWaiting;
            --waiting_;
            finger_.Press(current_.from.x, current_.from.y);
            step_ = Stage::Move;
            return;
        case Stage::Move:
            finger_.Move(current_.to.x, current_.to.y);
            step_ = Stage::Lift;
            return;
        case Stage::Lift:
            finger_.Release(current_.to.x, current_.to.y);
            step_ = Stage::Idle;
            return;
    }
}

}  // namespace tovrin::frontend
