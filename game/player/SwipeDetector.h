#pragma once
// Turns the touch screen into swipes and taps; the input events are declared here.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class GameManager;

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

// Follows the first finger the engine lists. A touch gives at most one swipe, reported
// during the move; a touch that gave none reports a tap when lifted (once a run has started).
class SwipeDetector : public engine::Component, public IRunStartedListener {
public:
    void Start() override;
    void Update() override;
    void OnRunStarted() override;

    // Travel within the quadrant counts as vertical only when it beats axisRatio times
    // the horizontal travel; anything that is not a number gives None.
    SwipeDirection ClassifySwipe(float dx, float dy) const;

    SwipeDirection lastDirection() const { return lastDirection_; }
    bool tapsEnabled() const { return tapsEnabled_; }

    // Scene values.
    float minSwipeDistance = 50.0f;  // screen pixels on either axis
    float axisRatio = 1.0f;          // 1 splits the quadrants along the diagonals

private:
    engine::Ref<GameManager> gameManager;
    engine::Vector2 travel;
    SwipeDirection lastDirection_ = SwipeDirection::None;
    bool swiped = false;
    bool tapsEnabled_ = false;
    engine::Touch currentTouch;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    int tapCount = 0;
    engine::Vector2 position;
    engine::Vector2 startPosition;
    // The finger whose press set startPosition; -1 before any press was seen.
    int startFinger = -1;
};

}  // namespace tovrin
