#pragma once
// The keyboard's swipes: Down and S swipe down, A and D left and right, W up. Each key plays a
// short stroke of the mouse finger from the view's middle, one step a frame, so the game meets
// it exactly as a mouse swipe and no game rule changes.
#include <SDL_keycode.h>

#include "engine/core/Math.h"
#include "frontend/MouseFinger.h"

namespace tovrin::frontend {

class KeySwipes {
public:
    explicit KeySwipes(MouseFinger& finger) : finger_(finger) {}

    // The stroke's direction in window points (y grows downwards); zero for a key that swipes nothing.
    static engine::Vector2 DirectionOf(SDL_Keycode key);

    // Starts the key's stroke across a view of this many points, centred at `middle`; false
    // for a key that swipes nothing. A stroke under way, or a held mouse, drops the key.
    bool Press(SDL_Keycode key, engine::Vector2 middle, engine::Vector2 viewPoints);
    // Once a frame before the engine reads its input: the press, then the move, then the lift,
    // each in its own frame, as the engine shows a touch's phases one per frame.
    void Step();

    bool stroking() const { return step_ != Stage::Idle; }

private:
    enum class Stage { Idle, Press, Move, Lift };
    MouseFinger& finger_;
    Stage step_ = Stage::Idle;
    engine::Vector2 from_;
    engine::Vector2 to_;
};

}  // namespace tovrin::frontend
