/*
 * Supplies the order in which canvases and their objects are drawn, which hit testing reads from
 * the back. Root canvases are gathered and sorted, then each tree is walked parent first, children
 * in order.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {

void Walk(GameObject& object, const std::function<void(GameObject&)>& visit) {
    // An inactive object cuts off its whole subtree.
    if (!object.activeInHierarchy()) return;
    visit(object);
    // Index loop: a visit may add children (a button's listener building a panel).
    for (std::size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], visit);
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    CanvasesInDrawOrder(roots);
    return roots;
}

void CanvasesInDrawOrder(std::vector<Canvas*>& roots) {
    roots.clear();
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    e->ForEachObject([&roots](GameObject& g) {
        Canvas* c = g.GetComponent<Canvas>();
        if (!c || !c->isActiveAndEnabled() || c->renderMode() == RenderMode::WorldSpace) return;
        GameObject* parent = g.parent();
        // A canvas nested in another is left out, as the walk of the outer one already reaches it.
        if (parent && parent->GetComponentInParent<Canvas>()) return;
        roots.push_back(c);
    });
    // Insertion sort: stable, in place, and there are only a few canvases.
    for (std::size_t i = 1; i < roots.size(); ++i) {
        Canvas* c = roots[i];
        std::size_t j = i;
        // The strict comparison keeps equal orders as found: 1, 0, 1 becomes 0, 1, 1 with the two
        // 1s unswapped.
        for (; j > 0 && roots[j - 1]->sortingOrder() > c->sortingOrder(); --j) roots[j] = roots[j - 1];
        roots[j] = c;
    }
}

void ForEachInDrawOrder(Canvas& canvas, const std::function<void(GameObject&)>& visit) {
    if (GameObject* root = canvas.gameObject()) Walk(*root, visit);
}

Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen) {
    // At a scale factor of 2, pixel (300, 200) is canvas point (150, 100).
    return screen / canvas.scaleFactor();
}

}  // namespace engine
