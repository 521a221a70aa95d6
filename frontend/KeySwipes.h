#pragma once
// The keyboard's swipes: Down and S swipe down, A and D left and right, W up. Each key plays a
// short stroke of the mouse finger from the view's middle, one step a frame, so the game meets
// it exactly as a mouse swipe and no game rule changes.
#include <SDL_keycode.h>

#include <array>

#include "engine/core/Math.h"
#include "frontend/MouseFinger.h"

namespace tovrin::frontend {

class KeySwipes {
public:
    explicit KeySwipes(MouseFinger& finger) : finger_(finger) {}

    // The stroke's direction in window points (y grows downwards); zero for a key that swipes nothing.
    static engine::Vector2 DirectionOf(SDL_Keycode key);

    // Starts the key's stroke across a view of this many points, centred at `middle`; false
    // for a key that swipes nothing. A key pressed while a stroke is under way waits its turn
    // (a few at most), so quick presses on a slow frame rate are all kept; a held mouse owns
    // the finger and drops the key.
    bool Press(SDL_Keycode key, engine::Vector2 middle, engine::Vector2 viewPoints);
    // Once a frame before the engine reads its input: the press, then the move, then the lift,
    // each in its own frame, as the engine shows a touch's phases one per frame.
    void Step();

    bool stroking() const { return step_ != Stage::Idle || waiting_ > 0; }

private:
    static constexpr int kMostWaiting = 4;
    struct Stroke {
        engine::Vector2 from;
        engine::Vector2 to;
    };
    enum class Stage { Idle, Move, Lift };
    MouseFinger& finger_;
    Stage step_ = Stage::Idle;
    Stroke current_;
    std::array<Stroke, kMostWaiting> queue_{};  // strokes waiting, oldest at first_
    int first_ = 0;
    int waiting_ = 0;
};

}  // namespace tovrin::frontend
