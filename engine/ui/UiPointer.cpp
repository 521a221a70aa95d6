/*
 * Turns presses, drags and releases into handler calls, clicks and slider movement. Press finds
 * the handling object and stores it with the pointer's id; Drag and Release act only for that id,
 * and Release or Cancel ends the press. Handlers can change or destroy UI objects, so the pressed
 * object is kept as a Ref and looked up again after they run.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>
#include <vector>

#include "engine/core/MemoryPool.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {


// Decides what can be hit. Pointer handlers alone do not count here: their object needs a raycast
// graphic or a control, or a hit on a child that leads up to it.
bool TakesPresses(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget()) return true;
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

// Decides who responds. A plain graphic does not count, so a press on a button's label passes up
// to the button.
bool HandlesPresses(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const Selectable*>(c.get()) ||
            dynamic_cast<const IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const IPointerUpHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

GameObject* HandlerFrom(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent()) {
        if (HandlesPresses(*g)) return g;
    }
    return nullptr;
}

PointerEventData EventData(int pointerId, Vector2 position, Vector2 pressPosition, int clickCount) {
    PointerEventData d;
    d.pointerId = pointerId;
    d.position = position;
    d.pressPosition = pressPosition;
    d.clickCount = clickCount;
    return d;
}

// Handlers may destroy or deactivate things: collect first, call after. Pooled, so a touch in
// steady play takes nothing from the heap.
template <class Handler>
PooledVector<Handler*> HandlersOn(GameObject& object) {
    PooledVector<Handler*> out;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    }
    return out;
}

}  // namespace

GameObject* UiPointer::RaycastTarget(Vector2 screen) {
    // Presses come on the main thread only; the list is kept for the next one.
    static std::vector<Canvas*> canvases;
    CanvasesInDrawOrder(canvases);
    // Last drawn is on top, so canvases are tried from the back of the list and the first one with
    // a hit hides those below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Vector2 p = ScreenToCanvas(**it, screen);
        GameObject* top = nullptr;
        // Later visits draw over earlier ones, so each match replaces the last and the final one
        // is topmost.
        ForEachInDrawOrder(**it, [&](GameObject& g) {
            auto* rt = g.GetComponent<RectTransform>();
            if (rt && rt->isActiveAndEnabled() && TakesPresses(g) && rt->CanvasRect().Contains(p)) top = &g;
        });
        if (top) return top;
    }
    return nullptr;
}

GameObject* UiPointer::HandlerAt(Vector2 screen) { return HandlerFrom(RaycastTarget(screen)); }

void UiPointer::Press(int pointerId, Vector2 screen, int clickCount) {
    // One press at a time: a second finger is ignored while the first holds a live object.
    if (pressed_) return;
    GameObject* handler = HandlerAt(screen);
    if (!handler) return;
    pressed_ = handler;
    pointerId_ = pointerId;
    pressPosition_ = lastPosition_ = screen;
    clickCount_ = clickCount;
    over_ = true;
    for (auto* h : HandlersOn<IPointerDownHandler>(*handler))
        h->OnPointerDown(EventData(pointerId, screen, screen, clickCount));
    // Runs after the handlers and reads pressed_ again, as one of them may have destroyed the
    // object. A slider thus jumps to the pointer on press, before any drag.
    DragSlider(screen);
}

void UiPointer::Drag(int pointerId, Vector2 screen) {
    if (!pressed_ || pointerId != pointerId_) return;
    lastPosition_ = screen;
    // Sliding off drops the pressed look and sliding back restores it; the press itself lasts
    // until release.
    over_ = HandlerAt(screen) == pressed_.get();
    DragSlider(screen);
}

void UiPointer::Release(int pointerId, Vector2 screen) {
    if (!pressed_ || pointerId != pointerId_) return;
    lastPosition_ = screen;
    // A second Ref outlives the clearing of pressed_ and shows whether the object survived its up
    // handlers.
    Ref<GameObject> released(pressed_.get());
    // Tested before the up handlers run, since they may move or hide what lies under the pointer.
    bool overSame = HandlerAt(screen) == released.get();
    SendUp(screen);
    // Cleared before the clicks, so a click listener sees no press in progress.
    pressed_ = nullptr;
    if (!overSame || !released || !released->activeInHierarchy()) return;
    PooledVector<Button*> buttons;
    released->GetComponents(buttons);
    for (auto* b : buttons) b->Click();
    PooledVector<Toggle*> toggles;
    released->GetComponents(toggles);
    for (auto* t : toggles) t->Click();
}

void UiPointer::Cancel() {
    // A cancel brings no position of its own, so the last one seen is sent.
    if (pressed_) SendUp(lastPosition_);
    pressed_ = nullptr;
}

void UiPointer::SendUp(Vector2 screen) {
    GameObject* pressed = pressed_.get();
    if (pressed) {
        for (auto* h : HandlersOn<IPointerUpHandler>(*pressed)) {
            h->OnPointerUp(EventData(pointerId_, screen, pressPosition_, clickCount_));
        }
    }
    over_ = false;
}

bool UiPointer::ShowsPressed(const GameObject* object) const { return object && over_ && pressed_.get() == object; }

void UiPointer::DragSlider(Vector2 screen) {
    GameObject* pressed = pressed_.get();
    if (!pressed) return;
    auto* slider = pressed->GetComponent<Slider>();
    auto* rt = pressed->GetComponent<RectTransform>();
    auto* canvas = pressed->GetComponentInParent<Canvas>();
    if (!slider || !rt || !canvas || !slider->IsInteractable()) return;
    Rect box = rt->CanvasRect();
    // Guards the division below against a box with no width.
    if (box.width <= 0) return;
    Vector2 p = ScreenToCanvas(*canvas, screen);
    // With the box's left edge at 100 and a width of 200, a pointer at 150 gives 0.25. Beyond
    // either edge the value stays at that end.
    slider->normalizedValue(std::clamp((p.x - box.xMin()) / box.width, 0.0f, 1.0f));
}

}  // namespace engine
