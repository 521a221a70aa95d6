#pragma once
// Where input comes from: the input system polls every source once at the start of a
// frame and turns what they report into touches, key edges and axis values.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp };
    Type type = Type::TouchDown;
    int fingerId = 0;
    Vector2 position;  // touch events; TouchUp and TouchCancel keep the last position
    KeyCode key = KeyCode::None;
};

// What the sources hand over during one poll, in the order it happened.
struct InputFrame {
    struct AxisChange {
        std::string axis;
        std::optional<float> value;  // none: the override ends and the keys drive the axis again
    };

    std::vector<InputEvent> events;
    std::optional<Vector3> acceleration;
    std::vector<AxisChange> axisChanges;

    void TouchDown(int finger, Vector2 position) { events.push_back({InputEvent::Type::TouchDown, finger, position}); }
    void TouchMove(int finger, Vector2 position) { events.push_back({InputEvent::Type::TouchMove, finger, position}); }
    void TouchUp(int finger) { events.push_back({InputEvent::Type::TouchUp, finger, {}}); }
    void TouchCancel(int finger) { events.push_back({InputEvent::Type::TouchCancel, finger, {}}); }
    void KeyDown(KeyCode key) { events.push_back({InputEvent::Type::KeyDown, 0, {}, key}); }
    void KeyUp(KeyCode key) { events.push_back({InputEvent::Type::KeyUp, 0, {}, key}); }
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(InputFrame& frame) = 0;
};

}  // namespace engine
