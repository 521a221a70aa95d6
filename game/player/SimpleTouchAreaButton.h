#pragma once
// A press-and-hold area on a UI control. The first finger to press it owns it until that
// finger is lifted; other fingers neither press nor release it.
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace tovrin {

class SimpleTouchAreaButton : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    void Awake() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    bool IsPressed() const { return pressed; }
    // Lets go whatever finger holds it; the area stays released until a new press.
    void Release() { pressed = false; }

private:
    int pointerId = 0;
    bool pressed = false;
};

}  // namespace tovrin
