#pragma once
// Turns the touch screen into swipes and taps; the input events are declared here.
#include "engine/core/Component.h"

namespace tovrin {

// Up and right are the directions of growing screen coordinates.
enum class SwipeDirection : int { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };

class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;
    virtual void OnSwipe(SwipeDirection direction) = 0;
};

class ITapListener {
public:
    virtual ~ITapListener() = default;
    virtual void OnTap(int tapCount) = 0;
};

class SwipeDetector : public engine::Component {};

}  // namespace tovrin
