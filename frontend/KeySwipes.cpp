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
    if (step_ != Stage::Idle || finger_.down()) return true;
    const float length = std::min(viewPoints.x, viewPoints.y) * kTuning.lengthOfShorterSide;
    from_ = middle;
    to_ = middle + direction * length;
    step_ = Stage::Press;
    return true;
}

void KeySwipes::Step() {
    switch (step_) {
        case Stage::Idle: return;
        case Stage::Press:
            finger_.Press(from_.x, from_.y);
            step_ = Stage::Move;
            return;
        case Stage::Move:
            finger_.Move(to_.x, to_.y);
            step_ = Stage::Lift;
            return;
        case Stage::Lift:
            finger_.Release(to_.x, to_.y);
            step_ = Stage::Idle;
            return;
    }
}

}  // namespace tovrin::frontend
