#pragma once
// One finger on the screen as the game sees it during a frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin bottom left
    Vector2 deltaPosition;  // movement since the previous frame
    int tapCount = 1;       // 2 for the second tap of a double tap
};

}  // namespace engine
