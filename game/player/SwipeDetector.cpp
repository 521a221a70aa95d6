/*
 * Reads the first listed touch once per frame and reports gestures to the run manager. A press
 * stores the start point and finger, moves are measured against that start, and the lift either
 * reports a tap or just closes the gesture. The swiped flag links these steps: it blocks further
 * swipes and the tap until the touch ends or is cancelled. Start must find the manager first, as
 * both the run start event and the notifications go through it.
 */
#include "game/player/SwipeDetector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace tovrin {

void SwipeDetector::Start() {
    engine::GameObject* controller = engine::GameObject::FindWithTag(tags::kGameController);
    GameManager* gm = controller ? controller->GetComponent<GameManager>() : nullptr;
    if (!gm) {
        engine::Debug::LogWarning("SwipeDetector: no run manager on an object tagged " + std::string(tags::kGameController) +
                                  "; gestures go nowhere");
        return;
    }
    gameManager = gm;
    gm->AddRunStartedListener(this);
}

void SwipeDetector::OnRunStarted() {
    lastDirection_ = SwipeDirection::None;
    tapsEnabled_ = true;
}

void SwipeDetector::Update() {
    if (engine::Input::touchCount() == 0) return;
    currentTouch = engine::Input::GetTouch(0);
    phase = currentTouch.phase;
    tapCount = currentTouch.tapCount;
    position = currentTouch.position;

    switch (phase) {
        case engine::TouchPhase::Began:
            startPosition = position;
            startFinger = currentTouch.fingerId;
            break;
        case engine::TouchPhase::Moved: {
            // A finger whose press we never saw (a second finger left first in the list)
            // has no start here; measuring it from another finger's start invents a gesture.
            if (swiped || currentTouch.fingerId != startFinger) break;
            travel = position - startPosition;
            // Reaching the distance on one axis is enough: with the default 50, a travel of (30,
            // 49) is still no swipe, while (30, 50) is one.
            if (std::fabs(travel.x) < minSwipeDistance && std::fabs(travel.y) < minSwipeDistance) break;
            const SwipeDirection direction = ClassifySwipe(travel.x, travel.y);
            lastDirection_ = direction;
            swiped = true;
            if (GameManager* gm = gameManager.get()) gm->NotifySwipe(direction);
            break;
        }
        case engine::TouchPhase::Ended:
            if (tapCount > 0 && !swiped && tapsEnabled_ && currentTouch.fingerId == startFinger) {
                if (GameManager* gm = gameManager.get()) gm->NotifyTap(tapCount);
            }
            // Cleared only after the tap test, which needs to know whether this touch already gave
            // a swipe.
            swiped = false;
            break;
        case engine::TouchPhase::Canceled:
            // The touch is over just as on a lift, so the next touch must get its own gesture.
            swiped = false;
            break;
        case engine::TouchPhase::Stationary: break;
    }
}

SwipeDirection SwipeDetector::ClassifySwipe(float dx, float dy) const {
    const float r = axisRatio;
    // Ties go sideways. With axisRatio 1, (60, -80) gives Down because 60 < 80; with axisRatio 2
    // it gives Right because 120 is not below 80. A zero fits more than one quadrant, and the
    // first matching line decides.
    if (dx >= 0 && dy >= 0) return r * dx < dy ? SwipeDirection::Up : SwipeDirection::Right;
    if (dx <= 0 && dy >= 0) return r * std::fabs(dx) < std::fabs(dy) ? SwipeDirection::Up : SwipeDirection::Left;
    if (dx >= 0 && dy <= 0) return r * std::fabs(dx) < std::fabs(dy) ? SwipeDirection::Down : SwipeDirection::Right;
    if (dx <= 0 && dy <= 0) return r * std::fabs(dx) < std::fabs(dy) ? SwipeDirection::Down : SwipeDirection::Left;
    return SwipeDirection::None;
}

}  // namespace tovrin
