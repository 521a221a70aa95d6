#pragma once
// Pointer presses on UI controls. The UI layer finds the control under a pointer and
// calls these on every component of it that implements them.
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;  // the finger id; 0 is the primary pointer (mouse)
    Vector2 position;   // pixels
    Vector2 pressPosition;
    int clickCount = 1;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
