#include "game/player/SimpleTouchAreaButton.h"

namespace tovrin {

// A copy of a held area must not come out held.
void SimpleTouchAreaButton::Awake() { pressed = false; }

void SimpleTouchAreaButton::OnPointerDown(const engine::PointerEventData& eventData) {
    if (pressed) return;
    pointerId = eventData.pointerId;
    pressed = true;
}

void SimpleTouchAreaButton::OnPointerUp(const engine::PointerEventData& eventData) {
    if (eventData.pointerId == pointerId) pressed = false;
}

}  // namespace tovrin
