#pragma once
// Input set by hand between frames: tests drive it directly, and the window presenter
// feeds its device events through it. Changes wait here until the next poll.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/IInputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ManualInput : public IInputSource {
public:
    void PressTouch(int finger, Vector2 position) { next_.TouchDown(finger, position); }
    void MoveTouch(int finger, Vector2 position) { next_.TouchMove(finger, position); }
    void ReleaseTouch(int finger) { next_.TouchUp(finger); }
    void CancelTouch(int finger) { next_.TouchCancel(finger); }

    void PressKey(KeyCode key) { next_.KeyDown(key); }
    void ReleaseKey(KeyCode key) { next_.KeyUp(key); }
    // Held state as a device reports it; only changes become presses and releases.
    void SetKey(KeyCode key, bool held) { held ? PressKey(key) : ReleaseKey(key); }

    void SetAcceleration(Vector3 value) { next_.acceleration = value; }
    void SetAxis(std::string axis, float value) { next_.axisChanges.push_back({std::move(axis), value}); }
    void ReleaseAxis(std::string axis) { next_.axisChanges.push_back({std::move(axis), std::nullopt}); }

    void Poll(InputFrame& frame) override;

private:
    InputFrame next_;
};

}  // namespace engine
