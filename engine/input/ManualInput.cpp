/*
 * Hands the input gathered since the last poll to the frame and starts afresh.
 */
#include "engine/input/ManualInput.h"

namespace engine {

void ManualInput::Poll(InputFrame& frame) {
    frame.events.insert(frame.events.end(), next_.events.begin(), next_.events.end());
    // Without a new sample, the frame's own value stands.
    if (next_.acceleration) frame.acceleration = next_.acceleration;
    frame.axisChanges.insert(frame.axisChanges.end(), next_.axisChanges.begin(), next_.axisChanges.end());
    next_ = InputFrame{};
}

}  // namespace engine
