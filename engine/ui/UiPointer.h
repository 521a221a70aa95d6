#pragma once
// Pointer presses on UI controls, from any input source: UiInput feeds it the frame's
// touches. A press goes to the topmost thing drawn under the pointer that takes presses (a graphic with raycastTarget on, or a control's own box);
// the first object from there up its tree that has a control or a pointer handler
// handles it. Handlers get OnPointerDown and OnPointerUp; a button or toggle is clicked
// when the release comes over the same object; a slider follows the pointer while held.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class UiPointer {
public:
    // Positions are screen pixels, origin bottom left.
    void Press(int pointerId, Vector2 screen, int clickCount = 1);
    void Drag(int pointerId, Vector2 screen);
    void Release(int pointerId, Vector2 screen);
    // The pointer went away (a cancelled touch): handlers hear the release, nothing is clicked.
    void Cancel();
    // A cancel of the finger that holds the press; other fingers' cancels change nothing.
    void CancelFinger(int pointerId) {
        if (pointerId == pointerId_) Cancel();
    }

    // The object whose handlers took the current press; null when none does.
    GameObject* pressedObject() const { return pressed_.get(); }
    // Held down with the pointer still over it: drawn in its pressed colour.
    bool ShowsPressed(const GameObject* object) const;

    // The topmost object under the point that takes presses, before looking up for a
    // handler; null over empty space.
    static GameObject* RaycastTarget(Vector2 screen);
    // The object that would handle a press at the point.
    static GameObject* HandlerAt(Vector2 screen);

private:
    void DragSlider(Vector2 screen);
    void SendUp(Vector2 screen);

    Ref<GameObject> pressed_;
    int pointerId_ = -1;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    int clickCount_ = 1;
    bool over_ = false;
};

}  // namespace engine
